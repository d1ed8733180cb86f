#include "viewer/ShowFileInViewer.h"

#include "shell/ShellPanes.h"

void ShowFileInViewer(const CString& path, CObject* pEntry)
{
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->ShowFileInViewer(path, pEntry);
}
