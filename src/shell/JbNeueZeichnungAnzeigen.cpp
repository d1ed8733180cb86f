/*
 * Shows a record's file in the viewer from a queued job, or a message page when the file is
 * missing. ShowFileSoon queues the job and Run decides between the two only when its turn comes.
 * The message page goes through a temporary file, which a second job removes later.
 */
#include "shell/JbNeueZeichnungAnzeigen.h"

#include "foundation/system/files/Filename.h"
#include "foundation/system/jobs/Clock.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/jobs/JobRemoveFile.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/html/HtmlTexts.h"
#include "foundation/text/patterns/MarkerPatterns.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/TreeEntry.h"
#include "platform/AtomicFile.h"
#include "shell/ShellPanes.h"

namespace
{
constexpr UINT MissingFileTextId = 1583;
// Long enough for the viewer to have read the page.
constexpr ULONGLONG MissingPageLifetime = 60000;
} // namespace

CString MissingFilePage(const CString& path)
{
    return FormatStr1(LoadResString(MissingFileTextId), StrToHtml(path), false);
}

void CjbNeueZeichnungAnzeigen::Run()
{
    if (FileExists(m_Path))
    {
        // The record may have been deleted while the job waited; the viewer then gets the file
        // without a record.
        if (IViewerPane* pViewer = GetShellPanes().GetViewer())
            pViewer->ShowFileInViewer(m_Path, IsValidPtr(m_pRecord) ? m_pRecord : nullptr);
        return;
    }
    // The user should learn that the document is gone.
    ShowHtmlMessageInViewer(MissingFilePage(m_Path), IsValidPtr(m_pRecord) ? m_pRecord : nullptr);
}

void ShowHtmlMessageInViewer(const CString& html, CObject* pRecord)
{
    const CFilename page = MakeTempFilename(L".html");
    // Without a written page nothing is shown and no removal is queued.
    if (page.IsEmpty() || WriteFileAtomically(ToUTF8(page), ToUTF8(html)) != 0)
        return;
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->ShowMessagePage(page, pRecord);
    auto* pRemove = new CJobRemoveFile; // the job list's once added
    pRemove->SetFilename(page);
    // Queued even when there is no viewer, so the page file does not stay behind.
    pRemove->SetNotBefore(CurrentTick() + MissingPageLifetime);
    AddJob(pRemove);
}

bool CjbNeueZeichnungAnzeigen::RefersToRecord(const CObject* pRecord) const
{
    if (!IsValidPtr(m_pRecord))
        return false;
    // Climbs from the record to the root, so the job also refers to each entry above its record.
    for (auto* pEntry = DYNAMIC_DOWNCAST(CTreeEntry, m_pRecord); pEntry != nullptr; pEntry = pEntry->GetParent())
        if (pEntry == pRecord)
            return true;
    // Covers a record that is no tree entry, for which the loop does not run.
    return m_pRecord == pRecord;
}

void ShowFileSoon(const CString& path, CObject* pRecord)
{
    ReplaceJobByName(new CjbNeueZeichnungAnzeigen(path, pRecord)); // the job list's
}
