/*
 * Stores and loads numbers, texts, counts and linked objects as little-endian bytes through a
 * CFile. Writing fills m_pBuf up to m_nBufCur, reading uses up the bytes between m_nBufCur and
 * m_nBufMax, and the buffer is either the archive's own or a window into the file's memory.
 * Classes and objects share one running index. Storing keeps it in m_storeMap and loading in
 * m_loadArray, and both must count in the same steps, because later tags refer to earlier entries
 * by that number. Close should end a storing archive, since the destructor swallows write errors.
 */
#include "platform/Archive.h"

#include "platform/ArchiveUnits.h"
#include "platform/Arrays.h"
#include "platform/File.h"
#include "platform/Windows1252Table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace
{
// A tag is one WORD: object 5 is 0x0005, class 5 is 0x8005, and 0 stands for the null object.
constexpr WORD nullTag = 0;
constexpr WORD newClassTag = 0xFFFF;
constexpr WORD classTag = 0x8000;
constexpr DWORD bigClassTag = 0x80000000;
// Announces a DWORD tag for indices from 0x7FFF on. The short form has to stop below that, since
// class 0x7FFF would otherwise give 0xFFFF, the tag of a new class.
constexpr WORD bigObjectTag = 0x7FFF;
// Texts are read in pieces of this many units, so a damaged length cannot allocate
// more than the data actually holds; small, because nested objects stack these reads.
constexpr size_t textChunk = 256;
using archive_units::shortWidePrefix;

using archive_units::PutLittleEndian;

using archive_units::GetLittleEndian;

// The count is in units, so the bytes must hold twice as many.
void AppendUnitsLittleEndian(std::u16string& units, const BYTE* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        units.push_back(GetLittleEndian<char16_t>(bytes + 2 * i));
}

void WriteUnits(CArchive& ar, const std::u16string& units)
{
    // Here the units already lie in memory in the archive's byte order; on other machines they are
    // turned round in pieces of 256.
    if constexpr (std::endian::native == std::endian::little)
    {
        ar.Write(units.data(), static_cast<UINT>(units.size() * 2));
    }
    else
    {
        BYTE bytes[512];
        for (size_t done = 0; done < units.size();)
        {
            const size_t part = std::min(units.size() - done, sizeof(bytes) / 2);
            for (size_t i = 0; i < part; ++i)
                PutLittleEndian(bytes + 2 * i, units[done + i]);
            ar.Write(bytes, static_cast<UINT>(part * 2));
            done += part;
        }
    }
}

// Lowers the depth on every way out of the scope, exceptions included.
class LoadDepthGuard
{
public:
    explicit LoadDepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~LoadDepthGuard() { --m_depth; }
    LoadDepthGuard(const LoadDepthGuard&) = delete;
    LoadDepthGuard& operator=(const LoadDepthGuard&) = delete;

private:
    int& m_depth;
};
} // namespace

// A wanted size below 128 is raised to 128. WriteWideText relies on a flushed buffer having room
// for at least one character of four bytes.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile), m_nMode(nMode), m_nBufWanted(static_cast<size_t>(std::max(nBufSize, 128)))
{
    if (m_pFile == nullptr)
        AfxThrowInvalidArgException();
    // Asks the file whether it can lend its memory; the answer holds for the archive's whole life.
    m_bDirect = (m_pFile->GetBufferPtr(CFile::bufferCheck) & CFile::bufferDirect) != 0;
    if (!m_bDirect)
    {
        m_ownBuffer.resize(m_nBufWanted);
        m_pBuf = m_ownBuffer.data();
        m_nBufSize = m_nBufWanted;
    }
    else if (IsLoading())
        m_nBufSize = m_nBufWanted;
    // A direct storing archive takes its first window with its first write.
    m_strFileName = m_pFile->GetFilePath();
    // With entry 0 taken, the tag 0 finds a null pointer in ReadObject without a case of its own,
    // and the first class read gets index 1.
    if (IsLoading())
        m_loadArray.push_back({nullptr}); // index 0: the null object
}

CArchive::~CArchive()
{
    // Nothing is written after Close, which clears m_pFile, or when the owner set
    // bNoFlushOnDelete.
    if (m_pFile != nullptr && IsStoring() && (m_nMode & bNoFlushOnDelete) == 0)
    {
        // A destructor cannot report; the owner learns of write errors through Close.
        try
        {
            Flush();
        }
        catch (CException* e)
        {
            e->Delete();
        }
    }
    Abort();
}

UINT CArchive::GetObjectSchema()
{
    // The schema can be asked for once per object: the call resets it, and a second one gets -1
    // cast to UINT.
    const UINT nResult = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return nResult;
}

void CArchive::Throw(int cause) const
{
    AfxThrowArchiveException(cause, m_strFileName);
}

void CArchive::CheckStoring() const
{
    // After Close or Abort there is no file, so any further use ends here instead of at a null
    // pointer.
    if (m_pFile == nullptr)
        Throw(CArchiveException::genericException);
    if (IsLoading())
        Throw(CArchiveException::readOnly);
}

void CArchive::CheckLoading() const
{
    if (m_pFile == nullptr)
        Throw(CArchiveException::genericException);
    if (IsStoring())
        Throw(CArchiveException::writeOnly);
}

