/*
 * Governs the life of a document record in memory and its basic behaviour in the tree: how it is
 * made, emptied and destroyed, put into the tree control, copied, marked and dragged. The record
 * owns two child lists, and inserting, attaching to a project document and deleting run over both,
 * follow-ups first. Seldom-used texts sit in a block made on the first non-empty value; until then
 * reading them yields a shared empty text.
 */
#include "documents/Dokumentendatei.h"

#include "documents/DocumentServices.h"
#include "documents/WiedervorlageSeam.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/CurrentDocument.h"
#include "model/ObjectFactory.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "model/ViewHints.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "shell/RecordClipboardFormats.h"
#include "shell/ScanGroup.h"

#include <cmath>
#include <optional>
#include <utility>

IMPLEMENT_SERIAL(CDokumentendatei, CTreeEntry, 1)

int LastDocumentTab = 0;

namespace
{
const TreeObjectTypeRegistration<CDokumentendatei> registration(L"Dokumentendatei");
// Folders and archives attach scanned follow pages without knowing the class.
const bool followPageAccess = [] {
    SetFollowPageListAccess([](CTreeEntry* pEntry) -> CObArray** {
        auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pEntry);
        return pDocument != nullptr ? pDocument->GetFolgeseitenMember() : nullptr;
    });
    return true;
}();

// The document form comes with the window side; the record names its class only.
CRuntimeClass DokumentendateiDialogClass{"CDokumentendatei_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr,
                                         nullptr};

// Made once: a large project's load makes a hundred thousand records.
const COleDateTime& InvalidDate()
{
    static const COleDateTime invalid = []
    {
        COleDateTime date(0.0);
        // Zero on its own is a valid automation date, 1899-12-30, so the status has to be set by
        // hand to mean "no date".
        date.SetStatus(COleDateTime::invalid);
        return date;
    }();
    return invalid;
}

// 1900-01-01 00:00 as an automation date.
constexpr DATE MissingScanDay = 2.0;
} // namespace

CDokumentendatei::CDokumentendatei()
    : m_Datum(InvalidDate()), m_Eingangsdatum(InvalidDate()), m_Verfallsdatum(InvalidDate()),
      m_Scandatum(InvalidDate())
{
}

CDokumentendatei::~CDokumentendatei()
{
    // A queued check must not run on a record that is gone.
    GetJobList().RemoveFirstWhere([this](const CvgJob& job)
                                  { return job.GetName() == DeletionCheckJobName && job.RefersToRecord(this); });
    if (g_pCurrentDocument == this)
        g_pCurrentDocument = nullptr;
    if (ScanGroup::CurrentMainDocument == this)
        ScanGroup::CurrentMainDocument = nullptr;
    // CObArray frees only its slots, not the objects in them, so the children have to go here.
    // Virtual calls made in a destructor reach this class's own versions, not those of a derived
    // class.
    DeleteChildEntries();
    DeleteChildDocuments();
}

void CDokumentendatei::DeleteChildEntries()
{
    CTreeEntry::DeleteChildEntries(m_pWiedervorlagen);
}

BOOL CDokumentendatei::HasChildEntries() const
{
    return m_pWiedervorlagen->GetSize() > 0;
}

void CDokumentendatei::DeleteChildDocuments()
{
    for (INT_PTR i = 0; i < m_pFolgeseiten->GetSize(); ++i)
    {
        CObject* pPage = m_pFolgeseiten->GetAt(i);
        // A load can leave empty slots where an element had the wrong class.
        if (!IsValidPtr(pPage))
            continue;
        try
        {
            delete pPage;
        }
        catch (CException* e)
        {
            e->ReportError();
            e->Delete();
        }
    }
    // Until this call the slots still hold the addresses of deleted pages, so nothing may follow
    // them during the loop.
    m_pFolgeseiten->RemoveAll();
}

BOOL CDokumentendatei::HasFollowPages() const
{
    return m_pFolgeseiten->GetSize() > 0;
}

const CString& CDokumentendatei::RareTextOf(RareTextMember member) const
{
    static const CString empty;
    return m_pRare != nullptr ? (*m_pRare).*member : empty;
}

