#include "foundation/system/files/ReadOnlyFile.h"

#include "platform/Exceptions.h"
#include "platform/FileSystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ReadOnlyFile::Open(const CString& path, bool refuseWhileHeld)
{
    const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) || (refuseWhileHeld && ::flock(fd, LOCK_EX | LOCK_NB) != 0))
    {
        ::close(fd);
        return false;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    m_size = S_ISREG(info.st_mode) ? static_cast<size_t>(info.st_size) : 0;
    m_pPath = &path;
    return true;
}

size_t ReadOnlyFile::Read(char* into, size_t count)
{
    size_t done = 0;
    while (done < count)
    {
        const ssize_t got = ::read(m_fd, into + done, count - done);
        if (got == 0)
            break;
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            CFileException::ThrowOsError(errno, m_pPath != nullptr ? m_pPath->GetString() : nullptr);
        }
        done += static_cast<size_t>(got);
    }
    return done;
}