void CArchive::CommitWindow()
{
    // The bytes written stay where they are; the file only learns how far they reach.
    if (m_nBufCur > 0)
        m_pFile->GetBufferPtr(CFile::bufferCommit, static_cast<UINT>(m_nBufCur));
    // With size and position both 0 there is no room left, so the next write has to ask for a new
    // window.
    m_pBuf = nullptr;
    m_nBufSize = m_nBufCur = 0;
}

// Makes room for writing. An own buffer is written out and starts again at 0, whatever nRoom says.
// A direct archive commits its window and takes another of at least nRoom bytes: with 4096 wanted,
// nRoom 10 asks for 4096 and nRoom 100000 for 100000.
void CArchive::FlushBuffer(size_t nRoom)
{
    if (!m_bDirect)
    {
        if (m_nBufCur > 0)
        {
            m_pFile->Write(m_pBuf, static_cast<UINT>(m_nBufCur));
            m_nBufCur = 0;
        }
        return;
    }
    CommitWindow();
    void* pStart = nullptr;
    void* pMax = nullptr;
    m_pFile->GetBufferPtr(CFile::bufferWrite, static_cast<UINT>(std::max(nRoom, m_nBufWanted)), &pStart, &pMax);
    m_pBuf = static_cast<BYTE*>(pStart);
    // Never more than one commit can tell.
    m_nBufSize = std::min<size_t>(static_cast<size_t>(static_cast<BYTE*>(pMax) - m_pBuf),
                                  std::numeric_limits<UINT>::max());
}

// Replaces the buffer's contents, so it may run only when everything in it has been used.
// Afterwards m_nBufMax is the number of new bytes, and 0 means the end of the data.
void CArchive::FillBuffer()
{
    m_nBufCur = 0;
    if (m_bDirect)
    {
        void* pStart = nullptr;
        void* pMax = nullptr;
        m_nBufMax = m_pFile->GetBufferPtr(CFile::bufferRead, static_cast<UINT>(m_nBufSize), &pStart, &pMax);
        m_pBuf = static_cast<BYTE*>(pStart);
        return;
    }
    m_nBufMax = m_pFile->Read(m_pBuf, static_cast<UINT>(m_nBufSize));
}

template <typename U> void CArchive::WriteUnsigned(U value)
{
    CheckStoring();
    // A value that PutInBuffer does not take is laid out as bytes and goes through WriteBytes,
    // which makes room.
    if (PutInBuffer(value))
        return;
    BYTE bytes[sizeof(U)];
    PutLittleEndian(bytes, value);
    WriteBytes(bytes, sizeof(U));
}
// The template's body is in this file, so the types used elsewhere are instantiated here. BYTE is
// not among them, because single bytes go through Write.
template void CArchive::WriteUnsigned(WORD);
template void CArchive::WriteUnsigned(DWORD);
template void CArchive::WriteUnsigned(ULONGLONG);

// Expects that the caller has checked for a storing archive. What fits is copied. Otherwise the
// buffer is emptied first: with 4000 of 4096 bytes used, a block of 200 sends the 4000 to the file
// and then starts the buffer at 0.
void CArchive::WriteBytes(const void* data, size_t count)
{
    const BYTE* bytes = static_cast<const BYTE*>(data);
    if (count == 0)
        return; // a direct archive may have no window yet
    if (count <= m_nBufSize - m_nBufCur)
    {
        std::memcpy(m_pBuf + m_nBufCur, bytes, count);
        m_nBufCur += count;
        return;
    }
    if (m_bDirect)
    {
        // A window large enough for the whole block: the file's memory grows in large steps.
        if (count > std::numeric_limits<UINT>::max() - m_nBufWanted)
            AfxThrowMemoryException();
        FlushBuffer(count);
        std::memcpy(m_pBuf, bytes, count);
        m_nBufCur = count;
        return;
    }
    // Has to come before the direct write below, or the block would overtake the bytes still
    // buffered.
    FlushBuffer();
    if (count >= m_nBufSize)
    {
        // A block at least as large as the buffer gains nothing by being copied. It goes in parts
        // because CFile::Write takes its length as a UINT.
        for (size_t done = 0; done < count;)
        {
            const size_t part = std::min<size_t>(count - done, 0x40000000);
            m_pFile->Write(bytes + done, static_cast<UINT>(part));
            done += part;
        }
        return;
    }
    std::memcpy(m_pBuf, bytes, count);
    m_nBufCur = count;
}

// Returns how many bytes it got; fewer than asked for means that the data ended, and the caller
// decides whether that is an error. Buffered bytes go first. With 10 left in a buffer of 4096 and
// 5000 wanted, the 10 are copied and the other 4990 are read straight from the file.
size_t CArchive::ReadAvailable(void* data, size_t count)
{
    BYTE* bytes = static_cast<BYTE*>(data);
    size_t done = 0;
    while (done < count)
    {
        if (m_nBufCur == m_nBufMax)
        {
            if (count - done >= m_nBufSize)
            {
                // Large reads go straight to the file.
                const size_t part = std::min<size_t>(count - done, 0x40000000);
                const UINT got = m_pFile->Read(bytes + done, static_cast<UINT>(part));
                done += got;
                // A short read is the end of the file, and what came before it still counts.
                if (got < part)
                    break;
                continue;
            }
            FillBuffer();
            if (m_nBufMax == 0)
                break;
        }
        const size_t part = std::min(count - done, m_nBufMax - m_nBufCur);
        std::memcpy(bytes + done, m_pBuf + m_nBufCur, part);
        m_nBufCur += part;
        done += part;
    }
    return done;
}

