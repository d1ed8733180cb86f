/*
 * Implements the binder record, which owns an array of entries and passes visits, document changes
 * and tree items on to them. Menu commands arrive in OnCommand and lead to copying, pasting,
 * deleting, mailing or taking over marked documents. Changes travel upwards as a CttOrdnerChanged
 * walk, sent at once by NotifyChanged and after a delay when marked documents are taken over. The
 * array exists from construction to destruction, and the methods rely on that.
 */
#include "folders/Mappe.h"

#include "folders/Mappeneintrag.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/DocumentVisitors.h"
#include "model/LastBinder.h"
#include "model/ObjectFactory.h"
#include "model/ObserverRegistries.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "platform/Menu.h"
#include "platform/MenuCleanup.h"
#include "platform/MessageBox.h"
#include "platform/OleDataObject.h"
#include "shell/ApplicationImageIndexes.h"
#include "shell/RecordClipboardFormats.h"

IMPLEMENT_SERIAL(CMappe, CTreeEntry, 1)

namespace
{
// The form comes with the window side; the record names its class only.
CRuntimeClass Mappe_DialogClass{"CMappe_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
// Enters the class under the type name that PrepareNewMappe asks the factory for; with another
// name here no new binder could be made.
const TreeObjectTypeRegistration<CMappe> registration(L"Mappe");
constexpr UINT MappeImageBitmap = 12567;
constexpr UINT MappeCommands[] = {ID_MAPPE_KOPIEREN, ID_MAPPE_LOESCHEN, ID_MAPPE_EINFUEGEN,
                                  ID_MAPPE_MARKIERTE_UEBERNEHMEN, ID_MAPPE_ALS_EMAIL};

// The nearest folder hears of the binder's change once the record is settled.
void TellFolderLater(CMappe* pMappe)
{
    RunOnUiThreadDelayed(
        MappeFolderNoticeDelayMs,
        [pMappe]
        {
            // The binder may be deleted during the delay, and the lambda holds only a bare
            // pointer, so it is checked before use.
            if (!IsValidPtr(pMappe))
                return;
            CttOrdnerChanged walk;
            pMappe->AcceptToTop(&walk);
        },
        CString());
}
} // namespace

CMappe::CMappe() : m_pEintraege(new CObArray) {}

CMappe::~CMappe()
{
    // NotifyContentChanged may have made this binder the last one; it is forgotten first, so that
    // no pointer to a deleted binder remains.
    ForgetLastBinder(this);
    DeleteChildEntries(m_pEintraege);
    delete m_pEintraege;
}

void CMappe::DeleteMappeneintraege()
{
    // Only the entries go. The array object stays, because HasMappeneintraege and others use it
    // without a null check.
    DeleteChildEntries(m_pEintraege);
}

BOOL CMappe::HasMappeneintraege() const
{
    return m_pEintraege->GetSize() > 0;
}

void CMappe::ClearForReload()
{
    DeleteMappeneintraege();
    DropDataNote();
}

int CMappe::Accept(CSpider* pVisitor)
{
    // A visitor that is turned down here reaches neither the entries nor the base class. Otherwise
    // the entries are visited before the binder's own part.
    if (!DispatchVisitor(pVisitor))
        return 0;
    AcceptEachChild(m_pEintraege, pVisitor);
    return CTreeEntry::Accept(pVisitor);
}

// Unlike Accept, this leaves out the binder itself: the entries are visited, then the visitor's
// OnEntry is called once.
int CMappe::AcceptChildren(CSpider* pVisitor)
{
    AcceptEachChild(m_pEintraege, pVisitor);
    if (pVisitor != nullptr)
        pVisitor->OnEntry();
    return 1;
}

void CMappe::InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand)
{
    InsertItemsOfArray(m_pEintraege, pTree, hItem, expand);
}

void CMappe::InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand)
{
    InsertThisIntoTree(pTree, hParentItem, expand);
}

CTreeEntry* CMappe::GetVisiblePredecessor(CObject* pChild)
{
    CTreeEntry* pPredecessor = nullptr;
    FindVisiblePredecessor(m_pEintraege, pChild, pPredecessor);
    return pPredecessor;
}

CObArray* CMappe::GetChildArrayByTypeName(const CString& typeName)
{
    // This name and the one in GetChildArrayTypeName are two directions of the same mapping and
    // have to stay equal.
    return typeName == L"Mappeneintrag" ? m_pEintraege : nullptr;
}

CString CMappe::GetChildArrayTypeName(CObArray* pArray)
{
    return pArray != nullptr && pArray == m_pEintraege ? CString(L"Mappeneintrag") : CString();
}

