/*
 * Implements binary file access over a POSIX descriptor, with flock standing in for share modes.
 * Open does all checks on a local descriptor and stores it in m_hFile only when everything has
 * succeeded; the other operations then work on m_hFile and turn a failing errno into a
 * CFileException that carries m_strFileName. Two flags govern the end: m_bCloseOnDelete decides
 * whether the destructor acts, m_bOwnsDescriptor whether Close and Abort really close the
 * descriptor. The static functions work on paths and need no open file.
 */
#include "platform/File.h"

#include "platform/FileSystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace
{
std::string NativePath(LPCTSTR lpszFileName)
{
    return ToUTF8(CString(lpszFileName));
}

// The absolute, lexically normalised form of a path, as the framework keeps it.
CString FullPath(const std::string& path)
{
    // A path that is already in normal form is returned as it is, without the work below.
    if (CString text = FromUTF8(path); IsNormalAbsolutePath(text))
        return text;
    std::error_code error;
    // A relative path is completed from the current folder, then "." and ".." are removed as text,
    // without looking at symbolic links: in /home/u, "x/../y.txt" becomes "/home/u/y.txt". If the
    // current folder cannot be found, the path stays as given.
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return FromUTF8(error ? path : full.lexically_normal().string());
}

CString NameAfterLastSlash(const CString& path)
{
    // Without a slash ReverseFind gives -1, so Mid starts at 0 and returns the whole name.
    return path.Mid(path.ReverseFind(L'/') + 1);
}

CString WithoutExtension(const CString& name)
{
    const int dot = name.ReverseFind(L'.');
    // A dot at position 0 starts a hidden name, not an extension: ".profile" stays whole, while
    // "a.tar.gz" becomes "a.tar".
    return dot > 0 ? name.Left(dot) : name;
}

void FillStatus(const struct stat& info, const std::string& path, CFileStatus& rStatus)
{
    rStatus.m_ctime = info.st_ctime;
    rStatus.m_mtime = info.st_mtime;
    rStatus.m_atime = info.st_atime;
    rStatus.m_size = S_ISREG(info.st_mode) ? static_cast<ULONGLONG>(info.st_size) : 0;
    rStatus.m_szFullName = FullPath(path);
    BYTE attribute = CFile::normal;
    if (S_ISDIR(info.st_mode))
        attribute |= CFile::directory;
    // Looks at the owner's write bit alone, not at whether this process may write.
    if ((info.st_mode & S_IWUSR) == 0)
        attribute |= CFile::readOnly;
    const CString name = NameAfterLastSlash(rStatus.m_szFullName);
    // The names "." and ".." begin with a dot but are not hidden files.
    if (name.GetLength() > 1 && name[0] == L'.' && name != L"..")
        attribute |= CFile::hidden;
    rStatus.m_attribute = attribute;
}

// Share modes become advisory locks; see File.h.
int LockOperation(UINT nOpenFlags)
{
    // The mask keeps the share bits. shareCompat (0) and shareExclusive (0x10) reach the default
    // and lock exclusively, as does any value without a name.
    switch (nOpenFlags & 0x70)
    {
    case CFile::shareDenyNone:
    case CFile::shareDenyWrite:
    case CFile::shareDenyRead:
        return LOCK_SH;
    default:
        return LOCK_EX;
    }
}
} // namespace

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CFile()
{
    CFileException error;
    // Inside a constructor this runs CFile::Open, not an override in a derived class. When the
    // throw below leaves, the destructor runs as well, since the delegated constructor has
    // finished; it finds hFileNull and closes nothing.
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::CFile(int hFile, LPCTSTR lpszFileName)
    : m_hFile(hFile), m_bCloseOnDelete(FALSE), m_strFileName(lpszFileName), m_bOwnsDescriptor(false)
{
}

CFile::~CFile()
{
    // A caller that clears m_bCloseOnDelete keeps the descriptor open beyond the life of this
    // object.
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        CFile::Abort();
}

// On failure the object stays as it was, and a descriptor opened on the way is closed again.
BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    auto fail = [&](int osError)
    {
        if (pError != nullptr)
        {
            pError->m_cause = CFileException::OsErrorToException(osError);
            pError->m_lOsError = osError;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    };
    // An object that already has a file refuses a second one and keeps the first; the cause
    // becomes invalidFile.
    if (m_hFile != hFileNull)
        return fail(EBADF);
    const std::string path = NativePath(lpszFileName);
    if (path.empty())
        return fail(ENOENT);

    // Programs started by this process do not inherit the descriptor, whether or not modeNoInherit
    // is given.
    int flags = O_CLOEXEC;
    switch (nOpenFlags & 3)
    {
    case modeRead:
        flags |= O_RDONLY;
        break;
    case modeWrite:
        flags |= O_WRONLY;
        break;
    case modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        return fail(EINVAL);
    }
    // O_TRUNC is left out on purpose: it would empty the file before the lock below is obtained.
    if (nOpenFlags & modeCreate)
        flags |= O_CREAT;

    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0)
        return fail(errno);
    struct stat info;
    // The system lets a folder be opened for reading, so folders have to be turned away here.
    const int statError = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    if (statError != 0)
    {
        ::close(fd);
        return fail(statError);
    }
    // LOCK_NB makes a conflict fail at once instead of waiting for the other holder. The lock
    // lasts as long as the open descriptor, so closing it also releases the lock.
    if (::flock(fd, LockOperation(nOpenFlags) | LOCK_NB) != 0)
    {
        // Saved first, because close may overwrite errno.
        const int osError = errno;
        ::close(fd);
        return fail(osError);
    }
    // Truncated only once the lock is held, so a file in use elsewhere keeps its content.
    if ((nOpenFlags & modeCreate) && !(nOpenFlags & modeNoTruncate) && ::ftruncate(fd, 0) != 0)
    {
        const int osError = errno;
        ::close(fd);
        return fail(osError);
    }
    m_hFile = fd;
    m_bCloseOnDelete = TRUE;
    // Needed when the object was built around a borrowed descriptor and closed since: the new
    // descriptor is its own.
    m_bOwnsDescriptor = true;
    m_strFileName = FullPath(path);
    return TRUE;
}

