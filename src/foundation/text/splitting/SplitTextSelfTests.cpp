/*
 * Runs the case tables through the splitting and line functions and compares the results exactly.
 * Three tests go through the public Check functions, which take the cases as a parameter and show
 * the failing one in a message box; the other four only answer FALSE. Each stops at its first
 * failing case.
 */
#include "foundation/text/splitting/SplitTextSelfTests.h"

#include "foundation/text/splitting/LineTexts.h"
#include "foundation/text/splitting/SplitTexts.h"
#include "platform/Arrays.h"
#include "platform/MessageBox.h"

namespace
{
// The answer is FALSE in every case, so that a check can show the failure and return in one
// statement.
BOOL ShowCaseFailure(int number, const wchar_t* description)
{
    CString message;
    message.Format(L"Testfall %d fehlgeschlagen: %s.", number, description);
    AfxMessageBox(message, MB_OK);
    return FALSE;
}

bool FieldsAre(const CStringArray& array, const std::vector<CString>& fields)
{
    // Comparing the sizes first keeps the loop inside the array and catches surplus fields as well
    // as missing ones.
    if (array.GetSize() != static_cast<INT_PTR>(fields.size()))
        return false;
    for (size_t i = 0; i < fields.size(); ++i)
        if (array[static_cast<INT_PTR>(i)] != fields[i])
            return false;
    return true;
}

bool FindPasses(const FindOutsideBracketsCase& c)
{
    return FindOutsideBrackets(c.search, c.text, L"()", c.start) == c.expected;
}

// Make receives the case's text and answers the reworked one, so one loop serves both Shift and
// TrimLeftSpace.
template <typename Cases, typename Make>
BOOL LineCasesPass(const Cases& cases, Make make)
{
    for (const LineTextCase& c : cases)
        if (make(c.text) != c.expected)
            return FALSE;
    return TRUE;
}
} // namespace

BOOL CheckStringToStringArrayCases(std::span<const StringToStringArrayCase> cases)
{
    int number = 1;
    for (const StringToStringArrayCase& c : cases)
    {
        // The array must be new for each case: an empty text leaves it untouched, so a shared one
        // would still hold the fields of the case before.
        CStringArray array;
        StringToStringArray(c.text, &array, c.separator, c.breakLength);
        if (!FieldsAre(array, c.fields))
            return ShowCaseFailure(number, c.description);
        // Advanced only after a pass, so at a failure it is the place of the failing row, counted
        // from 1.
        ++number;
    }
    return TRUE;
}

BOOL CheckOnlyOnceCases(std::span<const LineTextCase> cases)
{
    int number = 1;
    for (const LineTextCase& c : cases)
    {
        if (OnlyOnce(c.text) != c.expected)
            return ShowCaseFailure(number, c.description);
        ++number;
    }
    return TRUE;
}

BOOL CheckSortMultilineTextCases(std::span<const SortMultilineTextCase> cases)
{
    int number = 1;
    for (const SortMultilineTextCase& c : cases)
    {
        if (SortMultilineText(c.text, c.ascending) != c.expected)
            return ShowCaseFailure(number, c.description);
        ++number;
    }
    return TRUE;
}

BOOL CTest_StringToStringArray::Test()
{
    return CheckStringToStringArrayCases(StringToStringArrayCases());
}

BOOL CTest_OnlyOnce::Test()
{
    return CheckOnlyOnceCases(OnlyOnceCases());
}

BOOL CTest_SortMultilineText::Test()
{
    return CheckSortMultilineTextCases(SortMultilineTextCases());
}

BOOL CTest_Shift::Test()
{
    return LineCasesPass(ShiftCases(), [](const CString& text) { return Shift(text); });
}

BOOL CTest_TrimLeftSpace::Test()
{
    return LineCasesPass(TrimLeftSpaceCases(), [](const CString& text) { return TrimLeftSpace(text); });
}

BOOL CTest_Find::Test()
{
    for (const FindOutsideBracketsCase& c : FindCases())
        if (!FindPasses(c))
            return FALSE;
    return TRUE;
}

BOOL CTest_Split::Test()
{
    const SplitCase& split = SplitTestSplitCase();
    CString left;
    CString right;
    // The order matters: Split has to run before left and right are compared, and || evaluates
    // from left to right.
    if (Split(split.text, left, right, split.separator) != split.found || left != split.left || right != split.right)
        return FALSE;
    return FindPasses(SplitTestFindCase()) ? TRUE : FALSE;
}
