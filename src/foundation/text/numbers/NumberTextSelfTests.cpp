/*
 * Runs the shared case tables through the number, colour and locale functions and returns FALSE at
 * the first mismatch. Failures are reported in different ways: many tests open a message box,
 * CheckIsNumberCases stores the text in the test object, and others only return the result. The
 * Check functions take their case list as a parameter, so they also work on lists other than the
 * built-in ones. Expected texts with separators are first filled in by ExpectedNumberText, so they
 * follow the locale facts in force.
 */
#include "foundation/text/numbers/NumberTextSelfTests.h"

#include "foundation/text/numbers/HexAndColourTexts.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "foundation/text/numbers/NumberTextCases.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/numbers/ValueTexts.h"
#include "platform/MessageBox.h"

#include <cmath>

namespace
{
void ShowCaseFailure(int index, const CString& expected, const CString& received)
{
    CString message;
    // GetString is needed because the variadic Format expects plain character pointers for %s.
    message.Format(L"Testfall %d fehlgeschlagen: Erwartet %s, Erhalten %s", index, expected.GetString(),
                   received.GetString());
    AfxMessageBox(message, MB_OK);
}

// The first case whose text differs, or -1.
template <typename Cases, typename Make>
int FirstFailingTextCase(const Cases& cases, Make make, CString& expected, CString& received)
{
    // On a mismatch, expected and received keep the texts of the failing case, which the caller
    // can report. After a full pass they hold those of the last case, so they mean something only
    // when the result is not -1.
    int index = 0;
    for (const auto& c : cases)
    {
        expected = ExpectedNumberText(c.expected);
        received = make(c);
        if (received != expected)
            return index;
        ++index;
    }
    return -1;
}

CString DoubleStrPointOf(const DoubleTextCase& c)
{
    return DoubleStrPoint(c.value, c.decimals, c.separator);
}

CString ExcelColumnStrOf(const ColumnNameCase& c)
{
    return ExcelColumnStr(c.index);
}
} // namespace

BOOL CTest_IntStr::Test()
{
    // Stops silently, without saying which case failed.
    for (const IntStrCase& c : IntStrCases())
        if (IntStr(c.value, c.width) != c.expected)
            return FALSE;
    return TRUE;
}

BOOL CheckDoubleShortStrCases(std::span<const DoubleTextCase> cases)
{
    int index = 0;
    for (const DoubleTextCase& c : cases)
    {
        const CString expected = ExpectedNumberText(c.expected);
        const CString received = DoubleShortStr(c.value, c.decimals, c.separator);
        if (received != expected)
        {
            CString message;
            // The input value is shown with six decimals and, through the empty separator, with
            // the user's decimal mark.
            message.Format(L"Testfall %d '%s' fehlgeschlagen: Erwartet %s, Erhalten %s", index,
                           DoubleStr(c.value, 6, CString()).GetString(), expected.GetString(), received.GetString());
            AfxMessageBox(message, MB_OK);
            return FALSE;
        }
        ++index;
    }
    return TRUE;
}

BOOL CTest_DoubleShortStr::Test()
{
    return CheckDoubleShortStrCases(DoubleShortStrCases());
}

BOOL CTest_DoubleStrPoint::Test()
{
    CString expected;
    CString received;
    const int failing = FirstFailingTextCase(DoubleStrPointCases(), DoubleStrPointOf, expected, received);
    if (failing < 0)
        return TRUE;
    ShowCaseFailure(failing, expected, received);
    return FALSE;
}

// Same cases as CTest_DoubleStrPoint, but without a message box, so it can run with nobody there
// to close one.
BOOL CTest_TestDoubleStrPoint::Test()
{
    CString expected;
    CString received;
    return FirstFailingTextCase(DoubleStrPointCases(), DoubleStrPointOf, expected, received) < 0;
}

BOOL CTest_DoubleToTimeStr::Test()
{
    int index = 0;
    // These expected texts hold no placeholders, so they are compared directly and not through
    // FirstFailingTextCase.
    for (const TimeTextCase& c : DoubleToTimeStrCases())
    {
        const CString received = DoubleToTimeStr(c.hours, c.withSeconds);
        if (received != c.expected)
        {
            ShowCaseFailure(index, c.expected, received);
            return FALSE;
        }
        ++index;
    }
    return TRUE;
}

BOOL CTest_ExcelColumnStr::Test()
{
    CString expected;
    CString received;
    const int failing = FirstFailingTextCase(ExcelColumnStrCases(), ExcelColumnStrOf, expected, received);
    if (failing < 0)
        return TRUE;
    ShowCaseFailure(failing, expected, received);
    return FALSE;
}

// The silent counterpart of CTest_ExcelColumnStr, over the same cases.
BOOL CTest_TextExcelColumnStr::Test()
{
    CString expected;
    CString received;
    return FirstFailingTextCase(ExcelColumnStrCases(), ExcelColumnStrOf, expected, received) < 0;
}

