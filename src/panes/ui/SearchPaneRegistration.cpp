/*
 * Registers the search pane under its id, with a callback that stores it as the shell's Search
 * entry.
 */
#include "panes/ui/SearchPaneRegistration.h"

#include "panes/ui/Suchfenster.h"
#include "shell/ShellPaneRegistry.h"

void RegisterSearchPane()
{
    RegisterShellPaneOf<CSuchfenster>(CSuchfenster::paneId, [](CSuchfenster& pane, ShellPaneEntries& entries)
                                      { entries.Search = &pane; });
}
