/*
 * Percent-encodes a text in one pass, character by character.
 */
#include "foundation/text/encodings/UrlEncoding.h"

#include "foundation/text/numbers/HexAndColourTexts.h"
#include "foundation/text/encodings/Utf8Codec.h"

namespace
{
bool IsUnreserved(wchar_t ch)
{
    // Compares plain ASCII ranges, so letters such as "ä" are escaped whatever the locale.
    return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') || ch == L'-' ||
           ch == L'.' || ch == L'_' || ch == L'~';
}
} // namespace

CString StrToHTTP(CString text)
{
    CString result;
    for (wchar_t ch : text.str())
    {
        if (IsUnreserved(ch))
        {
            result += ch;
        }
        else if (ch == L' ')
        {
            result += L'+';
        }
        else if (ch >= 0 && ch <= 0xFF)
        {
            // "ä" gets one escape, for E4, while "€" takes the branch below and gets three, for
            // E2, 82 and AC.
            result += L'%';
            result += HexByteStr(static_cast<unsigned>(ch));
        }
        else
        {
            std::string bytes;
            AppendUtf8(bytes, ch);
            for (char byte : bytes)
            {
                result += L'%';
                // Without the cast a signed char such as E2 would widen to a huge number.
                result += HexByteStr(static_cast<unsigned char>(byte));
            }
        }
    }
    return result;
}
