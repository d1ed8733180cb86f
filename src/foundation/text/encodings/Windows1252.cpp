/*
 * Maps single characters through a table of 32 entries for 0x80 to 0x9F.
 */
#include "foundation/text/encodings/Windows1252.h"

#include "platform/Windows1252Table.h"

wchar_t Windows1252ToWide(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return static_cast<wchar_t>(windows1252High[byte - 0x80]);
    return static_cast<wchar_t>(byte);
}

char WideToWindows1252(wchar_t ch)
{
    if ((ch >= 0 && ch < 0x80) || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<char>(ch);
    // Searches the table backwards: "€", its first entry, gives 0x80.
    for (int i = 0; i < 32; ++i)
        if (static_cast<wchar_t>(windows1252High[i]) == ch)
            return static_cast<char>(0x80 + i);
    return '?';
}
