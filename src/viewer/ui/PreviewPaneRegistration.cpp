#include "viewer/ui/PreviewPaneRegistration.h"

#include "shell/ShellPaneRegistry.h"
#include "viewer/ui/Preview.h"

void RegisterPreviewPane()
{
    RegisterShellPane(CPreview::paneId,
                      {[](wxWindow* pParent) -> wxWindow*
                       {
                           auto* pPane = new CPreview; // a child of the main window once made
                           if (!pPane->Create(pParent))
                           {
                               delete pPane;
                               return nullptr;
                           }
                           return pPane;
                       },
                       [](wxWindow* pPane, ShellPaneEntries& entries)
                       { entries.Preview = static_cast<CPreview*>(pPane); }});
}
