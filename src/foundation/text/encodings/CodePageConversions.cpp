/*
 * Converts whole strings between wide text, Windows-1252 and UTF-8, cutting the source at its
 * first NUL before converting. ANSI reaches UTF-8 by way of wide text.
 */
#include "foundation/text/encodings/CodePageConversions.h"

#include "foundation/text/encodings/Utf8Codec.h"
#include "foundation/text/encodings/Windows1252.h"

namespace
{
template <typename Ch>
std::basic_string<Ch> UpToFirstNul(const std::basic_string<Ch>& text)
{
    // A NUL may lie inside the string: the five characters "ab", NUL, "cd" give "ab".
    const size_t nul = text.find(Ch(0));
    return nul == std::basic_string<Ch>::npos ? text : text.substr(0, nul);
}

std::wstring WideFromAnsi(const std::string& ansi)
{
    std::wstring wide;
    wide.reserve(ansi.size());
    for (char byte : UpToFirstNul(ansi))
        wide += Windows1252ToWide(static_cast<unsigned char>(byte));
    return wide;
}
} // namespace

std::string ToStdString(CString text)
{
    std::string ansi;
    for (wchar_t ch : UpToFirstNul(text.str()))
        ansi += WideToWindows1252(ch);
    return ansi;
}

CString FromStdString(std::string text)
{
    return CString(WideFromAnsi(text));
}

CStringA ConvertMultiByteToUTF8(const std::string& ansi)
{
    // Byte E4 becomes U+00E4 and then the two bytes C3 A4.
    return CStringA(EncodeUtf8(WideFromAnsi(ansi)));
}

CStringA ConvertUnicodeToUTF8(const CString& text)
{
    return CStringA(EncodeUtf8(UpToFirstNul(text.str())));
}

CString ConvertUTF8ToUnicode(const CStringA& utf8)
{
    std::wstring wide;
    // An empty result therefore stands for an empty source as well as for invalid UTF-8.
    if (!DecodeUtf8(UpToFirstNul(utf8.str()), wide))
        return CString();
    return CString(wide);
}
