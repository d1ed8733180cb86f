/*
 * Turns the profile in memory into the text of the profile file and back. Formatting walks the key
 * map once and passes each value through ValueData; parsing goes line by line, remembers the key
 * named last and reads each value line with ReadQuoted and ReadValueData. The two directions
 * mirror each other, so an escape, a type word or a number form changed on one side has to change
 * on the other.
 */
#include "platform/ProfileFileForm.h"

#include "platform/HexDigits.h"

#include <cstdio>

namespace
{
const char g_header[] = "ORVA profile 1";

// Works on the UTF-8 bytes: the escaped characters are all ASCII, so no byte of a multi-byte
// character is mistaken for one. Line feeds must be escaped because the parser splits the content
// into lines before it looks at quotes.
std::string Quoted(const CString& text)
{
    std::string out = "\"";
    for (char c : ToUTF8(text))
    {
        switch (c)
        {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
            break;
        }
    }
    return out + "\"";
}

std::string HexBytes(const std::vector<BYTE>& bytes)
{
    std::string out;
    char digits[4];
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        // Two digits even for a byte below 16, because ReadHexBytes steps in threes: 1 and 255
        // become 01,ff.
        std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
        if (i > 0)
            out += ',';
        out += digits;
    }
    return out;
}

std::string ValueData(const ProfileValue& value)
{
    char buffer[32];
    switch (value.type)
    {
    case REG_SZ:
        return "sz:" + Quoted(value.text);
    case REG_EXPAND_SZ:
        return "expand_sz:" + Quoted(value.text);
    case REG_DWORD:
        std::snprintf(buffer, sizeof buffer, "dword:%08x", value.number);
        return buffer;
    case REG_BINARY:
        return "binary:" + HexBytes(value.bytes);
    // The type number goes into the type word, so that a type without a form of its own survives
    // the round trip: type 7 with the bytes 1 and 255 gives hex(7):01,ff.
    default:
        std::snprintf(buffer, sizeof buffer, "hex(%x):", value.type);
        return buffer + HexBytes(value.bytes);
    }
}

// Reads a quoted text at pos; pos ends behind the closing quote.
bool ReadQuoted(const std::string& line, size_t& pos, CString& text)
{
    if (pos >= line.size() || line[pos] != '"')
        return false;
    std::string bytes;
    for (++pos; pos < line.size(); ++pos)
    {
        char c = line[pos];
        if (c == '"')
        {
            ++pos;
            text = FromUTF8(bytes);
            return true;
        }
        if (c != '\\')
        {
            bytes += c;
            continue;
        }
        if (++pos >= line.size())
            return false;
        switch (line[pos])
        {
        case '\\':
            bytes += '\\';
            break;
        case '"':
            bytes += '"';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 'r':
            bytes += '\r';
            break;
        case 't':
            bytes += '\t';
            break;
        default:
            return false;
        }
    }
    return false;
}

bool ReadHexNumber(const std::string& text, DWORD& number)
{
    // Eight hexadecimal digits fill a DWORD; a ninth would push the first one out. 2a gives 2 * 16
    // + 10 = 42.
    if (text.empty() || text.size() > 8)
        return false;
    number = 0;
    for (char c : text)
    {
        int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        number = number * 16 + static_cast<DWORD>(digit);
    }
    return true;
}

bool ReadHexBytes(const std::string& text, std::vector<BYTE>& bytes)
{
    bytes.clear();
    if (text.empty())
        return true;
    // For 01,ff pos is 0 and then 3: the first pass finds the comma at 2, the second ends because
    // pos + 2 is 5, the size. A trailing comma fails, as no two digits follow it.
    for (size_t pos = 0;; pos += 3)
    {
        if (pos + 2 > text.size())
            return false;
        int high = HexDigitValue(text[pos]);
        int low = HexDigitValue(text[pos + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<BYTE>(high * 16 + low));
        if (pos + 2 == text.size())
            return true;
        if (text[pos + 2] != ',')
            return false;
    }
}

bool ReadValueData(const std::string& data, ProfileValue& value)
{
    // The first colon ends the type word; later ones, as in a text with a drive letter, belong to
    // the data.
    size_t colon = data.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string type = data.substr(0, colon);
    const std::string rest = data.substr(colon + 1);
    if (type == "sz" || type == "expand_sz")
    {
        value.type = type == "sz" ? REG_SZ : REG_EXPAND_SZ;
        size_t pos = 0;
        return ReadQuoted(rest, pos, value.text) && pos == rest.size();
    }
    if (type == "dword")
    {
        value.type = REG_DWORD;
        return ReadHexNumber(rest, value.number);
    }
    if (type == "binary")
    {
        value.type = REG_BINARY;
        return ReadHexBytes(rest, value.bytes);
    }
    // The four known types have their own forms; hex(N) is for the others only.
    if (type.size() > 5 && type.compare(0, 4, "hex(") == 0 && type.back() == ')')
        return ReadHexNumber(type.substr(4, type.size() - 5), value.type) &&
               (value.type < REG_SZ || value.type > REG_DWORD) && ReadHexBytes(rest, value.bytes);
    return false;
}
} // namespace

std::string FormatProfileFile(const ProfileKeyMap& keys)
{
    std::string out = g_header;
    out += '\n';
    for (const auto& [upperPath, key] : keys)
    {
        // EmptyProfileKeys puts the roots back on reading, so leaving out an empty one loses
        // nothing.
        if (key.path.Find(L'\\') < 0 && key.values.empty())
            continue;
        out += '[' + ToUTF8(key.path) + "]\n";
        for (const auto& [upperName, named] : key.values)
            out += Quoted(named.name) + '=' + ValueData(named.value) + '\n';
    }
    return out;
}

ProfileKeyMap ParseProfileFile(const std::string& content)
{
    ProfileKeyMap keys = EmptyProfileKeys();
    size_t lineStart = content.find('\n');
    if (content.compare(0, lineStart, g_header) != 0)
        return keys;
    // The key of the last key line, null before the first one and after one with an invalid path.
    // The pointer stays good while keys are added, because std::map does not move its elements.
    ProfileKey* current = nullptr;
    while (lineStart != std::string::npos && lineStart + 1 < content.size())
    {
        size_t lineEnd = content.find('\n', lineStart + 1);
        const std::string line = content.substr(
            lineStart + 1, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart - 1);
        lineStart = lineEnd;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
        {
            std::vector<CString> elements;
            current = SplitProfileKeyPath(FromUTF8(line.substr(1, line.size() - 2)), elements)
                          ? &AddProfileKey(keys, elements)
                          : nullptr;
            continue;
        }
        size_t pos = 0;
        ProfileNamedValue named;
        if (current == nullptr || !ReadQuoted(line, pos, named.name) || pos >= line.size() ||
            line[pos] != '=' || !ReadValueData(line.substr(pos + 1), named.value))
            continue;
        // A name that comes again, in whatever case, replaces the earlier value and its spelling.
        current->values[CaseBlindName(named.name)] = named;
    }
    return keys;
}
