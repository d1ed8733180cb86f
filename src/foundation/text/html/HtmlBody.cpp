#include "foundation/text/html/HtmlBody.h"

namespace
{
// Cuts the text down to what stands between the opening tag and the closing tag;
// false when the opening tag is not there.
bool CutToElementContent(CString& html, const wchar_t* opening, const wchar_t* closing)
{
    const int start = html.Find(opening);
    if (start < 0)
        return false;
    html = html.Mid(start);
    html = html.Mid(html.Find(L'>') + 1);
    const int end = html.Find(closing);
    if (end >= 0)
        html.Truncate(end);
    return true;
}
} // namespace

CString HtmlBody(CString html)
{
    if (!CutToElementContent(html, L"<body", L"</body>"))
        CutToElementContent(html, L"<BODY", L"</BODY>");
    html = RemoveHtmlTag(html, L"meta");
    html.Replace(L" style=\"MARGIN-RIGHT: 0px\"", L"");
    html.Replace(L"<P>&nbsp;</P>", L"\r\n");
    html.Trim();
    return html;
}

CString RemoveHtmlTag(CString html, CString tag)
{
    const CString opening = L"<" + tag;
    const CString closing = L"</" + tag + L">";
    int start = html.Find(opening);
    while (start >= 0)
    {
        // Only a closing tag behind the opening one ends the element; "meta" and
        // other elements without one lose their opening tag alone.
        const int end = html.Find(closing, start + opening.GetLength());
        if (end >= 0)
            html.Delete(start, end + closing.GetLength() - start);
        else
        {
            const int tagEnd = html.Find(L'>', start);
            if (tagEnd < 0)
                html.Truncate(start);
            else
                html.Delete(start, tagEnd + 1 - start);
        }
        start = html.Find(opening, start);
    }
    return html;
}
