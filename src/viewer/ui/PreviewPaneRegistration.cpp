/*
 * Registers CPreview under its pane id, with a callback that puts the pane's address into the
 * shell's entries.
 */
#include "viewer/ui/PreviewPaneRegistration.h"

#include "shell/ShellPaneRegistry.h"
#include "viewer/ui/Preview.h"

void RegisterPreviewPane()
{
    RegisterShellPaneOf<CPreview>(CPreview::paneId,
                                  [](CPreview& pane, ShellPaneEntries& entries) { entries.Preview = &pane; });
}
