/*
 * Brings line ends to LF first, so existing CRLF pairs never gain a second CR.
 */
#include "foundation/text/splitting/LineEnds.h"

CString& ToLf(CString& text)
{
    text.Replace(L"\r\n", L"\n");
    text.Replace(L"\r", L"\n");
    return text;
}

CString& ToCrLf(CString& text)
{
    ToLf(text).Replace(L"\n", L"\r\n");
    return text;
}