// Puts the value together from its bytes, so the result is the same on any machine. When the data
// ends early the exception leaves the value untouched.
template <typename U> void CArchive::ReadUnsigned(U& value)
{
    BYTE bytes[sizeof(U)];
    ReadBytes(bytes, sizeof(bytes));
    value = GetLittleEndian<U>(bytes);
}

template void CArchive::ReadUnsigned(BYTE&);
template void CArchive::ReadUnsigned(WORD&);
template void CArchive::ReadUnsigned(DWORD&);
template void CArchive::ReadUnsigned(ULONGLONG&);

void CArchive::ReadBytes(void* data, size_t count)
{
    // Only an open loading archive has buffered bytes, so the common case needs no checks.
    if (m_nBufCur + count <= m_nBufMax)
    {
        std::memcpy(data, m_pBuf + m_nBufCur, count);
        m_nBufCur += count;
        return;
    }
    CheckLoading();
    // Part of a value is of no use, so a shortfall throws here, whereas Read returns the short
    // count to its caller.
    if (ReadAvailable(data, count) != count)
        Throw(CArchiveException::endOfFile);
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckLoading();
    return static_cast<UINT>(ReadAvailable(lpBuf, nMax));
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    CheckStoring();
    WriteBytes(lpBuf, nMax);
}

void CArchive::Flush()
{
    // Makes a second Close, or a Flush after Abort, do nothing to the file.
    if (m_pFile == nullptr)
        return;
    if (IsStoring())
    {
        // A direct archive lets go of its window, so that the file may be used and
        // written meanwhile; the next write takes a new one.
        if (m_bDirect)
            CommitWindow();
        else
            FlushBuffer();
        m_pFile->Flush();
        return;
    }
    // The file stands behind the bytes read ahead. With 4096 buffered and 100 used it is moved
    // back by 3996, so that whoever reads it next begins at the first unused byte.
    if (m_nBufMax > m_nBufCur)
        m_pFile->Seek(-static_cast<LONGLONG>(m_nBufMax - m_nBufCur), CFile::current);
    m_nBufCur = m_nBufMax = 0;
}

void CArchive::Close()
{
    // Needs the file, so the pointer is cleared only afterwards. When Flush throws, the error
    // reaches the caller and the archive is still open.
    Flush();
    m_pFile = nullptr;
    DeleteObjectsDoneWith();
}

// Ends the archive without writing: bytes still buffered are dropped, and a direct window is let
// go without a commit.
void CArchive::Abort()
{
    m_pFile = nullptr;
    if (m_bDirect)
    {
        m_pBuf = nullptr;
        m_nBufSize = 0;
    }
    m_nBufCur = m_nBufMax = 0;
    DeleteObjectsDoneWith();
}

// Integers and floating-point values

CArchive& CArchive::operator<<(BYTE by)
{
    Write(&by, 1);
    return *this;
}

CArchive& CArchive::operator<<(char ch)
{
    return *this << static_cast<BYTE>(ch);
}

CArchive& CArchive::operator<<(bool b)
{
    return *this << static_cast<BYTE>(b ? 1 : 0);
}

CArchive& CArchive::operator<<(wchar_t ch)
{
    // One WORD holds one UTF-16 unit; a character beyond it would be cut silently.
    if (static_cast<std::make_unsigned_t<wchar_t>>(ch) > 0xFFFF)
        AfxThrowInvalidArgException();
    return *this << static_cast<WORD>(ch);
}

CArchive& CArchive::operator>>(char& ch)
{
    BYTE by = 0;
    *this >> by;
    ch = static_cast<char>(by);
    return *this;
}

CArchive& CArchive::operator>>(bool& b)
{
    BYTE by = 0;
    *this >> by;
    // Any byte other than 0 reads as true, not only the 1 that is written.
    b = by != 0;
    return *this;
}

// Read as an unsigned WORD and converted, so 0xFFFF becomes -1. The other signed types work the
// same way.
CArchive& CArchive::operator>>(short& w)
{
    WORD value = 0;
    *this >> value;
    w = static_cast<short>(value);
    return *this;
}

CArchive& CArchive::operator>>(wchar_t& ch)
{
    WORD value = 0;
    *this >> value;
    ch = static_cast<wchar_t>(value);
    return *this;
}

CArchive& CArchive::operator>>(LONGLONG& dwdw)
{
    ULONGLONG value = 0;
    *this >> value;
    dwdw = static_cast<LONGLONG>(value);
    return *this;
}

CArchive& CArchive::operator>>(long long& dwdw)
{
    ULONGLONG value = 0;
    *this >> value;
    dwdw = static_cast<long long>(value);
    return *this;
}

CArchive& CArchive::operator>>(unsigned long long& dwdw)
{
    ULONGLONG value = 0;
    *this >> value;
    dwdw = value;
    return *this;
}

