#include "model/XmlParse.h"

#include "model/XmlText.h"

#include <tinyxml.h>

namespace
{
// The length the library reads for the sequence that the byte leads.
size_t SequenceLength(char lead)
{
    return static_cast<size_t>(TiXmlBase::utf8ByteTable[static_cast<unsigned char>(lead)]);
}

// Drops, from the end, every sequence whose lead byte announces more bytes than are
// left. Only the last three bytes can, as no sequence is longer than four.
void DropIncompleteEnd(std::string& bytes)
{
    for (bool dropped = true; dropped;)
    {
        dropped = false;
        const size_t size = bytes.size();
        for (size_t i = size > 3 ? size - 3 : 0; i < size; ++i)
        {
            if (i + SequenceLength(bytes[i]) > size)
            {
                bytes.resize(i);
                dropped = true;
                break;
            }
        }
    }
}
} // namespace

bool ParseXml(TiXmlDocument& document, std::string bytes)
{
    const size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    DropIncompleteEnd(bytes);
    document.Parse(bytes.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return !document.Error();
}

bool ParseXml(TiXmlDocument& document, const CString& text)
{
    return ParseXml(document, ToXmlText(text));
}
