/*
 * Deletes one writable file when its tick has come, and asks to be run again until then.
 */
#include "foundation/system/jobs/JobRemoveFile.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/files/FileOperation.h"

void CJobRemoveFile::Run()
{
    if (CurrentTick() < m_nNotBefore)
        SetRepeat(TRUE);
    else
    {
        if (m_file.IsWritable())
            CFileOperation().Delete(m_file);
        SetRepeat(FALSE);
    }
    m_bDone = TRUE;
}
