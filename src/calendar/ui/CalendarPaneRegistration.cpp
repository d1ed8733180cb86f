/*
 * Registers the calendar pane with the shell and describes the popup menu that its refresh button
 * opens.
 */
#include "calendar/ui/CalendarPaneRegistration.h"

#include "calendar/ui/Terminkalender.h"
#include "foundation/text/stringtables/StringTableMenu.h"
#include "platform/MenuResources.h"
#include "shell/ShellPaneRegistry.h"

void RegisterCalendarPane()
{
    RegisterMenuResource(CTerminkalender::refreshMenuId,
                         [](CMenu& menu)
                         {
                             // The popup and its two commands use the ids that the pane's button
                             // and menu handler also use, so they must stay the same.
                             AppendStringTablePopup(
                                 menu, CTerminkalender::refreshMenuId,
                                 {CTerminkalender::refreshAllId, CTerminkalender::refreshBelowMarkedId});
                         });
    // Hands the shell the pane's address for its calendar calls.
    RegisterShellPaneOf<CTerminkalender>(CTerminkalender::paneId,
                                         [](CTerminkalender& pane, ShellPaneEntries& entries)
                                         { entries.Calendar = &pane; });
}
