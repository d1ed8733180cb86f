#pragma once
// The base of the built-in self-tests: one class per tested operation, "CTest_" and
// the operation's name, whose Test runs a fixed list of cases and answers TRUE when
// all passed. A failed case is reported by a stored failure text, by the test's own
// message box, or by the answer alone.

#include "platform/Object.h"
#include "platform/SelfTestRegistry.h"

class CSelfTest : public CObject
{
public:
    CSelfTest() = default;

    virtual CString GetErrorText() const;
    virtual void SetErrorText(const CString& text);

private:
    CString m_ErrorText;
};

// The registry entry of a test class: its name without the leading "C" ("Test__atof"
// for CTest__atof), and a run that builds the test, runs it and hands on its failure text.
template <class TTest>
SelfTestEntry SelfTestEntryOf(const CString& className)
{
    const CString displayName = !className.IsEmpty() && className[0] == L'C' ? className.Mid(1) : className;
    return {displayName, [](CString& failureText) -> BOOL {
                TTest test;
                const BOOL passed = test.Test();
                if (!passed)
                    failureText = test.GetErrorText();
                return passed;
            }};
}

template <class TTest>
void RegisterSelfTestClass(const CString& className)
{
    RegisterSelfTest(SelfTestEntryOf<TTest>(className));
}
