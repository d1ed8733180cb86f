/*
 * Implements the common part of documents that hold a tree of records: closing and saving, named
 * objects, ID numbers, links between documents, and messages to the views. Changes reach the views
 * as hint objects, built on the stack and sent through UpdateAllViews. Many methods have empty
 * bodies or constant answers here, so a document of this class alone has no root record. Two free
 * functions work on documents from outside: one climbs the parent links, the other has all tree
 * views rebuilt.
 */
#include "model/TreeDocument.h"

#include "foundation/system/desktop/WaitCursor.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/NamedObjects.h"
#include "model/Sektion.h"
#include "model/TreeEntry.h"
#include "model/TreeModelShell.h"
#include "model/ViewHints.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"

#include <unordered_set>

IMPLEMENT_DYNCREATE(CTreeDocument, CDocument)

namespace
{
constexpr UINT UntitledNameId = 19058;
constexpr UINT SaveChangesQuestionId = 19059;
constexpr UINT SaveChangesHelpId = 0xF103;
} // namespace

BOOL CTreeDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // Comes before the base class is asked, so that input still held in the views can reach the
    // document before any question about saving. It is sent even when the frame is null and the
    // answer is FALSE.
    UpdateAllViews(nullptr, kHintSavePendingInput, nullptr);
    if (pFrame == nullptr || !CDocument::CanCloseFrame(pFrame))
        return FALSE;
    // A project window stays open while code is inside the program's section.
    ProgramSection().Wait();
    return TRUE;
}

BOOL CTreeDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = GetPathName();
    // The name in the question falls back from the path to the title, then to a text from the
    // string table.
    if (name.IsEmpty())
        name = GetTitle();
    if (name.IsEmpty())
        name = LoadResString(UntitledNameId);
    CString question;
    // The string resource is the format string, so it must keep exactly one "%s" for the name.
    question.Format(LoadResString(SaveChangesQuestionId), name.GetString());
    switch (AfxMessageBox(question, MB_YESNOCANCEL, SaveChangesHelpId))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // The result of saving decides: a save that fails or is cancelled also stops the close.
        return DoFileSave();
    // Answering No lets the close go on without saving.
    default:
        return TRUE;
    }
}

CObject* CTreeDocument::GetNamedObject(int number)
{
    return LookupNamedObject(m_NamedObjects, number);
}

int CTreeDocument::RemoveNamedObject(const CString& name, int bDelete)
{
    return RemoveNamedObjectFrom(m_NamedObjects, name, bDelete);
}

int CTreeDocument::RemoveNamedObjectEntry(CObject* pObject)
{
    return RemoveNullNamedObjectEntry(m_NamedObjects, pObject);
}

void CTreeDocument::GetObjectNames(CStringArray& names)
{
    AppendObjectNames(m_NamedObjects, names);
}

void CTreeDocument::ForEachNamedObject(const std::function<void(CObject*, const CString&)>& function)
{
    ForEachNamedObjectIn(m_NamedObjects, function);
}

void CTreeDocument::NotifyDocumentChanged()
{
    // Reset even when no shell is connected and nothing is posted.
    m_Pending = 0;
    if (ITreeModelShell* shell = GetTreeModelShell())
        shell->PostDocumentChanged();
}

void CTreeDocument::SetCurrentEntry(CTreeEntry* /*pEntry*/) {}

int CTreeDocument::IsEntryEditable(CTreeEntry* /*pEntry*/)
{
    return 1;
}

int CTreeDocument::IsDragDropAllowed()
{
    return 1;
}

void CTreeDocument::DeleteLater(CTreeEntry* /*pEntry*/, CObArray* /*pParentArray*/, int /*count*/) {}

void CTreeDocument::ValueHook(CTreeEntry* /*pEntry*/, int /*value*/, CTreeEntry* /*pSource*/) {}

void CTreeDocument::EditHook(CTreeEntry* /*pEntry*/, CObject* /*pSource*/) {}

int CTreeDocument::GetSpare()
{
    return m_Spare;
}

void CTreeDocument::SetSpare(int value)
{
    m_Spare = value;
}

int CTreeDocument::GetIdCounter()
{
    return m_IdCounter;
}

void CTreeDocument::SetIdCounter(int value)
{
    // Stored unchecked: a value below the numbers already given out makes GetNextID repeat them.
    m_IdCounter = value;
}

int CTreeDocument::GetDocumentNumber()
{
    return m_DocumentNumber;
}

void CTreeDocument::SetDocumentNumber(int value)
{
    m_DocumentNumber = value;
}

CTreeDocument* CTreeDocument::GetParentDocument()
{
    return m_pParentDocument;
}

void CTreeDocument::SetParentDocument(CTreeDocument* pDocument)
{
    // May be the document itself, which GetTopDocument reads as the mark of a top document.
    m_pParentDocument = pDocument;
}

int CTreeDocument::GetSpare2()
{
    return m_Spare2;
}

void CTreeDocument::SetSpare2(int value)
{
    m_Spare2 = value;
}

int CTreeDocument::GetBusy()
{
    return m_Busy;
}

