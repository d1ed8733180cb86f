#pragma once
// The tab page the archive form shows, one for the whole program: the form reads it
// when it opens, and an archive created or read into the tree sets it back to the
// first page.

int GetArchiveFormTab();
void SetArchiveFormTab(int page);