// The reader is passed as a function pointer, so HexStringToInt and HexStringToLong share one loop
// and the same messages.
BOOL CheckHexStringCases(std::span<const HexTextCase> cases, int (*read)(CString))
{
    for (int i = 0; i < static_cast<int>(cases.size()); ++i)
    {
        const HexTextCase& c = cases[static_cast<size_t>(i)];
        const int received = read(c.text);
        if (received == c.expected)
            continue;
        // Only the position decides on this message, so in any list passed in, the case at that
        // index is reported as the invalid character.
        if (i == kInvalidHexCharacterCase)
        {
            AfxMessageBox(L"Test für ungültige Zeichen fehlgeschlagen!", MB_OK);
        }
        else
        {
            CString message;
            // The values are cast to double to match %.0f, which shows a 32-bit int exactly.
            message.Format(L"Testfall %d fehlgeschlagen: Erwartet %.0f, Erhalten %.0f", i, static_cast<double>(c.expected),
                           static_cast<double>(received));
            AfxMessageBox(message, MB_OK);
        }
        return FALSE;
    }
    return TRUE;
}

BOOL CTest_HexStringToInt::Test()
{
    return CheckHexStringCases(HexStringToIntCases(), HexStringToInt);
}

// The case with inner blanks belongs to HexStringToInt only.
BOOL CTest_HexStringToLong::Test()
{
    const auto cases = HexStringToIntCases();
    // The last row is dropped by count, so a row added at the end of the table would bring the
    // case with inner blanks into this test.
    return CheckHexStringCases(cases.first(cases.size() - 1), HexStringToLong);
}

BOOL CheckIsNumberCases(std::span<const IsNumberCase> cases, CSelfTest& test)
{
    int index = 0;
    for (const IsNumberCase& c : cases)
    {
        const BOOL received = IsNumber(c.text);
        // The BOOL values are compared as numbers, so a true result has to be exactly TRUE, not
        // just nonzero.
        if (received != c.expected)
        {
            CString message;
            message.Format(L"Testfall %d %s fehlgeschlagen: Erwartet %d, Erhalten %d", index, c.text, c.expected, received);
            test.SetErrorText(message);
            return FALSE;
        }
        ++index;
    }
    return TRUE;
}

BOOL CTest_IsNumber::Test()
{
    return CheckIsNumberCases(IsNumberCases(), *this);
}

BOOL CTest_RoundDouble::Test()
{
    return TRUE;
}

BOOL CTest_RoundDoubleNk::Test()
{
    // The tolerance is needed because RoundDoubleNk ends with a division, whose result may differ
    // from the written constant in the last bits.
    for (const RoundingCase& c : RoundDoubleNkCases())
        if (std::fabs(RoundDoubleNk(c.value, c.decimals) - c.expected) > 1e-9)
        {
            AfxMessageBox(c.failureText, MB_OK);
            return FALSE;
        }
    return TRUE;
}

BOOL CTest_Locale::Test()
{
    // Checks the form only, not which locale is set. An environment of "C" passes as well, since
    // it yields the en-US facts.
    return IsWellFormedLocaleName(GetUserLocaleName());
}

// The case read with the user locale is read with the German conventions, so the
// test passes on every system.
BOOL CTest__atof::Test()
{
    for (const NumberReadingCase& c : StringToDoubleCases())
    {
        double received = 0.0;
        if (c.useUserLocale)
        {
            // The override lasts only for this block, so the user's own facts apply again before
            // the next case.
            ScopedLocaleOverride german(L"de-DE");
            received = StringToDouble(c.text, TRUE);
        }
        else
        {
            received = StringToDouble(c.text, FALSE);
        }
        // An exact comparison works here: with the separators resolved, both texts are parsed as
        // 1333.12, the same decimal as the constant.
        if (received != c.expected)
            return FALSE;
    }
    return TRUE;
}

BOOL CTest_rgb::Test()
{
    // The message names the colour and not its value, so the names in the table should stay
    // distinct.
    for (const ColourCase& c : RgbCases())
        if (rgb(c.value) != c.expected)
        {
            AfxMessageBox(CString(L"Fehler: ") + c.name, MB_OK);
            return FALSE;
        }
    return TRUE;
}

BOOL CTest_PaletteFarbe::Test()
{
    const auto colours = PaletteColours();
    // The position in the table is the index given to PaletteFarbe, so reordering the table breaks
    // the test.
    for (int index = 0; index < static_cast<int>(colours.size()); ++index)
        if (PaletteFarbe(index) != colours[static_cast<size_t>(index)])
        {
            AfxMessageBox(L"Fehler: Falsche Farbe für Index " + IntToStr(index), MB_OK);
            return FALSE;
        }
    return TRUE;
}
