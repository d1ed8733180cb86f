/*
 * Implements a string class for wide and narrow characters over a std::basic_string, with
 * conversions to and from UTF-8 and UTF-16. Text of the other character type passes through
 * WidenUTF8 or NarrowUTF8. Formatted text passes through FormatInto, which walks the pattern,
 * fetches the arguments and leaves only numbers and pointers to snprintf. A null text given to a
 * constructor, an assignment or a comparison counts as empty, and the extracting methods clamp
 * their counts to the text. Editing methods change m_text in place, while Left, Mid, Right and
 * Tokenize return new strings.
 */
#include "platform/CString.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <locale.h>

namespace
{
// Number texts are always written with the "C" conventions; the program's own number
// functions add the user's decimal separator where it belongs.
locale_t CLocale()
{
    // Created on first use and never freed, so the handle stays valid for every later uselocale
    // call.
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Case mapping of single characters, umlauts included; C.UTF-8 ships with every system.
locale_t UnicodeLocale()
{
    static locale_t locale = []
    {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        // Without C.UTF-8 the plain "C" locale steps in, so callers get a usable handle but lose
        // case mapping outside ASCII.
        return l != static_cast<locale_t>(nullptr) ? l : CLocale();
    }();
    return locale;
}

template <typename Ch>
size_t LengthOf(const Ch* text)
{
    return text == nullptr ? 0 : std::char_traits<Ch>::length(text);
}

// A null set contains nothing, and the terminator is never a member. With a null set the trimming
// methods therefore remove nothing and SpanExcluding returns the whole text.
template <typename Ch>
bool InSet(Ch ch, const Ch* set)
{
    for (const Ch* p = set; p != nullptr && *p != 0; ++p)
        if (*p == ch)
            return true;
    return false;
}

// The wide form asks the thread's current locale. The narrow one accepts just the blank and the
// codes 9 to 13, so bytes of a UTF-8 sequence are never taken for space.
bool IsSpace(wchar_t ch) { return std::iswspace(static_cast<wint_t>(ch)) != 0; }
bool IsSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// Only A to Z move, by 32: 'A' is 65 and becomes 97, 'a'. Everything else, umlauts included, comes
// back unchanged.
wchar_t FoldAscii(wchar_t ch) { return (ch >= L'A' && ch <= L'Z') ? static_cast<wchar_t>(ch + 32) : ch; }
char FoldAscii(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch; }

// ASCII folds as the Unicode locale folds it, without asking the locale.
wchar_t Upper(wchar_t ch)
{
    if (static_cast<char32_t>(ch) < 0x80)
        return ch >= L'a' && ch <= L'z' ? static_cast<wchar_t>(ch - 32) : ch;
    // Maps one character to exactly one, so a text keeps its length when its case changes.
    return static_cast<wchar_t>(towupper_l(static_cast<wint_t>(ch), UnicodeLocale()));
}
wchar_t Lower(wchar_t ch)
{
    if (static_cast<char32_t>(ch) < 0x80)
        return FoldAscii(ch);
    return static_cast<wchar_t>(towlower_l(static_cast<wint_t>(ch), UnicodeLocale()));
}
// Narrow text may hold UTF-8, so only ASCII letters change; touching single bytes of a longer
// sequence would break it.
char Upper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch; }
char Lower(char ch) { return FoldAscii(ch); }

// Library comparisons promise only the sign of their result; this reduces it to -1, 0 or 1.
int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Writes one code point in one to four bytes: the lead byte carries the length and the top bits,
// each following byte six more bits. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUTF8(std::string& out, char32_t cp)
{
    if (cp < 0x80)
        out.push_back(static_cast<char>(cp));
    else if (cp < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else if (cp < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes UTF-8 without ever failing: bytes that form no valid sequence are kept one by one as
// characters. A null text is fine as long as length is 0, since neither loop then reads it.
std::wstring WidenUTF8(const char* text, size_t length)
{
    // Most names and paths are ASCII: up to the first other byte each byte is its character.
    std::wstring out(length, L'\0');
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (i < length && s[i] < 0x80)
    {
        out[i] = static_cast<wchar_t>(s[i]);
        ++i;
    }
    // Cuts the string to the ASCII part; from here on it grows by push_back, because a sequence of
    // several bytes yields one character.
    out.resize(i);
    while (i < length)
    {
        unsigned char b = s[i];
        // The count of following bytes is read from the lead byte's top bits: 110 means one, 1110
        // two, 11110 three. A continuation byte or any other pattern gives -1 and is invalid.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // Keeps the payload bits of the lead byte. For C3 A4 that is 3, and the loop below makes
        // (3 << 6) | 0x24 = 0xE4.
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool valid = extra >= 0;
        for (int k = 1; valid && k <= extra; ++k)
        {
            // The length test comes first, so a sequence cut off at the end of the text is
            // rejected without reading past it.
            if (i + static_cast<size_t>(k) >= length || (s[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (valid && extra > 0)
        {
            // Smallest code point that needs each number of following bytes. C0 80 decodes to 0,
            // below 0x80, so this overlong form is rejected, as are surrogates and values above
            // 0x10FFFF.
            static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
            if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                valid = false;
        }
        if (!valid)
        {
            // A byte that starts no valid sequence stands for the Latin-1 character of its value.
            out.push_back(static_cast<wchar_t>(b));
            // Moves on by a single byte, so a valid sequence starting right after the bad byte is
            // still recognised.
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(cp));
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The counterpart of WidenUTF8. It goes by the given length, so zero characters inside the text
// are kept.
std::string NarrowUTF8(const wchar_t* text, size_t length)
{
    // Up to the first character outside ASCII each character is its byte.
    std::string out(length, '\0');
    size_t i = 0;
    while (i < length && static_cast<char32_t>(text[i]) < 0x80)
    {
        out[i] = static_cast<char>(text[i]);
        ++i;
    }
    out.resize(i);
    for (; i < length; ++i)
        AppendUTF8(out, static_cast<char32_t>(text[i]));
    return out;
}

// ---- printf forms ----------------------------------------------------------------

template <typename Ch>
void AppendPadded(std::basic_string<Ch>& out, const std::basic_string<Ch>& piece, int width, bool left)
{
    // width is a minimum and never cuts the text: "ab" at width 5 gets 3 blanks. A missing width
    // arrives as -1, makes pad negative and adds nothing.
    int pad = width - static_cast<int>(piece.size());
    if (pad > 0 && !left)
        out.append(static_cast<size_t>(pad), static_cast<Ch>(' '));
    out += piece;
    if (pad > 0 && left)
        out.append(static_cast<size_t>(pad), static_cast<Ch>(' '));
}

template <typename Ch>
std::basic_string<Ch> FromNarrowAscii(const char* text)
{
    std::basic_string<Ch> out;
    for (const char* p = text; *p != 0; ++p)
        out.push_back(static_cast<Ch>(static_cast<unsigned char>(*p)));
    return out;
}

// Fetches a string argument in the output's character type. The caller passes the pointer it read
// in one parameter and null in the other, so both are null only when the argument itself was null,
// which gives "(null)".
template <typename Ch>
std::basic_string<Ch> StringArgument(const wchar_t* wide, const char* narrow, int precision)
{
    std::basic_string<Ch> text;
    if constexpr (std::is_same_v<Ch, wchar_t>)
        text = wide != nullptr ? std::wstring(wide) : narrow != nullptr ? WidenUTF8(narrow, std::strlen(narrow)) : L"(null)";
    else
        text = narrow != nullptr ? std::string(narrow) : wide != nullptr ? NarrowUTF8(wide, std::wcslen(wide)) : "(null)";
    if (precision >= 0 && static_cast<size_t>(precision) < text.size())
        text.resize(static_cast<size_t>(precision));
    return text;
}

// Appends the pattern to out with its forms filled in. Every argument must have the type its form
// names, because va_arg cannot check it; a wrong one also shifts all that follow.
template <typename Ch>
void FormatInto(std::basic_string<Ch>& out, const Ch* pattern, va_list args)
{
    constexpr bool wide = std::is_same_v<Ch, wchar_t>;
    for (const Ch* p = pattern; p != nullptr && *p != 0; ++p)
    {
        if (*p != '%')
        {
            out.push_back(*p);
            continue;
        }
        // Remembers the percent sign, so that an unknown form can be copied from there unchanged.
        const Ch* start = p++;
        if (*p == '%')
        {
            out.push_back('%');
            continue;
        }
        std::string flags;
        while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0')
            flags.push_back(static_cast<char>(*p++));
        int width = -1;
        if (*p == '*')
        {
            width = va_arg(args, int);
            // As in printf, a negative width from an argument means left alignment: -8 becomes the
            // flag '-' and the width 8.
            if (width < 0)
            {
                flags.push_back('-');
                width = -width;
            }
            ++p;
        }
        else if (*p >= '0' && *p <= '9')
        {
            width = 0;
            while (*p >= '0' && *p <= '9')
                width = width * 10 + (*p++ - '0');
        }
        int precision = -1;
        if (*p == '.')
        {
            ++p;
            // A point without digits means precision 0, as in printf. A negative value from '*'
            // stays negative and then counts as no precision, since later tests ask for at least
            // 0.
            precision = 0;
            if (*p == '*')
            {
                precision = va_arg(args, int);
                ++p;
            }
            else
                while (*p >= '0' && *p <= '9')
                    precision = precision * 10 + (*p++ - '0');
        }
        // Length: "l" is 32 bits as on the platform the stored formats come from.
        enum class Size { Default, Short, Char, Long64, SizeT, LongDouble, Wide, Narrow } size = Size::Default;
        if (*p == 'h')
        {
            ++p;
            size = Size::Short;
            if (*p == 'h')
            {
                ++p;
                size = Size::Char;
            }
        }
        else if (*p == 'l')
        {
            ++p;
            // A single "l" matters only to the character and string forms. "%ld" falls through to
            // the plain int case, so its argument must be an int, not a 64-bit long.
            size = Size::Wide;
            if (*p == 'l')
            {
                ++p;
                size = Size::Long64;
            }
        }
        else if (*p == 'I' && p[1] == '6' && p[2] == '4')
        {
            p += 3;
            size = Size::Long64;
        }
        else if (*p == 'I' && p[1] == '3' && p[2] == '2')
            p += 3;
        else if (*p == 'z' || *p == 'I')
        {
            ++p;
            size = Size::SizeT;
        }
        else if (*p == 'L')
        {
            ++p;
            size = Size::LongDouble;
        }
        const Ch conv = *p;
        const bool left = flags.find('-') != std::string::npos;
        // Rebuilds the form for snprintf without its length part; each number case adds its own,
        // matching the type the value was converted to.
        std::string printfForm = "%" + flags;
        if (width >= 0)
            printfForm += std::to_string(width);
        if (precision >= 0)
            printfForm += "." + std::to_string(precision);
        // Ample for ordinary numbers: the largest double under "%f" has 309 digits, a point and 6
        // decimals. snprintf never writes past the end, whatever the width.
        char buffer[512];
        // uselocale affects the calling thread only. Each case leaves the switch by break, so the
        // restoring call below it is reached whichever form was read.
        locale_t previous = uselocale(CLocale());
        switch (conv)
        {
        case 'd':
        case 'i':
        {
            // Small types travel through "..." as int, so they are read as int and then narrowed:
            // 70000 under "%hd" becomes 70000 - 65536 = 4464. All widths then share one "%lld"
            // call.
            long long value = size == Size::Long64   ? va_arg(args, long long)
                              : size == Size::SizeT  ? static_cast<long long>(va_arg(args, ptrdiff_t))
                              : size == Size::Short  ? static_cast<short>(va_arg(args, int))
                              : size == Size::Char   ? static_cast<signed char>(va_arg(args, int))
                                                     : va_arg(args, int);
            std::snprintf(buffer, sizeof buffer, (printfForm + "lld").c_str(), value);
            out += FromNarrowAscii<Ch>(buffer);
            break;
        }
        case 'u':
        case 'x':
        case 'X':
        case 'o':
        {
            // Reading 32 bits as unsigned before widening keeps "%x" of -1 at ffffffff; sign
            // extension would print sixteen digits.
            unsigned long long value = size == Size::Long64  ? va_arg(args, unsigned long long)
                                       : size == Size::SizeT ? va_arg(args, size_t)
                                       : size == Size::Short ? static_cast<unsigned short>(va_arg(args, unsigned))
                                       : size == Size::Char  ? static_cast<unsigned char>(va_arg(args, unsigned))
                                                             : va_arg(args, unsigned);
            std::snprintf(buffer, sizeof buffer, (printfForm + "ll" + static_cast<char>(conv)).c_str(), value);
            out += FromNarrowAscii<Ch>(buffer);
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
        {
            // A long double is read at its full size, which keeps the argument list in step, but
            // is printed with the precision of a double.
            double value = size == Size::LongDouble ? static_cast<double>(va_arg(args, long double)) : va_arg(args, double);
            std::snprintf(buffer, sizeof buffer, (printfForm + static_cast<char>(conv)).c_str(), value);
            out += FromNarrowAscii<Ch>(buffer);
            break;
        }
        case 'p':
            std::snprintf(buffer, sizeof buffer, (printfForm + "p").c_str(), va_arg(args, void*));
            out += FromNarrowAscii<Ch>(buffer);
            break;
        case 'c':
        case 'C':
        {
            int value = va_arg(args, int);
            // The plain letter means the output's own character type and the capital the other
            // one: "%s" in a wide pattern takes wide text, "%S" narrow. An "l" forces wide and an
            // "h" narrow in either case. Strings below follow the same rule.
            bool argIsWide = size == Size::Wide || (size != Size::Short && ((conv == 'c') == wide));
            Ch ch = argIsWide ? static_cast<Ch>(static_cast<wchar_t>(value)) : static_cast<Ch>(static_cast<unsigned char>(value));
            AppendPadded(out, std::basic_string<Ch>(1, ch), width, left);
            break;
        }
        case 's':
        case 'S':
        {
            bool argIsWide = size == Size::Wide || (size != Size::Short && ((conv == 's') == wide));
            std::basic_string<Ch> text = argIsWide ? StringArgument<Ch>(va_arg(args, const wchar_t*), nullptr, precision)
                                                   : StringArgument<Ch>(nullptr, va_arg(args, const char*), precision);
            AppendPadded(out, text, width, left);
            break;
        }
        default:
            // An unknown form stands as written.
            out.append(start, p + (conv != 0 ? 1 : 0));
            break;
        }
        uselocale(previous);
        // The pattern ended inside a form. Leaving here keeps the loop's ++p from stepping over
        // the terminator.
        if (conv == 0)
            break;
    }
}
} // namespace

// ---- construction ------------------------------------------------------------------

template <typename Ch>
CStringT<Ch>::CStringT(const Ch* text) : m_text(text != nullptr ? text : std::basic_string<Ch>())
{
}

// Takes exactly length characters, zeros included, and does not look for a terminator, so text
// must really hold that many.
template <typename Ch>
CStringT<Ch>::CStringT(const Ch* text, int length)
{
    if (text != nullptr && length > 0)
        m_text.assign(text, static_cast<size_t>(length));
}

template <typename Ch>
CStringT<Ch>::CStringT(Ch ch, int repeat)
{
    if (repeat > 0)
        m_text.assign(static_cast<size_t>(repeat), ch);
}

template <typename Ch>
CStringT<Ch>::CStringT(const YCHAR* text)
{
    *this = text;
}

template <typename Ch>
CStringT<Ch>::CStringT(const CStringT<YCHAR>& other)
{
    *this = other;
}

// The new text is built as a separate string before it replaces the old one, so text may point
// into this very string.
template <typename Ch>
CStringT<Ch>& CStringT<Ch>::operator=(const Ch* text)
{
    m_text = text != nullptr ? text : std::basic_string<Ch>();
    return *this;
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::operator=(Ch ch)
{
    m_text.assign(1, ch);
    return *this;
}

// The pointer carries no length, so the conversion stops at the first zero. The overload for a
// whole string passes its length and keeps zeros inside the text.
template <typename Ch>
CStringT<Ch>& CStringT<Ch>::operator=(const YCHAR* text)
{
    if constexpr (std::is_same_v<Ch, wchar_t>)
        m_text = WidenUTF8(text, LengthOf(text));
    else
        m_text = NarrowUTF8(text, LengthOf(text));
    return *this;
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::operator=(const CStringT<YCHAR>& other)
{
    if constexpr (std::is_same_v<Ch, wchar_t>)
        m_text = WidenUTF8(other.GetString(), static_cast<size_t>(other.GetLength()));
    else
        m_text = NarrowUTF8(other.GetString(), static_cast<size_t>(other.GetLength()));
    return *this;
}

// ---- access ------------------------------------------------------------------------

template <typename Ch>
Ch CStringT<Ch>::GetAt(int index) const
{
    // An index outside the text answers 0, so loops may look one past the end. SetAt ignores such
    // an index.
    return index >= 0 && index < GetLength() ? m_text[static_cast<size_t>(index)] : Ch(0);
}

template <typename Ch>
void CStringT<Ch>::SetAt(int index, Ch ch)
{
    if (index >= 0 && index < GetLength())
        m_text[static_cast<size_t>(index)] = ch;
}

template <typename Ch>
CStringT<Ch> CStringT<Ch>::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CStringT(m_text.substr(0, static_cast<size_t>(count)));
}

template <typename Ch>
CStringT<Ch> CStringT<Ch>::Mid(int first) const
{
    return Mid(first, GetLength());
}

template <typename Ch>
CStringT<Ch> CStringT<Ch>::Mid(int first, int count) const
{
    first = std::max(first, 0);
    count = std::max(count, 0);
    if (first >= GetLength())
        return CStringT();
    // Compares with what is left after first, so a huge count cannot overflow: on "abc", Mid(1,
    // 10) takes min(10, 2) = 2 characters and gives "bc".
    count = std::min(count, GetLength() - first);
    return CStringT(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

template <typename Ch>
CStringT<Ch> CStringT<Ch>::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CStringT(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

template <typename Ch>
CStringT<Ch> CStringT<Ch>::SpanIncluding(const Ch* charSet) const
{
    size_t n = 0;
    while (n < m_text.size() && InSet(m_text[n], charSet))
        ++n;
    return CStringT(m_text.substr(0, n));
}

template <typename Ch>
CStringT<Ch> CStringT<Ch>::SpanExcluding(const Ch* charSet) const
{
    size_t n = 0;
    while (n < m_text.size() && !InSet(m_text[n], charSet))
        ++n;
    return CStringT(m_text.substr(0, n));
}

// Returns the next piece between separators and moves start behind it; call it with start at 0 and
// repeat until start is -1. Runs of separators count as one, so no empty pieces appear. An empty
// result with start at -1 means the end.
template <typename Ch>
CStringT<Ch> CStringT<Ch>::Tokenize(const Ch* tokens, int& start) const
{
    if (start < 0 || start >= GetLength())
    {
        start = -1;
        return CStringT();
    }
    size_t begin = static_cast<size_t>(start);
    while (begin < m_text.size() && InSet(m_text[begin], tokens))
        ++begin;
    if (begin >= m_text.size())
    {
        start = -1;
        return CStringT();
    }
    size_t end = begin;
    while (end < m_text.size() && !InSet(m_text[end], tokens))
        ++end;
    // Steps over the separator. On "a,b" the first call returns "a" and sets 2, the second returns
    // "b" and sets 4, and the third finds 4 past the length 3 and ends.
    start = static_cast<int>(end) + 1;
    return CStringT(m_text.substr(begin, end - begin));
}

// ---- searching ---------------------------------------------------------------------

template <typename Ch>
int CStringT<Ch>::Find(Ch ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::basic_string<Ch>::npos ? -1 : static_cast<int>(at);
}

template <typename Ch>
int CStringT<Ch>::Find(const Ch* sub, int start) const
{
    // Unlike the search for one character, start may equal the length; an empty sub is found
    // there, anything else is not.
    if (start < 0 || start > GetLength() || sub == nullptr)
        return -1;
    size_t at = m_text.find(sub, static_cast<size_t>(start));
    return at == std::basic_string<Ch>::npos ? -1 : static_cast<int>(at);
}

template <typename Ch>
int CStringT<Ch>::ReverseFind(Ch ch) const
{
    size_t at = m_text.rfind(ch);
    return at == std::basic_string<Ch>::npos ? -1 : static_cast<int>(at);
}

template <typename Ch>
int CStringT<Ch>::FindOneOf(const Ch* charSet) const
{
    if (charSet == nullptr || *charSet == 0)
        return -1;
    // Sets are a few characters: each character is held against them, rather than the
    // library's search for each character in the set.
    for (size_t at = 0; at < m_text.size(); ++at)
        for (const Ch* set = charSet; *set != 0; ++set)
            if (m_text[at] == *set)
                return static_cast<int>(at);
    return -1;
}

// ---- changing ----------------------------------------------------------------------

template <typename Ch>
int CStringT<Ch>::Replace(Ch oldCh, Ch newCh)
{
    int count = 0;
    for (Ch& c : m_text)
        if (c == oldCh)
        {
            c = newCh;
            ++count;
        }
    return count;
}

template <typename Ch>
int CStringT<Ch>::Replace(const Ch* oldText, const Ch* newText)
{
    size_t oldLength = LengthOf(oldText);
    // An empty search text would match everywhere without advancing, so it replaces nothing.
    if (oldLength == 0)
        return 0;
    std::basic_string<Ch> replacement = newText != nullptr ? newText : std::basic_string<Ch>();
    std::basic_string<Ch> result;
    int count = 0;
    size_t from = 0;
    for (size_t at = m_text.find(oldText, 0, oldLength); at != std::basic_string<Ch>::npos;
         at = m_text.find(oldText, from, oldLength))
    {
        result.append(m_text, from, at - from);
        result += replacement;
        // The search goes on in the old text behind the match, so inserted text is never searched
        // again. Replacing "aa" by "a" in "aaa" finds one match and gives "aa".
        from = at + oldLength;
        ++count;
    }
    if (count > 0)
    {
        result.append(m_text, from, std::basic_string<Ch>::npos);
        m_text = std::move(result);
    }
    return count;
}

template <typename Ch>
int CStringT<Ch>::Remove(Ch ch)
{
    size_t before = m_text.size();
    // std::remove only moves the kept characters forward; erase then cuts off the tail, and the
    // difference in size is the number removed.
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

template <typename Ch>
int CStringT<Ch>::Insert(int index, Ch ch)
{
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<size_t>(index), 1, ch);
    return GetLength();
}

template <typename Ch>
int CStringT<Ch>::Insert(int index, const Ch* text)
{
    index = std::clamp(index, 0, GetLength());
    if (text != nullptr)
        m_text.insert(static_cast<size_t>(index), text);
    return GetLength();
}

template <typename Ch>
int CStringT<Ch>::Delete(int index, int count)
{
    // A negative index becomes 0 without shortening count: Delete(-2, 3) removes the first three
    // characters.
    index = std::max(index, 0);
    if (count > 0 && index < GetLength())
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(std::min(count, GetLength() - index)));
    return GetLength();
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::MakeUpper()
{
    for (Ch& c : m_text)
        c = Upper(c);
    return *this;
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::MakeLower()
{
    for (Ch& c : m_text)
        c = Lower(c);
    return *this;
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::Trim()
{
    // Trimming the right end first leaves fewer characters to move when the front is erased.
    return TrimRight().TrimLeft();
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::Trim(Ch target)
{
    return TrimRight(target).TrimLeft(target);
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::Trim(const Ch* targets)
{
    return TrimRight(targets).TrimLeft(targets);
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::TrimLeft()
{
    size_t n = 0;
    while (n < m_text.size() && IsSpace(m_text[n]))
        ++n;
    m_text.erase(0, n);
    return *this;
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::TrimLeft(Ch target)
{
    size_t n = 0;
    while (n < m_text.size() && m_text[n] == target)
        ++n;
    m_text.erase(0, n);
    return *this;
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::TrimLeft(const Ch* targets)
{
    size_t n = 0;
    while (n < m_text.size() && InSet(m_text[n], targets))
        ++n;
    m_text.erase(0, n);
    return *this;
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::TrimRight()
{
    while (!m_text.empty() && IsSpace(m_text.back()))
        m_text.pop_back();
    return *this;
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::TrimRight(Ch target)
{
    while (!m_text.empty() && m_text.back() == target)
        m_text.pop_back();
    return *this;
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::TrimRight(const Ch* targets)
{
    while (!m_text.empty() && InSet(m_text.back(), targets))
        m_text.pop_back();
    return *this;
}

template <typename Ch>
void CStringT<Ch>::Append(const Ch* text)
{
    if (text != nullptr)
        m_text += text;
}

template <typename Ch>
void CStringT<Ch>::Append(const Ch* text, int length)
{
    if (text != nullptr && length > 0)
        m_text.append(text, static_cast<size_t>(length));
}

// Can only shorten; a negative or larger length leaves the text as it is.
template <typename Ch>
void CStringT<Ch>::Truncate(int length)
{
    if (length >= 0 && length < GetLength())
        m_text.resize(static_cast<size_t>(length));
}

template <typename Ch>
void CStringT<Ch>::SetString(const Ch* text)
{
    *this = text;
}

// Goes through a temporary string, so text may be part of this one.
template <typename Ch>
void CStringT<Ch>::SetString(const Ch* text, int length)
{
    *this = CStringT(text, length);
}

template <typename Ch>
CStringT<Ch>& CStringT<Ch>::operator+=(const Ch* text)
{
    Append(text);
    return *this;
}

// ---- comparing ---------------------------------------------------------------------

template <typename Ch>
int CStringT<Ch>::Compare(const Ch* other) const
{
    // The empty string standing in for null lives until the end of the statement, long enough for
    // compare to read it.
    return Sign(m_text.compare(other != nullptr ? other : std::basic_string<Ch>().c_str()));
}

// Compares up to the first zero, ignoring case for ASCII letters only, so umlauts of different
// case stay different. As letters fold to lower case, '_' (95) sorts before 'a' (97).
template <typename Ch>
int CStringT<Ch>::CompareNoCase(const Ch* other) const
{
    const Ch* a = m_text.c_str();
    // Null is compared as an empty text by pointing at this string's own terminator.
    const Ch* b = other != nullptr ? other : a + m_text.size();
    for (;; ++a, ++b)
    {
        using U = std::make_unsigned_t<Ch>;
        // Unsigned values place bytes above 0x7F after ASCII, even where char is signed.
        U ca = static_cast<U>(FoldAscii(*a));
        U cb = static_cast<U>(FoldAscii(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Both texts ended together. If only one ends, its 0 is smaller than the other's
        // character, so "ab" sorts before "abc".
        if (ca == 0)
            return 0;
    }
}

template <typename Ch>
int CStringT<Ch>::Collate(const Ch* other) const
{
    // Orders by character value, the same under every locale.
    return Compare(other);
}

template <typename Ch>
int CStringT<Ch>::CollateNoCase(const Ch* other) const
{
    return CompareNoCase(other);
}

// ---- formatting --------------------------------------------------------------------

template <typename Ch>
void CStringT<Ch>::Format(const Ch* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    FormatV(pattern, args);
    va_end(args);
}

template <typename Ch>
void CStringT<Ch>::AppendFormat(const Ch* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    AppendFormatV(pattern, args);
    va_end(args);
}

template <typename Ch>
void CStringT<Ch>::FormatV(const Ch* pattern, va_list args)
{
    // Built apart from m_text, so the string may be one of its own arguments, as in
    // s.Format("%s!", s.GetString()).
    std::basic_string<Ch> out;
    FormatInto(out, pattern, args);
    m_text = std::move(out);
}

template <typename Ch>
void CStringT<Ch>::AppendFormatV(const Ch* pattern, va_list args)
{
    // Writes directly onto the existing text, which may move as it grows; pattern and string
    // arguments must not point into this string.
    FormatInto(m_text, pattern, args);
}

// ---- buffer ------------------------------------------------------------------------

template <typename Ch>
Ch* CStringT<Ch>::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength));
    return m_text.data();
}

template <typename Ch>
Ch* CStringT<Ch>::GetBufferSetLength(int length)
{
    m_text.resize(static_cast<size_t>(std::max(length, 0)));
    return m_text.data();
}

template <typename Ch>
void CStringT<Ch>::ReleaseBuffer(int newLength)
{
    // A negative length means: up to the first zero. After GetBuffer(100) and writing "hello" with
    // its terminator, the length goes from 100 back to 5.
    if (newLength < 0)
        newLength = static_cast<int>(std::char_traits<Ch>::length(m_text.c_str()));
    m_text.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}

// The template bodies are defined here, so other sources can link only against the types
// instantiated at this place.
template class CStringT<wchar_t>;
template class CStringT<char>;

// ---- border conversions ------------------------------------------------------------

std::string ToUTF8(const CString& text)
{
    return NarrowUTF8(text.GetString(), static_cast<size_t>(text.GetLength()));
}

CString FromUTF8(const std::string& utf8)
{
    return CString(WidenUTF8(utf8.data(), utf8.size()));
}

// Works by length, so the bytes need no terminator and zeros among them survive.
CString FromUTF8(const char* utf8, size_t length)
{
    return CString(WidenUTF8(utf8, length));
}

std::u16string ToUTF16(const CString& text)
{
    std::u16string out;
    out.reserve(static_cast<size_t>(text.GetLength()));
    for (wchar_t ch : text.str())
    {
        auto cp = static_cast<char32_t>(ch);
        if (cp >= 0x10000 && cp <= 0x10FFFF)
        {
            // Splits a character beyond 16 bits into a surrogate pair: 0x1F600 less 0x10000 is
            // 0xF600, whose upper ten bits 0x3D give D83D and lower ten 0x200 give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
        else
            out.push_back(static_cast<char16_t>(cp));
    }
    return out;
}

CString FromUTF16(const char16_t* utf16, size_t length)
{
    std::wstring out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i)
    {
        char16_t u = utf16[i];
        // Joins only a high surrogate directly followed by a low one. A lone one is kept as its
        // own value, and ToUTF16 writes it back unchanged.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < length && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF)
        {
            out.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00)));
            // Skips the low half, which the joined character already contains.
            ++i;
        }
        else
            out.push_back(static_cast<wchar_t>(u));
    }
    return CString(std::move(out));
}

CString FromUTF16(const std::u16string& utf16)
{
    return FromUTF16(utf16.data(), utf16.size());
}
