/*
 * Registers the viewer's menu and then its pane, with two callbacks: one enters the pane in the
 * shell's entries, the other gives it an options object.
 */
#include "viewer/ui/ViewerPaneRegistration.h"

#include "foundation/text/stringtables/StringTableMenu.h"
#include "platform/MenuResources.h"
#include "shell/ShellPaneRegistry.h"
#include "viewer/OrvaFotoWinOptions.h"
#include "viewer/ui/Foto1.h"

void RegisterViewerPane()
{
    RegisterMenuResource(
        CFoto_1::menuResourceId,
        [](CMenu& menu) { AppendStringTablePopup(menu, CFoto_1::menuResourceId, {CFoto_1::openCommandId}); });
    RegisterShellPaneOf<CFoto_1>(
        CFoto_1::paneId, [](CFoto_1& pane, ShellPaneEntries& entries) { entries.Viewer = &pane; },
        [](CFoto_1& pane)
        {
            auto pOptions = std::make_unique<COrvaFotoWinOptions>();
            // Both callbacks hold the pane by reference, so they may run only while it exists.
            pOptions->SetShownFileName([&pane] { return pane.GetShownFileName(); });
            pOptions->SetShowInBrowser([&pane](const CString& page) { pane.ShowInBrowser(page); });
            pane.AdoptProgramOptions(std::move(pOptions));
        });
}
