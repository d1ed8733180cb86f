/*
 * Runs the shared case tables through LowString, ToLower and ToUpper and reports the first
 * mismatch in a message box. Each test passes its table and a small lambda to one template, which
 * wants a mapping that returns its result. ToLower and ToUpper change their argument in place, so
 * their lambdas take a copy and return it.
 */
#include "foundation/text/casing/CaseConversionSelfTests.h"

#include "foundation/text/casing/CaseConversion.h"
#include "foundation/text/casing/CaseConversionCases.h"
#include "platform/MessageBox.h"

namespace
{
// Shows the first failing case with its input, expected and received text, each on a
// line of its own.
template <typename Map>
BOOL TableCasesPass(std::span<const CaseMappingCase> cases, const wchar_t* testName, Map map)
{
    // Counts from 0, so a failure in the third row of a table is shown as Fall 2.
    int index = 0;
    for (const CaseMappingCase& c : cases)
    {
        const CString received = map(CString(c.text));
        if (received != c.expected)
        {
            CString message;
            message.Format(L"%s fehlgeschlagen (Fall %d):\nEingabe: %s\nErwartet: %s\nErhalten: %s", testName, index,
                           c.text, c.expected, received.GetString());
            AfxMessageBox(message, MB_OK);
            return FALSE;
        }
        ++index;
    }
    return TRUE;
}
} // namespace

BOOL CTest_LowString::Test()
{
    return TableCasesPass(LowStringCases(), L"TestLowString", [](const CString& text) { return LowString(text); });
}

BOOL CTest_ToLowerTest::Test()
{
    return TableCasesPass(ToLowerCases(), L"TestToLower", [](CString text) {
        ToLower(text);
        return text;
    });
}

BOOL CheckToUpperCases(std::span<const CaseMappingCase> cases)
{
    return TableCasesPass(cases, L"TestToUpper", [](CString text) {
        ToUpper(text);
        return text;
    });
}

BOOL CTest_ToUpperTest::Test()
{
    return CheckToUpperCases(ToUpperCases());
}
