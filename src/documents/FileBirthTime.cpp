#include "documents/FileBirthTime.h"

#include "platform/FileSystemCalls.h"

#include <fcntl.h>
#include <sys/stat.h>

bool GetFileBirthTime(const CString& path, std::time_t& seconds)
{
    struct statx status = {};
    if (statx(AT_FDCWD, NativePath(path).c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0)
        return false;
    // Not every file system keeps a birth time; the last change is the next best.
    seconds = (status.stx_mask & STATX_BTIME) != 0 ? status.stx_btime.tv_sec : status.stx_mtime.tv_sec;
    return true;
}
