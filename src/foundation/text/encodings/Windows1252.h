#pragma once
// The program's fixed 8-bit code page ("ANSI"): Windows-1252. The five bytes the
// code page leaves undefined map to the control characters of the same value and
// back, so every byte survives a round trip.

// The character of one byte.
wchar_t Windows1252ToWide(unsigned char byte);
// The byte of one character; characters the code page cannot show give '?'.
char WideToWindows1252(wchar_t ch);
