/*
 * Tries the bytes as UTF-8 first; one ill-formed sequence sends the whole text through the
 * Windows-1252 table.
 */
#include "foundation/text/encodings/Utf8OrWindows1252.h"

#include "foundation/text/encodings/Utf8Codec.h"
#include "foundation/text/encodings/Windows1252.h"

CString DecodeUtf8OrWindows1252(const std::string& bytes)
{
    std::wstring text;
    if (DecodeUtf8(bytes, text))
        return CString(std::move(text));
    // The failed attempt has left the text empty.
    text.reserve(bytes.size());
    for (unsigned char byte : bytes)
        text.push_back(Windows1252ToWide(byte));
    return CString(std::move(text));
}
