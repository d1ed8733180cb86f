/*
 * Runs the case tables through the HTML builder and the body and tag helpers and compares the
 * results exactly. The three Check functions stop at the first mismatch, show its number in a
 * message box and return FALSE, while CTest_HtmlString returns FALSE without a message.
 */
#include "foundation/text/html/HtmlBuilderSelfTests.h"

#include "foundation/text/html/HTMLString.h"
#include "foundation/text/html/HtmlBody.h"
#include "platform/MessageBox.h"

namespace
{
// Returns FALSE so that a check can report and fail in one statement; index 0 is shown as
// "Testfall 1".
BOOL ReportFailedCase(size_t index)
{
    CString message;
    message.Format(L"Fehler: Testfall %d fehlgeschlagen.", static_cast<int>(index + 1));
    AfxMessageBox(message, MB_OK);
    return FALSE;
}
} // namespace

BOOL CheckHtmlAddCases(std::span<const HtmlAddCase> cases)
{
    CHTMLString builder;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // One builder serves the whole list and Add appends, so text left from the previous case
        // would spoil the next comparison.
        builder.Empty();
        builder.Add(cases[i].tag, cases[i].content, cases[i].attributes);
        if (builder != cases[i].expected)
            return ReportFailedCase(i);
    }
    return TRUE;
}

BOOL CheckHtmlBeginCases(std::span<const HtmlBeginCase> cases)
{
    CHTMLString builder;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        builder.Empty();
        builder.Begin(cases[i].tag, cases[i].attributes);
        if (builder != cases[i].expected)
            return ReportFailedCase(i);
    }
    return TRUE;
}

BOOL CheckHTMLStrCases(std::span<const HTMLStrCase> cases)
{
    // HTMLStr works on its argument alone, so a single constant builder does for the list and
    // needs no emptying.
    const CHTMLString builder;
    for (size_t i = 0; i < cases.size(); ++i)
        if (builder.HTMLStr(cases[i].text, cases[i].quotes, cases[i].lineEnds) != cases[i].expected)
            return ReportFailedCase(i);
    return TRUE;
}

BOOL CTest_Add::Test()
{
    return CheckHtmlAddCases(HtmlAddCases());
}

BOOL CTest_Begin::Test()
{
    return CheckHtmlBeginCases(HtmlBeginCases());
}

BOOL CTest_HTMLStr::Test()
{
    return CheckHTMLStrCases(HTMLStrCases());
}

BOOL CTest_HtmlString::Test()
{
    for (const HtmlBodyCase& c : HtmlBodyCases())
        if (HtmlBody(c.html) != c.expected)
            return FALSE;
    for (const RemoveHtmlTagCase& c : RemoveHtmlTagCases())
        if (RemoveHtmlTag(c.html, c.tag) != c.expected)
            return FALSE;
    return TRUE;
}
