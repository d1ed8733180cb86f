#pragma once
// Strict UTF-8: the decoder refuses overlong forms, surrogates, values above
// U+10FFFF, stray continuation bytes and cut sequences instead of guessing.

#include <cstddef>
#include <string>

// Appends the UTF-8 form of one character; characters that are no Unicode scalar
// value (surrogates, beyond U+10FFFF) are written as U+FFFD.
void AppendUtf8(std::string& out, wchar_t ch);
std::string EncodeUtf8(const std::wstring& text);
// FALSE when the bytes are no valid UTF-8; the result is then left empty. The text's own
// room is reused, so a caller decoding many texts into one string allocates rarely.
bool DecodeUtf8(const std::string& bytes, std::wstring& text);
bool DecodeUtf8(const char* bytes, size_t size, std::wstring& text);
// How many bytes from the start are whole characters of strict UTF-8: the size when all
// are, else where the first refused or cut sequence begins.
size_t ValidUtf8Length(const char* bytes, size_t size);
