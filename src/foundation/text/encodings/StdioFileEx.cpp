/*
 * Reads and writes text line by line over a binary stream. Open settles the encoding, from the
 * flags when writing and from the first two bytes when reading. ReadString skips a byte-order mark
 * at position 0, lets the wide or the narrow reader fetch the line and cuts a carriage return.
 * WriteString encodes the whole text into one buffer before writing it. The codec and the line
 * buffers are members kept from call to call.
 */
#include "foundation/text/encodings/StdioFileEx.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <stdio_ext.h>

CStdioFileEx::CStdioFileEx() = default;

CodePageCodec& CStdioFileEx::Codec()
{
    // The codec is made at first use and replaced once the code page has changed, so SetCodePage
    // need only store the number. A reference handed out earlier ends with that replacement.
    if (!m_codec || m_codec->GetCodePage() != m_nCodePage)
        m_codec = std::make_unique<CodePageCodec>(m_nCodePage);
    return *m_codec;
}

void CStdioFileEx::SetCodePage(int codePage)
{
    m_nCodePage = codePage;
}

BOOL CStdioFileEx::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    m_bIsUnicodeText = (nOpenFlags & modeUtf16) != 0;
    // UTF-16 needs the bytes untranslated, since 0A may be half of a unit, as in U+010A.
    m_nFlags = (nOpenFlags & ~static_cast<UINT>(typeText)) | typeBinary;
    // This comes before the base class opens the file, so an unknown code page neither creates nor
    // empties one.
    if (!Codec().IsAvailable())
    {
        if (pError != nullptr)
        {
            pError->m_cause = CFileException::genericException;
            pError->m_lOsError = EINVAL;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    if (!CStdioFile::Open(lpszFileName, m_nFlags, pError))
        return FALSE;
    // One thread at a time uses a file object, so the C library need not lock the stream
    // for every line.
    __fsetlocking(m_pStream, FSETLOCKING_BYCALLER);
    m_bAtStart = true;
    if (m_nFlags & (modeWrite | modeCreate))
        return TRUE;
    BYTE mark[2] = {0, 0};
    // A file shorter than two bytes fails the count and is read as 8-bit text.
    m_bIsUnicodeText = CStdioFile::Read(mark, 2) == 2 && mark[0] == 0xFF && mark[1] == 0xFE;
    // The probe is undone, so that 8-bit text loses nothing and ReadString finds position 0 and
    // skips the mark itself.
    CStdioFile::Seek(0, begin);
    return TRUE;
}

ULONGLONG CStdioFileEx::Seek(LONGLONG lOff, UINT nFrom)
{
    // This says only that the position may be 0 again; ReadString asks for the real one. Without
    // it a rewound file would deliver its mark as text.
    m_bAtStart = true;
    return CStdioFile::Seek(lOff, nFrom);
}

void CStdioFileEx::SkipByteOrderMark()
{
    static const BYTE utf16Mark[] = {0xFF, 0xFE};
    static const BYTE utf8Mark[] = {0xEF, 0xBB, 0xBF};
    const BYTE* mark = nullptr;
    UINT length = 0;
    if (m_bIsUnicodeText)
    {
        mark = utf16Mark;
        length = 2;
    }
    else if (m_nCodePage == 65001)
    {
        mark = utf8Mark;
        length = 3;
    }
    else
        return;
    BYTE start[3] = {0, 0, 0};
    // When the mark is not there, or the file is too short for it, the bytes read belong to the
    // text and are read again.
    if (CStdioFile::Read(start, length) != length || std::memcmp(start, mark, length) != 0)
        CStdioFile::Seek(0, begin);
}

BOOL CStdioFileEx::ReadString(CString& rString)
{
    // The flag is tested first, so lines after the first do without the position query.
    if (m_bAtStart && GetPosition() == 0)
        SkipByteOrderMark();
    const BOOL read = m_bIsUnicodeText ? ReadWideLine(rString) : ReadNarrowLine(rString);
    if (!read)
        return FALSE;
    // The readers remove only the line feed. One carriage return goes here, also on a last line
    // without a line feed; "a\r\r\n" keeps its first one.
    const int length = rString.GetLength();
    if (length > 0 && rString.GetString()[length - 1] == L'\r')
        rString.Truncate(length - 1);
    m_bAtStart = false;
    return TRUE;
}

BOOL CStdioFileEx::ReadWideLine(CString& rLine)
{
    size_t count = 0;
    bool any = false;
    bool longLine = false;
    for (;;)
    {
        const int low = getc_unlocked(m_pStream);
        // An odd byte at the end of the file is half a unit and is dropped.
        const int high = low == EOF ? EOF : getc_unlocked(m_pStream);
        if (high == EOF)
            break;
        // Set before the test for the line end, so an empty line counts as read and only the end
        // of the file gives FALSE.
        any = true;
        const char16_t unit = static_cast<char16_t>(low | (high << 8));
        if (unit == u'\n')
            break;
        // Units 0 to 4095 stay in the fixed array; the 4097th moves them into the string, which
        // takes the rest of the line.
        if (count == kLineUnits && !longLine)
        {
            m_longUnits.assign(m_units, count);
            longLine = true;
        }
        if (longLine)
            m_longUnits.push_back(unit);
        else
            m_units[count] = unit;
        ++count;
    }
    // getc_unlocked answers EOF for a read error too, so the error is ruled out before the end of
    // the file is believed.
    if (std::ferror(m_pStream))
        ThrowStreamError();
    if (!any)
    {
        rLine.Empty();
        return FALSE;
    }
    const char16_t* units = longLine ? m_longUnits.data() : m_units;
    wchar_t* chars = m_chars;
    if (longLine)
    {
        m_longChars.resize(count);
        chars = m_longChars.data();
    }
    // Surrogate pairs become one character; a lone surrogate stays as it is.
    size_t length = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF)
        {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            chars[length++] =
                static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        }
        else
            chars[length++] = static_cast<wchar_t>(unit);
    }
    rLine.SetString(chars, static_cast<int>(length));
    return TRUE;
}

