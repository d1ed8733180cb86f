/*
 * Creates missing folders from the top down, because a folder can be made only once its parent is
 * there. WriteDir tries each prefix of the path from its start, while CreateFolderTree first
 * climbs to the deepest existing entry and works down from there. Both judge success by testing
 * the finished path.
 */
#include "foundation/system/files/FolderCreation.h"

#include "platform/FileSystemCalls.h"
#include "platform/SystemError.h"

namespace
{
bool EntryExists(const CString& path)
{
    EntryInfo info;
    return ExamineEntry(path, info) == ERROR_SUCCESS;
}

bool IsFolder(const CString& path)
{
    EntryInfo info;
    return ExamineTarget(path, info) == ERROR_SUCCESS && info.kind == EntryKind::Folder;
}
} // namespace

BOOL WriteDir(CString path, BOOL isPath)
{
    if (path.IsEmpty())
        return FALSE;
    path.Replace(L'\\', L'/');
    if (!isPath)
    {
        const int lastSeparator = path.ReverseFind(L'/');
        // "/a/b" gets a separator and both folders are created, while "/a/b.txt" is cut back to
        // "/a/".
        if (path.Mid(lastSeparator + 1).Find(L'.') < 0)
            path += L'/';
        path.Truncate(path.ReverseFind(L'/') + 1);
    }
    // Failures are not looked at here: the answer is whether the folder is there.
    for (int i = 0; i <= path.GetLength(); ++i)
    {
        if (i < path.GetLength() && path[i] != L'/')
            continue;
        const CString folder = path.Left(i);
        if (!folder.IsEmpty() && !EntryExists(folder))
            CreateFolder(folder);
    }
    return path.IsEmpty() || IsFolder(path) ? TRUE : FALSE;
}

BOOL CreateFolderTree(CString path)
{
    CString existing = path;
    while (!existing.IsEmpty() && !EntryExists(existing))
    {
        const int separator = existing.ReverseFind(L'/');
        existing.Truncate(separator < 0 ? 0 : separator);
    }
    int length = existing.GetLength();
    while (length < path.GetLength())
    {
        // Searching from length + 1 steps over the separator at length: with "/a" present,
        // "/a/b/c" yields "/a/b" and then "/a/b/c".
        const int next = path.Find(L'/', length + 1);
        length = next < 0 ? path.GetLength() : next;
        CreateFolder(path.Left(length));
    }
    return IsFolder(path) ? TRUE : FALSE;
}
