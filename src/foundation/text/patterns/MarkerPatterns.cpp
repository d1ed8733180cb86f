/*
 * Copies a pattern character by character and puts a text in where a percent sign meets a digit in
 * range. The public functions differ in how many texts they hand over and whether doubled percent
 * signs shrink.
 */
#include "foundation/text/patterns/MarkerPatterns.h"

namespace
{
CString FillMarkers(const CString& pattern, const CString* texts, int count, bool collapseDoublePercent)
{
    CString result;
    const int length = pattern.GetLength();
    for (int i = 0; i < length; ++i)
    {
        const wchar_t ch = pattern[i];
        if (ch == L'%' && i + 1 < length)
        {
            const wchar_t next = pattern[i + 1];
            // With count 2 the range is "1" to "2", so "%3" is copied as it stands and the index
            // stays inside the array.
            if (next >= L'1' && next < L'1' + count)
            {
                result += texts[next - L'1'];
                ++i;
                continue;
            }
            // With the flag "%%1" gives "%1", since both signs are used up together; without it
            // the first sign is copied and "%1" is then filled.
            if (next == L'%' && collapseDoublePercent)
            {
                result += L'%';
                ++i;
                continue;
            }
        }
        result += ch;
    }
    return result;
}
} // namespace

CString FormatStr(CString pattern, CString text1, CString text2, CString text3, CString text4, CString text5,
                  CString text6, CString text7)
{
    const CString texts[] = {text1, text2, text3, text4, text5, text6, text7};
    return FillMarkers(pattern, texts, 7, false);
}

CString FormatStr1(CString pattern, CString text1, bool format)
{
    return FillMarkers(pattern, &text1, 1, format);
}

CString FormatStr2(CString pattern, CString text1, CString text2, bool format)
{
    const CString texts[] = {text1, text2};
    return FillMarkers(pattern, texts, 2, format);
}