BOOL CStdioFileEx::ReadNarrowLine(CString& rLine)
{
    // The C library finds the line end inside its own buffer; the line's bytes land in
    // one buffer kept from line to line.
    char* bytes = m_lineBytes.release();
    // getline may move the buffer, so the pointer is released to it and taken back even after a
    // failure; otherwise the old address would be freed. A null pointer with capacity 0 makes it
    // allocate the first buffer.
    const ssize_t got = getline(&bytes, &m_lineCapacity, m_pStream);
    m_lineBytes.reset(bytes);
    // Short of memory, getline fails without the end of the file.
    if (std::ferror(m_pStream) || (got < 0 && !std::feof(m_pStream)))
        ThrowStreamError();
    if (got <= 0)
    {
        rLine.Empty();
        return FALSE;
    }
    size_t count = static_cast<size_t>(got);
    if (bytes[count - 1] == '\n')
        --count;
    CodePageCodec& codec = Codec();
    // The code page may have been changed since Open checked it.
    if (!codec.IsAvailable())
        AfxThrowFileException(CFileException::genericException, EINVAL, m_strFileName);
    // No code page gives more characters than bytes, so the line is decoded in place.
    wchar_t* chars = rLine.GetBufferSetLength(static_cast<int>(count));
    // Cuts the text to what was decoded: the three UTF-8 bytes of "€" leave one character.
    rLine.ReleaseBuffer(static_cast<int>(codec.Decode(bytes, count, chars)));
    return TRUE;
}

void CStdioFileEx::WriteString(LPCTSTR lpsz)
{
    // Writing follows the flag given to Open and not m_bIsUnicodeText, which reading sets from the
    // file's mark.
    const bool utf16 = (m_nFlags & modeUtf16) != 0;
    if (m_bWriteBOM && GetPosition() == 0)
    {
        if (utf16)
            Write("\xFF\xFE", 2);
        else if (m_nCodePage == 65001)
            Write("\xEF\xBB\xBF", 3);
    }
    const size_t length = lpsz != nullptr ? std::wcslen(lpsz) : 0;
    if (utf16)
    {
        m_encoded.clear();
        auto put = [this](char16_t unit)
        {
            m_encoded.push_back(static_cast<char>(unit & 0xFF));
            m_encoded.push_back(static_cast<char>(unit >> 8));
        };
        for (size_t i = 0; i < length; ++i)
        {
            const char32_t ch = static_cast<char32_t>(lpsz[i]);
            if (ch >= 0x10000 && ch <= 0x10FFFF)
            {
                // The way back from ReadWideLine: U+1F600 less 0x10000 is 0xF600, whose upper bits
                // 0x3D give D83D and whose lower ten, 0x200, give DE00.
                put(static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10)));
                put(static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF)));
            }
            else
                put(ch > 0x10FFFF ? u'\uFFFD' : static_cast<char16_t>(ch));
        }
    }
    else
    {
        CodePageCodec& codec = Codec();
        if (!codec.IsAvailable())
            AfxThrowFileException(CFileException::genericException, EINVAL, m_strFileName);
        codec.Encode(lpsz, length, m_cDefaultChar, m_encoded);
    }
    Write(m_encoded.data(), static_cast<UINT>(m_encoded.size()));
}
