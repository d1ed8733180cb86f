#pragma once
// Installed as the program's panes, a viewer that shows nothing and counts how often it
// was told to let go of its image, for tests that move or delete shown files.

#include "shell/ShellPanes.h"

class CCountingViewer : public IViewerPane, public IShellPanes
{
public:
    CCountingViewer() { SetShellPanes(this); }
    ~CCountingViewer() override { SetShellPanes(nullptr); }
    IViewerPane* GetViewer() override { return this; }
    void ShowFileInViewer(const CString&, CObject*) override {}
    void ShowInBrowser(const CString&) override {}
    void ReleaseImage() override { ++released; }
    int released = 0;
};