CArchive& CArchive::operator>>(float& f)
{
    DWORD value = 0;
    *this >> value;
    // Takes over the bits and converts no number: 0x3F800000 becomes 1.0.
    f = std::bit_cast<float>(value);
    return *this;
}

// Texts

void CArchive::WriteStringLength(ULONGLONG nLength, bool bWide)
{
    // Gathered first, so that the prefix goes to the buffer in one step.
    BYTE prefix[1 + 2 + 1 + 2 + 4 + 8];
    // The prefix has room for the longest case: 3 bytes of wide mark, 1 + 2 + 4 bytes of escapes
    // and a length of 8 bytes, 18 in all.
    size_t size = 0;
    const auto put = [&](auto value)
    {
        PutLittleEndian(prefix + size, value);
        size += sizeof(value);
    };
    // The mark for UTF-16 text comes out as the bytes FF FE FF. A wide text of 5 units then starts
    // FF FE FF 05, one of 300 units FF FE FF FF 2C 01.
    if (bWide)
    {
        put(static_cast<BYTE>(0xFF));
        put(static_cast<WORD>(0xFFFE));
    }
    // Each size uses its highest value as the sign that a larger one follows. The WORD also gives
    // up 0xFFFE, which would read as the wide mark, so a length of 65534 already takes a DWORD.
    if (nLength < 0xFF)
        put(static_cast<BYTE>(nLength));
    else
    {
        put(static_cast<BYTE>(0xFF));
        if (nLength < 0xFFFE)
            put(static_cast<WORD>(nLength));
        else
        {
            put(static_cast<WORD>(0xFFFF));
            if (nLength < 0xFFFFFFFF)
                put(static_cast<DWORD>(nLength));
            else
            {
                put(static_cast<DWORD>(0xFFFFFFFF));
                put(nLength);
            }
        }
    }
    Write(prefix, static_cast<UINT>(size));
}

// Mirrors WriteStringLength. The length counts bytes of a narrow text and 16-bit units of a wide
// one, which bWide tells the caller.
ULONGLONG CArchive::ReadStringLength(bool& bWide)
{
    bWide = false;
    BYTE bLength = 0;
    *this >> bLength;
    if (bLength < 0xFF)
        return bLength;
    WORD wLength = 0;
    *this >> wLength;
    // This is the wide mark and not a length. The length proper follows and begins again with a
    // single byte, so FF FE FF 05 gives 5.
    if (wLength == 0xFFFE)
    {
        bWide = true;
        *this >> bLength;
        if (bLength < 0xFF)
            return bLength;
        *this >> wLength;
    }
    if (wLength < 0xFFFE)
        return wLength;
    DWORD dwLength = 0;
    *this >> dwLength;
    if (dwLength < 0xFFFFFFFF)
        return dwLength;
    ULONGLONG qwLength = 0;
    *this >> qwLength;
    return qwLength;
}

void CArchive::WriteText(const CString& str)
{
    CheckStoring();
    WriteWideText(str.str());
}

void CArchive::WriteWideText(const std::wstring& text)
{
    const size_t nLength = text.size();
    // Characters beyond 0xFFFF take two units, and the prefix has to count units. When the counts
    // stay equal there are no such characters, and the plain loop below is enough.
    size_t nUnits = nLength;
    for (wchar_t ch : text)
        nUnits += archive_units::IsSupplementary(ch) ? 1 : 0;
    WriteStringLength(nUnits, true);
    // Converted straight into the buffer: no copy of the text in between.
    const wchar_t* in = text.data();
    const wchar_t* const end = in + nLength;
    while (in != end)
    {
        // Four bytes are the most one character can need, so there is always room for at least
        // one. Dividing the room by 4 keeps each part within the buffer: 10 free bytes take 2
        // characters, whether they need 4 bytes or 8.
        if (m_nBufSize - m_nBufCur < 4)
            FlushBuffer();
        const size_t part = std::min<size_t>(end - in, (m_nBufSize - m_nBufCur) / 4);
        BYTE* const start = m_pBuf + m_nBufCur;
        BYTE* out = start;
        if (nUnits == nLength)
        {
            for (size_t i = 0; i < part; ++i)
                archive_units::PutUnit(out + 2 * i, static_cast<char16_t>(in[i]));
            out += 2 * part;
        }
        else
        {
            for (size_t i = 0; i < part; ++i)
                out = archive_units::PutCharacter(out, in[i]);
        }
        // Moves by the bytes really written, since a character takes two or four.
        m_nBufCur += static_cast<size_t>(out - start);
        in += part;
    }
}

CArchive& CArchive::operator<<(const CStringA& str)
{
    // Written without the wide mark and with its bytes as they are; the archive records no code
    // page.
    WriteStringLength(static_cast<ULONGLONG>(str.GetLength()), false);
    Write(str.GetString(), static_cast<UINT>(str.GetLength()));
    return *this;
}

