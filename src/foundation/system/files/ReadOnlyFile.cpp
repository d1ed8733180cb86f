/*
 * Opens and reads files through plain descriptors, which the objects own and close. KeptFolder
 * holds the last parent folder and opens the next file relative to it; ReadOnlyFile::Open uses
 * such a folder or the full path, and Read needs an Open that succeeded.
 */
#include "foundation/system/files/ReadOnlyFile.h"

#include "platform/Exceptions.h"
#include "platform/FileSystemCalls.h"

#include <cerrno>
#include <cwchar>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

KeptFolder::~KeptFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int KeptFolder::OpenForReading(const CString& path)
{
    const int slash = path.ReverseFind(L'/');
    // Without a parent folder to keep, the path is opened as it is: "x" gives -1 and "/x" gives 0.
    if (slash <= 0)
        return ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (m_Path.GetLength() != slash || std::wmemcmp(path.GetString(), m_Path.GetString(), slash) != 0)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // Stored even if the open below fails, so keeping this folder is not tried again for its
        // next file.
        m_Path = path.Left(slash);
        m_fd = ::open(NativePath(m_Path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    // A folder that cannot be kept open is walked each time, as for any other path.
    if (m_fd < 0)
        return ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    // The name, the path's end, converted as NativePath converts.
    const CStringA name(path.GetString() + slash + 1);
    return ::openat(m_fd, name.GetString(), O_RDONLY | O_CLOEXEC);
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ReadOnlyFile::Open(const CString& path, bool refuseWhileHeld, KeptFolder* pFolder)
{
    const int fd =
        pFolder != nullptr ? pFolder->OpenForReading(path) : ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    // Checked on the descriptor, so type, size and lock belong to the very file that is read; the
    // lock lasts until the descriptor is closed.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) || (refuseWhileHeld && ::flock(fd, LOCK_EX | LOCK_NB) != 0))
    {
        ::close(fd);
        return false;
    }
    // The previous file is closed only now, so a failed Open leaves it readable.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    m_size = S_ISREG(info.st_mode) ? static_cast<size_t>(info.st_size) : 0;
    m_pPath = &path;
    return true;
}

size_t ReadOnlyFile::Read(char* into, size_t count)
{
    int error = 0;
    const size_t done = ReadFromDescriptor(m_fd, into, count, error);
    if (error != 0)
        CFileException::ThrowOsError(error, m_pPath != nullptr ? m_pPath->GetString() : nullptr);
    return done;
}
