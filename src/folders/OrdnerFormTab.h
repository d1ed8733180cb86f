#pragma once
// The tab page the folder form shows, one for the whole program: the form reads it
// when it opens, and a folder created or read into the tree sets it back to the
// first page.

int GetOrdnerFormTab();
void SetOrdnerFormTab(int page);
