#include "project/Verzeichnis.h"

#include "model/ObjectFactory.h"
#include "model/ObserverRegistries.h"
#include "project/ArchiveBinderCopyIn.h"
#include "project/ArchiveFormTab.h"
#include "shell/ApplicationImageIndexes.h"
#include "shell/RecordClipboardFormats.h"

IMPLEMENT_SERIAL(CVerzeichnis, CTreeEntry, 1)

namespace
{
const TreeObjectTypeRegistration<CVerzeichnis> registration(L"Verzeichnis");
constexpr UINT FoundDirectoryBitmap = 13009;
constexpr UINT ArchiveBitmap = 13010;
} // namespace

CVerzeichnis::CVerzeichnis() : m_pMappen(new CObArray), m_pOrdner(new CObArray), m_pDokumente(new CObArray) {}

CVerzeichnis::~CVerzeichnis()
{
    DeleteMappen();
    delete m_pMappen;
    DeleteOrdner();
    delete m_pOrdner;
    DeleteDokumente();
    delete m_pDokumente;
}

void CVerzeichnis::DeleteMappen()
{
    DeleteChildEntries(m_pMappen);
}

BOOL CVerzeichnis::HasMappen() const
{
    return m_pMappen->GetSize() > 0;
}

void CVerzeichnis::DeleteOrdner()
{
    DeleteChildEntries(m_pOrdner);
}

BOOL CVerzeichnis::HasOrdner() const
{
    return m_pOrdner->GetSize() > 0;
}

void CVerzeichnis::DeleteDokumente()
{
    DeleteChildEntries(m_pDokumente);
}

BOOL CVerzeichnis::HasDokumente() const
{
    return m_pDokumente->GetSize() > 0;
}

CDirectory CVerzeichnis::GetDirectory() const
{
    return CDirectory(m_Verzeichnis);
}

void CVerzeichnis::ClearContents()
{
    m_CheckChildren_geschickt = 0;
    DeleteMappen();
    DeleteOrdner();
    DeleteDokumente();
    DropDataNote();
}

void CVerzeichnis::InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand)
{
    InsertItemsOfArray(m_pMappen, pTree, hItem, expand);
    InsertItemsOfArray(m_pOrdner, pTree, hItem, expand);
    InsertItemsOfArray(m_pDokumente, pTree, hItem, expand);
}

void CVerzeichnis::InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand)
{
    InsertThisIntoTree(pTree, hParentItem, expand);
}

CTreeEntry* CVerzeichnis::GetVisiblePredecessor(CObject* pChild)
{
    CTreeEntry* pPredecessor = nullptr;
    if (!FindVisiblePredecessor(m_pMappen, pChild, pPredecessor) &&
        !FindVisiblePredecessor(m_pOrdner, pChild, pPredecessor))
        FindVisiblePredecessor(m_pDokumente, pChild, pPredecessor);
    return pPredecessor;
}

CObArray* CVerzeichnis::GetChildArrayByTypeName(const CString& typeName)
{
    if (typeName == L"Mappe")
        return m_pMappen;
    if (typeName == L"Ordner")
        return m_pOrdner;
    if (typeName == L"Dokumentendatei")
        return m_pDokumente;
    return nullptr;
}

CString CVerzeichnis::GetChildArrayTypeName(CObArray* pArray)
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

void CVerzeichnis::SetDocument(CObject* pDocument)
{
    CTreeEntry::SetDocument(pDocument);
    SetDocumentOfChildren(m_pMappen, pDocument);
    SetDocumentOfChildren(m_pOrdner, pDocument);
    SetDocumentOfChildren(m_pDokumente, pDocument);
}

void CVerzeichnis::OnCreated()
{
    SetArchiveFormTab(0);
}

CTreeEntry* CVerzeichnis::AddCopyOf(CObject* pSource)
{
    const ArchiveBinderCopyIn copyIn = GetArchiveBinderCopyIn();
    return copyIn != nullptr ? copyIn(this, &m_pMappen, pSource) : nullptr;
}

int CVerzeichnis::CanContain(CObject* pObject)
{
    // The binder class belongs to the folders, which come later; it is asked for by name.
    const CRuntimeClass* pBinderClass = CRuntimeClass::FromName("CMappe");
    return pObject != nullptr && pBinderClass != nullptr && pObject->IsKindOf(pBinderClass) ? 1 : 0;
}

CString CVerzeichnis::GetDisplayName()
{
    return m_Bezeichnung.IsEmpty() ? m_Verzeichnis : m_Bezeichnung;
}

CString CVerzeichnis::GetHelpPage()
{
    return L"FormCVerzeichnis.htm";
}

int CVerzeichnis::GetImageIndex()
{
    return ApplicationImageIndex(m_CheckChildren_geschickt ? FoundDirectoryBitmap : ArchiveBitmap);
}

UINT CVerzeichnis::GetClipboardFormat()
{
    return g_cfVerzeichnis;
}
