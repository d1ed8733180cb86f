#pragma once
// Binary files with the framework's open flags, on a POSIX file descriptor. Paths are
// native paths, stored on disk as UTF-8. Failures of an opened file throw
// CFileException; Open answers FALSE and fills the optional exception instead.
//
// Share modes become advisory locks (flock) that other CFile opens respect: the
// compatibility and exclusive modes lock exclusively, the deny modes share. So an
// exclusive open fails while the file is open elsewhere, and every open fails while it
// is open exclusively, with sharingViolation; the finer deny-read and deny-write rules
// are not told apart.

#include "platform/CString.h"
#include "platform/Exceptions.h"
#include "platform/Object.h"

#include <ctime>

struct CFileStatus
{
    std::time_t m_ctime = 0; // change, last-write and last-access times, seconds since 1970 (UTC)
    std::time_t m_mtime = 0;
    std::time_t m_atime = 0;
    ULONGLONG m_size = 0; // 0 for folders
    BYTE m_attribute = 0; // CFile::Attribute flags
    CString m_szFullName; // absolute path
};

class CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT
    {
        modeRead = 0x00000,
        modeWrite = 0x00001,
        modeReadWrite = 0x00002,
        shareCompat = 0x00000,
        shareExclusive = 0x00010,
        shareDenyWrite = 0x00020,
        shareDenyRead = 0x00030,
        shareDenyNone = 0x00040,
        modeNoInherit = 0x00080,
        modeCreate = 0x01000,
        modeNoTruncate = 0x02000,
        typeText = 0x04000,   // used by CStdioFile only
        typeBinary = 0x08000, // used by CStdioFile only
        osNoBuffer = 0x10000,
        osWriteThrough = 0x20000,
        osRandomAccess = 0x40000,
        osSequentialScan = 0x80000,
    };
    enum Attribute : BYTE
    {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20,
    };
    enum SeekPosition : UINT
    {
        begin = 0,
        current = 1,
        end = 2,
    };
    static constexpr int hFileNull = -1;

    CFile();
    // Opens the file; throws CFileException when that fails.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    // Writes to a descriptor that someone else opened and closes: Close and Abort only
    // let go of it. The name is the one messages give.
    CFile(int hFile, LPCTSTR lpszFileName);
    // Closes the file without reporting errors; call Close to learn of them.
    ~CFile() override;

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

    virtual CString GetFileName() const;  // name with extension
    virtual CString GetFileTitle() const; // name without extension
    virtual CString GetFilePath() const;  // as opened: absolute
    virtual void SetFilePath(LPCTSTR lpszNewName);

    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG dwNewLen);

    // Answers the bytes read, fewer at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    // Writes the system's buffers to the disk.
    virtual void Flush();
    virtual void Close();
    // Closes without reporting errors; does nothing on a closed file.
    virtual void Abort();

    virtual BOOL GetStatus(CFileStatus& rStatus) const;

    // Direct access to a file's memory, for archives: bufferCheck answers bufferDirect
    // when the file offers it. bufferWrite makes room for nCount bytes at the position and
    // answers the window from there to the end of the room, without moving the position;
    // bufferCommit then takes nCount bytes written there as the file's. bufferRead
    // answers up to nCount bytes at the position and moves past them. A window holds
    // until the file is next written, grown or closed. Files on disk offer none.
    enum BufferCommand : UINT
    {
        bufferRead,
        bufferWrite,
        bufferCommit,
        bufferCheck,
    };
    static constexpr UINT bufferDirect = 0x01;
    virtual UINT GetBufferPtr(UINT nCommand, UINT /*nCount*/ = 0, void** /*ppBufStart*/ = nullptr,
                              void** /*ppBufMax*/ = nullptr)
    {
        if (nCommand != bufferCheck)
            AfxThrowNotSupportedException();
        return 0;
    }

    static BOOL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);
    // Both throw CFileException. Remove deletes files only; Rename never replaces an
    // existing target (as on the platform the program comes from).
    static void Remove(LPCTSTR lpszFileName);
    static void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);

    int m_hFile;
    BOOL m_bCloseOnDelete;

protected:
    CString m_strFileName;

private:
    bool m_bOwnsDescriptor = true;
};
