/*
 * Runs the copier over the listed records and turns its results into one closing text. Five rows
 * with one folder among them and one failed copy take five steps and report three copies and one
 * failure.
 */
#include "panes/SearchListCopy.h"

#include "documents/Dokumentendatei.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/IProgressWindow.h"

namespace
{
constexpr UINT IDS_DOKUMENTE_KOPIERT = 11024;
constexpr UINT IDS_DOKUMENTE_NICHT_KOPIERT = 13024;

CString Number(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}
} // namespace

CString CopyListedDocuments(const std::vector<CTreeEntry*>& rows, const CDirectory& target, BOOL copyCompletely,
                            IProgressWindow& progress, const DocumentCopier& copier)
{
    progress.SetRange(0, static_cast<int>(rows.size()));
    progress.SetStep(1);
    int copied = 0;
    int failed = 0;
    for (CTreeEntry* pRecord : rows)
    {
        progress.PumpMessages();
        // Leaves only the loop: the text below still reports what was copied up to here.
        if (progress.Cancelled())
            break;
        if (pRecord != nullptr && pRecord->IsKindOf(RUNTIME_CLASS(CDokumentendatei)))
        {
            progress.SetText(pRecord->GetDisplayName());
            // Any answer other than 1 counts as a failure, and the loop goes on with the next row.
            if (copier(pRecord, target, copyCompletely) == 1)
                ++copied;
            else
                ++failed;
        }
        progress.StepIt();
    }
    CString text = LoadResString(IDS_DOKUMENTE_KOPIERT);
    text.Replace(L"%1", Number(copied));
    // The directory goes in last, so a "%1" within its path is not replaced by the count.
    text.Replace(L"%2", target);
    if (failed > 0)
    {
        CString failures = LoadResString(IDS_DOKUMENTE_NICHT_KOPIERT);
        failures.Replace(L"%1", Number(failed));
        text += L"\n" + failures;
    }
    return text;
}
