#pragma once
// What the tree model asks of the application shell. The shell installs its link at
// start-up; without one there is no main window, and the requests do nothing.

#include "platform/CString.h"

#include <memory>

class CTreeDocument;
class IProgressWindow;
class IProjectTreeView;

class ITreeModelShell
{
public:
    virtual ~ITreeModelShell() = default;

    // Tells the main frame that a document changed ("KELMODOCUMENTCHANGED").
    virtual void PostDocumentChanged() = 0;

    // A shell that shows no windows answers null to the requests below.
    // The document of the active project window, when it is a tree document.
    virtual CTreeDocument* GetActiveTreeDocument();
    // The project tree view of the active project window.
    virtual IProjectTreeView* GetActiveProjectTree();
    // A progress window over the main window, showing the title.
    virtual std::unique_ptr<IProgressWindow> CreateProgressWindow(const CString& title);
    // The same window kept hidden until its first SetPos, for work that is often over
    // before anybody needs to see it. Shells without such a window give the shown one.
    virtual std::unique_ptr<IProgressWindow> CreateHiddenProgressWindow(const CString& title);
};

// Installs a link that outlives its use; null removes it.
void SetTreeModelShell(ITreeModelShell* shell);
// Null when no shell is installed.
ITreeModelShell* GetTreeModelShell();
