/*
 * Wraps POSIX file calls so that each takes a wide path, converts it to UTF-8 and turns a failing
 * errno into a Windows error code. Copies run in two stages: the content or link text goes into a
 * temporary entry beside the target, then one shared step moves that entry into place or deletes
 * it. Moving tries a rename first and falls back to copy and delete only across file systems. No
 * state is kept between calls except errno, which has to be read before another system call can
 * change it.
 */
#include "platform/FileSystemCalls.h"

#include "platform/AtomicFile.h"
#include "platform/SystemError.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Call this directly after the failing call, since even a cleanup close or unlink may overwrite
// errno.
DWORD LastError()
{
    return WindowsErrorFromErrno(errno);
}

// Link can only come from an lstat result; after stat the kind is that of the entry the link leads
// to.
void Fill(const struct stat& status, EntryInfo& info)
{
    if (S_ISREG(status.st_mode))
        info.kind = EntryKind::File;
    else if (S_ISDIR(status.st_mode))
        info.kind = EntryKind::Folder;
    else if (S_ISLNK(status.st_mode))
        info.kind = EntryKind::Link;
    else
        info.kind = EntryKind::Other;
    // Drops the file-type bits and keeps permissions with setuid, setgid and sticky: 0100644
    // becomes 0644.
    info.mode = status.st_mode & 07777;
    info.size = static_cast<long long>(status.st_size);
    info.modified = status.st_mtim;
}

// Moves the finished temporary entry to the target, replacing it or not.
DWORD PlaceTemporary(const std::string& temporary, const std::string& target, bool failIfExists)
{
    int result = failIfExists
                     ? renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE)
                     : rename(temporary.c_str(), target.c_str());
    if (result != 0 && failIfExists && errno == EINVAL)
    {
        // A file system without the no-replace move: a hard link never replaces.
        result = link(temporary.c_str(), target.c_str());
        // The link gave the file a second name, so the temporary one has to go.
        if (result == 0)
            unlink(temporary.c_str());
    }
    if (result == 0)
        return ERROR_SUCCESS;
    // Taken before the unlink below, which could replace errno.
    const DWORD error = LastError();
    unlink(temporary.c_str());
    return error;
}

