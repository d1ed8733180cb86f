/*
 * Holds one process-wide pointer to the shell, which it does not own, and supplies the null
 * answers of a shell without windows. The hidden window falls back on CreateProgressWindow, so a
 * shell that overrides only that one serves both requests.
 */
#include "model/TreeModelShell.h"

#include "model/IProgressWindow.h"

namespace
{
ITreeModelShell* g_shell = nullptr;
} // namespace

void SetTreeModelShell(ITreeModelShell* shell)
{
    g_shell = shell;
}

ITreeModelShell* GetTreeModelShell()
{
    return g_shell;
}

CTreeDocument* ITreeModelShell::GetActiveTreeDocument()
{
    return nullptr;
}

IProjectTreeView* ITreeModelShell::GetActiveProjectTree()
{
    return nullptr;
}

std::unique_ptr<IProgressWindow> ITreeModelShell::CreateProgressWindow(const CString& /*title*/)
{
    return nullptr;
}

std::unique_ptr<IProgressWindow> ITreeModelShell::CreateHiddenProgressWindow(const CString& title)
{
    return CreateProgressWindow(title);
}
