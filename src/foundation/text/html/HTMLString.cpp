/*
 * Escapes text for HTML and appends elements to the string that the object itself is. Add and
 * Begin take content and attributes as they stand; escaping is done by HTMLStr alone.
 */
#include "foundation/text/html/HTMLString.h"

namespace
{
struct EntityReplacement
{
    const wchar_t* text;
    const wchar_t* entity;
};

// "&" goes first, so that no entity written later is escaped again.
constexpr EntityReplacement kMarkup[] = {{L"&", L"&amp;"}, {L"<", L"&lt;"}, {L">", L"&gt;"}};

// The order is free here, as no entity contains a letter of the table.
constexpr EntityReplacement kLetters[] = {
    {L"ä", L"&auml;"},   {L"Ä", L"&Auml;"},   {L"ö", L"&ouml;"},   {L"Ö", L"&Ouml;"},   {L"ü", L"&uuml;"},
    {L"Ü", L"&Uuml;"},   {L"ß", L"&szlig;"},  {L"é", L"&eacute;"}, {L"è", L"&egrave;"}, {L"ê", L"&ecirc;"},
    {L"ç", L"&ccedil;"}, {L"Ç", L"&Ccedil;"}, {L"ñ", L"&ntilde;"}, {L"Ñ", L"&Ntilde;"}, {L"à", L"&agrave;"},
    {L"â", L"&acirc;"},  {L"ô", L"&ocirc;"},  {L"î", L"&icirc;"},  {L"û", L"&ucirc;"},  {L"€", L"&euro;"},
};

void ReplaceAll(CString& text, const EntityReplacement& replacement)
{
    text.Replace(replacement.text, replacement.entity);
}
} // namespace

CString CHTMLString::HTMLStr(CString text, BOOL quotes, BOOL lineEnds) const
{
    for (const EntityReplacement& replacement : kMarkup)
        ReplaceAll(text, replacement);
    // Has to follow the markup step, which would turn "<br>" into "&lt;br&gt;". A lone line feed
    // stays.
    if (lineEnds)
        text.Replace(L"\r\n", L"<br>");
    for (const EntityReplacement& replacement : kLetters)
        ReplaceAll(text, replacement);
    if (quotes)
    {
        // Also after the markup step, or the "&" of "&quot;" would be escaped.
        text.Replace(L"\"", L"&quot;");
        text.Replace(L"'", L"&apos;");
    }
    return text;
}

void CHTMLString::Add(const CString& tag, const CString& content, const CString& attributes)
{
    // Tag "b" with content "x" and no attributes appends "<b>x</b>" and a line feed. Begin alone
    // leaves the element open.
    Begin(tag, attributes);
    *this += content + L"</" + tag + L">\n";
}

void CHTMLString::Begin(const CString& tag, const CString& attributes)
{
    *this += L"<" + tag;
    if (!attributes.IsEmpty())
        *this += L" " + attributes;
    *this += L">";
}
