/*
 * Keeps the project's list of archives and answers what the tree asks of the record: walks, child
 * items, copies, menu and commands. One CObArray, made in the constructor and freed in the
 * destructor, holds the archives, and visiting, tree insertion and document binding all run over
 * it. New archives come in through an insert scope that PrepareNewVerzeichnis sets up and Commit
 * completes.
 */
#include "project/Projekt.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/DataNote.h"
#include "model/ObjectFactory.h"
#include "model/ObserverRegistries.h"
#include "model/TreeDocument.h"
#include "platform/CmdUI.h"
#include "platform/Menu.h"
#include "platform/MenuCleanup.h"
#include "project/PrepareNewVerzeichnis.h"
#include "project/Verzeichnis.h"
#include "shell/ApplicationImageIndexes.h"
#include "shell/RecordClipboardFormats.h"

IMPLEMENT_SERIAL(CProjekt, CTreeEntry, 1)

namespace
{
// The form comes with the window side; the record names its class only.
CRuntimeClass ProjektDialogClass{"CProjekt_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
const TreeObjectTypeRegistration<CProjekt> registration(L"Projekt");
constexpr UINT ProjektImageBitmap = 13506;
} // namespace

CProjekt::CProjekt() : m_pVerzeichnisse(new CObArray), m_Bezeichnung(LoadResString(ProjektDefaultNameId)) {}

CProjekt::~CProjekt()
{
    // The entries go before the array: a CObArray holds plain pointers, so deleting it alone would
    // leave the archive objects behind.
    DeleteChildEntries(m_pVerzeichnisse);
    delete m_pVerzeichnisse;
}

void CProjekt::DeleteVerzeichnisse()
{
    // Only the entries go. The array object itself stays, so a pointer obtained from
    // GetVerzeichnisse remains usable.
    DeleteChildEntries(m_pVerzeichnisse);
}

BOOL CProjekt::HasVerzeichnisse() const
{
    return m_pVerzeichnisse->GetSize() > 0;
}

void CProjekt::ClearContents()
{
    DeleteVerzeichnisse();
    DropDataNote();
}

int CProjekt::Accept(CSpider* pVisitor)
{
    // When DispatchVisitor answers 0 the walk ends here and no archive is reached. Otherwise the
    // archives are visited before the base class has its turn.
    if (!DispatchVisitor(pVisitor))
        return 0;
    AcceptEachChild(m_pVerzeichnisse, pVisitor);
    return CTreeEntry::Accept(pVisitor);
}

int CProjekt::AcceptChildren(CSpider* pVisitor)
{
    // Unlike Accept, this does not dispatch the project itself, so the archives are walked
    // whatever the visitor would have said to the project.
    AcceptEachChild(m_pVerzeichnisse, pVisitor);
    return CTreeEntry::AcceptChildren(pVisitor);
}

void CProjekt::InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand)
{
    InsertItemsOfArray(m_pVerzeichnisse, pTree, hItem, expand);
}

void CProjekt::InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand)
{
    InsertThisIntoTree(pTree, hParentItem, expand);
}

CTreeEntry* CProjekt::AddCopyOf(CObject* pSource)
{
    auto* pArchive = DYNAMIC_DOWNCAST(CVerzeichnis, pSource);
    // Only archives can be copied in; a null source also ends here, since the downcast of null is
    // null.
    if (pArchive == nullptr)
        return nullptr;
    std::optional<CTreeInsertScope<CVerzeichnis>> scope;
    PrepareNewVerzeichnis(scope, this, &m_pVerzeichnisse);
    scope->SetAppend(1);
    CVerzeichnis* pCopy = scope->GetNewEntry();
    // The content is copied before Commit, so the archive is already filled when it goes into the
    // list.
    pCopy->CopyContentFrom(pArchive);
    scope->Commit();
    return pCopy;
}

