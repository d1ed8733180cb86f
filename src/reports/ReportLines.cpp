/*
 * Collects characters into a line and appends each finished line behind those the array already
 * holds.
 */
#include "reports/ReportLines.h"

#include "platform/Arrays.h"

void AppendReportLines(const CString& text, int breakLength, CStringArray& lines)
{
    if (text.IsEmpty())
        return;
    CString line;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const wchar_t ch = text[i];
        // With breakLength 5, "abcdef gh" is cut at the blank, while "abcde fg" stays whole.
        if (ch == L'\n' || (ch == L' ' && line.GetLength() > breakLength))
        {
            lines.Add(line);
            line.Empty();
        }
        else
            line += ch;
    }
    // Added even when empty, so a text ending in a line feed yields an empty last line.
    lines.Add(line);
}
