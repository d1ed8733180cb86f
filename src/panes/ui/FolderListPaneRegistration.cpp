/*
 * Registers the folder list's context menu under its id and its pane under the pane's id, so that
 * both can be built later on request.
 */
#include "panes/ui/FolderListPaneRegistration.h"

#include "panes/ui/OrdnerListctrl.h"
#include "panes/ui/Ordnerliste.h"
#include "panes/ui/PopupMenuResource.h"
#include "platform/MenuResources.h"
#include "shell/ShellPaneRegistry.h"

namespace
{
void BuildFolderListContextMenu(CMenu& menu)
{
    AppendPopupMenu(
        menu, L"&Popupmenü",
        {{COrdnerListctrl::GoToId, L"Gehe zu..."},
         {COrdnerListctrl::MoveMarkedDocumentsHereId, L"Markierte Dokumente in diesen Ordner verschieben"}});
}
} // namespace

void RegisterFolderListPane()
{
    RegisterMenuResource(COrdnerListctrl::ContextMenuId, BuildFolderListContextMenu);
    // The entries receive the address of the pane, not a copy, so the pointer is good only while
    // that pane exists.
    RegisterShellPaneOf<COrdnerliste>(COrdnerliste::paneId, [](COrdnerliste& pane, ShellPaneEntries& entries)
                                      { entries.FolderList = &pane; });
}
