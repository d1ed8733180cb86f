/*
 * Brackets an edit of a record and reports it when the scope closes. The constructor clones the
 * record before it calls MakeCurrent and SetEditing; the destructor compares, reports a
 * difference, deletes the clone and ends the editing state. A failed clone means no comparison and
 * no report.
 */
#include "model/TreeModifyScope.h"

#include "foundation/system/jobs/JobDoDelete.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/ViewHints.h"

namespace
{
void SendModified(CTreeEntry* pEntry, CTreeDocument* pDocument)
{
    CTreeModify hint(pEntry, nullptr);
    GetTopDocument(pDocument)->UpdateAllViews(nullptr, kHintEntryModified, &hint);
    pDocument->SetModifiedFlag(TRUE);
}
} // namespace

CTreeModifyScope::CTreeModifyScope(CTreeEntry* pEntry) : m_pEntry(pEntry)
{
    if (m_pEntry == nullptr)
        return;
    m_pSnapshot = m_pEntry->Clone();
    m_pEntry->MakeCurrent();
    m_pEntry->SetEditing(1);
}

CTreeModifyScope::~CTreeModifyScope()
{
    if (m_pEntry == nullptr)
        return;
    if (m_pSnapshot != nullptr)
    {
        if (!CTreeEntry::IsSameContent(m_pEntry, m_pSnapshot))
            ReportChange();
        else
            m_pEntry->IsEditable();
        // The deferred deletion job must not run over the snapshot meanwhile.
        DeleteObjectGuarded(m_pSnapshot);
        m_pSnapshot = nullptr;
    }
    // Also without snapshot, so that a failed clone does not leave the record in edit.
    m_pEntry->SetEditing(0);
}

void CTreeModifyScope::ReportChange()
{
    // Observers receive the snapshot as the old state, so the report has to run before the
    // destructor deletes it.
    m_pEntry->NotifyChanged(m_pSnapshot);
    CTreeDocument* document = m_pEntry->GetDocument();
    if (document != nullptr)
        SendModified(m_pEntry, document);
    CTreeDocument* root = m_pEntry->GetRootDocument();
    // When the root is the record's own document it has been served above; the test spares it a
    // second round of hints.
    if (root != nullptr && root != document)
        SendModified(m_pEntry, root);
    m_pEntry->SetModified();
}