void CTreeDocument::SetBusy(int busy)
{
    m_Busy = busy;
}

void CTreeDocument::CheckID(int id)
{
    // Only ever raises the counter: at 7, an id of 12 moves it to 12 and the next new one is 13,
    // while an id of 5 changes nothing.
    if (m_IdCounter < id)
        m_IdCounter = id;
}

int CTreeDocument::GetNextID()
{
    // Counts up before answering, so the counter holds the last number given out, not the next
    // free one.
    return ++m_IdCounter;
}

void CTreeDocument::SetRootEntry(CObject* /*pEntry*/) {}

void CTreeDocument::InsertIntoTree(ITreeControl* /*pTree*/) {}

int CTreeDocument::QueryHook(CTreeEntry* /*pEntry*/, CTreeEntry* /*pSource*/, int /*value*/)
{
    return 1;
}

void CTreeDocument::NoticeHook(CTreeEntry* /*pEntry*/, CTreeEntry* /*pSource*/, int /*value*/) {}

void CTreeDocument::AcceptPathVisitor(const CString& /*path*/, CSpider* /*pVisitor*/) {}

int CTreeDocument::GetPending()
{
    return m_Pending;
}

void CTreeDocument::SetPending(int pending)
{
    m_Pending = pending;
}

void CTreeDocument::AcceptVisitor(CSpider* /*pVisitor*/) {}

CTreeEntry* CTreeDocument::GetRootEntry()
{
    // A caller has to expect null, which is the answer of this class.
    return nullptr;
}

void CTreeDocument::ReplaceRootEntry(CObject* pEntry)
{
    SetRootEntry(pEntry);
}

void CTreeDocument::NotifyAddedBehind(CTreeEntry* pParent, CTreeEntry* pPredecessor, CTreeEntry* pNewEntry,
                                      int value, CView* pSender)
{
    // The predecessor is not checked and goes into the hint even when null; only the parent and
    // the new entry are required.
    if (pParent == nullptr || pNewEntry == nullptr)
        return;
    // The hint lives only until this method returns, so a view must take what it needs during the
    // update and not keep the pointer.
    CTreeAddBehind hint(value, 1, pPredecessor, pParent, pNewEntry);
    // The sender is left out of the round, as it is the view that made the change; a null sender
    // reaches every view.
    UpdateAllViews(pSender, kHintEntryAddedBehind, &hint);
}

void CTreeDocument::NotifyAddedChild(CTreeEntry* pParent, CTreeEntry* pNewEntry, int value, CView* pSender)
{
    if (pParent == nullptr || pNewEntry == nullptr)
        return;
    CTreeAddChild hint(value, 0, pParent, pNewEntry);
    UpdateAllViews(pSender, kHintEntryAddedChild, &hint);
}

void CTreeDocument::UpdateDelete(CTreeEntry* pEntry, CView* pSender)
{
    if (pEntry == nullptr)
        return;
    // Only the views are told; the entry itself is neither deleted nor taken out of its list here.
    CTreeDelete hint(pEntry);
    UpdateAllViews(pSender, kHintEntryDeleted, &hint);
}

void CTreeDocument::NotifyMark(CTreeEntry* pEntry, int activate, CView* pTargetView, CView* pSender)
{
    if (pEntry == nullptr)
        return;
    // The target view travels inside the hint and does not narrow the round: the other views get
    // the message too and have to compare.
    CTreeMark hint(activate, 0, pEntry, pTargetView);
    UpdateAllViews(pSender, kHintEntryMarked, &hint);
}

void CTreeDocument::NotifyModified(CTreeEntry* pEntry, CView* pSender)
{
    if (pEntry == nullptr)
        return;
    CTreeModify hint(pEntry, nullptr);
    UpdateAllViews(pSender, kHintEntryModified, &hint);
}

int CTreeDocument::GetClosing()
{
    return m_Closing;
}

CTreeDocument* GetTopDocument(CTreeDocument* pDocument)
{
    // Remembers each document on the way up, so the climb ends even when the links form a ring.
    // With A linked to B, B to C and C back to B, the answer is C.
    std::unordered_set<CTreeDocument*> passed;
    CTreeDocument* document = pDocument;
    while (document != nullptr)
    {
        passed.insert(document);
        CTreeDocument* parent = document->GetParentDocument();
        // A link to itself marks a top; a link back into the chain would loop for ever.
        if (parent == nullptr || passed.count(parent) != 0)
            break;
        document = parent;
    }
    // Null only when the function was called with null.
    return document;
}

int RefreshAllTreeViews(CTreeDocument* pDocument)
{
    if (pDocument == nullptr)
        return 0;
    // Its destructor restores the cursor on every way out, the refusal included.
    CWaitCursor waitCursor;
    try
    {
        // A view that throws ends the round, so the views after it are not rebuilt.
        pDocument->UpdateAllViews(nullptr, kHintRebuildTreeViews, nullptr);
    }
    catch (CException* e)
    {
        // A view whose form refuses to be left throws; the caller hears the refusal.
        e->Delete();
        return 0;
    }
    return 1;
}
