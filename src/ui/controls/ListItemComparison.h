#pragma once
// The order of the sortable list's rows by the text of one column, as the column's
// sort type reads it:
//   0 the texts by UTF-16 code unit        4 not sorted: every pair is equal
//   1 the texts without regard to case     5 decimal numbers, "," or "." as separator
//   2 the integers the texts begin with    6 dates, an empty text the latest date
//   3 dates, an empty text last in both directions
// A type above 6 is no sort type.

#include "platform/CString.h"
#include "platform/WinTypes.h"

constexpr BYTE kHighestSortType = 6;

// The direction in the low byte (not 0: ascending), the sort type in the second byte.
LPARAM MakeSortParameter(int ascending, BYTE sortType);

// Below 0 when text1 comes first, 0 when the two are equal, above 0 when text2 comes
// first. Every type is a consistent order, so a sort never meets a contradiction:
// equal values answer 0, and a text that reads as no date comes after every date in
// both directions.
int CompareItems(const CString& text1, const CString& text2, LPARAM sortParameter);
