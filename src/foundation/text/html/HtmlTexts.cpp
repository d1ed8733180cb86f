/*
 * Turns plain text into HTML by running a table of replacements one after the other over the whole
 * text, and strips tags again with a single scan. The two are not inverse: the scan keeps
 * entities, and a "<BR>" vanishes without leaving a line break.
 */
#include "foundation/text/html/HtmlTexts.h"

namespace
{
struct HtmlReplacement
{
    const wchar_t* text;
    const wchar_t* html;
};

// "&" goes first so that the entities of the later rows are not escaped again.
constexpr HtmlReplacement kHtmlReplacements[] = {
    {L"&", L"&amp;"},    {L"<", L"&lt;"},     {L">", L"&gt;"},     {L"\r\n", L"<BR>"},
    {L"ä", L"&auml;"},   {L"Ä", L"&Auml;"},   {L"ö", L"&ouml;"},   {L"Ö", L"&Ouml;"},
    {L"ü", L"&uuml;"},   {L"Ü", L"&Uuml;"},   {L"ß", L"&szlig;"},
};
} // namespace

CString StrToHtml(CString text)
{
    for (const HtmlReplacement& replacement : kHtmlReplacements)
        text.Replace(replacement.text, replacement.html);
    return text;
}

CString HTMLToPlainTxt(CString text)
{
    CString plain;
    // The result can only be as long as the input or shorter.
    plain.Preallocate(text.GetLength());
    // Quotes are not tracked, so the next ">" ends a tag even inside an attribute value; a ">"
    // outside a tag is kept as text.
    bool insideTag = false;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        wchar_t ch = text[i];
        if (insideTag)
        {
            if (ch == L'>')
                insideTag = false;
        }
        else if (ch == L'<')
            insideTag = true;
        else
            plain += ch;
    }
    return plain;
}