CString CFile::GetFileName() const
{
    return NameAfterLastSlash(m_strFileName);
}

CString CFile::GetFileTitle() const
{
    return WithoutExtension(GetFileName());
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}

void CFile::SetFilePath(LPCTSTR lpszNewName)
{
    // Changes the stored name only, which messages and GetStatus use; the file on disk is not
    // renamed.
    m_strFileName = lpszNewName;
}

ULONGLONG CFile::GetPosition() const
{
    // Moving by 0 from the current place reports the position without changing it. A pipe has none
    // and fails with ESPIPE, which becomes badSeek.
    const off_t position = ::lseek(m_hFile, 0, SEEK_CUR);
    if (position < 0)
        CFileException::ThrowOsError(errno, m_strFileName);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    // Anything other than begin or current counts from the end: Seek(-4, end) in a file of 10
    // bytes gives 6.
    const int whence = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
    const off_t position = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
    if (position < 0)
        CFileException::ThrowOsError(errno, m_strFileName);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const
{
    struct stat info;
    if (::fstat(m_hFile, &info) != 0)
        CFileException::ThrowOsError(errno, m_strFileName);
    return static_cast<ULONGLONG>(info.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    // Growing fills the new part with zero bytes. The position does not move, so after a cut it
    // may lie beyond the new end.
    if (::ftruncate(m_hFile, static_cast<off_t>(dwNewLen)) != 0)
        CFileException::ThrowOsError(errno, m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    int error = 0;
    const size_t done = ReadFromDescriptor(m_hFile, lpBuf, nCount, error);
    // Reading a file opened for writing only is an access error, not a bad handle.
    if (error == EBADF && m_hFile != hFileNull)
        AfxThrowFileException(CFileException::accessDenied, error, m_strFileName);
    if (error != 0)
        CFileException::ThrowOsError(error, m_strFileName);
    return static_cast<UINT>(done);
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    const BYTE* bytes = static_cast<const BYTE*>(lpBuf);
    UINT done = 0;
    // The system may take fewer bytes than asked. If it takes 4 of 10, the next round offers the
    // remaining 6 from offset 4. When a later round fails, the earlier bytes are already written.
    while (done < nCount)
    {
        const ssize_t put = ::write(m_hFile, bytes + done, nCount - done);
        if (put < 0)
        {
            // Interrupted by a signal before any byte was taken, so the same part is offered
            // again.
            if (errno == EINTR)
                continue;
            // With a file open, EBADF means it was opened for reading only; without one it stays
            // invalidFile.
            if (errno == EBADF && m_hFile != hFileNull)
                AfxThrowFileException(CFileException::accessDenied, errno, m_strFileName);
            CFileException::ThrowOsError(errno, m_strFileName);
        }
        done += static_cast<UINT>(put);
    }
}

void CFile::Flush()
{
    if (m_hFile == hFileNull)
        return;
    // Pipes and terminals cannot be synchronised; there is nothing to lose there.
    if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS)
        CFileException::ThrowOsError(errno, m_strFileName);
}

void CFile::Close()
{
    // The members are reset before the descriptor is closed, so the object counts as closed even
    // if this throws and the same number is not closed twice. The copy keeps the name for the
    // message.
    const CString fileName = m_strFileName;
    const int fd = m_hFile;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
    if (fd != hFileNull && m_bOwnsDescriptor && ::close(fd) != 0)
        CFileException::ThrowOsError(errno, fileName);
}

void CFile::Abort()
{
    if (m_hFile != hFileNull && m_bOwnsDescriptor)
        ::close(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    struct stat info;
    if (m_hFile == hFileNull || ::fstat(m_hFile, &info) != 0)
        return FALSE;
    // Times and size come from the descriptor, the path from the stored name.
    FillStatus(info, ToUTF8(m_strFileName), rStatus);
    return TRUE;
}

BOOL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    const std::string path = NativePath(lpszFileName);
    struct stat info;
    // stat follows symbolic links: size and times are those of the target, and a link that leads
    // nowhere answers FALSE.
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return FALSE;
    FillStatus(info, path, rStatus);
    return TRUE;
}

void CFile::Remove(LPCTSTR lpszFileName)
{
    const std::string path = NativePath(lpszFileName);
    if (::unlink(path.c_str()) != 0)
        CFileException::ThrowOsError(errno, lpszFileName);
}

void CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    const std::string from = NativePath(lpszOldName);
    const std::string to = NativePath(lpszNewName);
    // The system checks and renames in one step here; an existing target gives EEXIST, reported as
    // accessDenied.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    if (errno != EINVAL && errno != ENOSYS)
        CFileException::ThrowOsError(errno, lpszOldName);
    // File systems without the no-replace rename: check first, then rename.
    struct stat info;
    // lstat does not follow links, so a link that leads nowhere also counts as an existing target.
    // The check is needed because the plain rename below would replace the target silently.
    if (::lstat(to.c_str(), &info) == 0)
        CFileException::ThrowOsError(EEXIST, lpszOldName);
    if (::rename(from.c_str(), to.c_str()) != 0)
        CFileException::ThrowOsError(errno, lpszOldName);
}
