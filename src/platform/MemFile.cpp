/*
 * Keeps a file's bytes in one block of memory with a position, a length and a buffer size that may
 * exceed the length. SetLength, Write and the direct write window go through GrowFile, which
 * enlarges the block or refuses when the growth step is 0. Bytes between length and buffer size
 * are unused room and may hold old data, so each path that lengthens the file over them clears or
 * overwrites them. Close and Abort both drop the contents, so Detach must come first when the
 * bytes are still wanted.
 */
#include "platform/MemFile.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : m_nGrowBytes(nGrowBytes)
{
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile()
{
    FreeBuffer();
}

// Frees only a buffer the file owns; an attached one is merely forgotten. The growth step stays,
// so a growable file can be written again afterwards.
void CMemFile::FreeBuffer()
{
    if (m_bAutoDelete)
        std::free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = TRUE;
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    if (lpBuffer == nullptr && nBufferSize != 0)
        AfxThrowInvalidArgException();
    FreeBuffer();
    m_nGrowBytes = nGrowBytes;
    m_nBufferSize = nBufferSize;
    // With 100 bytes attached, step 0 gives a file of length 100, while step 16 gives length 0
    // with 100 bytes of room.
    m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
    m_lpBuffer = lpBuffer;
    m_bAutoDelete = FALSE;
}

BYTE* CMemFile::Detach()
{
    BYTE* lpBuffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = TRUE;
    return lpBuffer;
}

void CMemFile::GrowFile(size_t nNewLen)
{
    if (nNewLen <= m_nBufferSize)
        return;
    if (m_nGrowBytes == 0)
        AfxThrowMemoryException();
    // Whole growth steps, at least doubling, so that long archives grow in few moves.
    size_t nNewSize = std::max(nNewLen, m_nBufferSize * 2);
    // Rounds up to a multiple of the step: with step 1024, buffer 1024 and 3000 bytes needed, the
    // larger of 3000 and 2048 becomes 3072.
    nNewSize = (nNewSize + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    BYTE* lpNew = nullptr;
    if (m_bAutoDelete)
        lpNew = static_cast<BYTE*>(std::realloc(m_lpBuffer, nNewSize));
    else
    {
        // The caller's buffer was not made by us: move to our own and leave it alone.
        lpNew = static_cast<BYTE*>(std::malloc(nNewSize));
        if (lpNew != nullptr && m_nFileSize > 0)
            std::memcpy(lpNew, m_lpBuffer, m_nFileSize);
    }
    // The members change only after this test, because a failed realloc leaves the old block valid
    // and the file must keep it.
    if (lpNew == nullptr)
        AfxThrowMemoryException();
    m_lpBuffer = lpNew;
    m_nBufferSize = nNewSize;
    m_bAutoDelete = TRUE;
}

ULONGLONG CMemFile::GetPosition() const
{
    return m_nPosition;
}

// An origin other than begin or current counts from the end: length 10 and offset -4 give 6. A
// position past the end is accepted and takes no memory until something is written there.
ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom)
{
    const LONGLONG base = nFrom == begin     ? 0
                          : nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                                             : static_cast<LONGLONG>(m_nFileSize);
    const LONGLONG position = base + lOff;
    if (position < 0)
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    m_nPosition = static_cast<size_t>(position);
    return m_nPosition;
}

ULONGLONG CMemFile::GetLength() const
{
    return m_nFileSize;
}

void CMemFile::SetLength(ULONGLONG dwNewLen)
{
    const size_t nNewLen = static_cast<size_t>(dwNewLen);
    GrowFile(nNewLen);
    // Room left by an earlier shrink still holds old bytes, so the added part is cleared.
    // Shrinking keeps the memory and pulls the position back to the new end.
    if (nNewLen > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, nNewLen - m_nFileSize);
    m_nFileSize = nNewLen;
    m_nPosition = std::min(m_nPosition, m_nFileSize);
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    // Stopping at the end first also keeps the unsigned subtraction below from wrapping when the
    // position lies beyond the length.
    if (m_nPosition >= m_nFileSize || nCount == 0)
        return 0;
    const size_t nRead = std::min<size_t>(nCount, m_nFileSize - m_nPosition);
    std::memcpy(lpBuf, m_lpBuffer + m_nPosition, nRead);
    m_nPosition += nRead;
    return static_cast<UINT>(nRead);
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    // Growth comes first, so a refusal throws before any byte, the position or the length has
    // changed.
    GrowFile(m_nPosition + nCount);
    // A write beyond the end leaves zeros in the gap, never old memory.
    if (m_nPosition > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition += nCount;
    m_nFileSize = std::max(m_nFileSize, m_nPosition);
}

void CMemFile::Flush() {}

void CMemFile::Close()
{
    FreeBuffer();
}

void CMemFile::Abort()
{
    FreeBuffer();
}

BOOL CMemFile::GetStatus(CFileStatus& rStatus) const
{
    rStatus = CFileStatus();
    rStatus.m_size = m_nFileSize;
    return TRUE;
}

// For writing, bufferWrite hands out a window without moving the position; the caller fills it and
// reports the bytes used through bufferCommit. A bufferRead window counts as read at once and
// needs no commit.
UINT CMemFile::GetBufferPtr(UINT nCommand, UINT nCount, void** ppBufStart, void** ppBufMax)
{
    switch (nCommand)
    {
    case bufferCheck:
        // A fixed window cannot hand out room it lacks, so it goes the buffered way.
        return m_nGrowBytes != 0 ? bufferDirect : 0;
    case bufferWrite:
    {
        if (m_nGrowBytes == 0)
            AfxThrowNotSupportedException();
        GrowFile(m_nPosition + nCount);
        if (m_nPosition > m_nFileSize)
        {
            std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
            m_nFileSize = m_nPosition;
        }
        *ppBufStart = m_lpBuffer + m_nPosition;
        *ppBufMax = m_lpBuffer + m_nBufferSize;
        // The window runs to the end of the buffer, so the returned room can exceed nCount; it is
        // capped to fit a UINT.
        return static_cast<UINT>(std::min<size_t>(m_nBufferSize - m_nPosition, UINT_MAX));
    }
    case bufferCommit:
        if (m_nPosition + nCount > m_nBufferSize)
            AfxThrowInvalidArgException();
        m_nPosition += nCount;
        // Committing inside the existing contents leaves the length alone; only passing the end
        // extends it.
        m_nFileSize = std::max(m_nFileSize, m_nPosition);
        return nCount;
    case bufferRead:
    {
        const size_t nRead = m_nPosition >= m_nFileSize ? 0 : std::min<size_t>(nCount, m_nFileSize - m_nPosition);
        // No window at or past the end, where the position may lie beyond the memory.
        BYTE* const lpStart = nRead == 0 ? nullptr : m_lpBuffer + m_nPosition;
        *ppBufStart = lpStart;
        *ppBufMax = lpStart + nRead;
        m_nPosition += nRead;
        return static_cast<UINT>(nRead);
    }
    default:
        AfxThrowInvalidArgException();
    }
}
