/*
 * Saves the confirmed parameters before the copying begins, so the profile has them whatever the
 * copy comes to; only dialog result 1 counts as confirmed.
 */
#include "panes/ui/CopyListedDocuments.h"

#include "panes/CopyParameter.h"
#include "panes/ui/CopyParameter_Dialog.h"
#include "panes/ui/SuchListctrl.h"

void AskAndCopyListedDocuments(CSuchListctrl& list)
{
    CCopyParameter parameter;
    parameter.LoadFromProfile();
    if (RunDialog(&parameter) != 1)
        return;
    parameter.SaveToProfile();
    list.CopyDocumentsToDirectory(parameter.GetVerzeichnis(), parameter.GetCopyRelatedDocumentsCompletely());
}
