/*
 * Rewrites a text within its own buffer in one pass; the write position never passes the read
 * position, so no unit is lost unread.
 */
#include "platform/ArchiveUnits.h"

void archive_units::JoinSurrogatePairs(CString& str)
{
    const int length = str.GetLength();
    wchar_t* text = str.GetBuffer();
    int out = 0;
    for (int i = 0; i < length; ++i)
    {
        const wchar_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
        {
            // D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600.
            text[out++] = static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        }
        else
            text[out++] = unit;
    }
    str.ReleaseBuffer(out);
}
