/*
 * Fills the calendar model by sending a visitor through the active document, and ties that rebuild
 * to a queued job, a status text and a hook for folders. A request queues the job, which resets
 * the pane and has it rebuilt only when visible. The notice finds a waiting job by its name, so
 * that text must match the job's GetName.
 */
#include "calendar/CalendarWalks.h"

#include "calendar/CalendarModel.h"
#include "documents/DocumentRecordVisitors.h"
#include "folders/Ordner.h"
#include "folders/OrdnerInfoFile.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ActiveTreeLookups.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "shell/ShellPanes.h"

CString CPfadstring::GetText()
{
    return m_Text;
}

void CPfadstring::SetText(const CString& text)
{
    m_Text = text;
}

void RebuildCalendar(CCalendarModel& model, const std::function<void()>& relayout)
{
    // The reset and the completion also run without an active document, so earlier entries don't
    // outlive a closed project.
    model.ResetEntries();
    if (CTreeDocument* pProject = GetActiveTreeDocument())
    {
        CTerminSpider walk;
        pProject->AcceptVisitor(&walk);
    }
    model.CompleteEntries();
    // At most 100 ms on the user-interface thread: it runs at once.
    RunOnUiThreadDelayed(
        100,
        [relayout]
        {
            if (relayout)
                relayout();
        },
        L"CalenderResize");
}

void CJobUpdateCalendar::Run()
{
    if (ICalendarPane* pPane = GetShellPanes().GetCalendar())
    {
        pPane->ResetEntries();
        if (pPane->IsVisible())
            pPane->RebuildCalendar();
    }
    // Set even when there is no pane, so the job counts as done either way.
    m_bDone = TRUE;
}

void RequestCalendarUpdate()
{
    AddOrMergeJob(new CJobUpdateCalendar); // the list's, or deleted by the merge
}

CString GetCalendarUpdateNotice()
{
    if (!GetJobList().HasJob(L"UpdateCalendar"))
        return CString();
    if (IsGermanLanguage())
        return L"Der Terminkalender wird im Hintergrund aktualisiert \u2026 Die Anzeige ist noch nicht vollständig.";
    return L"The calendar is being updated in the background \u2026 The view may be incomplete.";
}

void InstallInfoReloadCalendarWalk()
{
    SetInfoReloadCalendarWalk(
        [](COrdner& folder)
        {
            // Looked up at each call, because the hook outlives this function and the pane may
            // come or go.
            ICalendarPane* pPane = GetShellPanes().GetCalendar();
            if (pPane == nullptr || !pPane->IsVisible())
                return;
            CTerminSpider walk;
            const CObArray* pDocuments = folder.GetDokumente();
            for (INT_PTR i = 0; i < pDocuments->GetSize(); ++i)
                if (auto* pDocument = dynamic_cast<CTreeEntry*>(pDocuments->GetAt(i)))
                    pDocument->Accept(&walk);
        });
}
