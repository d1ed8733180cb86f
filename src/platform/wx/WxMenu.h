#pragma once
// The toolkit's menu for a menu held in memory, made when a view shows it: same
// items, texts, command ids, enabled states, separators and submenus.

#include <memory>

class CMenu;
class wxMenu;

// An empty toolkit menu for a menu object that holds no menu.
std::unique_ptr<wxMenu> MakeWxMenu(const CMenu& menu);
