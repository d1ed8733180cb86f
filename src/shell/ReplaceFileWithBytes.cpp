/*
 * Replaces a file's content by writing a temporary file beside it and renaming that over the
 * target. Until the rename the old file stays whole, and a failure before it leaves the target as
 * it was.
 */
#include "shell/ReplaceFileWithBytes.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool WriteAll(int fd, const std::string& bytes)
{
    size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
        // A signal may interrupt a write before any byte went out; it is simply tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<size_t>(count);
    }
    return true;
}

mode_t ModeFor(const std::string& target)
{
    struct stat existing;
    if (stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    // With a mask of 022 a new file gets 0644.
    return 0666 & ~mask;
}
} // namespace

bool ReplaceFileWithBytes(const CString& path, const std::string& bytes)
{
    const std::string target = ToUTF8(path);
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty())
        return false;
    // "/a/b.txt" gives "/a/.b.txt.XXXXXX"; the same folder keeps the rename within one file
    // system.
    std::string temporary = folder + "." + name + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // mkstemp creates the file for its owner only, so the mode is set explicitly.
    const bool written = fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed || rename(temporary.c_str(), target.c_str()) != 0)
    {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
