#pragma once
// 8-bit text of one code page to wide text and back, for text files. Code pages -1, 0
// and 1252 are the program's Windows-1252 table, 65001 is UTF-8, every other one goes
// through the system's iconv as "CP<n>". Decoding never stops: a byte that does not
// decode gives U+FFFD. Encoding writes a default character for what the code page lacks.

#include <cstddef>
#include <string>

using iconv_t = void*;

class CodePageCodec
{
public:
    explicit CodePageCodec(int codePage);
    ~CodePageCodec();
    CodePageCodec(const CodePageCodec&) = delete;
    CodePageCodec& operator=(const CodePageCodec&) = delete;

    int GetCodePage() const { return m_codePage; }
    // FALSE when the system knows no such code page.
    bool IsAvailable() const;

    // Writes at most count characters to out (which must have room for count) and
    // answers how many it wrote; the room behind them may be overwritten.
    size_t Decode(const char* bytes, size_t count, wchar_t* out);
    // Replaces out with the bytes of the text.
    void Encode(const wchar_t* text, size_t count, char defaultChar, std::string& out);

private:
    enum class Kind
    {
        Windows1252,
        Utf8,
        Iconv
    };
    int m_codePage;
    Kind m_kind;
    iconv_t m_decoder;
    iconv_t m_encoder;
};