// Expects the length prefix to have been read. Dividing the buffered bytes by 2, instead of
// doubling nLength, keeps a huge damaged length from overflowing the comparison.
void CArchive::ReadWideText(CString& str, ULONGLONG nLength)
{
    // A text the buffer holds whole, nearly every one, is made at its length in one step.
    if (nLength <= (m_nBufMax - m_nBufCur) / 2)
    {
        const BYTE* const in = m_pBuf + m_nBufCur;
        const auto nUnits = static_cast<size_t>(nLength);
        // The units count as used before they are converted; the pointer stays good because
        // nothing refills the buffer meanwhile.
        m_nBufCur += 2 * nUnits;
        // A short text longer than the one it replaces is made new at its length from
        // its characters, rather than grown and filled with zeros first.
        if (nUnits > str.str().capacity() && nUnits <= textChunk)
        {
            wchar_t chars[textChunk];
            const bool surrogates = archive_units::GetUnits(chars, in, nUnits);
            str = CString(std::wstring(chars, nUnits));
            if (surrogates)
                archive_units::JoinSurrogatePairs(str);
            return;
        }
        wchar_t* const out = str.GetBufferSetLength(static_cast<int>(nUnits));
        if (archive_units::GetUnits(out, in, nUnits))
            archive_units::JoinSurrogatePairs(str);
        return;
    }
    ReadWideTextInParts(str, nLength);
}

void CArchive::ReadWideTextInParts(CString& str, ULONGLONG nLength)
{
    // The text grows only by the units the buffer actually holds, so a damaged length
    // cannot allocate more than the data; its old room is used again.
    str.Empty();
    size_t done = 0;
    // Pairs are joined only after the last part, because the two halves of one may lie in
    // different parts.
    bool bSurrogates = false;
    while (done < nLength)
    {
        // With 5 bytes buffered and 10 units to read, the first pass takes 2 units. The next finds
        // one byte left, gets part 0, and lets ReadBytes fetch that byte together with the first
        // of the refilled buffer.
        auto part = static_cast<size_t>(std::min<ULONGLONG>(nLength - done, (m_nBufMax - m_nBufCur) / 2));
        BYTE straddling[2];
        const BYTE* in = m_pBuf + m_nBufCur;
        if (part == 0)
        {
            // A unit across the buffer's end, or an empty buffer: refills, or endOfFile.
            ReadBytes(straddling, 2);
            in = straddling;
            part = 1;
        }
        else
            m_nBufCur += 2 * part;
        if (done + part > static_cast<size_t>(std::numeric_limits<int>::max()))
            Throw(CArchiveException::genericException);
        // Asked for anew in each pass, since growing the text may move it; the units already read
        // stay in front of it.
        wchar_t* out = str.GetBufferSetLength(static_cast<int>(done + part)) + done;
        bSurrogates |= archive_units::GetUnits(out, in, part);
        done += part;
    }
    if (bSurrogates)
        archive_units::JoinSurrogatePairs(str);
}

// Returns true and leaves str alone when the text read equals the usual one; otherwise str gets
// the text. Either way the text has been read past.
bool CArchive::ReadTextUnlessUsual(CString& str, const CString& usual)
{
    const auto nLength = static_cast<size_t>(usual.GetLength());
    // Looks ahead without moving. Mark and length are compared as one DWORD with the length in its
    // top byte, which works for lengths that fit the single-byte form; that limit also keeps chars
    // large enough.
    if (nLength < 0xFF && m_nBufCur + 4 + 2 * nLength <= m_nBufMax &&
        GetLittleEndian<DWORD>(m_pBuf + m_nBufCur) == (shortWidePrefix | nLength << 24))
    {
        // Widened as a text is read, then compared as characters: a unit never equals a
        // character beyond it.
        wchar_t chars[textChunk];
        archive_units::GetUnits(chars, m_pBuf + m_nBufCur + 4, nLength);
        if (std::equal(chars, chars + nLength, usual.GetString()))
        {
            // Moves on only after a full match, so that otherwise the ordinary read below starts
            // again at the prefix.
            m_nBufCur += 4 + 2 * nLength;
            return true;
        }
    }
    CString read;
    *this >> read;
    // Still needed after the look ahead: the usual text may be too long for it, stored as narrow
    // text, or lie across the buffer's end.
    if (read == usual)
        return true;
    str = std::move(read);
    return false;
}

void CArchive::ReadText(CString& str)
{
    bool bWide = false;
    const ULONGLONG nLength = ReadStringLength(bWide);
    if (bWide)
    {
        ReadWideText(str, nLength);
        return;
    }
    // Narrow text is taken as Windows-1252. Only 0x80 to 0x9F go through the table; every other
    // byte is its own character code, so 0xE4 becomes U+00E4.
    std::u16string units;
    BYTE bytes[textChunk];
    for (ULONGLONG done = 0; done < nLength;)
    {
        const size_t part = static_cast<size_t>(std::min<ULONGLONG>(nLength - done, textChunk));
        ReadBytes(bytes, part);
        for (size_t i = 0; i < part; ++i)
            units.push_back(bytes[i] >= 0x80 && bytes[i] < 0xA0 ? windows1252High[bytes[i] - 0x80]
                                                                : static_cast<char16_t>(bytes[i]));
        done += part;
    }
    str = FromUTF16(units);
}

