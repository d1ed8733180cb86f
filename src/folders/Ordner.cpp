#include "folders/Ordner.h"

#include "folders/FolderHelpers.h"
#include "folders/OrdnerFormTab.h"
#include "foundation/system/jobs/JobList.h"
#include "model/ObjectFactory.h"
#include "platform/CmdUI.h"
#include "project/Projekt.h"
#include "shell/ApplicationImageIndexes.h"
#include "shell/RecordClipboardFormats.h"

IMPLEMENT_SERIAL(COrdner, CTreeEntry, 1)

namespace
{
const TreeObjectTypeRegistration<COrdner> registration(L"Ordner");

// A child that fails while it is deleted is reported; the others are still deleted.
void DeleteEachGuarded(CObArray* pList)
{
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
        try
        {
            delete pList->GetAt(i);
        }
        catch (CException* e)
        {
            e->ReportError();
            e->Delete();
        }
    }
    pList->RemoveAll();
}
} // namespace

COrdner::COrdner() : m_pMappen(new CObArray), m_pOrdner(new CObArray), m_pDokumente(new CObArray)
{
    m_InfoReadTimeStamp.SetStatus(COleDateTime::invalid);
    m_DocumentMap.InitHashTable(17);
}

COrdner::~COrdner()
{
    DeleteEachGuarded(m_pMappen);
    delete m_pMappen;
    DeleteEachGuarded(m_pOrdner);
    delete m_pOrdner;
    DeleteEachGuarded(m_pDokumente);
    delete m_pDokumente;
}

BOOL COrdner::HasOrdner() const
{
    return m_pOrdner->GetSize() > 0;
}

void COrdner::DeleteMappen()
{
    DeleteChildEntries(m_pMappen);
}

BOOL COrdner::HasMappen() const
{
    return m_pMappen->GetSize() > 0;
}

void COrdner::DeleteOrdner()
{
    DeleteChildEntries(m_pOrdner);
}

void COrdner::DeleteDokumente()
{
    m_DocumentMap.RemoveAll();
    DeleteChildEntries(m_pDokumente);
}

BOOL COrdner::HasDokumente() const
{
    return m_pDokumente->GetSize() > 0;
}

void COrdner::InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand)
{
    // An index-file folder shows no children in the tree although it holds them.
    if (m_Verwende_Indexdatei)
        return;
    InsertItemsOfArray(m_pMappen, pTree, hItem, expand);
    InsertItemsOfArray(m_pOrdner, pTree, hItem, expand);
    InsertItemsOfArray(m_pDokumente, pTree, hItem, expand);
}

void COrdner::InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand)
{
    InsertThisIntoTree(pTree, hParentItem, expand);
}

CTreeEntry* COrdner::GetVisiblePredecessor(CObject* pChild)
{
    // One sequence over the three lists; a child in none of them gets the last
    // accepted entry of the whole sequence.
    CTreeEntry* pPredecessor = nullptr;
    if (!FindVisiblePredecessor(m_pMappen, pChild, pPredecessor) &&
        !FindVisiblePredecessor(m_pOrdner, pChild, pPredecessor))
        FindVisiblePredecessor(m_pDokumente, pChild, pPredecessor);
    return pPredecessor;
}

CObArray* COrdner::GetChildArrayByTypeName(const CString& typeName)
{
    if (typeName == L"Mappe")
        return m_pMappen;
    if (typeName == L"Ordner")
        return m_pOrdner;
    if (typeName == L"Dokumentendatei")
        return m_pDokumente;
    return nullptr;
}

CString COrdner::GetChildArrayTypeName(CObArray* pArray)
{
    if (pArray == nullptr)
        return CString();
    if (pArray == m_pMappen)
        return L"Mappe";
    if (pArray == m_pOrdner)
        return L"Ordner";
    if (pArray == m_pDokumente)
        return L"Dokumentendatei";
    return CString();
}

void COrdner::SetDocument(CObject* pDocument)
{
    CTreeEntry::SetDocument(pDocument);
    SetDocumentOfChildren(m_pMappen, pDocument);
    SetDocumentOfChildren(m_pOrdner, pDocument);
    SetDocumentOfChildren(m_pDokumente, pDocument);
}

int COrdner::CanContain(CObject* pObject)
{
    // The binder class comes with the binders; it is asked for by name.
    const CRuntimeClass* pBinderClass = CRuntimeClass::FromName("CMappe");
    return pObject != nullptr && pBinderClass != nullptr && pObject->IsKindOf(pBinderClass) ? 1 : 0;
}

int COrdner::OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI)
{
    if (commandId == ID_NEUE_MAPPE && pCmdUI != nullptr)
    {
        pCmdUI->Enable(TRUE);
        return 1;
    }
    return CTreeEntry::OnUpdateCommand(commandId, pCmdUI);
}

CTreeEntry* COrdner::AddCopyOf(CObject* pSource)
{
    return CopyBinderInto(this, &m_pMappen, pSource);
}

void COrdner::OnCreated()
{
    SetOrdnerFormTab(0);
}

void COrdner::OnDeleted()
{
    CTreeEntry::OnDeleted();
    // Only the jobs of this folder and of the records below it go; the others stay.
    while (GetJobList().RemoveFirstWhere([this](const CvgJob& job) { return job.RefersToRecord(this); }))
    {
    }
}

CString COrdner::GetDisplayName()
{
    return m_Bezeichner.IsEmpty() ? m_Pfad : m_Bezeichner;
}

CString COrdner::GetHelpPage()
{
    return L"FormCOrdner.htm";
}

UINT COrdner::GetImageBitmap()
{
    if (m_markiert)
        return OrdnerMarkedBitmap;
    if (DYNAMIC_DOWNCAST(CProjekt, GetParent()) != nullptr)
        return m_CheckChildren_geschickt ? OrdnerTopCheckedBitmap : OrdnerTopBitmap;
    if (IsDirectoryMissing())
        return OrdnerMissingBitmap;
    if (!m_aktuell)
        return OrdnerNotCurrentBitmap;
    if (m_Farbe >= 0 && m_Farbe <= 3)
        return OrdnerColourBitmaps[m_Farbe];
    return OrdnerBitmap;
}

int COrdner::GetImageIndex()
{
    return ApplicationImageIndex(GetImageBitmap());
}

UINT COrdner::GetClipboardFormat()
{
    return g_cfOrdner;
}
