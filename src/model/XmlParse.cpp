#include "model/XmlParse.h"

#include "model/XmlText.h"

#include <string>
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

namespace
{
// The position behind the end marker, or npos when the text ends first.
size_t Behind(const std::string& bytes, size_t from, const char* end)
{
    const size_t at = bytes.find(end, from);
    return at == std::string::npos ? at : at + std::char_traits<char>::length(end);
}

// The position behind the tag's closing ">", quoted values passed over; npos without one.
size_t BehindTag(const std::string& bytes, size_t from, bool& selfClosing)
{
    char quote = 0;
    for (size_t i = from; i < bytes.size(); ++i)
    {
        const char c = bytes[i];
        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
        {
            selfClosing = i > from && bytes[i - 1] == '/';
            return i + 1;
        }
    }
    return std::string::npos;
}

bool StartsAt(const std::string& bytes, size_t at, const char* prefix)
{
    return bytes.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}
} // namespace

bool XmlNestsDeeperThan(const std::string& bytes, int maxDepth)
{
    int depth = 0;
    size_t i = bytes.find('<');
    while (i != std::string::npos && i < bytes.size())
    {
        bool selfClosing = false;
        if (StartsAt(bytes, i, "<!--"))
            i = Behind(bytes, i + 4, "-->");
        else if (StartsAt(bytes, i, "<![CDATA["))
            i = Behind(bytes, i + 9, "]]>");
        else if (StartsAt(bytes, i, "<?"))
            i = Behind(bytes, i + 2, "?>");
        else if (StartsAt(bytes, i, "<!"))
            i = BehindTag(bytes, i + 2, selfClosing);
        else if (StartsAt(bytes, i, "</"))
        {
            --depth;
            i = BehindTag(bytes, i + 2, selfClosing);
        }
        else
        {
            i = BehindTag(bytes, i + 1, selfClosing);
            if (!selfClosing && ++depth > maxDepth)
                return true;
        }
        if (i != std::string::npos)
            i = bytes.find('<', i);
    }
    return false;
}
