#include "platform/AtomicFile.h"

#include <cerrno>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

mode_t DefaultNewFileMode()
{
    // umask can only be read by setting it; do that once, before threads race on it.
    static const mode_t mode = []
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

int WriteFileAtomically(const std::string& target, const std::function<bool(int fd)>& write,
                        mode_t newFileMode)
{
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty())
        return EINVAL;
    std::string temporary = folder + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return errno;

    struct stat existing
    {
    };
    const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : newFileMode;
    int error = 0;
    errno = 0;
    if (::fchmod(fd, mode) != 0 || !write(fd) || ::fsync(fd) != 0)
        error = errno != 0 ? errno : EIO;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.c_str());
    return error;
}

int WriteFileAtomically(const std::string& target, const std::string& bytes, mode_t newFileMode)
{
    return WriteFileAtomically(
        target,
        [&bytes](int fd)
        {
            size_t written = 0;
            while (written < bytes.size())
            {
                const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
                if (count < 0 && errno == EINTR)
                    continue;
                if (count <= 0)
                    return false;
                written += static_cast<size_t>(count);
            }
            return true;
        },
        newFileMode);
}
