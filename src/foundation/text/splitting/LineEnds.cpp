#include "foundation/text/splitting/LineEnds.h"

CString& ToCrLf(CString& text)
{
    text.Replace(L"\r\n", L"\n");
    text.Replace(L"\r", L"\n");
    text.Replace(L"\n", L"\r\n");
    return text;
}
