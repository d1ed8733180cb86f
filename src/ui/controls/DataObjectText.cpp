/*
 * Returns an empty text without looking at its argument.
 */
#include "ui/controls/DataObjectText.h"

CString GetDataObjectText(COleDataObject*)
{
    return CString();
}
