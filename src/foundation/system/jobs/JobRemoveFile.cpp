#include "foundation/system/JobRemoveFile.h"

#include "foundation/system/Clock.h"
#include "foundation/system/FileOperation.h"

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
