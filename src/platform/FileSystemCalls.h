#pragma once
// The file-system calls that file operations are built from, on POSIX. Paths are
// wide texts, passed to the system as UTF-8. Each call answers 0 or an error code
// as WindowsErrorFromErrno makes it; a symbolic link is never followed unless a
// call says so.

#include "platform/CString.h"

#include <ctime>
#include <string>

enum class EntryKind
{
    Missing,
    File,
    Folder,
    Link,
    Other, // devices, pipes and sockets
};

struct EntryInfo
{
    EntryKind kind = EntryKind::Missing;
    unsigned mode = 0; // permission bits
    long long size = 0;
    timespec modified = {};
};

std::string NativePath(const CString& path);
// An absolute path without empty, "." or ".." elements and without a trailing "/": its
// own absolute, lexically normal form, as nearly every path the program opens is.
bool IsNormalAbsolutePath(const CString& path);

// lstat: a link is reported as a link. When the entry cannot be examined the
// answer says why and the kind is Missing.
DWORD ExamineEntry(const CString& path, EntryInfo& info);
// stat: what the path finally names.
DWORD ExamineTarget(const CString& path, EntryInfo& info);

// Reads until count bytes are in or the file ends, going on after an interruption: the
// bytes read. On a failure error is the system's errno, else 0.
size_t ReadFromDescriptor(int fd, void* into, size_t count, int& error);

DWORD DeleteFileEntry(const CString& path); // a file or a link, never a folder
// Whether the folder's entries can be listed.
DWORD CheckFolderListable(const CString& path);
DWORD RemoveEmptyFolder(const CString& path);
DWORD CreateFolder(const CString& path);
DWORD MakeOwnerWritable(const CString& path);

// Moves without replacing an existing target. Across file systems a file or a link
// is copied and then deleted; a folder is refused, as the system's move does.
DWORD MoveEntry(const CString& source, const CString& target);

// Copies a file with its permissions and modification time, or a link as a link.
// The copy is made under a temporary name beside the target and renamed into place,
// so a failed copy never leaves a half-written target or loses an existing one.
// Folders, devices and pipes are refused with ERROR_ACCESS_DENIED.
DWORD CopyFileEntry(const CString& source, const CString& target, bool failIfExists);
