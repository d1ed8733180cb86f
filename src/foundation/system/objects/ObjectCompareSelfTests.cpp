/*
 * Runs the case tables against real test objects. The two check functions build new objects for
 * each case, stop at the first mismatch and show its text; the test classes only pass them the
 * shared tables. The type test stands apart and reports through its result alone.
 */
#include "foundation/system/objects/ObjectCompareSelfTests.h"

#include "foundation/system/objects/ObjectCompare.h"
#include "foundation/system/objects/TestObjectIs.h"
#include "foundation/system/objects/Testobjekt.h"
#include "platform/MessageBox.h"

namespace
{
// Always answers FALSE, so a check can show the message and leave in one statement.
BOOL Fail(const wchar_t* failureText)
{
    AfxMessageBox(failureText, MB_OK);
    return FALSE;
}

// A window class as far as the type test needs one: polymorphic and unrelated.
class CWindowStandIn
{
public:
    virtual ~CWindowStandIn() = default;
};
} // namespace

BOOL CheckCompareObjectsCases(std::span<const CompareObjectsCase> cases)
{
    for (const CompareObjectsCase& c : cases)
    {
        CTestobjekt first;
        CTestobjekt other;
        other.SetText(c.otherText);
        // With sameObject set, the first object stands on both sides and the other one goes
        // unused.
        const BOOL equal = CompareObjects(&first, c.sameObject ? &first : &other);
        if (equal != c.expected)
            return Fail(c.failureText);
    }
    return TRUE;
}

BOOL CheckCopyObjectDataCases(std::span<const CopyObjectDataCase> cases)
{
    for (const CopyObjectDataCase& c : cases)
    {
        CTestobjekt source;
        source.SetNumber(c.number);
        CTestobjekt fresh;
        // When copying onto itself, target is another name for source; otherwise it is the fresh
        // object, which must take the number 789 from the source.
        CTestobjekt& target = c.ontoItself ? source : fresh;
        CopyObjectData(&source, &target);
        if (target.GetNumber() != c.number)
            return Fail(c.failureText);
    }
    return TRUE;
}

BOOL CTest_CompareObjects::Test()
{
    return CheckCompareObjectsCases(CompareObjectsCases());
}

BOOL CTest_CopyObjectData::Test()
{
    return CheckCopyObjectDataCases(CopyObjectDataCases());
}

BOOL CTest_TestIs::Test()
{
    CTestObjectIs object;
    object.SetText(TestIsText());
    CTestObjectIs* pObject = &object;
    // The two classes are unrelated, so the cast has to fail at run time and give null.
    if (dynamic_cast<CWindowStandIn*>(pObject) != nullptr)
        return FALSE;
    return object.GetText() == TestIsText() ? TRUE : FALSE;
}
