/*
 * Turns text into RTF in one pass over its characters, choosing for each the first form that fits:
 * line break, escaped special, plain ASCII, surrogate pair, code page byte, Unicode group.
 */
#include "reports/RtfText.h"

#include "foundation/text/encodings/Windows1252.h"

namespace
{
// One UTF-16 unit as RTF reads "\uN": a signed 16-bit number.
void AppendUnicodeGroup(CString& rtf, unsigned unit)
{
    // Units from 0x8000 up come out negative: 0xD83D is written as -10179.
    rtf.AppendFormat(L"\\u%d?", static_cast<int>(static_cast<short>(static_cast<unsigned short>(unit))));
}
} // namespace

CString EscapeRtfText(const CString& text)
{
    CString rtf;
    rtf.Preallocate(text.GetLength());
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const wchar_t ch = text[i];
        const unsigned code = static_cast<unsigned>(ch);
        if (ch == L'\r' || ch == L'\n')
        {
            // Takes the LF along with its CR, so the pair gives one break, not two.
            if (ch == L'\r' && i + 1 < text.GetLength() && text[i + 1] == L'\n')
                ++i;
            rtf += L"\\line ";
        }
        else if (ch == L'\\' || ch == L'{' || ch == L'}')
        {
            rtf += L'\\';
            rtf += ch;
        }
        else if (code < 0x80)
            rtf += ch;
        else if (code > 0xFFFF)
        {
            // Reached only where wchar_t is wider than 16 bits. U+1F600 gives offset 0xF600 and
            // the units 0xD83D and 0xDE00.
            const unsigned offset = code - 0x10000;
            AppendUnicodeGroup(rtf, 0xD800 + (offset >> 10));
            AppendUnicodeGroup(rtf, 0xDC00 + (offset & 0x3FF));
        }
        else if (const auto byte = static_cast<unsigned char>(WideToWindows1252(ch)); byte >= 0x80)
            rtf.AppendFormat(L"\\'%02x", static_cast<unsigned>(byte));
        else
            AppendUnicodeGroup(rtf, code);
    }
    return rtf;
}
