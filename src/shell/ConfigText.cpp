#include "shell/ConfigText.h"

#include "foundation/text/Utf8Codec.h"
#include "foundation/text/Windows1252.h"

CString WideFromConfigText(const std::string& bytes)
{
    const std::string text = bytes.substr(0, bytes.find('\0'));
    std::wstring wide;
    if (DecodeUtf8(text, wide))
        return CString(std::move(wide));
    for (const char byte : text)
        wide.push_back(Windows1252ToWide(static_cast<unsigned char>(byte)));
    return CString(std::move(wide));
}

std::string ConfigTextFromWide(const CString& text)
{
    return EncodeUtf8(text.str());
}
