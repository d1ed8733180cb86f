/*
 * Decides first by the text of the name, then walks its elements from the folder downwards and
 * asks the file system about each until one is missing or a link.
 */
#include "foundation/system/paths/PathContainment.h"

#include "foundation/system/paths/PathJoining.h"
#include "platform/FileSystemCalls.h"
#include "platform/SystemError.h"

BOOL IsInsideDirectory(CString folder, CString name)
{
    if (name.IsEmpty() || name[0] == L'/')
        return FALSE;
    const CString normal = LexicallyNormalPath(name);
    // Normalising leaves ".." steps at the front only, so these tests catch "A/../../B", which
    // becomes "../B".
    if (normal == L"." || normal == L".." || normal.Left(3) == L"../")
        return FALSE;
    CString path = folder;
    int start = 0;
    while (start < normal.GetLength())
    {
        int end = normal.Find(L'/', start);
        if (end < 0)
            end = normal.GetLength();
        if (!path.IsEmpty() && path[path.GetLength() - 1] != L'/')
            path += L'/';
        path += normal.Mid(start, end - start);
        start = end + 1;
        EntryInfo info;
        if (ExamineEntry(path, info) != ERROR_SUCCESS)
            break; // nothing below a missing element exists either
        if (info.kind == EntryKind::Link)
            return FALSE;
    }
    return TRUE;
}
