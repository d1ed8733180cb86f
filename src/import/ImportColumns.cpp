#include "import/ImportColumns.h"

#include "platform/Exceptions.h"

const CString& ImportColumnText(const CStringArray& columns, int column)
{
    const INT_PTR index = static_cast<INT_PTR>(column) - 1;
    if (index < 0 || index >= columns.GetSize())
        AfxThrowInvalidArgException();
    return columns[index];
}
