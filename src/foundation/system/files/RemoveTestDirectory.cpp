/*
 * Walks the added folders from last to first, so a subfolder added after its parent is removed
 * before it.
 */
#include "foundation/system/files/RemoveTestDirectory.h"

#include "platform/FileSystemCalls.h"

CRemoveTestDirectory::~CRemoveTestDirectory()
{
    for (INT_PTR i = m_folders.GetUpperBound(); i >= 0; --i)
    {
        CString folder = m_folders[i];
        if (folder.GetLength() > 1 && folder[folder.GetLength() - 1] == L'/')
            folder.Truncate(folder.GetLength() - 1);
        RemoveEmptyFolder(folder);
    }
}
