#include "reports/Bericht.h"
#include "reports/BerichtTextKinds.h"
#include "reports/Berichteintrag.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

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
        // TeX's superscript, and its pair TeX's character code notation.
        {L"x^2", L"x\\textasciicircum{}2"},
        {L"x^^y", L"x\\textasciicircum{}\\textasciicircum{}y"},
        {L"#$%&~_^\\{}", L"\\#\\$\\%\\&\\textasciitilde{}\\_\\textasciicircum{}\\textbackslash{}\\{\\}"},
        {L"und so...", L"und so\\ldots{}"},
        {L"<i>schräg</i> <b>fett</b>", L"{\\it{}schr\"ag} {\\bfseries{}fett}"},
        {L"<b>a<b>b</b>c</b>", L"{\\bfseries{}a{\\bfseries{}b}c}"},
        // A tag without its partner stays text: its brace alone would end the LaTeX run.
        {L"a </b> b <i>c", L"a </b> b <i>c"},
        {L"</i>x<i>", L"</i>x<i>"},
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

// What LaTeX would take for code in an entry's output, checked against LaTeX's table of
// special characters: every one of # $ % & ~ _ ^ stands escaped, a backslash starts only
// a command of the outputs' own or an escaped special, and the braces pair up. Empty when
// a LaTeX run reads the text as text.
std::string LatexCodeProblem(const CString& latex)
{
    static const std::set<std::string> commands = {
        "textbackslash", "textasciitilde", "textasciicircum", "enquote", "it",  "bfseries",
        "ldots",         "item",           "begin",           "end",     "par", "small",
        "section",       "subsection"};
    static const std::wstring escapable = L"#$%&_{}";
    const std::wstring text(latex.GetString());
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const wchar_t ch = text[i];
        if (ch == L'\\')
        {
            if (i + 1 < text.size() && escapable.find(text[i + 1]) != std::wstring::npos)
            {
                ++i;
                continue;
            }
            std::string command;
            while (i + 1 < text.size() && iswalpha(text[i + 1]))
                command += static_cast<char>(text[++i]);
            if (commands.count(command) == 0)
                return "the command \\" + command + " at " + std::to_string(i);
        }
        else if (ch == L'{')
            ++depth;
        else if (ch == L'}' && --depth < 0)
            return "a closing brace without its opening at " + std::to_string(i);
        else if (std::wstring(L"#$%&~_^").find(ch) != std::wstring::npos)
            return "a raw " + ToUTF8(CString(ch)) + " at " + std::to_string(i);
    }
    return depth == 0 ? std::string() : "an opening brace without its closing";
}

TEST(BerichteintragLatex, TheCheckFindsEveryRawSpecialCharacter)
{
    for (const wchar_t* code : {L"#", L"$", L"%", L"&", L"~", L"_", L"^", L"{", L"}", L"\\input", L"\\\\"})
        EXPECT_NE(LatexCodeProblem(code), "") << ToUTF8(code);
    EXPECT_EQ(LatexCodeProblem(L"\\section{a \\# \\{b\\}}\\par"), "");
}

// Every kind's LaTeX of record texts holding LaTeX's special characters, alone, in runs,
// at the start of a line (where the list passes look), in quotes and beside the markup.
TEST(BerichteintragLatex, EveryKindsLatexOfSpecialCharactersReadsAsText)
{
    std::vector<CString> texts;
    for (const wchar_t* special : {L"#", L"$", L"%", L"&", L"~", L"_", L"^", L"\\", L"{", L"}"})
    {
        const CString one = special;
        texts.push_back(one);
        texts.push_back(L"a" + one + L"b");
        texts.push_back(one + one + one);
        texts.push_back(one + L" eins\n* " + one + L"\n# zwei" + one);
        texts.push_back(L"\"" + one + L"\" '" + one + L"' <b>" + one + L"</b>");
    }
    for (const wchar_t* text : {L"x^^y^^^z", L"</b>", L"<i>", L"<b><i>x</b></i>", L"... ^ ...", L"\"a\nb\"",
                                L"(Size+2)^", L"Straße & Söhne\r\n# 1\r\n# 2", L"\\\\", L"{\\}"})
        texts.push_back(text);
    std::vector<std::unique_ptr<CBericht_Textdef>> kinds;
    kinds.push_back(std::make_unique<CBericht_Textdef>());
    kinds.push_back(std::make_unique<CBericht_Text>());
    kinds.push_back(std::make_unique<CBericht_Fetttext>());
    kinds.push_back(std::make_unique<CBericht_Kleiner_Text>());
    kinds.push_back(std::make_unique<CBericht_Ueberschrift>());
    kinds.push_back(std::make_unique<CBericht_Ueberschrift2>());
    for (const std::unique_ptr<CBericht_Textdef>& pEntry : kinds)
        for (const CString& text : texts)
        {
            pEntry->SetText(text);
            CString latex;
            pEntry->AppendLatex(latex);
            EXPECT_EQ(LatexCodeProblem(latex), "") << ToUTF8(text) << " as " << ToUTF8(latex);
        }
}
} // namespace
