/*
 * Writes through a callback into a temporary file beside the target and renames it over the target
 * once everything has succeeded.
 */
#include "ui/image/WriteFileAtomically.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Files get the mode an ordinary new file would get: the process's umask applied to 0666.
mode_t NewFileMode()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // The mask is read as octal: 0022 gives 0644.
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0)
            return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    return 0644;
}
} // namespace

bool WriteFileAtomically(const std::string& target, const std::function<bool(int fd)>& write)
{
    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    struct stat existing;
    const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();
    // mkstemp creates the file readable and writable by its owner alone, hence fchmod; fsync comes
    // before the rename so that the target's name does not point to unwritten data.
    const bool written = write(fd) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), target.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}
