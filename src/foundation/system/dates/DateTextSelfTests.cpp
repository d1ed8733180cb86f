/*
 * Checks that one date is written and read back correctly. The long and the short text must each
 * match one of the accepted spellings, since the locale decides the form; then ParseDate has to
 * read all the listed spellings as the same date. The first mismatch stores a numbered report in
 * the test object and ends the check.
 */
#include "foundation/system/dates/DateTextSelfTests.h"

#include "foundation/system/dates/DateParsing.h"
#include "foundation/system/dates/DateTexts.h"

#include <algorithm>

namespace
{
bool IsOneOf(const CString& text, std::span<const wchar_t* const> accepted)
{
    return std::any_of(accepted.begin(), accepted.end(), [&](const wchar_t* a) { return text == a; });
}

CString Alternatives(std::span<const wchar_t* const> accepted)
{
    CString text;
    // The joining word goes in once there is text before it, so two spellings give "22.01.1999
    // oder 22/01/1999".
    for (const wchar_t* a : accepted)
        text += (text.IsEmpty() ? CString() : CString(L" oder ")) + a;
    return text;
}

BOOL StoreFailure(CSelfTest& test, int number, const CString& expected, const CString& received)
{
    CString text;
    text.Format(L"Testfall %d fehlgeschlagen: Erwartet %s, Erhalten %s", number, expected.GetString(),
                received.GetString());
    test.SetErrorText(text);
    // The constant FALSE lets a caller store the report and end its check in one statement.
    return FALSE;
}
} // namespace

BOOL CheckDateSpellings(CSelfTest& test, const DateSpellingsCase& c)
{
    const COleDateTime date(c.year, c.month, c.day, 0, 0, 0);
    const CString formatted = FormatDate(date);
    if (!IsOneOf(formatted, c.formatDate))
        return StoreFailure(test, 1, Alternatives(c.formatDate), formatted);
    const CString shortText = FormatDateShort(date);
    if (!IsOneOf(shortText, c.formatDateShort))
        return StoreFailure(test, 2, Alternatives(c.formatDateShort), shortText);
    // Numbers 1 and 2 belong to the two written texts, so the readings start at 3: a failure on
    // "1999-01-22", the fourth spelling, is reported as case 6.
    int number = 3;
    for (const wchar_t* spelling : c.parseDate)
    {
        const COleDateTime read = ParseDate(spelling);
        if (read != date)
        {
            CString text;
            text.Format(L"Testfall %d '%s' fehlgeschlagen: Erwartet %s, Erhalten %s", number, spelling,
                        FormatDate(date).GetString(), FormatDate(read).GetString());
            test.SetErrorText(text);
            return FALSE;
        }
        ++number;
    }
    return TRUE;
}

BOOL CTest_Datumsfunktionen::Test()
{
    return CheckDateSpellings(*this, DatumsfunktionenCase());
}