CArchive& CArchive::operator>>(CStringA& str)
{
    bool bWide = false;
    const ULONGLONG nLength = ReadStringLength(bWide);
    std::u16string units;
    std::string narrow;
    BYTE bytes[textChunk * 2];
    for (ULONGLONG done = 0; done < nLength;)
    {
        const size_t part = static_cast<size_t>(std::min<ULONGLONG>(nLength - done, textChunk));
        // Each pass takes up to 256 characters, which are 512 bytes when the text is wide; the
        // buffer is sized for that.
        ReadBytes(bytes, bWide ? part * 2 : part);
        if (bWide)
            AppendUnitsLittleEndian(units, bytes, part);
        else
            narrow.append(reinterpret_cast<const char*>(bytes), part);
        done += part;
    }
    // A text stored wide arrives as UTF-8, a narrow one with its bytes unchanged.
    str = bWide ? CStringA(ToUTF8(FromUTF16(units))) : CStringA(narrow);
    return *this;
}

// Reads UTF-16 units without a length prefix up to a line end, which is not part of the result. An
// empty line returns TRUE with an empty text; FALSE means that not even one whole unit was left.
BOOL CArchive::ReadString(CString& rString)
{
    CheckLoading();
    std::u16string units;
    bool bAny = false;
    BYTE bytes[2];
    while (ReadAvailable(bytes, 2) == 2)
    {
        bAny = true;
        const char16_t unit = GetLittleEndian<char16_t>(bytes);
        if (unit == u'\n')
            break;
        if (unit == u'\r')
        {
            if (ReadAvailable(bytes, 2) == 2 && GetLittleEndian<char16_t>(bytes) != u'\n')
                units.push_back(GetLittleEndian<char16_t>(bytes));
            break;
        }
        units.push_back(unit);
    }
    rString = FromUTF16(units);
    return bAny ? TRUE : FALSE;
}

void CArchive::WriteString(LPCTSTR lpsz)
{
    CheckStoring();
    // Adds neither a length nor a line end, so the caller has to write the line end that
    // ReadString is to stop at.
    WriteUnits(*this, ToUTF16(CString(lpsz)));
}

// Counts

