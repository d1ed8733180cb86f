/*
 * Saves a file by writing a temporary one beside it and renaming that over the target.
 * WriteFileAtomically leads: it creates the temporary, gives it its permissions, has the callback
 * fill it, flushes and closes it, and only then renames. On failure the temporary is unlinked; on
 * success its creation time decides which leftovers may be removed. The version taking bytes only
 * supplies a callback to the general one.
 */
#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr size_t uniqueLength = 6; // the X of mkstemp's pattern

struct TargetParts
{
    std::string folder; // with its trailing slash; empty for the working directory
    std::string name;
};

TargetParts PartsOf(const std::string& target)
{
    // "dir/a.txt" splits into "dir/" and "a.txt"; "dir/" leaves an empty name, which
    // WriteFileAtomically refuses with EINVAL.
    const size_t slash = target.rfind('/');
    if (slash == std::string::npos)
        return {std::string(), target};
    return {target.substr(0, slash + 1), target.substr(slash + 1)};
}

// mkstemp fills its pattern with these characters only.
bool IsUniqueCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsTemporaryNameOf(const char* entry, const std::string& name)
{
    const size_t length = std::strlen(entry);
    // For "a.txt" the length must be 5 + 2 + 6 = 13. Testing it first keeps the later indexes
    // inside the entry.
    if (length != name.size() + 2 + uniqueLength || entry[0] != '.' ||
        std::strncmp(entry + 1, name.c_str(), name.size()) != 0 || entry[1 + name.size()] != '.')
        return false;
    for (size_t i = length - uniqueLength; i < length; ++i)
        if (!IsUniqueCharacter(entry[i]))
            return false;
    return true;
}

// Strict, so a file changed at the very moment the save began is kept.
bool IsEarlier(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}
} // namespace

mode_t DefaultNewFileMode()
{
    // umask can only be read by setting it; do that once, before threads race on it.
    static const mode_t mode = []
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // A umask of 022 leaves 0644.
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

std::string TemporaryNameBeside(const std::string& target)
{
    const TargetParts parts = PartsOf(target);
    return parts.folder + "." + parts.name + "." + std::string(uniqueLength, 'X');
}

int CreateTemporaryBeside(const std::string& target, std::string& temporary, timespec& made)
{
    temporary = TemporaryNameBeside(target);
    // mkostemp overwrites the X's in place, so temporary then holds the real name. O_CLOEXEC
    // closes the descriptor in programs started by exec.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0)
    {
        // close and unlink may overwrite errno, which the caller reads.
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = error;
        return -1;
    }
    made = status.st_mtim;
    return fd;
}

void RemoveStaleTemporaries(const std::string& target, const timespec& made)
{
    const TargetParts parts = PartsOf(target);
    DIR* folder = ::opendir(parts.folder.empty() ? "." : parts.folder.c_str());
    if (folder == nullptr)
        return;
    const int folderFd = ::dirfd(folder);
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(folder))
    {
        if (!IsTemporaryNameOf(entry->d_name, parts.name))
            continue;
        struct stat status
        {
        };
        // Looks at a symbolic link itself, which then fails the regular file test below.
        if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(status.st_mode) && status.st_uid == user && IsEarlier(status.st_mtim, made))
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(folder);
}

int WriteFileAtomically(const std::string& target, const std::function<bool(int fd)>& write,
                        mode_t newFileMode)
{
    if (PartsOf(target).name.empty())
        return EINVAL;
    std::string temporary;
    timespec made{};
    const int fd = CreateTemporaryBeside(target, temporary, made);
    if (fd < 0)
        return errno;

    struct stat existing
    {
    };
    // The mask drops the file type bits and keeps the permissions.
    const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : newFileMode;
    int error = 0;
    // Cleared so that a callback that fails without setting errno is reported as EIO, not with a
    // leftover value.
    errno = 0;
    // The chain stops at the first failure, keeping its errno. fsync must come before the rename,
    // or a crash could leave the target's name on incomplete data.
    if (::fchmod(fd, mode) != 0 || !write(fd) || ::fsync(fd) != 0)
        error = errno != 0 ? errno : EIO;
    // An earlier error takes precedence over one from close.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.c_str());
    else
        RemoveStaleTemporaries(target, made);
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
                // write may accept only part of the bytes, so each round continues behind those
                // already taken.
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
