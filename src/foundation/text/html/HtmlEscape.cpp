/*
 * Escapes by successive replacements over a by-value copy, so the caller's text stays unchanged.
 */
#include "foundation/text/html/HtmlEscape.h"

CString EscapeHtmlSpecials(CString text)
{
    // Run after the others, this step would turn "&lt;" into "&amp;lt;".
    text.Replace(L"&", L"&amp;");
    text.Replace(L"<", L"&lt;");
    text.Replace(L">", L"&gt;");
    text.Replace(L"\"", L"&quot;");
    return text;
}

CString EscapeHtmlText(const CString& text)
{
    return EscapeHtmlSpecials(text);
}
