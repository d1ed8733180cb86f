#include "foundation/system/files/ReadOnlyFile.h"

#include "platform/Exceptions.h"
#include "platform/FileSystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

KeptFolder::~KeptFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int KeptFolder::OpenForReading(const std::string& native)
{
    const size_t slash = native.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (native.compare(0, slash, m_Path) != 0 || m_Path.size() != slash)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_Path.assign(native, 0, slash);
        m_fd = ::open(m_Path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    // A folder that cannot be kept open is walked each time, as for any other path.
    return m_fd >= 0 ? ::openat(m_fd, native.c_str() + slash + 1, O_RDONLY | O_CLOEXEC)
                     : ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ReadOnlyFile::Open(const CString& path, bool refuseWhileHeld, KeptFolder* pFolder)
{
    const std::string native = NativePath(path);
    const int fd = pFolder != nullptr ? pFolder->OpenForReading(native) : ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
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
