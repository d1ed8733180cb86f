// The settings object's dialog lives with the windows, so only programs that link them
// can show it.
#include "options/Options.h"
#include "options/ui/OptionsDialog.h"

BOOL COptions::ShowDialog()
{
    COptions_Dialog dialog;
    dialog.SetOptions(this);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    dialog.StoreToOptions();
    return TRUE;
}
