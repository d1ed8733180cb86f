/*
 * Holds the state that walks over documents carry between their sender and the records that
 * answer. The accessors copy values or bare pointers and take over no object. Only the duplicate
 * list has logic of its own: removal by record finds the index and passes it on to removal by
 * index, which also does the optional delete.
 */
#include "model/DocumentVisitors.h"

#include "model/TreeEntry.h"

int CspCountDocuments::GetCount()
{
    return m_Count;
}

void CspCountDocuments::SetCount(int count)
{
    m_Count = count;
}

int CspUpdateSearchInfo::GetExamined()
{
    return m_Examined;
}

void CspUpdateSearchInfo::SetExamined(int examined)
{
    m_Examined = examined;
}

IProgressWindow* CspUpdateSearchInfo::GetProgress()
{
    return m_pProgress;
}

void CspUpdateSearchInfo::SetProgress(IProgressWindow* pProgress)
{
    m_pProgress = pProgress;
}

int CspUpdateSearchInfo::GetMode()
{
    return m_Mode;
}

void CspUpdateSearchInfo::SetMode(int mode)
{
    m_Mode = mode;
}

CString CspUpdateSearchInfoFolder::GetFilter()
{
    return m_Filter;
}

void CspUpdateSearchInfoFolder::SetFilter(const CString& filter)
{
    m_Filter = filter;
}

CTreeEntry* CspCreateMappeItemFromMarkedDocument::GetBinder()
{
    return m_pBinder;
}

void CspCreateMappeItemFromMarkedDocument::SetBinder(CTreeEntry* pBinder)
{
    m_pBinder = pBinder;
}

CString CspCopyFiles::GetSourcePath()
{
    return m_SourcePath;
}

void CspCopyFiles::SetSourcePath(const CString& path)
{
    m_SourcePath = path;
}

CString CspCopyFiles::GetTargetDirectory()
{
    return m_TargetDirectory;
}

void CspCopyFiles::SetTargetDirectory(const CString& directory)
{
    m_TargetDirectory = directory;
}

CTreeEntry* CspCopyFiles::GetTargetFolder()
{
    return m_pTargetFolder;
}

void CspCopyFiles::SetTargetFolder(CTreeEntry* pFolder)
{
    m_pTargetFolder = pFolder;
}

IProgressWindow* CspDoOcrForAllNotRecognizedDocuments::GetProgress()
{
    return m_pProgress;
}

void CspDoOcrForAllNotRecognizedDocuments::SetProgress(IProgressWindow* pProgress)
{
    m_pProgress = pProgress;
}

IProgressWindow* CspStartPrepareOcr::GetProgress()
{
    return m_pProgress;
}

void CspStartPrepareOcr::SetProgress(IProgressWindow* pProgress)
{
    m_pProgress = pProgress;
}

int CspSetupDokumentendateiCache::RemoveDuplicateAt(int index, int bDelete)
{
    if (index < 0 || index >= Duplicates.GetSize())
        return 0;
    // Fetched before RemoveAt, which drops only the pointer from the list; afterwards the record
    // could no longer be reached for deletion.
    CObject* duplicate = Duplicates.GetAt(index);
    Duplicates.RemoveAt(index);
    if (bDelete)
        delete duplicate;
    return 1;
}

int CspSetupDokumentendateiCache::RemoveDuplicate(CTreeEntry* pEntry, int bDelete)
{
    // Only the first match goes. Returning at once also means the loop never continues over
    // indexes that the removal has shifted.
    for (INT_PTR i = 0; i < Duplicates.GetSize(); ++i)
    {
        if (Duplicates.GetAt(i) == pEntry)
            return RemoveDuplicateAt(static_cast<int>(i), bDelete);
    }
    return 0;
}

void CspSetupDokumentendateiCache::ForEachDuplicate(const std::function<void(CTreeEntry*)>& function)
{
    // The size is read anew at each step, but the index moves on regardless. The function should
    // therefore leave the list alone: with A, B, C, removing A during its call moves B to index 0,
    // and the loop goes on with C. An object that is no CTreeEntry arrives as null.
    for (INT_PTR i = 0; i < Duplicates.GetSize(); ++i)
        function(DYNAMIC_DOWNCAST(CTreeEntry, Duplicates.GetAt(i)));
}
