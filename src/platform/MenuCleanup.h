#pragma once
// Tidies a context menu after some of its items were taken out; no display needed.

class CMenu;

// Removes submenus left empty, separators at the start or the end and separators that
// follow another separator; submenus are tidied first.
void RemoveEmptyMenuItems(CMenu* pMenu);
