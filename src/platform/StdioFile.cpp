/*
 * Lays a C stream over the descriptor that CFile opens, and from then on does its reading, writing
 * and seeking through that stream. Both ReadString forms build on ReadRawLine, which decodes one
 * line according to m_bBinary. Stream failures are thrown as file exceptions, while Open reports
 * through its return value and pError. Except for Flush, Close and Abort, the file operations
 * don't test for a stream, so they need a successful Open or a stream passed in first.
 */
#include "platform/StdioFile.h"

#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <string>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace
{
constexpr size_t readBufferSize = 64 * 1024;

void SetOpenError(CFileException* pError, int osError, LPCTSTR lpszFileName)
{
    if (pError == nullptr)
        return;
    pError->m_cause = CFileException::OsErrorToException(osError);
    pError->m_lOsError = osError;
    pError->m_strFileName = lpszFileName;
}
} // namespace

CStdioFile::CStdioFile() : m_pStream(nullptr) {}

CStdioFile::CStdioFile(FILE* pOpenStream) : m_pStream(pOpenStream)
{
    if (m_pStream == nullptr)
        AfxThrowInvalidArgException();
    m_hFile = ::fileno(m_pStream);
    // The stream stays the caller's: neither the destructor nor Abort closes it. An explicit Close
    // does.
    m_bCloseOnDelete = FALSE;
}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CStdioFile()
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    // The qualified call names this class's own Abort, since derived parts are already gone here.
    // Errors from closing are not reported this way; a writer that must know calls Close.
    if (m_pStream != nullptr && m_bCloseOnDelete)
        CStdioFile::Abort();
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // An object that already has a stream refuses a second open and keeps the first file as it is.
    if (m_pStream != nullptr)
    {
        SetOpenError(pError, EBADF, lpszFileName);
        return FALSE;
    }
    m_bBinary = (nOpenFlags & typeBinary) != 0;
    // The text and binary flags concern only this class and are taken out before the base sees
    // them.
    if (!CFile::Open(lpszFileName, nOpenFlags & ~(typeText | typeBinary), pError))
        return FALSE;

    // The C run-time mode as the framework derives it from the open flags.
    char mode[3] = {};
    // For example, modeCreate with modeWrite gives "w", modeCreate with modeReadWrite "w+",
    // modeWrite alone "a", and modeReadWrite alone "r+". fdopen does not truncate, even for "w".
    if (nOpenFlags & modeCreate)
        mode[0] = (nOpenFlags & modeNoTruncate) ? 'a' : 'w';
    else
        mode[0] = (nOpenFlags & modeWrite) ? 'a' : 'r';
    if ((mode[0] == 'r' && (nOpenFlags & modeReadWrite)) || (mode[0] != 'r' && !(nOpenFlags & modeWrite)))
        mode[1] = '+';

    m_pStream = ::fdopen(m_hFile, mode);
    if (m_pStream == nullptr)
    {
        // Saved first, because closing the descriptor may change errno.
        const int osError = errno;
        CFile::Abort();
        SetOpenError(pError, osError, lpszFileName);
        return FALSE;
    }
    // A larger buffer than the C library's page-sized one, so that reading a big file
    // line by line takes fewer system calls. Written streams keep theirs, so what is
    // written reaches the file as soon as before.
    if (mode[0] == 'r' && mode[1] == '\0')
    {
        // Kept for the next open of this object. setvbuf has to come before the first read from
        // the stream.
        if (!m_readBuffer)
            m_readBuffer = std::make_unique_for_overwrite<char[]>(readBufferSize);
        std::setvbuf(m_pStream, m_readBuffer.get(), _IOFBF, readBufferSize);
    }
    return TRUE;
}

// Reports EIO when errno holds no code.
void CStdioFile::ThrowStreamError() const
{
    CFileException::ThrowOsError(errno != 0 ? errno : EIO, m_strFileName);
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    const CString text(lpsz);
    size_t written = 0;
    size_t expected = 0;
    if (m_bBinary)
    {
        // Each unit goes out low byte first, whatever the machine's byte order: a line feed
        // becomes 0A 00. No byte order mark is added.
        const std::u16string units = ToUTF16(text);
        std::string bytes;
        bytes.reserve(units.size() * 2);
        for (const char16_t unit : units)
        {
            bytes.push_back(static_cast<char>(unit & 0xFF));
            bytes.push_back(static_cast<char>(unit >> 8));
        }
        expected = bytes.size();
        written = std::fwrite(bytes.data(), 1, bytes.size(), m_pStream);
    }
    else
    {
        const std::string bytes = ToUTF8(text);
        expected = bytes.size();
        written = std::fwrite(bytes.data(), 1, bytes.size(), m_pStream);
    }
    // A short count means failure. Data still in the stream's buffer counts as written, so a full
    // disk may show only at Flush or Close.
    if (written != expected)
        ThrowStreamError();
}

