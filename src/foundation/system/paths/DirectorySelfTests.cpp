/*
 * Runs the rows of the two case tables through CDirectory and compares the results exactly, case
 * included. A test stops at its first mismatch, stores the row number with both texts as its error
 * text and returns FALSE.
 */
#include "foundation/system/paths/DirectorySelfTests.h"

#include "foundation/system/paths/Directory.h"
#include "foundation/system/paths/DirectoryCases.h"

namespace
{
// Turns a row into one method call; GetName's plain text and the CDirectory results all come back
// as CString, so Test can compare them alike.
CString Apply(const DirectoryCase& c)
{
    const CDirectory directory(c.path);
    switch (c.operation)
    {
    case DirectoryCase::Parent:
        return directory.GetParent();
    case DirectoryCase::Name:
        return directory.GetName();
    case DirectoryCase::Combine:
        return directory.Combine(c.argument);
    case DirectoryCase::Normalize:
        return directory.Normalize();
    }
    // Reached when the operation is none of the enumerators; the cases above all return.
    return CString();
}

void StoreFailure(CSelfTest& test, int number, const CString& expected, const CString& received)
{
    CString text;
    text.Format(L"Testfall %d fehlgeschlagen: Erwartet %s, Erhalten %s", number, expected.GetString(),
                received.GetString());
    test.SetErrorText(text);
}
} // namespace

BOOL CTest_Directory::Test()
{
    int number = 1;
    for (const DirectoryCase& c : DirectoryCases())
    {
        const CString received = Apply(c);
        if (received != c.expected)
        {
            StoreFailure(*this, number, c.expected, received);
            return FALSE;
        }
        ++number;
    }
    return TRUE;
}

BOOL CTest_RelativePath::Test()
{
    int number = 1;
    for (const RelativePathCase& c : RelativePathCases())
    {
        const CString received = CDirectory(c.from).GetRelativePath(CDirectory(c.to));
        if (received != c.expected)
        {
            StoreFailure(*this, number, c.expected, received);
            return FALSE;
        }
        ++number;
    }
    return TRUE;
}
