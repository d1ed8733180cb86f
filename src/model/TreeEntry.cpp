/*
 * Links records into their parents' child arrays, takes them out again, and passes what happens to
 * them on to their document. Linking sets the parent, the array and the document before the record
 * enters the array; binding to a document also sees to the record's note and id. Calls to the
 * document go through GetDocument, which falls back on the parents, and they have a fixed outcome
 * when there is no document. Removal and deletion run hooks that may change the array, so the
 * position is looked up again afterwards.
 */
#include "model/TreeEntry.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/jobs/JobDoDelete.h"
#include "foundation/system/jobs/Thread.h"
#include "foundation/system/jobs/UiLoop.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/DataNote.h"
#include "model/TreeDocument.h"
#include "model/ViewHintSenders.h"
#include "model/ViewHints.h"
#include "platform/Archive.h"

#include <algorithm>
#include <vector>

// The schema number is stored in archives; an object written under another number fails to read,
// so raising it shuts out existing files.
IMPLEMENT_SERIAL(CTreeEntry, CObject, 1)

namespace
{
constexpr int IdlePollMs = 10;
// The limit after which a record gives up waiting for the worker threads.
constexpr ULONGLONG IdleWaitLimitMs = 2000;

INT_PTR IndexIn(const CObArray* pArray, const CObject* pEntry)
{
    if (pArray == nullptr)
        return -1;
    for (INT_PTR i = 0; i < pArray->GetSize(); ++i)
    {
        if (pArray->GetAt(i) == pEntry)
            return i;
    }
    return -1;
}

// The parents of the record from the root down, without the record itself.
std::vector<CTreeEntry*> AncestorsFromRoot(CTreeEntry* pEntry)
{
    std::vector<CTreeEntry*> ancestors;
    for (CTreeEntry* parent = pEntry->GetParent(); parent != nullptr; parent = parent->GetParent())
        ancestors.push_back(parent);
    // Collected from the parent upwards, so turned round to let two lists be compared from the
    // root on.
    std::reverse(ancestors.begin(), ancestors.end());
    return ancestors;
}

// Links everything but the array position; shared by the two ways of linking.
void BindToParent(CTreeEntry* pEntry, CObArray*& pArray, CTreeEntry* pParent)
{
    pEntry->SetParent(pParent);
    // Made before SetParentArray, which would otherwise store null in the entry. The reference
    // puts the new array into the caller's member.
    if (pArray == nullptr)
        pArray = new CObArray; // owned by the parent's member
    pEntry->SetParentArray(pArray);
    // Comes after the parent link. Under a parent without document the entry's own link becomes
    // null and it gets no note yet.
    pEntry->SetDocument(pParent->GetDocument());
}
} // namespace

CTreeEntry::CTreeEntry()
{
    RegisterLiveObject(this);
}

CTreeEntry::~CTreeEntry()
{
    NotifyDestroyed();
    UnregisterLiveObject(this);
    delete m_DataNote;
}

void CTreeEntry::AttachAsChild(CTreeEntry* pEntry, CObArray*& pArray, CTreeEntry* pParent, int notifyViews)
{
    if (pEntry == nullptr || pParent == nullptr)
        return;
    BindToParent(pEntry, pArray, pParent);
    pArray->Add(pEntry);
    if (notifyViews)
        NotifyViewsEntryInserted(pEntry, pParent);
    pEntry->OnAttached();
}

void CTreeEntry::InsertAsChildAt(CTreeEntry* pEntry, CObArray*& pArray, CTreeEntry* pParent, int notifyViews,
                                 int index)
{
    if (pEntry == nullptr || pParent == nullptr)
        return;
    BindToParent(pEntry, pArray, pParent);
    // An index beyond the end would fill the array with null children.
    const INT_PTR position = std::clamp<INT_PTR>(index, 0, pArray->GetSize());
    // With three children, index 9 inserts at 3 and index -1 at 0.
    pArray->InsertAt(position, pEntry);
    if (notifyViews)
        NotifyViewsEntryInserted(pEntry, pParent);
    pEntry->OnAttached();
}

