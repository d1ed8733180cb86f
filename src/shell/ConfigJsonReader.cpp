/*
 * Reads JSON by recursive descent: ParseJsonValue looks at the first byte behind the white space
 * and hands over to the parser of that kind, and the array and object parsers call it again for
 * their contents. They share one cursor, which carries the position and the nesting depth. A
 * refusal returns false through every open level without going back to the value's start, and what
 * was filled until then stays half-built, so a value counts only after true.
 */
#include "shell/ConfigJsonReader.h"

#include "foundation/text/encodings/Utf8Codec.h"
#include "platform/HexDigits.h"

#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace
{
// The settings file always writes "." as decimal point, whatever locale the program runs in.
locale_t NumberLocale()
{
    // Made on first use and kept until the program ends, so reading a number costs no new locale.
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Gives a zero byte at the end of the text. It matches none of the characters the parsers look
// for, so they need no end test of their own.
char Peek(const ConfigJsonCursor& cursor)
{
    return cursor.pos < cursor.end ? *cursor.pos : '\0';
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Steps over one or more decimal digits; answers whether there was one.
bool SkipDigits(ConfigJsonCursor& cursor)
{
    const char* const start = cursor.pos;
    while (cursor.pos < cursor.end && *cursor.pos >= '0' && *cursor.pos <= '9')
        ++cursor.pos;
    return cursor.pos != start;
}

bool ReadKeyword(ConfigJsonCursor& cursor, const char* keyword)
{
    const size_t length = std::strlen(keyword);
    // The length is compared first, so memcmp does not read past the end. On a mismatch the cursor
    // stays on the first byte.
    if (static_cast<size_t>(cursor.end - cursor.pos) < length ||
        std::memcmp(cursor.pos, keyword, length) != 0)
        return false;
    cursor.pos += length;
    return true;
}

// The four hexadecimal digits behind "\u".
bool ReadHexQuad(ConfigJsonCursor& cursor, unsigned& code)
{
    code = 0;
    for (int i = 0; i < 4; ++i)
    {
        const int digit = HexDigitValue(Peek(cursor));
        if (digit < 0)
            return false;
        ++cursor.pos;
        // Each digit moves the earlier ones up by four bits: "00e9" gives 0, 0, 14 and then 14 *
        // 16 + 9 = 233.
        code = code * 16 + static_cast<unsigned>(digit);
    }
    return true;
}

// One "\u" escape after its "\u"; a high surrogate must be followed by the escape of a
// low one, and the pair is one character.
bool ReadUnicodeEscape(ConfigJsonCursor& cursor, std::string& text)
{
    unsigned code = 0;
    // A low surrogate without a high one before it names no character.
    if (!ReadHexQuad(cursor, code) || (code >= 0xDC00 && code <= 0xDFFF))
        return false;
    if (code >= 0xD800 && code <= 0xDBFF)
    {
        unsigned low = 0;
        if (!ReadKeyword(cursor, "\\u") || !ReadHexQuad(cursor, low) || low < 0xDC00 || low > 0xDFFF)
            return false;
        // Each half gives ten bits: D83D and DE00 make 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    // Needs a wchar_t wider than 16 bits, else a character made from a pair would be cut.
    AppendUtf8(text, static_cast<wchar_t>(code));
    return true;
}

// Steps over the opening bracket or brace; nesting beyond MaxJsonNesting is refused.
bool EnterContainer(ConfigJsonCursor& cursor)
{
    // The depth counts the containers now open: the 256th still opens, the 257th is refused.
    if (cursor.depth == MaxJsonNesting)
        return false;
    ++cursor.depth;
    ++cursor.pos;
    return true;
}
} // namespace

void SkipJsonWhiteSpace(ConfigJsonCursor& cursor)
{
    while (cursor.pos < cursor.end && IsWhiteSpace(*cursor.pos))
        ++cursor.pos;
}

bool ParseJsonValue(ConfigJsonCursor& cursor, ConfigJsonValue& value)
{
    SkipJsonWhiteSpace(cursor);
    const char c = Peek(cursor);
    if (c == '"')
    {
        // The kind is set before the content is read, so after a refusal it does not show that the
        // value is complete.
        value.kind = ConfigJsonKind::String;
        return ParseJsonString(cursor, value.text);
    }
    if (c == '-' || (c >= '0' && c <= '9'))
    {
        value.kind = ConfigJsonKind::Number;
        return ParseJsonNumber(cursor, value.number);
    }
    if (c == '[')
        return ParseJsonArray(cursor, value);
    if (c == '{')
        return ParseJsonObject(cursor, value);
    if (c == 'f' || c == 't')
    {
        value.kind = ConfigJsonKind::Boolean;
        value.boolean = c == 't';
        // Only the word itself is taken: "truex" reads as true and leaves the x to the caller.
        return ReadKeyword(cursor, c == 't' ? "true" : "false");
    }
    if (c == 'n')
    {
        value.kind = ConfigJsonKind::Null;
        return ReadKeyword(cursor, "null");
    }
    return false;
}

bool ParseJsonString(ConfigJsonCursor& cursor, std::string& text)
{
    if (Peek(cursor) != '"')
        return false;
    ++cursor.pos;
    text.clear();
    while (cursor.pos < cursor.end)
    {
        // JSON writes the control characters only as escapes.
        if (static_cast<unsigned char>(*cursor.pos) < 0x20)
            return false;
        const char c = *cursor.pos++;
        if (c == '"')
            return true;
        if (c != '\\')
        {
            // UTF-8 sequences pass through byte by byte, since none of their bytes can equal a
            // quote or a backslash.
            text += c;
            continue;
        }
        if (cursor.pos >= cursor.end)
            return false;
        switch (*cursor.pos++)
        {
        case '"':
            text += '"';
            break;
        case '/':
            text += '/';
            break;
        case '\\':
            text += '\\';
            break;
        case 'b':
            text += '\b';
            break;
        case 'f':
            text += '\f';
            break;
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case 't':
            text += '\t';
            break;
        case 'u':
            if (!ReadUnicodeEscape(cursor, text))
                return false;
            break;
        default:
            // Back onto the letter behind the backslash, the byte that cannot stand there.
            --cursor.pos;
            return false;
        }
    }
    // The text ended before the closing quote.
    return false;
}

bool ParseJsonNumber(ConfigJsonCursor& cursor, double& number)
{
    const char* const start = cursor.pos;
    if (Peek(cursor) == '-')
        ++cursor.pos;
    // One zero or a digit sequence without leading zero; a zero followed by more digits
    // ends the number at the zero, and the caller refuses what follows.
    if (Peek(cursor) == '0')
        ++cursor.pos;
    else if (!SkipDigits(cursor))
        return false;
    if (Peek(cursor) == '.')
    {
        ++cursor.pos;
        if (!SkipDigits(cursor))
            return false;
    }
    if (Peek(cursor) == 'e' || Peek(cursor) == 'E')
    {
        ++cursor.pos;
        if (Peek(cursor) == '+' || Peek(cursor) == '-')
            ++cursor.pos;
        if (!SkipDigits(cursor))
            return false;
    }
    // Only the checked text is converted, so the C library's wider number forms (hexadecimal,
    // infinities, NaN) never reach it.
    const std::string digits(start, cursor.pos);
    // "-1.50e2" gives -150. A number beyond the range of double, such as 1e999, becomes infinity
    // and is still answered with true.
    number = strtod_l(digits.c_str(), nullptr, NumberLocale());
    return true;
}

bool ParseJsonArray(ConfigJsonCursor& cursor, ConfigJsonValue& value)
{
    // Items are appended to what the value already holds, so the caller passes a fresh one.
    if (Peek(cursor) != '[' || !EnterContainer(cursor))
        return false;
    value.kind = ConfigJsonKind::Array;
    SkipJsonWhiteSpace(cursor);
    if (Peek(cursor) != ']')
        for (;;)
        {
            ConfigJsonValue item;
            // A value must follow each comma: in "[1,]" this call meets the closing bracket and
            // refuses.
            if (!ParseJsonValue(cursor, item))
                return false;
            value.items.push_back(std::move(item));
            SkipJsonWhiteSpace(cursor);
            if (Peek(cursor) == ']')
                break;
            if (Peek(cursor) != ',')
                return false;
            ++cursor.pos;
        }
    ++cursor.pos;
    // Reached only on success; after a refusal the depth stays raised, so the cursor is not fit
    // for another parse.
    --cursor.depth;
    return true;
}

bool ParseJsonObject(ConfigJsonCursor& cursor, ConfigJsonValue& value)
{
    if (Peek(cursor) != '{' || !EnterContainer(cursor))
        return false;
    value.kind = ConfigJsonKind::Object;
    SkipJsonWhiteSpace(cursor);
    if (Peek(cursor) != '}')
        for (;;)
        {
            ConfigJsonMember member;
            SkipJsonWhiteSpace(cursor);
            // Names must be quoted strings, and a comma before the closing brace fails here, as no
            // quote follows it.
            if (!ParseJsonString(cursor, member.name))
                return false;
            SkipJsonWhiteSpace(cursor);
            if (Peek(cursor) != ':')
                return false;
            ++cursor.pos;
            if (!ParseJsonValue(cursor, member.value))
                return false;
            // A repeated name is appended like any other; FindMember later answers with the first.
            value.members.push_back(std::move(member));
            SkipJsonWhiteSpace(cursor);
            if (Peek(cursor) == '}')
                break;
            if (Peek(cursor) != ',')
                return false;
            ++cursor.pos;
        }
    ++cursor.pos;
    --cursor.depth;
    return true;
}
