/*
 * Builds texts of a given repetition or width from copies of their input.
 */
#include "foundation/text/splitting/PaddedTexts.h"

CString RepeatStr(CString text, int count)
{
    CString repeated;
    if (count <= 0 || text.IsEmpty())
        return repeated;
    // Reserves the full length once, so appending need not grow the buffer.
    repeated.Preallocate(text.GetLength() * count);
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

CString FixedLengthStr(CString text, int length)
{
    if (length <= 0)
        return CString();
    // With length 2 "abc" becomes "ab"; with length 5 it gets two blanks.
    if (text.GetLength() > length)
        return text.Left(length);
    while (text.GetLength() < length)
        text += L' ';
    return text;
}
