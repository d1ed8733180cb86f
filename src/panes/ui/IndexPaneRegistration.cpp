#include "panes/ui/IndexPaneRegistration.h"

#include "panes/ui/Index.h"
#include "panes/ui/IndexListctrl.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"
#include "shell/ShellPaneRegistry.h"

namespace
{
void BuildRefreshMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, CIndex::RebuildWholeId, L"für den gesamten Bereich");
    popup.AppendMenu(MF_STRING, CIndex::RebuildBelowMarkedId,
                     L"für Bereich unterhalb des markierten Projektbaumeintrags");
    menu.AppendMenu(popup, L"&AktualisierenIndex");
}

void BuildKeywordListMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, CIndexListctrl::AssignKeywordId,
                     L"Schlüsselwort dem markierten Dokument zuordnen");
    menu.AppendMenu(popup, L"&Popupmenü");
}
} // namespace

void RegisterIndexPane()
{
    RegisterMenuResource(CIndex::RefreshMenuId, BuildRefreshMenu);
    RegisterMenuResource(CIndexListctrl::ContextMenuId, BuildKeywordListMenu);
    RegisterShellPaneOf<CIndex>(CIndex::paneId, [](CIndex& pane, ShellPaneEntries& entries)
                                { entries.KeywordIndex = &pane; });
}
