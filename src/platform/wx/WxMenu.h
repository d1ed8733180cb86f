#pragma once
// The toolkit's menu for a menu held in memory, made when a view shows it: same
// items, texts, command ids, enabled states, separators and submenus. A key written
// behind the text as the program writes it ("strg + W") becomes the toolkit's
// shortcut, which the toolkit shows in the user's language and answers.

#include "platform/CString.h"

#include <functional>
#include <memory>

class CMenu;
class wxMenu;

// Whether the item of the command id shows a check mark when its state says so.
using MenuItemCheckable = std::function<bool(UINT nId)>;

// An empty toolkit menu for a menu object that holds no menu.
std::unique_ptr<wxMenu> MakeWxMenu(const CMenu& menu, const MenuItemCheckable& checkable = {});

// The item text with its key in the toolkit's form: "&Öffnen\tstrg + O" gives
// "&Öffnen\tCtrl+O"; a text without a key stays as it is.
CString ToolkitMenuText(const CString& text);
