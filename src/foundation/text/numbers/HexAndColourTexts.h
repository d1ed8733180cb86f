#pragma once
// Hexadecimal texts and colour values.

#include "platform/CString.h"

// Upper-case hexadecimal, at least two digits: 5 gives "05".
CString HexByteStr(unsigned value);
// Blanks are skipped; any other character that is no hexadecimal digit gives -1.
// More than eight digits keep the low 32 bits.
int HexStringToInt(CString text);
int HexStringToLong(CString text);
// Six hexadecimal digits red, green, blue; each pair keeps its low 8 bits.
COLORREF HexStrToColor(CString text);
// 0xRRGGBB turned into a COLORREF (0x00BBGGRR).
COLORREF rgb(DWORD value);
// Entry 0 to 8 of the program's colour palette; 0 outside it.
DWORD PaletteFarbe(int index);
