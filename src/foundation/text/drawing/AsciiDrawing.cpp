/*
 * Keeps a list of text lines that grows as things are drawn. Lines and boxes all go through
 * PutText, the one method that changes the list, so they share its padding and its overwriting of
 * earlier characters.
 */
#include "foundation/text/drawing/AsciiDrawing.h"

void CAsciiDrawing::PutText(int column, int row, const CString& text)
{
    if (column < 0 || row < 0)
        return;
    while (m_Lines.GetSize() <= row)
        m_Lines.Add(CString());
    CString& line = m_Lines[row];
    const int end = column + text.GetLength();
    if (line.GetLength() < end)
        line += CString(L' ', end - line.GetLength());
    for (int i = 0; i < text.GetLength(); ++i)
        line.SetAt(column + i, text[i]);
}

void CAsciiDrawing::HorizontalLine(int column, int row, int length)
{
    PutText(column, row, length > 0 ? CString(L'-', length) : CString());
}

// Each row is drawn on its own, so a start above the grid loses only that part: row -1 with length
// 3 still marks rows 0 and 1.
void CAsciiDrawing::VerticalLine(int column, int row, int length)
{
    for (int i = 0; i < length; ++i)
        PutText(column, row + i, L"|");
}

// The corners lie on the given coordinates and the sides run between them: left 4 and right 19
// leave 14 dashes from column 5 on.
void CAsciiDrawing::DrawRectangle(int left, int top, int right, int bottom)
{
    HorizontalLine(left + 1, top, right - left - 1);
    HorizontalLine(left + 1, bottom, right - left - 1);
    VerticalLine(left, top + 1, bottom - top - 1);
    VerticalLine(right, top + 1, bottom - top - 1);
    PutText(left, top, L"+");
    PutText(right, top, L"+");
    PutText(left, bottom, L"+");
    PutText(right, bottom, L"+");
}

int CAsciiDrawing::GetRowCount() const
{
    return static_cast<int>(m_Lines.GetSize());
}

CString CAsciiDrawing::GetRow(int row) const
{
    return row >= 0 && row < GetRowCount() ? m_Lines[row] : CString();
}

const CStringArray& CAsciiDrawing::GetLines() const
{
    return m_Lines;
}
