#include "foundation/text/encodings/Utf8Codec.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace
{
bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Where the bytes from start on stop being ASCII: the first byte from 0x80 up, or size.
size_t AsciiRunEnd(const unsigned char* bytes, size_t start, size_t size)
{
    size_t i = start;
    for (; i + 8 <= size; i += 8)
    {
        std::uint64_t block;
        std::memcpy(&block, bytes + i, sizeof block);
        if (const std::uint64_t high = block & 0x8080808080808080ULL; high != 0)
            return i + static_cast<size_t>(std::endian::native == std::endian::little
                                               ? std::countr_zero(high)
                                               : std::countl_zero(high)) /
                           8;
    }
    while (i < size && bytes[i] < 0x80)
        ++i;
    return i;
}

// The character of the sequence that begins at i and its length in bytes; 0 when the
// bytes there are no whole sequence of strict UTF-8.
size_t DecodeSequence(const unsigned char* in, size_t i, size_t size, char32_t& c)
{
    const unsigned char lead = in[i];
    size_t extra = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
    {
        c = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        extra = 1;
        c = lead & 0x1F;
        minimum = 0x80;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        extra = 2;
        c = lead & 0x0F;
        minimum = 0x800;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        extra = 3;
        c = lead & 0x07;
        minimum = 0x10000;
    }
    else
        return 0;
    for (size_t k = 1; k <= extra; ++k)
    {
        if (i + k >= size || !IsContinuation(in[i + k]))
            return 0;
        c = (c << 6) | (in[i + k] & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return extra + 1;
}
} // namespace

void AppendUtf8(std::string& out, wchar_t ch)
{
    char32_t c = static_cast<char32_t>(ch);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    if (c < 0x80)
    {
        out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(const std::wstring& text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text)
        AppendUtf8(out, ch);
    return out;
}

bool DecodeUtf8(const std::string& bytes, std::wstring& text)
{
    return DecodeUtf8(bytes.data(), bytes.size(), text);
}

bool DecodeUtf8(const char* bytes, size_t size, std::wstring& text)
{
    // No UTF-8 text has more characters than bytes: the characters are written straight
    // into the text, which is cut to its length at the end.
    text.resize(size);
    wchar_t* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size;)
    {
        // Runs of plain ASCII, the bulk of most texts, are found eight bytes at a time
        // and widened in one simple loop.
        const size_t run = AsciiRunEnd(in, i, size);
        for (; i < run; ++i)
            *out++ = static_cast<wchar_t>(in[i]);
        if (i >= size)
            break;
        const unsigned char lead = in[i];
        // Two bytes from C2 on stand for U+0080 to U+07FF, the umlauts among them, and are
        // never overlong.
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < size && IsContinuation(in[i + 1]))
        {
            *out++ = static_cast<wchar_t>(((lead & 0x1F) << 6) | (in[i + 1] & 0x3F));
            i += 2;
            continue;
        }
        char32_t c = 0;
        const size_t length = DecodeSequence(in, i, size, c);
        if (length == 0)
        {
            text.clear();
            return false;
        }
        *out++ = static_cast<wchar_t>(c);
        i += length;
    }
    text.resize(static_cast<size_t>(out - text.data()));
    return true;
}

size_t ValidUtf8Length(const char* bytes, size_t size)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size;)
    {
        const unsigned char lead = in[i];
        if (lead < 0x80)
            i = AsciiRunEnd(in, i, size);
        // The umlauts' two bytes, as in DecodeUtf8, on the short way.
        else if (lead >= 0xC2 && lead <= 0xDF && i + 1 < size && IsContinuation(in[i + 1]))
            i += 2;
        else
        {
            char32_t c = 0;
            const size_t length = DecodeSequence(in, i, size, c);
            if (length == 0)
                return i;
            i += length;
        }
    }
    return size;
}
