/*
 * Escapes text for JSON and turns binary values into hexadecimal digits and back. QuoteJsonString
 * only wraps what EscapeJsonString yields, and HexToBytes restores the bytes BytesToHex wrote.
 */
#include "shell/ConfigJsonWriter.h"

#include "platform/HexDigits.h"

#include <cstdio>

std::string QuoteJsonString(const std::string& utf8)
{
    return "\"" + EscapeJsonString(utf8) + "\"";
}

std::string EscapeJsonString(const std::string& utf8)
{
    std::string out;
    // An eighth more than the text leaves room for some escapes; with more of them the string
    // simply grows.
    out.reserve(utf8.size() + utf8.size() / 8);
    for (const char c : utf8)
    {
        switch (c)
        {
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they
            // would be escaped as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
            {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            }
            else
                out += c;
            break;
        }
    }
    return out;
}

std::string BytesToHex(const std::vector<BYTE>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const BYTE byte : bytes)
    {
        // The high half comes first: 0x3C gives "3", then "C".
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0F];
    }
    return hex;
}

bool HexToBytes(const std::string& hex, std::vector<BYTE>& bytes)
{
    bytes.clear();
    if (hex.size() % 2 != 0)
        return false;
    for (size_t i = 0; i < hex.size(); i += 2)
    {
        const int high = HexDigitValue(hex[i]);
        const int low = HexDigitValue(hex[i + 1]);
        // Bytes decoded before the bad pair stay in the output, so it counts only after true.
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<BYTE>(high * 16 + low));
    }
    return true;
}