void CTreeEntry::RemoveFromParent()
{
    if (IndexIn(m_ParentObArray, this) < 0)
        return;
    OnDeleted();
    // The hook may have changed the array.
    const INT_PTR index = IndexIn(m_ParentObArray, this);
    if (index >= 0)
        m_ParentObArray->RemoveAt(index);
    // The parent and document links are still set, so the root document can be found although the
    // record has left the array. The record now belongs to the caller.
    if (CTreeDocument* root = GetRootDocument())
        root->UpdateDelete(this, nullptr);
}

int CTreeEntry::Delete()
{
    // Kept in a local, so that the later lookup uses the same array even if a hook changes the
    // member.
    CObArray* array = m_ParentObArray;
    if (IndexIn(array, this) < 0)
        return 0;
    CTreeDocument* document = GetDocument();
    // The hook runs while the record is still in the array, so the count includes it: the deletion
    // of one of three children passes 3.
    if (document != nullptr)
        document->DeleteLater(this, array, static_cast<int>(array->GetSize()));
    CTreeDocument* root = GetRootDocument();
    if (root != nullptr)
        root->UpdateDelete(this, nullptr);
    OnDeleted();
    if (document != nullptr)
        document->SetModifiedFlag(TRUE);
    if (root != nullptr)
        root->SetModifiedFlag(TRUE);
    // The hooks may have changed the array.
    const INT_PTR index = IndexIn(array, this);
    if (index >= 0)
        array->RemoveAt(index);
    OnRemoved();
    // The record is out of the array by now, so the parent keeps no pointer to it there. No member
    // may be touched after this.
    delete this;
    return 1;
}

int CTreeEntry::Position()
{
    return static_cast<int>(IndexIn(m_ParentObArray, this));
}

int CTreeEntry::CommonAncestorDepth(CTreeEntry* pEntry, CTreeEntry* pOther)
{
    if (pEntry == nullptr || pOther == nullptr)
        return 0;
    const std::vector<CTreeEntry*> first = AncestorsFromRoot(pEntry);
    const std::vector<CTreeEntry*> second = AncestorsFromRoot(pOther);
    // Both lists leave out the record itself. Root, A, B against root, A, C, D first differ at
    // index 2, so the answer is 2; records in different trees give 0.
    const auto [firstEnd, secondEnd] =
        std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    return static_cast<int>(firstEnd - first.begin());
}

CTreeDocument* FindTreeDocument(CTreeEntry* pEntry)
{
    for (CTreeEntry* entry = pEntry; entry != nullptr; entry = entry->GetParent())
    {
        // Reads the bare link, as GetDocument would itself climb the parents at each step.
        if (CTreeDocument* document = entry->GetDocumentLink())
            return document;
    }
    return nullptr;
}

CTreeDocument* CTreeEntry::GetDocument()
{
    return m_pDocument != nullptr ? m_pDocument : FindTreeDocument(m_Parent);
}

CTreeDocument* CTreeEntry::GetRootDocument()
{
    // A null result is not kept as an answer: the next call looks again, so a record linked later
    // finds its top document.
    if (m_pRootDocument == nullptr)
        m_pRootDocument = GetTopDocument(GetDocument());
    return m_pRootDocument;
}

void CTreeEntry::SetDocument(CObject* pDocument)
{
    // The new document may stand under another top, so the cached one is dropped even when the new
    // link is null.
    m_pRootDocument = nullptr;
    if (SetDocumentOnly(pDocument) != nullptr)
        CheckDataNote();
}

CTreeDocument* CTreeEntry::SetDocumentOnly(CObject* pDocument)
{
    // Null, or an object that is not a tree document, clears the link, and SetDocument then leaves
    // the note alone.
    m_pDocument = DYNAMIC_DOWNCAST(CTreeDocument, pDocument);
    return m_pDocument;
}

