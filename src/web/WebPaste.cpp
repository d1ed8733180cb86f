/*
 * Sets the modified flag on the pasted record's document and root document, skipping a missing
 * one.
 */
#include "web/WebPaste.h"

void MarkPastedRecordModified(CTreeEntry* pPasted)
{
    if (CTreeDocument* pDocument = pPasted->GetDocument())
        pDocument->SetModifiedFlag(TRUE);
    if (CTreeDocument* pRoot = pPasted->GetRootDocument())
        pRoot->SetModifiedFlag(TRUE);
}