DWORD CopyLink(const std::string& source, const std::string& target, bool failIfExists)
{
    std::vector<char> buffer(256);
    for (;;)
    {
        ssize_t length = readlink(source.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return LastError();
        // readlink cuts long text silently and adds no terminator, so a completely filled buffer
        // may be incomplete. A 256-byte link text fills the first buffer, is read again into 512
        // bytes and is then accepted.
        if (static_cast<size_t>(length) < buffer.size())
        {
            buffer.resize(static_cast<size_t>(length));
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    const std::string destination(buffer.begin(), buffer.end());
    // symlink cannot make a unique name itself: take one from mkstemp and reuse it.
    std::string temporary = TemporaryNameBeside(target);
    int fd = mkstemp(temporary.data());
    if (fd < 0)
        return LastError();
    close(fd);
    // symlink fails on an existing name, so the placeholder file that mkstemp created is removed
    // first.
    unlink(temporary.c_str());
    if (symlink(destination.c_str(), temporary.c_str()) != 0)
        return LastError();
    return PlaceTemporary(temporary, target, failIfExists);
}

// Copies until end of file in blocks of 64 KiB. On false, errno tells the reason, or keeps its
// earlier value when write accepted nothing.
bool CopyBytes(int from, int to)
{
    std::vector<char> buffer(1 << 16);
    for (;;)
    {
        ssize_t got = read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        // write may take less than offered: if 4096 of 65536 bytes go out, the next round offers
        // the remaining 61440.
        for (ssize_t done = 0; done < got;)
        {
            ssize_t put = write(to, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            // Zero counts as failure, otherwise the loop could spin forever without progress.
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

DWORD CopyRegularFile(const std::string& source, const std::string& target, bool failIfExists)
{
    // O_NOFOLLOW makes the open fail if the source became a link after CopyFileEntry examined it.
    // The fstat below then checks the opened file itself, not the path again.
    int from = open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (from < 0)
        return LastError();
    struct stat status;
    if (fstat(from, &status) != 0 || !S_ISREG(status.st_mode))
    {
        close(from);
        return ERROR_ACCESS_DENIED;
    }
    std::string temporary = TemporaryNameBeside(target);
    int to = mkostemp(temporary.data(), O_CLOEXEC);
    if (to < 0)
    {
        DWORD error = LastError();
        close(from);
        return error;
    }
    // Cleared so that a write of zero bytes, which sets no errno, can be told from a system error
    // and reported as EIO.
    errno = 0;
    const timespec times[2] = {status.st_atim, status.st_mtim};
    // The order matters: writing would renew the modification time, so times are set last.
    // mkostemp creates the file for its owner only, hence the fchmod. The chain stops at the first
    // failure, leaving that step's errno for the next line.
    bool ok = CopyBytes(from, to) && fchmod(to, status.st_mode & 07777) == 0 && futimens(to, times) == 0;
    DWORD error = ok ? ERROR_SUCCESS : (errno != 0 ? LastError() : static_cast<DWORD>(EIO));
    close(from);
    // close can report a delayed write error, so it decides success too, but an earlier error is
    // kept.
    if (close(to) != 0 && ok)
    {
        ok = false;
        error = LastError();
    }
    if (!ok)
    {
        unlink(temporary.c_str());
        return error;
    }
    return PlaceTemporary(temporary, target, failIfExists);
}
} // namespace

std::string NativePath(const CString& path)
{
    return ToUTF8(path);
}

bool IsNormalAbsolutePath(const CString& path)
{
    const int length = path.GetLength();
    if (length == 0 || path[0] != L'/')
        return false;
    if (length == 1)
        return true;
    if (path[length - 1] == L'/')
        return false;
    int start = 1;
    // Checks one element per round. In "/a/../b" the first is "a" (start 1, end 2), the second
    // ".." (start 3, end 5), which is refused; "//" gives an element of size 0. Names such as
    // "..." pass.
    while (start <= length)
    {
        int end = start;
        while (end < length && path[end] != L'/')
            ++end;
        const int size = end - start;
        if (size == 0 || (size == 1 && path[start] == L'.') ||
            (size == 2 && path[start] == L'.' && path[start + 1] == L'.'))
            return false;
        start = end + 1;
    }
    return true;
}

DWORD ExamineEntry(const CString& path, EntryInfo& info)
{
    // Reset first, so a reused info holds no old values after a failure.
    info = EntryInfo();
    struct stat status;
    if (lstat(NativePath(path).c_str(), &status) != 0)
        return LastError();
    Fill(status, info);
    return ERROR_SUCCESS;
}

DWORD ExamineTarget(const CString& path, EntryInfo& info)
{
    info = EntryInfo();
    struct stat status;
    if (stat(NativePath(path).c_str(), &status) != 0)
        return LastError();
    Fill(status, info);
    return ERROR_SUCCESS;
}

size_t ReadFromDescriptor(int fd, void* into, size_t count, int& error)
{
    auto* bytes = static_cast<char*>(into);
    size_t done = 0;
    error = 0;
    while (done < count)
    {
        const ssize_t got = ::read(fd, bytes + done, count - done);
        if (got == 0)
            break;
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            // Bytes read before the failure still count, so the result can be above 0 together
            // with an error.
            error = errno;
            break;
        }
        done += static_cast<size_t>(got);
    }
    return done;
}

DWORD DeleteFileEntry(const CString& path)
{
    return unlink(NativePath(path).c_str()) == 0 ? ERROR_SUCCESS : LastError();
}

DWORD CheckFolderListable(const CString& path)
{
    DIR* folder = opendir(NativePath(path).c_str());
    if (folder == nullptr)
        return LastError();
    closedir(folder);
    return ERROR_SUCCESS;
}

DWORD RemoveEmptyFolder(const CString& path)
{
    return rmdir(NativePath(path).c_str()) == 0 ? ERROR_SUCCESS : LastError();
}

DWORD CreateFolder(const CString& path)
{
    // The process umask takes bits away from 0777.
    return mkdir(NativePath(path).c_str(), 0777) == 0 ? ERROR_SUCCESS : LastError();
}

DWORD MakeOwnerWritable(const CString& path)
{
    const std::string native = NativePath(path);
    struct stat status;
    if (lstat(native.c_str(), &status) != 0)
        return LastError();
    // chmod follows links and would change the target's mode, so a link is left as it is.
    if (S_ISLNK(status.st_mode))
        return ERROR_SUCCESS;
    // Adds only the owner's write bit: 0444 becomes 0644.
    return chmod(native.c_str(), (status.st_mode & 07777) | S_IWUSR) == 0 ? ERROR_SUCCESS : LastError();
}

DWORD MoveEntry(const CString& source, const CString& target)
{
    const std::string from = NativePath(source);
    const std::string to = NativePath(target);
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return ERROR_SUCCESS;
    if (errno == EINVAL)
    {
        // A file system without the no-replace move; EINVAL also means "into itself".
        struct stat status;
        // Plain rename would replace an existing file, so the target is looked up first.
        if (lstat(to.c_str(), &status) == 0)
            return ERROR_ALREADY_EXISTS;
        if (rename(from.c_str(), to.c_str()) == 0)
            return ERROR_SUCCESS;
    }
    // errno stems from whichever rename ran last; only a move across file systems continues below.
    if (errno != EXDEV)
        return LastError();
    struct stat status;
    if (lstat(from.c_str(), &status) != 0)
        return LastError();
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode))
        return static_cast<DWORD>(EXDEV);
    // Passing true keeps the no-replace rule for the copy as well.
    DWORD error = CopyFileEntry(source, target, true);
    if (error != ERROR_SUCCESS)
        return error;
    if (unlink(from.c_str()) != 0)
    {
        // The source stays, so the copy must not stay beside it.
        error = LastError();
        unlink(to.c_str());
    }
    return error;
}

DWORD CopyFileEntry(const CString& source, const CString& target, bool failIfExists)
{
    const std::string from = NativePath(source);
    const std::string to = NativePath(target);
    struct stat status;
    if (lstat(from.c_str(), &status) != 0)
        return LastError();
    // Decided on the lstat result, so a link whose target is missing can still be copied.
    if (S_ISLNK(status.st_mode))
        return CopyLink(from, to, failIfExists);
    if (!S_ISREG(status.st_mode))
        return ERROR_ACCESS_DENIED;
    if (!failIfExists)
    {
        // Replacing a folder is no copy.
        struct stat existing;
        // Refused before any bytes are copied. With failIfExists set, PlaceTemporary refuses
        // existing targets itself.
        if (lstat(to.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode))
            return ERROR_ACCESS_DENIED;
    }
    return CopyRegularFile(from, to, failIfExists);
}
