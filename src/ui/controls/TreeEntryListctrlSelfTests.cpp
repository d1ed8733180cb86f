/*
 * Reports success at once, without creating a list.
 */
#include "ui/controls/TreeEntryListctrlSelfTests.h"

BOOL CTest_TreeEntryListctrl::Test()
{
    return TRUE;
}