void CArchive::WriteCount(DWORD_PTR dwCount)
{
    // 10 is stored as the WORD 10; 65535 cannot be, as it is the escape, and becomes 0xFFFF
    // followed by a DWORD. Unlike a text length, a count may use 0xFFFE.
    if (dwCount < 0xFFFF)
    {
        *this << static_cast<WORD>(dwCount);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    if (dwCount < 0xFFFFFFFF)
    {
        *this << static_cast<DWORD>(dwCount);
        return;
    }
    *this << static_cast<DWORD>(0xFFFFFFFF);
    *this << static_cast<ULONGLONG>(dwCount);
}

// Reads the next larger size each time it meets the escape value, in the order WriteCount wrote
// them.
DWORD_PTR CArchive::ReadCount()
{
    WORD wCount = 0;
    *this >> wCount;
    if (wCount != 0xFFFF)
        return wCount;
    DWORD dwCount = 0;
    *this >> dwCount;
    if (dwCount != 0xFFFFFFFF)
        return dwCount;
    ULONGLONG qwCount = 0;
    *this >> qwCount;
    return static_cast<DWORD_PTR>(qwCount);
}

// Classes and objects

void CArchive::CheckCount(DWORD nNew) const
{
    // Asked before the new indices are given out. A first object of a class needs 2, one for the
    // class and one for itself.
    if (m_nMapCount + nNew > maxMapCount)
        Throw(CArchiveException::badIndex);
}

// Refuses a class that cannot be stored before any of its bytes reach the archive.
void CArchive::CheckWritable(const CRuntimeClass* pClassRef)
{
    if (pClassRef == nullptr)
        AfxThrowInvalidArgException();
    if (pClassRef->m_wSchema == NOT_SERIALIZABLE_SCHEMA)
        AfxThrowNotSupportedException();
}

void CArchive::WriteClassTag(DWORD nIndex)
{
    // Index 5 goes out as 0x8005. Index 0x7FFF goes out as the WORD 0x7FFF and the DWORD
    // 0x80007FFF.
    if (nIndex < bigObjectTag)
        *this << static_cast<WORD>(classTag | nIndex);
    else
        *this << bigObjectTag << (bigClassTag | nIndex);
}

void CArchive::WriteNewClass(const CRuntimeClass* pClassRef)
{
    *this << newClassTag;
    pClassRef->Store(*this);
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckStoring();
    CheckWritable(pClassRef);
    // FindOrInsert gives the index of an entry it finds, or 0 after entering a new one under the
    // number the lambda returns. Index 0 belongs to the null object, so the two cannot be
    // confused.
    const DWORD nIndex = m_storeMap.FindOrInsert(pClassRef,
                                                 [&]
                                                 {
                                                     CheckCount(1);
                                                     return m_nMapCount;
                                                 });
    if (nIndex != 0)
    {
        WriteClassTag(nIndex);
        return;
    }
    ++m_nMapCount;
    WriteNewClass(pClassRef);
}

// Writes an object's data once and after that only its index, so shared and circular references
// keep their shape. With the next index at 1, the first object of a new class gets 2 and its class
// 1; a second object of that class gets 3 and starts with the tag 0x8001.
void CArchive::WriteObject(const CObject* pOb)
{
    CheckStoring();
    if (pOb == nullptr)
    {
        *this << nullTag;
        return;
    }
    // One probe finds the object written before or enters it, before its data, so that
    // objects inside it can refer back to it. A class written for the first time takes
    // the index before the object's.
    const CRuntimeClass* pClassRef = nullptr;
    DWORD nClassIndex = 0;
    const DWORD nIndex = m_storeMap.FindOrInsert(pOb,
                                                 [&]
                                                 {
                                                     pClassRef = pOb->GetRuntimeClass();
                                                     // Runs of objects of one class are common, so the
                                                     // last class is remembered to spare a second probe.
                                                     nClassIndex = pClassRef == m_pLastClass
                                                                       ? m_nLastClassIndex
                                                                       : m_storeMap.Find(pClassRef);
                                                     if (nClassIndex == 0)
                                                         CheckWritable(pClassRef);
                                                     CheckCount(nClassIndex == 0 ? 2 : 1);
                                                     return m_nMapCount + (nClassIndex == 0 ? 1 : 0);
                                                 });
    if (nIndex != 0)
    {
        if (nIndex < bigObjectTag)
            *this << static_cast<WORD>(nIndex);
        else
            *this << bigObjectTag << nIndex;
        return;
    }
    if (nClassIndex != 0)
    {
        // The tag of a known class, as nearly every object has, straight into the buffer.
        if (nClassIndex >= bigObjectTag || !PutInBuffer(static_cast<WORD>(classTag | nClassIndex)))
            WriteClassTag(nClassIndex);
    }
    else
    {
        // Takes the number the lambda left free in front of the object's.
        nClassIndex = m_nMapCount++;
        m_storeMap.Insert(pClassRef, nClassIndex);
        WriteNewClass(pClassRef);
    }
    // Noted before Serialize, in which nested objects set these members for their own classes.
    m_pLastClass = pClassRef;
    m_nLastClassIndex = nClassIndex;
    // Counted before the object's data, because objects nested in it take the following numbers;
    // ReadIntoNewEntry counts at the same point.
    ++m_nMapCount;
    const_cast<CObject*>(pOb)->Serialize(*this);
}

// Reads one tag. For a class it returns the class and its stored schema; for an object read before
// it returns null and puts the index in *pObTag. A caller that passes no pObTag accepts classes
// only. Without pSchema the schema goes to m_nObjectSchema, where GetObjectSchema finds it.
CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    // The tag of a class read before, as nearly every object has, straight from the
    // buffer: the class passed its checks when it was read, and it was asked for.
    if (m_nBufCur + 2 <= m_nBufMax && m_schemaMap.empty())
    {
        // Only looked at: the position moves once the tag is accepted, so the full path below can
        // read the same two bytes. This way takes the schema from the class itself, so it is open
        // only while no class was stored with an older one.
        const auto wTag = GetLittleEndian<WORD>(m_pBuf + m_nBufCur);
        const DWORD nClassIndex = wTag & ~classTag;
        if ((wTag & classTag) != 0 && wTag != newClassTag && nClassIndex != 0 && nClassIndex < m_loadArray.size() &&
            m_loadArray[nClassIndex].bClass)
        {
            // In a class's entry nMadeFor holds the place in m_loadClasses, not the index of an
            // object.
            CRuntimeClass* pClassRef = m_loadClasses[m_loadArray[nClassIndex].nMadeFor];
            if (pClassRefRequested == nullptr || pClassRef == pClassRefRequested)
            {
                m_nBufCur += 2;
                const UINT nSchema = pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA;
                if (pSchema != nullptr)
                    *pSchema = nSchema;
                else
                    m_nObjectSchema = nSchema;
                return pClassRef;
            }
        }
    }
    CheckLoading();
    if (pClassRefRequested != nullptr &&
        (pClassRefRequested->m_wSchema & ~VERSIONABLE_SCHEMA) == NOT_SERIALIZABLE_SCHEMA)
        AfxThrowNotSupportedException();

    WORD wTag = 0;
    DWORD obTag = 0;
    *this >> wTag;
    // Brings both forms to 32 bits with the class bit on top: 0x8005 becomes 0x80000005 and 0x0005
    // becomes 5. After the escape the DWORD is taken as it stands.
    if (wTag == bigObjectTag)
        *this >> obTag;
    else
        obTag = (static_cast<DWORD>(wTag & classTag) << 16) | (wTag & ~classTag);

    if ((obTag & bigClassTag) == 0)
    {
        if (pObTag == nullptr)
            Throw(CArchiveException::badIndex);
        *pObTag = obTag;
        return nullptr;
    }

    CRuntimeClass* pClassRef = nullptr;
    UINT nSchema = 0;
    // Tests the WORD and not obTag, because 0xFFFF widens to 0x80007FFF, which is also the long
    // tag of class 0x7FFF.
    if (wTag == newClassTag)
    {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        // A class the program cannot create is as unknown as one it has never heard of.
        if (pClassRef == nullptr || pClassRef->m_pfnCreateObject == nullptr ||
            (pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) == NOT_SERIALIZABLE_SCHEMA)
            Throw(CArchiveException::badClass);
        // A different stored schema is accepted only from a versionable class. It is kept, because
        // later tags of this class carry just the index.
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema)
        {
            if ((pClassRef->m_wSchema & VERSIONABLE_SCHEMA) == 0)
                Throw(CArchiveException::badSchema);
            m_schemaMap[pClassRef] = nSchema;
        }
        CheckCount(1);
        const auto place = static_cast<DWORD>(m_loadClasses.size());
        m_loadClasses.push_back(pClassRef);
        // A class takes an entry like an object does, which keeps the indices in step with those
        // given out while storing.
        m_loadArray.push_back({nullptr, place, Owner::none, true});
        if (pClassRef == RUNTIME_CLASS(CObArray) && m_nMapCount < bigObjectTag)
            m_nEmptyObArray = classTag | m_nMapCount;
        ++m_nMapCount;
    }
    else
    {
        const DWORD nClassIndex = obTag & ~bigClassTag;
        // The index comes from the data, so it has to lie within the table and name a class before
        // it is used.
        if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() || !m_loadArray[nClassIndex].bClass)
            Throw(CArchiveException::badIndex);
        pClassRef = m_loadClasses[m_loadArray[nClassIndex].nMadeFor];
        nSchema = pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA;
        if (!m_schemaMap.empty())
        {
            const auto older = m_schemaMap.find(pClassRef);
            if (older != m_schemaMap.end())
                nSchema = older->second;
        }
    }

    // Classes derived from the requested one are accepted too.
    if (pClassRefRequested != nullptr && !pClassRef->IsDerivedFrom(pClassRefRequested))
        Throw(CArchiveException::badClass);

    if (pSchema != nullptr)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    return pClassRef;
}

