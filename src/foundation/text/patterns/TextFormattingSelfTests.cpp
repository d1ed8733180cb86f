/*
 * Checks FormatStr and MatchStr against the shared case tables. The marker test fails silently,
 * while the match test shows the failing case in a message box first.
 */
#include "foundation/text/patterns/TextFormattingSelfTests.h"

#include "foundation/text/patterns/MarkerPatterns.h"
#include "foundation/text/patterns/TextFormattingCases.h"
#include "foundation/text/patterns/TextMatching.h"
#include "platform/MessageBox.h"

#include <cmath>

BOOL CTest_FormatStr::Test()
{
    for (const MarkerPatternCase& c : FormatStrCases())
        if (FormatStr(c.pattern, c.text1, c.text2) != c.expected)
            return FALSE;
    return TRUE;
}

BOOL CheckMatchStrCases(std::span<const MatchCase> cases)
{
    for (const MatchCase& c : cases)
    {
        const double received = MatchStr(c.text, c.pattern);
        // Put this way round, a score that is no number also fails, since NaN is never less than
        // the tolerance.
        if (std::fabs(received - c.expected) < kMatchScoreTolerance)
            continue;
        CString message;
        message.Format(L"Testfall fehlgeschlagen: %s (%s)\nText: \"%s\"\nPattern: \"%s\"\nErwartet: %.7f, Erhalten: %.7f",
                       c.name, c.description, c.text, c.pattern, c.expected, received);
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    return TRUE;
}

BOOL CTest_MatchStr::Test()
{
    return CheckMatchStrCases(MatchStrCases());
}
