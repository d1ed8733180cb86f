#include "viewer/ui/ViewerPaneRegistration.h"

#include "platform/Menu.h"
#include "platform/MenuResources.h"
#include "shell/ShellPaneRegistry.h"
#include "viewer/OrvaFotoWinOptions.h"
#include "viewer/ui/Foto1.h"

void RegisterViewerPane()
{
    RegisterMenuResource(CFoto_1::menuResourceId,
                         [](CMenu& menu)
                         {
                             CMenu popup;
                             popup.CreatePopupMenu();
                             popup.AppendMenu(MF_STRING, CFoto_1::openCommandId, L"Öffnen");
                             menu.AppendMenu(popup, L"&BitmapDisplayWndDo");
                         });
    RegisterShellPane(CFoto_1::paneId,
                      {[](wxWindow* pParent) -> wxWindow*
                       {
                           auto* pPane = new CFoto_1; // a child of the main window once made
                           if (!pPane->Create(pParent))
                           {
                               delete pPane;
                               return nullptr;
                           }
                           auto pOptions = std::make_unique<COrvaFotoWinOptions>();
                           pOptions->SetShownFileName([pPane] { return pPane->GetShownFileName(); });
                           pOptions->SetShowInBrowser([pPane](const CString& page) { pPane->ShowInBrowser(page); });
                           pPane->AdoptProgramOptions(std::move(pOptions));
                           return pPane;
                       },
                       [](wxWindow* pPane, ShellPaneEntries& entries)
                       { entries.Viewer = static_cast<CFoto_1*>(pPane); }});
}
