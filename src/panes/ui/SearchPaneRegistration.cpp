#include "panes/ui/SearchPaneRegistration.h"

#include "panes/ui/Suchfenster.h"
#include "shell/ShellPaneRegistry.h"

void RegisterSearchPane()
{
    RegisterShellPane(CSuchfenster::paneId,
                      {[](wxWindow* pParent) -> wxWindow*
                       {
                           auto* pPane = new CSuchfenster; // a child of the main window once made
                           if (!pPane->Create(pParent))
                           {
                               pPane->Destroy();
                               return nullptr;
                           }
                           return pPane;
                       },
                       [](wxWindow* pPane, ShellPaneEntries& entries)
                       { entries.Search = static_cast<CSuchfenster*>(pPane); }});
}
