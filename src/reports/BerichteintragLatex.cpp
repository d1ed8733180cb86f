#include "platform/Arrays.h"
#include "reports/Berichteintrag.h"
#include "reports/ReportLines.h"

namespace
{
// The characters that would make record text LaTeX code (a command, a group, math, a
// comment, an alignment tab, a subscript, a hard blank), escaped in one pass so that the
// braces of the replacements are not escaped again.
CString EscapeLatexSpecials(const CString& text)
{
    CString escaped;
    escaped.Preallocate(text.GetLength());
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const wchar_t ch = text[i];
        switch (ch)
        {
        case L'\\':
            escaped += L"\\textbackslash{}";
            break;
        case L'~':
            escaped += L"\\textasciitilde{}";
            break;
        case L'{':
        case L'}':
        case L'$':
        case L'%':
        case L'&':
        case L'_':
            escaped += L'\\';
            escaped += ch;
            break;
        default:
            escaped += ch;
        }
    }
    return escaped;
}

struct LatexReplacement
{
    const wchar_t* text;
    const wchar_t* latex;
};

// babel's German shorthands; their double quotes are not paired, pairing has run by then.
constexpr LatexReplacement kGermanLetters[] = {
    {L"ä", L"\"a"}, {L"Ä", L"\"A"}, {L"ü", L"\"u"}, {L"Ü", L"\"U"},
    {L"ö", L"\"o"}, {L"Ö", L"\"O"}, {L"ß", L"\"s"},
};

constexpr LatexReplacement kMarkup[] = {
    {L"<i>", L"{\\it{}"}, {L"</i>", L"}"},        {L"<b>", L"{\\bfseries{}"},
    {L"</b>", L"}"},      {L"...", L"\\ldots{}"},
};
} // namespace

CString CBerichteintrag::ToLatex(CString text) const
{
    EscapeLatex(text);
    LatexList(text, L"*", L"itemize");
    LatexList(text, L"\\#", L"enumerate");
    return text;
}

void CBerichteintrag::EscapeLatex(CString& text) const
{
    text = EscapeLatexSpecials(text);
    // csquotes: \enquote for double-quoted passages, \enquote* for single-quoted ones.
    WrapQuoted(text, L"\"", L"\\enquote{", L"}", L"\"");
    WrapQuoted(text, L"'", L"\\enquote*{", L"}", L"\"");
    for (const LatexReplacement& letter : kGermanLetters)
        text.Replace(letter.text, letter.latex);
    text.Replace(L"#", L"\\#");
    text.Replace(L"^^", L"^^ ");
    for (const LatexReplacement& markup : kMarkup)
        text.Replace(markup.text, markup.latex);
}

void CBerichteintrag::WrapQuoted(CString& text, const CString& mark, const CString& opening,
                                 const CString& closing, const CString& replacement) const
{
    if (text.IsEmpty() || mark.IsEmpty())
        return;
    const int markLength = mark.GetLength();
    int first = text.Find(mark);
    for (int pairs = 0; first >= 0 && pairs < maxQuotedPairs; ++pairs)
    {
        const int second = text.Find(mark, first + markLength);
        if (second < 0)
        {
            text.Replace(mark, replacement);
            return;
        }
        text.Delete(second, markLength);
        text.Insert(second, closing);
        text.Delete(first, markLength);
        text.Insert(first, opening);
        first = text.Find(mark, first);
    }
}

void CBerichteintrag::LatexList(CString& text, const CString& mark, const CString& environment) const
{
    CStringArray lines;
    AppendReportLines(text, 32000, lines);
    const int markLength = mark.GetLength();
    bool inList = false;
    // An inserted line moves the line that caused it one place on, where the walk meets it next.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
    {
        const CString line = lines[i];
        const bool matches = line.Left(markLength) == mark;
        if (matches && inList)
            lines[i] = L"{\\item " + line.Mid(markLength) + L"}";
        else if (matches)
        {
            lines.InsertAt(i, L"\\begin{" + environment + L"}");
            inList = true;
        }
        else if (inList)
        {
            lines.InsertAt(i, L"\\end{" + environment + L"}");
            inList = false;
        }
    }
    if (inList)
        lines.Add(L"\\end{" + environment + L"}");

    text.Empty();
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
    {
        if (i > 0)
            text += L"\r\n";
        text += lines[i];
    }
}