void CTreeEntry::CheckDataNote()
{
    CTreeDocument* document = GetDocument();
    if (document == nullptr)
        return;
    if (m_DataNote != nullptr)
    {
        // A note read with id 7 while the counter is at 4 lifts it to 7, so the next new note gets
        // 8 and no id is handed out twice.
        document->CheckID(m_DataNote->GetId());
        return;
    }
    m_DataNote = new CDataNote;
    m_DataNote->SetObjectTyp(L"DataNote");
    m_DataNote->SetId(document->GetNextID());
}

void CTreeEntry::CheckDataNoteInSubtree()
{
    CheckDataNote();
}

void CTreeEntry::SetDataNoteIdIfUnset(int id)
{
    if (m_DataNote != nullptr && m_DataNote->GetId() == -1)
        m_DataNote->SetId(id);
}

void CTreeEntry::SetDataNote(CDataNote* pNote)
{
    // Without this test, setting the same note again would delete it and keep the dead pointer.
    if (pNote == m_DataNote)
        return;
    delete m_DataNote;
    m_DataNote = pNote;
}

void CTreeEntry::DropDataNote()
{
    delete m_DataNote;
    // The destructor deletes the member again, so it must be null. A later CheckDataNote makes a
    // new note with a new id.
    m_DataNote = nullptr;
}

int CTreeEntry::MakeCurrent()
{
    CTreeDocument* document = GetDocument();
    if (document == nullptr)
        return 0;
    document->SetCurrentEntry(this);
    return 1;
}

int CTreeEntry::IsEditable()
{
    CTreeDocument* document = GetDocument();
    return document != nullptr ? document->IsEntryEditable(this) : 1;
}

void CTreeEntry::NotifyEdited(CObject* pSource)
{
    if (pSource == nullptr)
        return;
    // Cloned before the document's hook runs, so NotifyChanged gets the state from before anything
    // the hook does.
    CTreeEntry* snapshot = Clone();
    CTreeDocument* document = GetDocument();
    if (document == nullptr)
    {
        delete snapshot;
        return;
    }
    document->EditHook(this, pSource);
    NotifyChanged(snapshot);
    CTreeModify hint(this, nullptr);
    // The hint lives on the stack, so a view may use it only during this call. The null sender
    // leaves no view out.
    document->UpdateAllViews(nullptr, kHintEntryModified, &hint);
    document->SetModifiedFlag(TRUE);
    // The deferred deletion job must not run over the snapshot meanwhile.
    DeleteObjectGuarded(snapshot);
}

int CTreeEntry::AskDocument(int value)
{
    CTreeDocument* document = GetDocument();
    return document != nullptr ? document->QueryHook(this, this, value) : 0;
}

void CTreeEntry::TellDocument(int value)
{
    if (CTreeDocument* document = GetDocument())
        document->NoticeHook(this, this, value);
}

void CTreeEntry::DocumentHook(int value)
{
    if (value == 0)
        return;
    if (CTreeDocument* document = GetDocument())
        document->ValueHook(this, value, this);
}

int CTreeEntry::WaitUntilIdle()
{
    const ULONGLONG start = CurrentTick();
    // The count is tested before the limit, so workers that end during the last wait still give 1.
    while (g_nRunningThreads.load() > 0)
    {
        if (CurrentTick() - start >= IdleWaitLimitMs)
            return 0;
        WaitWithMessages(IdlePollMs);
    }
    return 1;
}

void CTreeEntry::SetBusy(int busy)
{
    // The flag belongs to the document, so setting it through one record shows in the others of
    // that document.
    if (CTreeDocument* document = GetDocument())
        document->SetBusy(busy);
}

int CTreeEntry::GetBusy()
{
    CTreeDocument* document = GetDocument();
    return document != nullptr ? document->GetBusy() : 1;
}
