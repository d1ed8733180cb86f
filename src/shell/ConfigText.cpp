/*
 * Converts both ways; without a zero byte, find gives npos and substr keeps the whole text.
 */
#include "shell/ConfigText.h"

#include "foundation/text/encodings/Utf8Codec.h"
#include "foundation/text/encodings/Utf8OrWindows1252.h"

CString WideFromConfigText(const std::string& bytes)
{
    return DecodeUtf8OrWindows1252(bytes.substr(0, bytes.find('\0')));
}

std::string ConfigTextFromWide(const CString& text)
{
    return EncodeUtf8(text.str());
}
