#pragma once
// What the tree model asks of the application shell. The shell installs its link at
// start-up; without one there is no main window, and the requests do nothing.

class ITreeModelShell
{
public:
    virtual ~ITreeModelShell() = default;

    // Tells the main frame that a document changed ("KELMODOCUMENTCHANGED").
    virtual void PostDocumentChanged() = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// Installs a link that outlives its use; null removes it.
void SetTreeModelShell(ITreeModelShell* shell);
// Null when no shell is installed.
ITreeModelShell* GetTreeModelShell();

// Shows the wait cursor for its lifetime, when there is a shell.
class CTreeModelWaitCursor
{
public:
    CTreeModelWaitCursor();
    ~CTreeModelWaitCursor();
    CTreeModelWaitCursor(const CTreeModelWaitCursor&) = delete;
    CTreeModelWaitCursor& operator=(const CTreeModelWaitCursor&) = delete;

private:
    ITreeModelShell* m_shell;
};
