#include "panes/ui/FolderListPaneRegistration.h"

#include "panes/ui/OrdnerListctrl.h"
#include "panes/ui/Ordnerliste.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"
#include "shell/ShellPaneRegistry.h"

namespace
{
void BuildFolderListContextMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, COrdnerListctrl::GoToId, L"Gehe zu...");
    popup.AppendMenu(MF_STRING, COrdnerListctrl::MoveMarkedDocumentsHereId,
                     L"Markierte Dokumente in diesen Ordner verschieben");
    menu.AppendMenu(popup, L"&Popupmenü");
}
} // namespace

void RegisterFolderListPane()
{
    RegisterMenuResource(COrdnerListctrl::ContextMenuId, BuildFolderListContextMenu);
    RegisterShellPaneOf<COrdnerliste>(COrdnerliste::paneId, [](COrdnerliste& pane, ShellPaneEntries& entries)
                                      { entries.FolderList = &pane; });
}
