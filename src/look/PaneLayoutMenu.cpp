#include "look/PaneLayoutMenu.h"

// The pane arrangements are not part of the program yet: the menu stays empty.
void FillPaneLayoutMenu(CMenu&) {}