void CDokumentendatei::SetRareText(RareTextMember member, CString value)
{
    // Once the parts exist an empty value is stored too, otherwise clearing a text would leave the
    // old one in place.
    if (m_pRare != nullptr || !value.IsEmpty())
        RareParts().*member = std::move(value);
}

DokumentendateiRareParts& CDokumentendatei::RareParts()
{
    if (m_pRare == nullptr)
        m_pRare = std::make_unique<DokumentendateiRareParts>();
    return *m_pRare;
}

void CDokumentendatei::ClearBeforeLoad()
{
    DeleteChildEntries();
    DeleteChildDocuments();
    DropDataNote();
}

void CDokumentendatei::FillMissingScanDate()
{
    // The status comes first because the number of an invalid date means nothing. A stored 2.0
    // lies 0 from the mark and is replaced; 2.5, noon of the same day, lies half a day off and
    // stays.
    if (m_Scandatum.GetStatus() == COleDateTime::valid && std::fabs(m_Scandatum.m_dt - MissingScanDay) < HalfSecondInDays)
        SetScandatumFromFile();
}

BOOL CDokumentendatei::IsFollowPage()
{
    return DYNAMIC_DOWNCAST(CDokumentendatei, GetParent()) != nullptr;
}

void CDokumentendatei::InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand)
{
    InsertItemsOfArray(m_pWiedervorlagen, pTree, hItem, expand);
    InsertItemsOfArray(m_pFolgeseiten, pTree, hItem, expand);
}

void CDokumentendatei::InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand)
{
    // If the file cannot be read the date stays as it is, and the next insertion tries again.
    FillMissingScanDate();
    InsertThisIntoTree(pTree, hParentItem, expand);
}

CTreeEntry* CDokumentendatei::AddCopyOf(CObject* pSource)
{
    auto* pSourceEntry = DYNAMIC_DOWNCAST(CTreeEntry, pSource);
    if (pSourceEntry == nullptr || !IsWiedervorlage(pSourceEntry))
        return nullptr;
    std::optional<CNewWiedervorlageScope> scope;
    if (!PrepareNewWiedervorlage(scope, this, &m_pWiedervorlagen))
        return nullptr;
    CTreeEntry* pNew = scope->GetNewEntry();
    pNew->CopyContentFrom(pSourceEntry);
    scope->Commit();
    // The scope is asked again after Commit: when it no longer holds an entry, the caller gets
    // null instead of a pointer that must not be used.
    return scope->GetNewEntry() != nullptr ? pNew : nullptr;
}

void CDokumentendatei::SetDocument(CObject* pDocument)
{
    CTreeEntry::SetDocument(pDocument);
    SetDocumentOfChildren(m_pWiedervorlagen, pDocument);
    SetDocumentOfChildren(m_pFolgeseiten, pDocument);
}

void CDokumentendatei::ToggleMark()
{
    m_markiert = m_markiert ? 0 : 1;
    if (CTreeDocument* pDocument = GetDocument())
    {
        CTreeModify hint(this, nullptr);
        pDocument->UpdateAllViews(nullptr, kHintEntryModified, &hint);
    }
}

void CDokumentendatei::Copy()
{
    CopyThisToClipboard();
}

void CDokumentendatei::OnCreated()
{
    LastDocumentTab = 0;
}

int CDokumentendatei::CanContain(CObject* pObject)
{
    // Follow pages are not accepted through this question; they join their list by loading or by
    // AttachMarkedSiblingsAsFollowPages.
    return IsWiedervorlage(pObject) ? 1 : 0;
}

int CDokumentendatei::CanDrag()
{
    if (!WaitUntilIdle())
        return 0;
    CttDragDropAllowed question;
    AcceptToTop(&question);
    return question.GetResult();
}

UINT CDokumentendatei::GetClipboardFormat()
{
    return g_cfDokumentendatei;
}

CRuntimeClass* CDokumentendatei::GetFormViewClass()
{
    return &DokumentendateiDialogClass;
}
