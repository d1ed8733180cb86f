/*
 * Turns the bytes of one code page into wide characters and back. The constructor picks one of
 * three routes from the number, and Decode and Encode branch on that choice: the Windows-1252
 * table, UTF-8, or a pair of iconv descriptors held for the object's life. The built-in decoding
 * routes alternate between a fast ASCII run and one character decoded singly. The iconv
 * descriptors carry conversion state, so each method resets its own before a text, and two Decode
 * calls on one object must not overlap.
 */
#include "foundation/text/encodings/CodePageCodec.h"

#include "foundation/text/encodings/Utf8Codec.h"
#include "foundation/text/encodings/Windows1252.h"
#include "platform/Windows1252Table.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <string>

namespace
{
// iconv_open reports failure with this value and not with null, so it stands both for a descriptor
// that was never opened and for one that failed to open.
const iconv_t kNoIconv = reinterpret_cast<iconv_t>(-1);

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Text is mostly ASCII, which both built-in code pages leave as it is: the run of ASCII
// bytes at the start is copied as characters, sixteen at a time while sixteen bytes are
// left. Answers its length; out must have room for count characters, and those behind
// the run may be overwritten.
size_t WidenAscii(const unsigned char* bytes, size_t count, wchar_t* out)
{
    constexpr size_t blockSize = 16;
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    size_t i = 0;
    for (; i + blockSize <= count; i += blockSize)
    {
        // A copy of its own, so that the compiler need not fear the writes change the bytes.
        unsigned char block[blockSize];
        std::memcpy(block, bytes + i, blockSize);
        for (size_t k = 0; k < blockSize; ++k)
            out[i + k] = static_cast<wchar_t>(block[k]);
        // The block is tested as two words: a byte from 0x80 up leaves its top bit standing under
        // the mask, so two zero results mean sixteen ASCII bytes.
        std::uint64_t words[2];
        std::memcpy(words, block, blockSize);
        const std::uint64_t high[2] = {words[0] & highBits, words[1] & highBits};
        if ((high[0] | high[1]) == 0)
            continue;
        // The first byte with its high bit set ends the run.
        const auto leading = [](std::uint64_t bits)
        {
            // The first byte in memory is the low end of a little-endian word, so the zeros are
            // counted from that end. If the byte at offset 2 is the first from 0x80 up, bit 23 is
            // the lowest one set, and 23 / 8 gives 2.
            if constexpr (std::endian::native == std::endian::little)
                return static_cast<size_t>(std::countr_zero(bits)) / 8;
            else
                return static_cast<size_t>(std::countl_zero(bits)) / 8;
        };
        // The second word matters only when the first is pure ASCII. With i = 16 and the first
        // high byte at offset 3 of the second word, the run is 16 + 8 + 3 = 27 long.
        return i + (high[0] != 0 ? leading(high[0]) : 8 + leading(high[1]));
    }
    for (; i < count && bytes[i] < 0x80; ++i)
        out[i] = static_cast<wchar_t>(bytes[i]);
    return i;
}

// Decodes one UTF-8 character at bytes[i]; an ill-formed sequence gives U+FFFD for its
// longest well-formed beginning (at least one byte), as Unicode recommends.
wchar_t DecodeUtf8Character(const unsigned char* bytes, size_t count, size_t& i)
{
    // The lead is consumed whatever follows, so the caller's loop moves on even when the byte is
    // ill-formed.
    const unsigned char lead = bytes[i++];
    if (lead < 0x80)
        return static_cast<wchar_t>(lead);
    int extra;
    char32_t c;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    // C0 and C1 could only begin overlong forms of ASCII; they end in the last branch, as do stray
    // continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        extra = 1;
        c = lead & 0x1F;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        extra = 2;
        c = lead & 0x0F;
        // After E0 a second byte below A0 would be an overlong form: E0 9F BF would give U+07FF,
        // which fits into two bytes.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F; // no surrogates
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        extra = 3;
        c = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    }
    else
        return 0xFFFD;
    for (int k = 0; k < extra; ++k)
    {
        if (i >= count)
            return 0xFFFD;
        const unsigned char next = bytes[i];
        const bool allowed = k == 0 ? (next >= low && next <= high) : IsContinuation(next);
        // The refused byte is not consumed and is read again as the next lead: E2 82 41 gives
        // U+FFFD and then "A".
        if (!allowed)
            return 0xFFFD;
        // Each further byte adds six bits: E2 82 AC goes from 0x2 over 0x82 to 0x20AC.
        c = (c << 6) | (next & 0x3F);
        ++i;
    }
    return static_cast<wchar_t>(c);
}
} // namespace

CodePageCodec::CodePageCodec(int codePage)
    : m_codePage(codePage), m_kind(Kind::Iconv), m_decoder(kNoIconv), m_encoder(kNoIconv)
{
    if (codePage == -1 || codePage == 0 || codePage == 1252)
        m_kind = Kind::Windows1252;
    else if (codePage == 65001)
        m_kind = Kind::Utf8;
    else if (codePage > 0)
    {
        // Negative numbers other than -1 do not get here; they keep both descriptors at kNoIconv
        // and count as unavailable.
        const std::string name = "CP" + std::to_string(codePage);
        // "WCHAR_T" is iconv's name for the platform's own wchar_t, so wide buffers are passed to
        // it as they lie in memory.
        m_decoder = iconv_open("WCHAR_T", name.c_str());
        m_encoder = iconv_open(name.c_str(), "WCHAR_T");
    }
}

