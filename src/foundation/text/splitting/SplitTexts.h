#pragma once
// Cutting texts into fields at a separator and finding texts outside brackets.
// A separator is one ASCII character (1 to 127); 0 and bytes from 128 on never match.
// The double quote is the only quoting character; a blank is U+0020 only.

#include "platform/CString.h"

class CStringArray;

// Empties the array and appends the fields of the text. Outside quotes, a blank that
// comes when the field already holds more than breakLength characters ends the field
// too (a word wrap; 32000 means no wrapping). A double quote at the start of a field
// opens a quoted stretch in which two double quotes stand for one. An empty text or
// a null array leaves the array as it is.
void StringToStringArray(CString text, CStringArray* array, char separator, int breakLength);

// The index just behind the n-th separator, counting from index 1 (the text is
// expected to begin with a separator); separators between double quotes do not count.
// 1 when n <= 0; 0 when there are fewer separators or a quote is not closed.
int FindSeparatorPos(char separator, CString text, int n);

// Field number index (from 0) of the separated text, double quotes kept; the empty
// text when there is no such field.
CString GetSeparatedField(int index, CString text, char separator);

// Cuts the text at the first occurrence of the separator text; FALSE, and left and
// right untouched, when it does not occur.
bool Split(CString text, CString& left, CString& right, CString separator);

// The index of the first occurrence of search at or after start that stands wholly
// outside the brackets (a text of the opening and the closing bracket); -1 when there
// is none, when search or text is empty, or when brackets is not two characters.
int FindOutsideBrackets(CString search, CString text, CString brackets, int start = 0);
