#include "platform/Arrays.h"
#include "reports/Berichteintrag.h"
#include "reports/ReportLines.h"

#include <cwchar>

namespace
{
// The characters that would make record text LaTeX code (a command, a group, math, a
// comment, an alignment tab, a subscript, a superscript, a hard blank), escaped in one pass
// so that the braces of the replacements are not escaped again. "#" follows later, since
// the enumerate pass looks for its escaped form.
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
        case L'^':
            escaped += L"\\textasciicircum{}";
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

struct LatexMarkup
{
    const wchar_t* opening;
    const wchar_t* closing;
    const wchar_t* latexOpening;
};

constexpr LatexMarkup kMarkup[] = {
    {L"<i>", L"</i>", L"{\\it{}"},
    {L"<b>", L"</b>", L"{\\bfseries{}"},
};

// Each opening tag with the next closing tag after it becomes a font group; a tag without
// its partner stays text, since its brace alone would end the LaTeX run.
void ReplacePairedMarkup(CString& text, const LatexMarkup& markup)
{
    const CString opening = markup.opening;
    const CString closing = markup.closing;
    int first = text.Find(opening);
    while (first >= 0)
    {
        const int second = text.Find(closing, first + opening.GetLength());
        if (second < 0)
            return;
        text.Delete(second, closing.GetLength());
        text.Insert(second, L"}");
        text.Delete(first, opening.GetLength());
        text.Insert(first, markup.latexOpening);
        first = text.Find(opening, first + static_cast<int>(wcslen(markup.latexOpening)));
    }
}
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
    for (const LatexMarkup& markup : kMarkup)
        ReplacePairedMarkup(text, markup);
    text.Replace(L"...", L"\\ldots{}");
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
