#pragma once
// Integers and decimals as display texts and back. Decimals are written with the
// user locale's decimal separator and read back with either "," or ".".

#include "platform/CString.h"

// Decimal text with "0" put in until it is at least width long; the zeros stand
// behind a minus sign (-5, width 4: "-005").
CString IntStr(int value, int width);
// Decimal text; the width is accepted and not used.
CString IntStrUnpadded(int value, int width);
CString IntToStr(int value);
// The decimal number at the start of the text (blanks and a sign accepted), clamped
// to the 32-bit range; 0 without a number.
int StrToInt(CString text);
// Spreadsheet column name of a 0-based index ("A", "Z", "AA"); empty when negative.
CString ExcelColumnStr(int index);

// Reads a number with English conventions ("." decimal, "," groups), or with the
// user locale's when the flag is set; 0 when nothing can be read.
double StringToDouble(CString text, BOOL useUserLocale);
// Reads a number written with "," or "." (see the .cpp for the separator rules).
double StrToDouble(CString text);

// Exactly that many decimals behind the separator; the empty separator is the user
// locale's. A value that shows as zero has no minus sign.
CString DoubleStr(double value, int decimals, CString separator);
// Like DoubleStr without trailing zeros; the empty text for zero.
CString DoubleShortStr(double value, int decimals, CString separator);
// Like DoubleStr with digit groups of three in the integer part.
CString DoubleStrPoint(double value, int decimals, CString separator);
// Hours as "hh:mm" or "hh:mm:ss", truncated. Beyond the int range the hours stop at
// its end with no minutes; no number gives "00:00".
CString DoubleToTimeStr(double hours, BOOL withSeconds);
// Rounded to two decimals through the display text.
double RoundDouble(double value);
// Rounded to that many decimals, halves away from zero.
double RoundDoubleNk(double value, int decimals);
