#pragma once
// A drawing in characters for plain-text output: texts, lines of "-" and "|" and
// boxes with "+" corners on a grid of text lines, row 0 first. A row is as long as
// its last drawn character; rows nothing was drawn on are empty.

#include "platform/Arrays.h"
#include "platform/Object.h"

class CAsciiDrawing : public CObject
{
public:
    CAsciiDrawing() = default;

    // Writes over what the row holds from the column on, padding with blanks.
    // Columns and rows count from 0; a negative one draws nothing.
    void PutText(int column, int row, const CString& text);
    // A length of 0 or less still creates the row, padded to the column.
    void HorizontalLine(int column, int row, int length);
    void VerticalLine(int column, int row, int length);
    void DrawRectangle(int left, int top, int right, int bottom);

    int GetRowCount() const;
    CString GetRow(int row) const;
    const CStringArray& GetLines() const;

private:
    CStringArray m_Lines;
};