CMenu* CMappe::GetContextMenu()
{
    // The member keeps the menu alive for the caller; the next call replaces it, so an earlier
    // returned pointer must not be kept.
    m_pContextMenu = std::make_unique<CMenu>();
    if (!m_pContextMenu->LoadMenu(MappeContextMenuId))
    {
        m_pContextMenu.reset();
        return nullptr;
    }
    for (UINT command : MappeCommands)
        m_pContextMenu->EnableMenuItem(command, MF_BYCOMMAND | MF_ENABLED);
    RemoveEmptyMenuItems(m_pContextMenu.get());
    return m_pContextMenu.get();
}

void CMappe::SetDocument(CObject* pDocument)
{
    CTreeEntry::SetDocument(pDocument);
    SetDocumentOfChildren(m_pEintraege, pDocument);
}

int CMappe::OnCommand(UINT commandId)
{
    switch (commandId)
    {
    case ID_MAPPE_KOPIEREN:
        Copy();
        break;
    case ID_MAPPE_LOESCHEN:
        DeleteWithQuestion();
        break;
    case ID_MAPPE_EINFUEGEN:
        Paste();
        break;
    case ID_MAPPE_MARKIERTE_UEBERNEHMEN:
        TakeOverMarkedDocuments();
        break;
    case ID_MAPPE_ALS_EMAIL:
        SendAsMail();
        break;
    default:
        break;
    }
    // The result is 0 for handled and unknown commands alike, so a caller cannot tell them apart
    // by it.
    return 0;
}

int CMappe::PasteFromDataObject(COleDataObject* pDataObject, int /*dropEffect*/, CTreeDocument* /*pDocument*/)
{
    return PasteMappeAfter(pDataObject, this);
}

void CMappe::Paste()
{
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard())
        return;
    // The change is announced only when something was pasted; PasteFromDataObject runs the same
    // paste without this notice.
    if (PasteMappeAfter(&clipboard, this))
        NotifyChanged(nullptr);
}

void CMappe::Copy()
{
    CopyThisToClipboard();
}

void CMappe::NotifyChanged(CObject* pSnapshot)
{
    CTreeEntry::NotifyChanged(pSnapshot);
    CttOrdnerChanged walk;
    AcceptToTop(&walk);
}

void CMappe::NotifyContentChanged()
{
    // Sends no walk to the folders, unlike NotifyChanged; it tells the observers and makes this
    // the last binder.
    FireEntryContentChanged(this);
    SetLastBinder(this);
}

CString CMappe::GetDisplayName()
{
    return m_Bezeichnung;
}

CString CMappe::GetHelpPage()
{
    return L"FormCMappe.htm";
}

int CMappe::GetImageIndex()
{
    return ApplicationImageIndex(MappeImageBitmap);
}

UINT CMappe::GetClipboardFormat()
{
    return g_cfMappe;
}

int CMappe::CanPaste(COleDataObject* pDataObject, int /*keyState*/)
{
    CTreeDocument* pDocument = FindTreeDocument(this);
    if (pDocument == nullptr)
        return 0;
    RefreshAllTreeViews(pDocument);
    int answer = 0;
    // The answer counts only when CanPasteMappe returns true; otherwise the paste is refused with
    // 0.
    if (CanPasteMappe(pDataObject, pDocument, this, GetParent(), answer))
        return answer;
    return 0;
}

void CMappe::DeleteWithQuestion()
{
    DeleteBinderRecordWithQuestion(this);
}

void CMappe::TakeOverMarkedDocuments()
{
    CspCreateMappeItemFromMarkedDocument visitor;
    // The visitor needs both the array and the binder before the walk, which starts at the top so
    // that marked documents outside this binder are reached too.
    visitor.BinderEntries = m_pEintraege;
    visitor.SetBinder(this);
    AcceptFromTop(&visitor);
    TellFolderLater(this);
}

BOOL DeleteBinderRecordWithQuestion(CTreeEntry* pEntry)
{
    // The message does not end the command. The wait is tried once more below, and only a record
    // still busy then gives FALSE.
    if (!pEntry->WaitUntilIdle())
        AfxMessageBox(EintragNichtLoeschbarId, MB_OK);
    if (pEntry->GetParentArray() == nullptr || !pEntry->WaitUntilIdle() || !pEntry->IsEditable())
        return FALSE;
    // Asked last, so the user is not questioned about a record that has no parent list or cannot
    // be edited.
    if (AfxMessageBox(EintragLoeschenFrageId, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    // Sent before Delete, while the entry still has its parents: for a binder, NotifyChanged walks
    // up through them to tell the folders.
    pEntry->NotifyChanged(pEntry);
    return pEntry->Delete() ? TRUE : FALSE;
}

CRuntimeClass* CMappe::GetFormViewClass()
{
    return &Mappe_DialogClass;
}
