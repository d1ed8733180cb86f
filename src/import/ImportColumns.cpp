/*
 * Splits an import line into columns and looks one up by its number from 1.
 */
#include "import/ImportColumns.h"

#include "foundation/text/splitting/SplitTexts.h"
#include "platform/Exceptions.h"

#include <climits>

const CString& ImportColumnText(const CStringArray& columns, int column)
{
    // Column 1 reads index 0; column 0 gives -1 and throws like one past the end.
    const INT_PTR index = static_cast<INT_PTR>(column) - 1;
    if (index < 0 || index >= columns.GetSize())
        AfxThrowInvalidArgException();
    return columns[index];
}

void SplitImportRecord(const CString& record, char separator, CStringArray& columns)
{
    StringToStringArray(record, &columns, separator, INT_MAX);
}
