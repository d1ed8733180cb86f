#include "foundation/system/paths/PathQueries.h"

#include "platform/FileFind.h"
#include "platform/FileSystemCalls.h"
#include "platform/SystemError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

BOOL PathExists(CString path)
{
    EntryInfo info;
    return !path.IsEmpty() && ExamineTarget(path, info) == ERROR_SUCCESS ? TRUE : FALSE;
}

BOOL FileExists(CString path)
{
    // A name without wildcards is one entry, and looking at it is all the folder search
    // would do; the searches ask this for every document, so they skip the finder.
    const CString name = path.Mid(path.ReverseFind(L'/') + 1);
    if (!name.IsEmpty() && name.FindOneOf(L"*?") < 0)
    {
        EntryInfo info;
        return ExamineEntry(path, info) == ERROR_SUCCESS ? TRUE : FALSE;
    }
    CFileFind finder;
    return finder.FindFile(path);
}

int GetPathKind(CString path)
{
    EntryInfo info;
    const DWORD error = ExamineTarget(path, info);
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return 0;
    if (error != ERROR_SUCCESS)
        return -1;
    return info.kind == EntryKind::Folder ? 2 : 1;
}

BOOL CanOpenFileForReading(CString path)
{
    const int fd = open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return FALSE;
    struct stat status;
    // Sharing read access means a reader's shared lock, which an exclusive holder refuses.
    const bool readable =
        fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_SH | LOCK_NB) == 0;
    close(fd);
    return readable ? TRUE : FALSE;
}

COleDateTime GetFileModificationTime(CString path)
{
    COleDateTime date;
    EntryInfo info;
    if (!CanOpenFileForReading(path) || ExamineTarget(path, info) != ERROR_SUCCESS)
    {
        date.SetStatus(COleDateTime::null);
        return date;
    }
    return COleDateTime(static_cast<std::time_t>(info.modified.tv_sec));
}
