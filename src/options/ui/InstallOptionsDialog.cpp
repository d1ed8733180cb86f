/*
 * Registers a function that runs the dialog modally on the given settings and stores its fields
 * when it ends with OK.
 */
#include "options/ui/InstallOptionsDialog.h"

#include "options/Options.h"
#include "options/OptionsDialogShower.h"
#include "options/ui/OptionsDialog.h"

namespace
{
BOOL ShowOptionsDialog(COptions& options)
{
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    dialog.StoreToOptions();
    return TRUE;
}
} // namespace

void InstallOptionsDialog()
{
    SetOptionsDialogShower(ShowOptionsDialog);
}
