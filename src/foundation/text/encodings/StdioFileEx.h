#pragma once
// A text file read and written line by line in UTF-16 little-endian (recognised by its
// byte-order mark FF FE) or in 8-bit text of a code page (see CodePageCodec). The file
// is always binary: a line feed is written as it is and never expanded. Reading skips
// the byte-order mark at the start of the file, also after a Seek back to 0. UTF-16 lines
// that fit into 4096 units are read and converted without touching the heap; 8-bit lines
// reuse the buffers of the lines before them, so the heap is touched only by a line
// longer than any before it.

#include "foundation/text/encodings/CodePageCodec.h"
#include "platform/StdioFile.h"

#include <cstdlib>
#include <memory>
#include <string>

class CStdioFileEx : public CStdioFile
{
public:
    // Asks for UTF-16 when writing; a bit the framework's own flags leave free.
    static constexpr UINT modeUtf16 = 0x200000;

    CStdioFileEx();

    // When reading, a file that begins with FF FE is UTF-16 whatever the code page.
    // FALSE also when the code page is one the system does not know.
    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    // Writes the byte-order mark first when writing at the start of the file: FF FE
    // with modeUtf16, EF BB BF for code page 65001, none for other code pages.
    void WriteString(LPCTSTR lpsz) override;
    // The next line without its line end (LF, or CR LF); FALSE at the end of the file.
    BOOL ReadString(CString& rString) override;
    using CStdioFile::ReadString;

    // -1 (the default) and 0 stand for Windows-1252, 65001 for UTF-8.
    void SetCodePage(int codePage);
    int GetCodePage() const { return m_nCodePage; }

    BOOL ReadWideLine(CString& rLine);
    BOOL ReadNarrowLine(CString& rLine);

protected:
    bool m_bIsUnicodeText = false;
    UINT m_nFlags = 0;
    int m_nCodePage = -1;
    char m_cDefaultChar = '#';
    bool m_bWriteBOM = true;
    bool m_bAtStart = true;

private:
    static constexpr size_t kLineUnits = 4096;

    CodePageCodec& Codec();
    void SkipByteOrderMark();

    struct FreeBytes
    {
        void operator()(char* bytes) const { std::free(bytes); }
    };

    std::unique_ptr<CodePageCodec> m_codec;
    char16_t m_units[kLineUnits];
    wchar_t m_chars[kLineUnits];
    std::u16string m_longUnits;
    std::wstring m_longChars;
    // The 8-bit line as getline keeps it, with room for m_lineCapacity bytes.
    std::unique_ptr<char, FreeBytes> m_lineBytes;
    size_t m_lineCapacity = 0;
    std::string m_encoded;
};
