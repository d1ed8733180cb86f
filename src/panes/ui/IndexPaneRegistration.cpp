/*
 * Hooks two menu builders and the index pane into registries keyed by number. The menu functions
 * fill a menu handed to them, and the pane's lambda puts the pane's address into the shell's
 * entries.
 */
#include "panes/ui/IndexPaneRegistration.h"

#include "foundation/text/stringtables/StringTableMenu.h"
#include "panes/ui/Index.h"
#include "panes/ui/IndexListctrl.h"
#include "panes/ui/PopupMenuResource.h"
#include "platform/MenuResources.h"
#include "shell/ShellPaneRegistry.h"

namespace
{
void BuildRefreshMenu(CMenu& menu)
{
    AppendStringTablePopup(menu, CIndex::RefreshMenuId, {CIndex::RebuildWholeId, CIndex::RebuildBelowMarkedId});
}

void BuildKeywordListMenu(CMenu& menu)
{
    // The list enables or greys this item by AssignKeywordId, so the entry has to keep that id.
    AppendPopupMenu(menu, L"&Popupmenü",
                    {{CIndexListctrl::AssignKeywordId, L"Schlüsselwort dem markierten Dokument zuordnen"}});
}
} // namespace

void RegisterIndexPane()
{
    RegisterMenuResource(CIndex::RefreshMenuId, BuildRefreshMenu);
    RegisterMenuResource(CIndexListctrl::ContextMenuId, BuildKeywordListMenu);
    RegisterShellPaneOf<CIndex>(CIndex::paneId, [](CIndex& pane, ShellPaneEntries& entries)
                                { entries.KeywordIndex = &pane; });
}
