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
// The form comes with the window side; the record names its class only.
CRuntimeClass Ordner_DialogClass{"COrdner_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};

// A child that fails while it is deleted is reported; the others are still deleted. Each
// slot is emptied before its child goes, so that a destructor's walk meets no child
// deleted before it.
void DeleteEachGuarded(CObArray* pList)
{
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
        CObject* pChild = pList->GetAt(i);
        pList->SetAt(i, nullptr);
        try
        {
            delete pChild;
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

COrdner::COrdner()
{
    m_InfoReadTimeStamp.SetStatus(COleDateTime::invalid);
    m_DocumentMap.InitHashTable(17);
}

COrdner::~COrdner()
{
    DeleteEachGuarded(m_pMappen);
    DeleteEachGuarded(m_pOrdner);
    DeleteEachGuarded(m_pDokumente);
}

void COrdner::DeleteDokumente()
{
    m_DocumentMap.RemoveAll();
    DeleteChildEntries(m_pDokumente);
}

void COrdner::InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand)
{
    if (m_Verwende_Indexdatei)
        return;
    CBinderFolderDocumentLists::InsertChildItems(pTree, hItem, expand);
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
    RemoveJobsReferringTo(this);
}

CRuntimeClass* COrdner::GetFormViewClass()
{
    return &Ordner_DialogClass;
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
