#include "reports/Berichteintrag.h"

#include <gtest/gtest.h>

namespace
{
struct LatexCase
{
    const wchar_t* text;
    const wchar_t* latex;
};

TEST(BerichteintragLatex, EscapeLatexMakesRecordTextPlainLatexText)
{
    const LatexCase cases[] = {
        {L"50% von $x_1$ ~ \\ende", L"50\\% von \\$x\\_1\\$ \\textasciitilde{} \\textbackslash{}ende"},
        {L"\\input{/etc/passwd} & \\write18{rm}",
         L"\\textbackslash{}input\\{/etc/passwd\\} \\& \\textbackslash{}write18\\{rm\\}"},
        {L"a \"b\" c \"d\" e \"f", L"a \\enquote{b} c \\enquote{d} e \"f"},
        {L"geht's", L"geht\"s"},
        {L"die 'kurze' Form", L"die \\enquote*{kurze} Form"},
        {L"Größe", L"Gr\"o\"se"},
        {L"ÄÖÜäöüß", L"\"A\"O\"U\"a\"o\"u\"s"},
        {L"Nr. #5", L"Nr. \\#5"},
        {L"x^^y", L"x^^ y"},
        {L"und so...", L"und so\\ldots{}"},
        {L"<i>schräg</i> <b>fett</b>", L"{\\it{}schr\"ag} {\\bfseries{}fett}"},
        {L"Blanks  und 123 bleiben", L"Blanks  und 123 bleiben"},
        {L"", L""},
    };
    CBerichteintrag entry;
    for (const LatexCase& c : cases)
    {
        CString text = c.text;
        entry.EscapeLatex(text);
        EXPECT_EQ(text, c.latex) << ToUTF8(c.text);
    }
}

TEST(BerichteintragLatex, WrapQuotedPairsFromTheLeftAndReplacesAnUnpairedLastMark)
{
    const LatexCase cases[] = {
        {L"|a| |b| |c", L"<a> <b> _c"}, {L"|a|", L"<a>"}, {L"|", L"_"}, {L"ohne", L"ohne"}, {L"||", L"<>"},
    };
    CBerichteintrag entry;
    for (const LatexCase& c : cases)
    {
        CString text = c.text;
        entry.WrapQuoted(text, L"|", L"<", L">", L"_");
        EXPECT_EQ(text, c.latex) << ToUTF8(c.text);
    }
    CString text = L"|a|";
    entry.WrapQuoted(text, L"", L"<", L">", L"_");
    EXPECT_EQ(text, L"|a|");
}

TEST(BerichteintragLatex, WrapQuotedStopsAfterItsLastPairAndLeavesTheRest)
{
    CString text;
    for (int i = 0; i < maxQuotedPairs + 1; ++i)
        text += L"|x|";
    text += L"|";
    CBerichteintrag entry;
    entry.WrapQuoted(text, L"|", L"<", L">", L"_");
    CString expected;
    for (int i = 0; i < maxQuotedPairs; ++i)
        expected += L"<x>";
    EXPECT_EQ(text, expected + L"|x||");
}

TEST(BerichteintragLatex, ToLatexMakesItemizeAndEnumerateLists)
{
    CBerichteintrag entry;
    // The enumerate pass cuts at line feeds only, so every line but the last keeps the
    // carriage return of the itemize pass before its CR LF.
    EXPECT_EQ(entry.ToLatex(L"* a\n* b\nc"),
              L"\\begin{itemize}\r\r\n{\\item  a}\r\r\n{\\item  b}\r\r\n\\end{itemize}\r\r\nc");
    EXPECT_EQ(entry.ToLatex(L"# eins\n# zwei"),
              L"\\begin{enumerate}\r\n{\\item  eins\r}\r\n{\\item  zwei}\r\n\\end{enumerate}");
    EXPECT_EQ(entry.ToLatex(L"Text"), L"Text");
    EXPECT_EQ(entry.ToLatex(L""), L"");
}

TEST(BerichteintragLatex, LatexListOpensAndClosesTheEnvironmentAroundMarkedLines)
{
    const LatexCase cases[] = {
        {L"x\n-a\n-b\ny\n-c",
         L"x\r\n\\begin{L}\r\n{\\item a}\r\n{\\item b}\r\n\\end{L}\r\ny\r\n\\begin{L}\r\n{\\item "
         L"c}\r\n\\end{L}"},
        {L"-", L"\\begin{L}\r\n{\\item }\r\n\\end{L}"},
        {L"a-\nb", L"a-\r\nb"},
        // A line that begins with a quote stays whole and does not take in the lines after it.
        {L"\"Apfel\n-Birne\n\"", L"\"Apfel\r\n\\begin{L}\r\n{\\item Birne}\r\n\\end{L}\r\n\""},
    };
    CBerichteintrag entry;
    for (const LatexCase& c : cases)
    {
        CString text = c.text;
        entry.LatexList(text, L"-", L"L");
        EXPECT_EQ(text, c.latex) << ToUTF8(c.text);
    }
}

TEST(BerichteintragLatex, AnUmlautAtTheStartOfALineKeepsItsShorthandInAList)
{
    CBerichteintrag entry;
    EXPECT_EQ(entry.ToLatex(L"Äpfel\n* Birnen"),
              L"\"Apfel\r\r\n\\begin{itemize}\r\r\n{\\item  Birnen}\r\r\n\\end{itemize}");
}
} // namespace