// A class tag means that a new object's data follows; anything else refers back to an entry
// already made.
CObject* CArchive::ReadObject(const CRuntimeClass* pClass)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClass, &nSchema, &obTag);
    if (pClassRef != nullptr)
        return ReadNewObject(pClassRef, nSchema);

    if (obTag >= m_loadArray.size() || m_loadArray[obTag].bClass)
        Throw(CArchiveException::badIndex);
    const LoadedEntry& entry = m_loadArray[obTag];
    // An object the archive is to delete, or has deleted, must not gain a holder.
    if (entry.owner == Owner::archive || entry.owner == Owner::gone)
        Throw(CArchiveException::badIndex);
    CObject* pOb = entry.pObject;
    // The null object fits any requested class, so it skips the check.
    if (pOb != nullptr && pClass != nullptr && !pOb->IsKindOf(pClass))
        Throw(CArchiveException::badClass);
    return pOb;
}

CObject* CArchive::ReadNewObject(CRuntimeClass* pClassRef, UINT nSchema)
{
    return m_loadArray[ReadNewEntry(pClassRef, nSchema)].pObject;
}

DWORD CArchive::ReadNewEntry(CRuntimeClass* pClassRef, UINT nSchema)
{
    // Owns the object until its data is read, so that an exception from Serialize deletes it.
    std::unique_ptr<CObject> pOb(pClassRef->CreateObject());
    if (pOb == nullptr)
        AfxThrowMemoryException();
    // Should the read fail, nobody holds the half-read object yet: it goes here.
    const DWORD index = ReadIntoNewEntry(*pOb, nSchema);
    pOb.release(); // held by its entry, and by its owner once one takes it
    return index;
}

DWORD CArchive::ReadIntoNewEntry(CObject& object, UINT nSchema)
{
    // Reading nested objects recurses through here; the limit ends data nested too deeply before
    // the stack runs out.
    LoadDepthGuard depth(m_nLoadDepth);
    if (m_nLoadDepth > maxLoadDepth)
        Throw(CArchiveException::badIndex);
    CheckCount(1);
    // Entered before its data, so that objects inside it can refer back to it.
    const auto index = static_cast<DWORD>(m_loadArray.size());
    // Notes which entry was being read when this one was made. An object with index 3 met inside
    // object 2 gets 2 here, which is how a failed read can tell what was made for it.
    m_loadArray.push_back({&object, m_nReading});
    if (m_bIndexByPointer)
        m_loadMap.Insert(&object, index);
    if (&object == m_pLastOwned)
        m_pLastOwned = nullptr; // the address of an object deleted meanwhile: it names this one now
    ++m_nMapCount;

    // Serialize may read nested objects, which come through here and set the same two members, so
    // the outer object's values are put back afterwards.
    const UINT nSchemaSave = m_nObjectSchema;
    const DWORD nReadingSave = m_nReading;
    m_nObjectSchema = nSchema;
    m_nReading = index;
    try
    {
        object.Serialize(*this);
    }
    catch (...)
    {
        // What was read for the object goes, its entry with it, and the error travels on.
        m_nObjectSchema = nSchemaSave;
        m_nReading = nReadingSave;
        // Removes the objects made for the failed one. The failed object itself is left to the
        // caller, which still owns it.
        DeleteMadeWhileReading(index);
        m_loadArray[index].pObject = nullptr;
        // The entry stays so that the later indices keep their places, but ReadObject refuses any
        // reference to it.
        m_loadArray[index].owner = Owner::gone;
        throw;
    }
    m_nObjectSchema = nSchemaSave;
    m_nReading = nReadingSave;
    return index;
}

CArchive& operator>>(CArchive& ar, CObject*& pOb)
{
    // Passing null accepts an object of any class, so a caller that needs a certain one has to
    // check it.
    pOb = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}
