#pragma once
// The program's menu resources, built in code and found by their resource id, as
// CMenu::LoadMenu loads them. Each subsystem registers the menus it owns at start-up.

#include "platform/WinTypes.h"

#include <functional>

class CMenu;

// Fills a fresh, empty menu with the resource's popups and items.
using MenuResourceBuilder = std::function<void(CMenu& menu)>;

// A later registration of the id replaces the earlier one; an empty builder removes it.
void RegisterMenuResource(UINT nIDResource, MenuResourceBuilder build);
// FALSE when no menu resource has the id.
BOOL BuildMenuResource(UINT nIDResource, CMenu& menu);