CTreeEntry* CProjekt::GetVisiblePredecessor(CObject* pChild)
{
    CTreeEntry* pPredecessor = nullptr;
    FindVisiblePredecessor(m_pVerzeichnisse, pChild, pPredecessor);
    return pPredecessor;
}

CObArray* CProjekt::GetChildArrayByTypeName(const CString& typeName)
{
    return typeName == L"Verzeichnis" ? m_pVerzeichnisse : nullptr;
}

CString CProjekt::GetChildArrayTypeName(CObArray* pArray)
{
    // The reverse of GetChildArrayByTypeName: the array is recognised by its address, not by its
    // content, and a foreign or null array gives an empty text.
    return pArray != nullptr && pArray == m_pVerzeichnisse ? CString(L"Verzeichnis") : CString();
}

CMenu* CProjekt::GetContextMenu()
{
    // Assigning the new menu destroys the one from the previous call, so a caller must not keep
    // the returned pointer beyond the next call.
    m_pContextMenu = std::make_unique<CMenu>();
    if (!m_pContextMenu->LoadMenu(ProjektContextMenuId))
    {
        // A menu that failed to load is dropped at once, so the member does not keep an empty one.
        m_pContextMenu.reset();
        return nullptr;
    }
    RemoveEmptyMenuItems(m_pContextMenu.get());
    return m_pContextMenu.get();
}

void CProjekt::SetDocument(CObject* pDocument)
{
    CTreeEntry::SetDocument(pDocument);
    SetDocumentOfChildren(m_pVerzeichnisse, pDocument);
}

int CProjekt::OnCommand(UINT commandId)
{
    if (commandId == ID_NEUES_ARCHIV)
        NewVerzeichnis();
    else if (commandId == ID_TEXTERKENNUNG_VORBEREITEN)
        PrepareOcr();
    return 0;
}

void CProjekt::NewVerzeichnis()
{
    CTreeDocument* pDocument = GetDocument();
    // The views are refreshed before anything is made; without a document, or when the refresh
    // answers 0, the list stays as it is.
    if (pDocument == nullptr || !RefreshAllTreeViews(pDocument))
        return;
    std::optional<CTreeInsertScope<CVerzeichnis>> scope;
    PrepareNewVerzeichnis(scope, this, &m_pVerzeichnisse);
    scope->SetAppend(1);
    // Asks for the new archive to be marked, a setting that AddCopyOf leaves at the scope's
    // default.
    scope->SetMark(1);
    scope->Commit();
}

int CProjekt::PasteFromDataObject(COleDataObject* pDataObject, int /*dropEffect*/, CTreeDocument* /*pDocument*/)
{
    return DropData(pDataObject);
}

void CProjekt::NotifyContentChanged()
{
    FireEntryContentChanged(this);
}

int CProjekt::OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI)
{
    if (commandId != ID_NEUES_ARCHIV)
        return 0;
    // The answer is 1 even without a pCmdUI, so a caller can ask whether the command is handled
    // with nothing to enable.
    if (pCmdUI != nullptr)
        pCmdUI->Enable(TRUE);
    return 1;
}

int CProjekt::CanContain(CObject* pObject)
{
    // Classes derived from CVerzeichnis count as well; null gives 0.
    return pObject != nullptr && pObject->IsKindOf(RUNTIME_CLASS(CVerzeichnis)) ? 1 : 0;
}

CString CProjekt::GetDisplayName()
{
    return m_Bezeichnung;
}

CString CProjekt::GetHelpPage()
{
    return L"FormCProjekt.htm";
}

int CProjekt::GetImageIndex()
{
    return ApplicationImageIndex(ProjektImageBitmap);
}

UINT CProjekt::GetClipboardFormat()
{
    return g_cfProjekt;
}

int CProjekt::CanPaste(COleDataObject* pDataObject, int /*keyState*/)
{
    return CanAcceptDrop(pDataObject);
}

CRuntimeClass* CProjekt::GetFormViewClass()
{
    return &ProjektDialogClass;
}
