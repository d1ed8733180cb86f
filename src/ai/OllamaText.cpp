#include "ai/OllamaText.h"

#include "foundation/text/encodings/Utf8OrWindows1252.h"


namespace
{
void AppendUtf8(std::string& out, unsigned codePoint)
{
    if (codePoint < 0x80)
        out.push_back(static_cast<char>(codePoint));
    else if (codePoint < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else if (codePoint < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// The leading run of hexadecimal digits of the four characters at pos; nothing parsed is 0.
unsigned ParseFourHex(const std::string& body, size_t pos, bool& parsed)
{
    unsigned value = 0;
    parsed = false;
    for (size_t k = 0; k < 4; ++k)
    {
        const int digit = HexValue(body[pos + k]);
        if (digit < 0)
            break;
        value = value * 16 + static_cast<unsigned>(digit);
        parsed = true;
    }
    return value;
}

bool IsHighSurrogate(unsigned unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(unsigned unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
} // namespace

std::string WideToUtf8(const CString& text)
{
    if (text.IsEmpty())
        return {};
    return ToUTF8(text);
}

CString Utf8ToWide(const std::string& bytes)
{
    if (bytes.empty())
        return CString();
    return DecodeUtf8OrWindows1252(bytes);
}

std::string JsonFindStringValue(const std::string& body, const std::string& key)
{
    const size_t keyPos = body.find("\"" + key + "\"");
    if (keyPos == std::string::npos)
        return {};
    const size_t colon = body.find(':', keyPos + key.size() + 2);
    if (colon == std::string::npos)
        return {};
    const size_t quote = body.find('"', colon + 1);
    if (quote == std::string::npos)
        return {};

    std::string value;
    size_t i = quote + 1;
    while (i < body.size() && body[i] != '"')
    {
        if (body[i] != '\\' || i + 1 >= body.size())
        {
            value.push_back(body[i++]);
            continue;
        }
        const char escaped = body[i + 1];
        i += 2;
        switch (escaped)
        {
        case 'b':
            value.push_back('\x08');
            break;
        case 'f':
            value.push_back('\x0C');
            break;
        case 'n':
            value.push_back('\n');
            break;
        case 'r':
            value.push_back('\r');
            break;
        case 't':
            value.push_back('\t');
            break;
        case 'u':
        {
            if (i + 4 > body.size())
                break; // the "u" is dropped and the reading goes on
            bool parsed = false;
            unsigned unit = ParseFourHex(body, i, parsed);
            i += 4;
            if (!parsed)
                break;
            if (IsHighSurrogate(unit) && i + 6 <= body.size() && body[i] == '\\' && body[i + 1] == 'u')
            {
                bool lowParsed = false;
                const unsigned low = ParseFourHex(body, i + 2, lowParsed);
                if (lowParsed && IsLowSurrogate(low))
                {
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
            }
            if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
                unit = 0xFFFD;
            AppendUtf8(value, unit);
            break;
        }
        default:
            value.push_back(escaped);
            break; // \" \/ \\ and any other byte
        }
    }
    return value;
}
