#include "calendar/ui/CalendarPaneRegistration.h"

#include "calendar/ui/Terminkalender.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"
#include "shell/ShellPaneRegistry.h"

void RegisterCalendarPane()
{
    RegisterMenuResource(CTerminkalender::refreshMenuId,
                         [](CMenu& menu)
                         {
                             CMenu popup;
                             popup.CreatePopupMenu();
                             popup.AppendMenu(MF_STRING, CTerminkalender::refreshAllId,
                                              LoadResString(CTerminkalender::refreshAllId));
                             popup.AppendMenu(MF_STRING, CTerminkalender::refreshBelowMarkedId,
                                              LoadResString(CTerminkalender::refreshBelowMarkedId));
                             menu.AppendMenu(popup, LoadResString(CTerminkalender::refreshMenuId));
                         });
    RegisterShellPaneOf<CTerminkalender>(CTerminkalender::paneId,
                                         [](CTerminkalender& pane, ShellPaneEntries& entries)
                                         { entries.Calendar = &pane; });
}
