#pragma once
// The program's 8-bit code page ("ANSI") is Windows-1252, which differs from Latin-1
// only in the bytes 80 to 9F. The five bytes it leaves undefined (81, 8D, 8F, 90, 9D)
// stand for the control characters of the same value, so every byte survives a round trip.

// The characters of the bytes 80 to 9F; every other byte is its own code point.
extern const char16_t windows1252High[32];
