/*
 * Both overrides return 1 without reading their arguments, so the answer never depends on the data
 * dropped.
 */
#include "ui/controls/TreeCtrlExTestRecords.h"

int CDropAcceptingEntry::CanPaste(COleDataObject* /*pDataObject*/, int /*keyState*/)
{
    return 1;
}

int CDropAcceptingEntry::PasteFromDataObject(COleDataObject* /*pDataObject*/, int /*dropEffect*/,
                                             CTreeDocument* /*pDocument*/)
{
    return 1;
}
