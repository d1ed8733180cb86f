#pragma once
// The drop-down of the ribbon's "Fensteranordnung" button (6074): the built-in and saved
// pane arrangements and the commands that manage them. Filled each time it opens.

class CMenu;

void FillPaneLayoutMenu(CMenu& menu);
