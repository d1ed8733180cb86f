/*
 * Joins the lines first, so a new text emits one change signal.
 */
#include "ui/controls/MemoEdit.h"

void CMemoEdit::SetLines(const CStringArray& lines)
{
    CString text;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        text += lines[i] + L"\r\n";
    SetValue(text);
}