bool CStdioFile::ReadRawLine(CString& rLine)
{
    rLine.Empty();
    bool bAny = false;
    if (m_bBinary)
    {
        std::u16string units;
        for (;;)
        {
            const int low = std::getc(m_pStream);
            // The second byte is not asked for after the end; a single odd byte at the end of the
            // file is dropped.
            const int high = low == EOF ? EOF : std::getc(m_pStream);
            if (high == EOF)
                break;
            bAny = true;
            // The bytes 41 00 give 0x0041, the letter A.
            const char16_t unit = static_cast<char16_t>(low | (high << 8));
            units.push_back(unit);
            if (unit == u'\n')
                break;
        }
        rLine = FromUTF16(units);
    }
    else
    {
        std::string bytes;
        for (int ch = std::getc(m_pStream); ch != EOF; ch = std::getc(m_pStream))
        {
            bAny = true;
            bytes.push_back(static_cast<char>(ch));
            if (ch == '\n')
                break;
        }
        // Text mode reads a CR LF line end as LF, as files from Windows have them.
        if (bytes.size() >= 2 && bytes[bytes.size() - 2] == '\r' && bytes.back() == '\n')
            bytes.erase(bytes.size() - 2, 1);
        rLine = FromUTF8(bytes);
    }
    // getc answers EOF for a failure as well as for the end of the file; only ferror tells them
    // apart.
    if (std::ferror(m_pStream))
        ThrowStreamError();
    return bAny;
}

BOOL CStdioFile::ReadString(CString& rString)
{
    if (!ReadRawLine(rString))
        return FALSE;
    // An empty line thus gives TRUE with an empty text, and a last line without a line end is
    // still returned.
    if (!rString.IsEmpty() && rString[rString.GetLength() - 1] == L'\n')
        rString.Truncate(rString.GetLength() - 1);
    return TRUE;
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (lpsz == nullptr || nMax == 0)
        AfxThrowInvalidArgException();
    // Whole lines are read and the stream set back behind the characters that fit, so
    // that nothing beyond nMax - 1 characters is consumed.
    CString text;
    // One place is kept for the closing null.
    const int limit = static_cast<int>(nMax) - 1;
    while (text.GetLength() < limit)
    {
        // Remembered before each line, so the stream can be set back into it; this form therefore
        // needs a stream that can seek when a line doesn't fit.
        const long start = std::ftell(m_pStream);
        CString line;
        if (!ReadRawLine(line))
            break;
        if (text.GetLength() + line.GetLength() <= limit)
        {
            text += line;
            if (line[line.GetLength() - 1] == L'\n')
                break;
            // Without a line end this was the last of the file, and the next read ends the loop.
            continue;
        }
        // The line is longer than the room left: take what fits and step back to the rest.
        const CString taken = line.Left(limit - text.GetLength());
        // The position counts bytes, not characters: ten ASCII characters are 10 bytes in text
        // mode and 20 in binary.
        const size_t takenBytes = m_bBinary ? ToUTF16(taken).size() * 2 : ToUTF8(taken).size();
        std::fseek(m_pStream, start + static_cast<long>(takenBytes), SEEK_SET);
        text += taken;
        break;
    }
    if (text.IsEmpty())
        return nullptr;
    std::wmemcpy(lpsz, text.GetString(), static_cast<size_t>(text.GetLength()));
    lpsz[text.GetLength()] = L'\0';
    return lpsz;
}

ULONGLONG CStdioFile::GetPosition() const
{
    const off_t position = ::ftello(m_pStream);
    if (position < 0)
        ThrowStreamError();
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    // Every origin other than begin and current counts from the end.
    const int whence = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
    if (::fseeko(m_pStream, static_cast<off_t>(lOff), whence) != 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return GetPosition();
}

ULONGLONG CStdioFile::GetLength() const
{
    // The length is found by going to the end and back, so the position is remembered and
    // restored. The seek also writes out buffered data, which the length then includes.
    const off_t position = ::ftello(m_pStream);
    if (position < 0 || ::fseeko(m_pStream, 0, SEEK_END) != 0)
        ThrowStreamError();
    const off_t length = ::ftello(m_pStream);
    if (length < 0 || ::fseeko(m_pStream, position, SEEK_SET) != 0)
        ThrowStreamError();
    return static_cast<ULONGLONG>(length);
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    const size_t got = std::fread(lpBuf, 1, nCount, m_pStream);
    // Fewer bytes at the end of the file are no error; the count tells the caller.
    if (got < nCount && std::ferror(m_pStream))
        ThrowStreamError();
    return static_cast<UINT>(got);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    if (std::fwrite(lpBuf, 1, nCount, m_pStream) != nCount)
        ThrowStreamError();
}

void CStdioFile::Flush()
{
    if (m_pStream != nullptr && std::fflush(m_pStream) != 0)
        ThrowStreamError();
}

void CStdioFile::Close()
{
    // The members are reset before fclose, so the object is closed even when this throws. The name
    // is copied first because the exception needs it. Clearing m_hFile matters as fclose closes
    // the descriptor too.
    FILE* stream = m_pStream;
    const CString fileName = m_strFileName;
    m_pStream = nullptr;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
    // fclose writes out what is still buffered, so a failed write can first appear here.
    if (stream != nullptr && std::fclose(stream) != 0)
        CFileException::ThrowOsError(errno != 0 ? errno : EIO, fileName);
}

void CStdioFile::Abort()
{
    // Unlike Close, ignores a failing fclose and merely lets go of a stream it doesn't own.
    if (m_pStream != nullptr && m_bCloseOnDelete)
        std::fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}
