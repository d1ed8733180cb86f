#pragma once
// What the tree model asks of the application shell. The shell installs its link at
// start-up; without one there is no main window, and the requests do nothing.

class ITreeModelShell
{
public:
    virtual ~ITreeModelShell() = default;

    // Tells the main frame that a document changed ("KELMODOCUMENTCHANGED").
    virtual void PostDocumentChanged() = 0;
};

// Installs a link that outlives its use; null removes it.
void SetTreeModelShell(ITreeModelShell* shell);
// Null when no shell is installed.
ITreeModelShell* GetTreeModelShell();