CodePageCodec::~CodePageCodec()
{
    // Each descriptor is tested by itself, since one direction may have opened without the other.
    // Copying is deleted, so none is closed twice.
    if (m_decoder != kNoIconv)
        iconv_close(m_decoder);
    if (m_encoder != kNoIconv)
        iconv_close(m_encoder);
}

bool CodePageCodec::IsAvailable() const
{
    return m_kind != Kind::Iconv || (m_decoder != kNoIconv && m_encoder != kNoIconv);
}

size_t CodePageCodec::Decode(const char* bytes, size_t count, wchar_t* out)
{
    const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes);
    size_t written = 0;
    switch (m_kind)
    {
    case Kind::Windows1252:
        for (size_t i = 0; i < count;)
        {
            // Written never exceeds i, so the count - i characters that WidenAscii may touch still
            // fit behind out + written.
            const size_t ascii = WidenAscii(in + i, count - i, out + written);
            i += ascii;
            written += ascii;
            if (i == count)
                break;
            // Only 0x80 to 0x9F go through the table, byte 0x85 by entry 5; from 0xA0 up the byte
            // is the character's code.
            const unsigned char byte = in[i++];
            out[written++] = byte >= 0x80 && byte < 0xA0 ? static_cast<wchar_t>(windows1252High[byte - 0x80])
                                                         : static_cast<wchar_t>(byte);
        }
        return written;
    case Kind::Utf8:
        for (size_t i = 0; i < count;)
        {
            const size_t ascii = WidenAscii(in + i, count - i, out + written);
            i += ascii;
            written += ascii;
            if (i == count)
                break;
            out[written++] = DecodeUtf8Character(in, count, i);
        }
        return written;
    case Kind::Iconv:
        break;
    }
    if (m_decoder == kNoIconv)
        return 0;
    // A call without buffers puts the descriptor back into its initial state, so nothing left over
    // from an earlier text affects this one.
    iconv(m_decoder, nullptr, nullptr, nullptr, nullptr);
    char* source = const_cast<char*>(bytes);
    size_t sourceLeft = count;
    while (sourceLeft > 0)
    {
        char* target = reinterpret_cast<char*>(out + written);
        size_t targetLeft = (count - written) * sizeof(wchar_t);
        const size_t before = targetLeft;
        const size_t result = iconv(m_decoder, &source, &sourceLeft, &target, &targetLeft);
        // iconv counts the room in bytes: with a wchar_t of four bytes, 12 bytes used are three
        // characters.
        written += (before - targetLeft) / sizeof(wchar_t);
        if (result != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG)
            break;
        // An invalid or cut sequence: one replacement per byte, then on.
        out[written++] = 0xFFFD;
        ++source;
        --sourceLeft;
        iconv(m_decoder, nullptr, nullptr, nullptr, nullptr);
    }
    return written;
}

void CodePageCodec::Encode(const wchar_t* text, size_t count, char defaultChar, std::string& out)
{
    out.clear();
    switch (m_kind)
    {
    case Kind::Windows1252:
        for (size_t i = 0; i < count; ++i)
        {
            // '?' comes back both for a real question mark and for a character the code page
            // lacks; the source character tells them apart.
            const char byte = WideToWindows1252(text[i]);
            out += byte == '?' && text[i] != L'?' ? defaultChar : byte;
        }
        return;
    case Kind::Utf8:
        // The default character plays no part here, since AppendUtf8 writes U+FFFD for what is no
        // Unicode scalar value.
        for (size_t i = 0; i < count; ++i)
            AppendUtf8(out, text[i]);
        return;
    case Kind::Iconv:
        break;
    }
    // The empty result looks like that of an empty text, so a caller has to ask IsAvailable to
    // tell the two apart.
    if (m_encoder == kNoIconv)
        return;
    iconv(m_encoder, nullptr, nullptr, nullptr, nullptr);
    char* source = reinterpret_cast<char*>(const_cast<wchar_t*>(text));
    size_t sourceLeft = count * sizeof(wchar_t);
    char buffer[1024];
    while (sourceLeft > 0)
    {
        char* target = buffer;
        size_t targetLeft = sizeof buffer;
        const size_t result = iconv(m_encoder, &source, &sourceLeft, &target, &targetLeft);
        out.append(buffer, sizeof buffer - targetLeft);
        // E2BIG only means that the buffer is full: its bytes are already appended and source has
        // moved on, so the next round continues there. After success sourceLeft is 0 and the loop
        // ends.
        if (result != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        out += defaultChar;
        // The step is one whole wchar_t, which keeps source at the start of a character.
        source += sizeof(wchar_t);
        sourceLeft -= sizeof(wchar_t);
    }
    // Code pages with shift states end in their initial state.
    char* target = buffer;
    size_t targetLeft = sizeof buffer;
    iconv(m_encoder, nullptr, nullptr, &target, &targetLeft);
    out.append(buffer, sizeof buffer - targetLeft);
}
