#include "folders/JbSaveOrdner.h"

#include "folders/Ordner.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/TreeDocument.h"
#include "platform/MessageBox.h"
#include "project/ProjectVisitors.h"

#include <algorithm>

namespace
{
// The info files whose delayed write failed and was reported. Each is named once, until
// a write of it succeeds again, so a disk that stays full does not ask after every change.
std::vector<CString>& ReportedFailures()
{
    static std::vector<CString> reported;
    return reported;
}

bool Contains(const std::vector<CString>& paths, const CString& path)
{
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// The failures not reported before; the record of reported ones follows the walk.
std::vector<InfoFileFailure> NewFailures(const CspWriteInf& walk)
{
    std::vector<CString>& reported = ReportedFailures();
    std::erase_if(reported, [&](const CString& path) { return Contains(walk.Written, path); });
    std::vector<InfoFileFailure> fresh;
    for (const InfoFileFailure& failure : walk.Failed)
    {
        if (Contains(reported, failure.path))
            continue;
        reported.push_back(failure.path);
        fresh.push_back(failure);
    }
    return fresh;
}
} // namespace

void CjbSaveOrdner::Run()
{
    if (!IsValidPtr(m_pFolder))
        return;
    const CString path = m_pFolder->GetInfFilePath();
    CString reason;
    const BOOL written = m_pFolder->EnsureDirectoryAndSaveInf(&reason);
    CspWriteInf walk;
    CTreeDocument* pDocument = FindTreeDocument(m_pFolder);
    if (pDocument != nullptr)
        if (CTreeEntry* pRoot = pDocument->GetRootEntry())
            pRoot->Accept(&walk);
    // A folder that failed is still modified, so the walk has tried it once more.
    if (written)
        walk.Written.push_back(path);
    else if (std::none_of(walk.Failed.begin(), walk.Failed.end(),
                          [&](const InfoFileFailure& failure) { return failure.path == path; }))
        walk.Failed.insert(walk.Failed.begin(), {path, reason});
    const std::vector<InfoFileFailure> fresh = NewFailures(walk);
    if (fresh.empty())
        return;
    // The changes live on only in the open project now: closing it must ask.
    if (CTreeDocument* pRoot = m_pFolder->GetRootDocument())
        pRoot->SetModifiedFlag(TRUE);
    AfxMessageBox(InfoFileFailuresText(fresh, L"Die Ordner bleiben als geändert markiert; beim Speichern des Projekts "
                                              L"werden ihre Info-Dateien erneut geschrieben."),
                  MB_OK | MB_ICONERROR);
}

bool CjbSaveOrdner::RefersToRecord(const CObject* pRecord) const
{
    // A folder that is gone has no parents to ask.
    if (!IsValidPtr(m_pFolder))
        return false;
    for (CTreeEntry* pEntry = m_pFolder; pEntry != nullptr; pEntry = pEntry->GetParent())
        if (pEntry == pRecord)
            return true;
    return false;
}
