#pragma once
// A file in memory. Its own buffer grows in multiples of the growth step; an attached
// buffer with growth step 0 is a fixed window that cannot grow (writing beyond it
// throws CMemoryException). The buffer that Detach hands over was allocated with
// malloc (or is the caller's own attached buffer) and is freed with free().

#include "platform/File.h"

class CMemFile : public CFile
{
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    // Attaches the buffer at once, as Attach does.
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    // Growth step 0: the file is the buffer's nBufferSize bytes. Otherwise the file
    // starts empty and uses the buffer as room to grow in; when it needs more, it moves
    // to a buffer of its own and the caller's buffer is left as it is.
    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    // Hands over the buffer (the caller frees it) and leaves the file empty.
    BYTE* Detach();

    ULONGLONG GetPosition() const override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG dwNewLen) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Flush() override;
    void Close() override;
    void Abort() override;
    BOOL GetStatus(CFileStatus& rStatus) const override;
    // Direct access as CFile describes it, for a file that can grow.
    UINT GetBufferPtr(UINT nCommand, UINT nCount = 0, void** ppBufStart = nullptr,
                      void** ppBufMax = nullptr) override;

protected:
    void GrowFile(size_t nNewLen);
    void FreeBuffer();

    UINT m_nGrowBytes;
    size_t m_nPosition = 0;
    size_t m_nBufferSize = 0;
    size_t m_nFileSize = 0;
    BYTE* m_lpBuffer = nullptr;
    BOOL m_bAutoDelete = TRUE; // the buffer is the file's own
};
