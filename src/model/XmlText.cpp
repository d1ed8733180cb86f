/*
 * Passes texts between the program's wide strings and the XML library's bytes.
 */
#include "model/XmlText.h"

#include "foundation/text/encodings/Utf8Codec.h"
#include "foundation/text/encodings/Utf8OrWindows1252.h"

std::string ToXmlText(const CString& text)
{
    return EncodeUtf8(text.str());
}

CString FromXmlText(const char* text)
{
    // The null test lets callers hand in the library's answer for a missing attribute directly.
    return text != nullptr ? DecodeUtf8OrWindows1252(text) : CString();
}
