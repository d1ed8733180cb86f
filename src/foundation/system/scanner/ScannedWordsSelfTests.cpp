/*
 * Sends the shared case tables through the word helpers and stops at the first result that
 * differs. The tests count rows from 1, so the number in a message is the row's place in its
 * table. The report functions answer FALSE themselves, which lets a test report and fail in one
 * return statement.
 */
#include "foundation/system/scanner/ScannedWordsSelfTests.h"

#include "foundation/system/scanner/ScannedWords.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "platform/MessageBox.h"

namespace
{
BOOL ReportFailedCase(const CString& message)
{
    AfxMessageBox(message, MB_OK);
    return FALSE;
}

// "Testfall 6 'hello;world' fehlgeschlagen: Erwartet world, Erhalten test"
BOOL ReportWrongText(int number, const wchar_t* input, const CString& expected, const CString& received)
{
    CString message;
    // The %s places take character pointers, which is why the CString arguments go through
    // GetString.
    message.Format(L"Testfall %d '%s' fehlgeschlagen: Erwartet %s, Erhalten %s", number, input,
                   expected.GetString(), received.GetString());
    return ReportFailedCase(message);
}
} // namespace

BOOL CTest_TestEqualSyntax::Test()
{
    int number = 0;
    for (const EqualSyntaxCase& c : EqualSyntaxCases())
    {
        ++number;
        CScanner first;
        CScanner second;
        first.SetText(c.first);
        second.SetText(c.second);
        // EqualSyntax answers exactly TRUE or FALSE, so the two BOOL values can be compared
        // directly. Its parameters are copies, which leaves both scanners here unread.
        if (EqualSyntax(first, second, c.ignoreCase) != c.expected)
        {
            CString message;
            message.Format(L"Testfall %d fehlgeschlagen: %s", number, c.description);
            return ReportFailedCase(message);
        }
    }
    return TRUE;
}

BOOL CTest_IntBehind::Test()
{
    int number = 0;
    for (const IntBehindCase& c : IntBehindCases())
    {
        ++number;
        const int received = IntBehind(c.text, L";");
        // Both numbers are turned into text so that the report for texts serves here too.
        if (received != c.expected)
            return ReportWrongText(number, c.text, IntToStr(c.expected), IntToStr(received));
    }
    return TRUE;
}

BOOL CTest_WordBehind::Test()
{
    int number = 0;
    for (const WordBehindCase& c : WordBehindCases())
    {
        ++number;
        const CString received = WordBehind(c.text, L";");
        if (received != c.expected)
            return ReportWrongText(number, c.text, c.expected, received);
    }
    return TRUE;
}

// An empty case list counts as passed.
BOOL CheckZeilenumbruchCases(std::span<const ZeilenumbruchCase> cases)
{
    int number = 0;
    for (const ZeilenumbruchCase& c : cases)
    {
        ++number;
        // The line break has to be the one written into the expected texts, or wrapped rows would
        // fail.
        const CString received = ZeilenumbruchStr(c.text, c.maxCol, L"\n");
        if (received != c.expected)
            return ReportWrongText(number, c.text, c.expected, received);
    }
    return TRUE;
}

BOOL CTest_ZeilenumbruchStr::Test()
{
    return CheckZeilenumbruchCases(ZeilenumbruchCases());
}
