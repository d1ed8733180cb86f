#pragma once
// Hexadecimal digits as the profile file, the settings file and their readers write them.

// The value of one hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);
