/*
 * Tries the whole output as UTF-8 first; if that fails, each byte is mapped on its own to one wide
 * character.
 */
#include "foundation/system/ChildOutputText.h"

#include "foundation/text/Utf8Codec.h"
#include "foundation/text/Windows1252.h"

CString DecodeChildOutput(const std::string& bytes)
{
    std::wstring text;
    if (DecodeUtf8(bytes, text))
        return CString(std::move(text));
    CString ansi;
    // One character is appended per byte, so the byte count is the final length.
    ansi.Preallocate(static_cast<int>(bytes.size()));
    for (unsigned char byte : bytes)
        ansi.AppendChar(Windows1252ToWide(byte));
    return ansi;
}
