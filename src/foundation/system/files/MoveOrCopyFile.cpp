/*
 * Tries a rename first and then a copy through the same CFileOperation; the source is deleted only
 * after Copy has answered TRUE.
 */
#include "foundation/system/files/MoveOrCopyFile.h"

#include "foundation/system/files/FileOperation.h"
#include "foundation/system/paths/PathQueries.h"

BOOL MoveOrCopyFile(CString source, CString target)
{
    if (!FileExists(source))
        return FALSE;
    CFileOperation operation;
    if (operation.Rename(source, target))
        return TRUE;
    if (!operation.Copy(source, target))
        return FALSE;
    operation.Delete(source);
    return TRUE;
}
