/*
 * Binds the project's root record to the life of its document: creating, opening, saving, closing
 * and exchanging it. The document owns m_pProjekt from its constructor on and gives each new root
 * its document pointer. New and open both end in StartProjectChecks, which also sets the
 * program-wide loaded flag. Saving writes the project file first and the folders' info files after
 * it, and closing takes the project's jobs out of the list before the base class goes on.
 */
#include "project/ORVA_Dokument.h"

#include "foundation/system/jobs/JobList.h"
#include "foundation/system/objects/ArchiveImages.h"
#include "foundation/system/objects/ArchiveVersion.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/program/StartFlags.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ObserverRegistries.h"
#include "model/RecordViewHints.h"
#include "model/TreeStructureVisitors.h"
#include "model/ViewHints.h"
#include "options/Options.h"
#include "platform/Archive.h"
#include "platform/MessageBox.h"
#include "project/ProjectVisitors.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"
#include "shell/JbAktualisieren.h"

IMPLEMENT_SERIAL(CORVA_Dokument, CTreeDocument, 1)

namespace
{
constexpr int DocumentLayout = 1;
constexpr LPARAM kHintRebuildTree = 6;

BOOL g_ProjectLoaded = FALSE;

// Only folders have info files, and they lie in the archives' folder lists: the walk
// passes neither the archives' binders nor their documents.
void WriteChangedInfoFiles(CProjekt& project, CspWriteInf& walk)
{
    const CObArray* pArchives = project.GetVerzeichnisse();
    for (INT_PTR i = 0; pArchives != nullptr && i < pArchives->GetSize(); ++i)
    {
        CObject* pElement = pArchives->GetAt(i);
        // The list holds plain CObject pointers, so an element is tested for validity and class
        // before use; one that fails is passed over and the walk continues.
        auto* pArchive = IsValidPtr(pElement) ? DYNAMIC_DOWNCAST(CVerzeichnis, pElement) : nullptr;
        if (pArchive == nullptr)
            continue;
        const CObArray* pFolders = pArchive->GetOrdnerList();
        for (INT_PTR j = 0; pFolders != nullptr && j < pFolders->GetSize(); ++j)
            if (IsValidPtr(pFolders->GetAt(j)))
                if (auto* pFolder = DYNAMIC_DOWNCAST(CTreeEntry, pFolders->GetAt(j)))
                    pFolder->Accept(&walk);
    }
}
} // namespace

BOOL IsProjectLoaded()
{
    return g_ProjectLoaded;
}

CORVA_Dokument::CORVA_Dokument() : m_pProjekt(new CProjekt) {}

CORVA_Dokument::~CORVA_Dokument()
{
    delete m_pProjekt;
}

int CORVA_Dokument::SetStoreVersion(int version)
{
    if (version != DocumentLayout)
        return 0;
    m_StoreVersion = version;
    return 1;
}

// Both callers have bound the project to this document before they come here, so the check walks a
// tree that knows its document.
void CORVA_Dokument::StartProjectChecks()
{
    CCheckChildren check;
    m_pProjekt->Accept(&check);
    AddOrMergeJob(new CjbAktualisieren); // the list owns it, or deletes it when merged
    g_ProjectLoaded = TRUE;
}

CString CORVA_Dokument::GetProjectName() const
{
    const CString fileName = GetFileNamePart(GetPathName());
    return fileName.IsEmpty() ? m_pProjekt->GetBezeichnung() : fileName;
}

BOOL CORVA_Dokument::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    // Bound at once, so that the project has its note before anything is saved.
    m_pProjekt->SetDocument(this);
    FireDocumentOpened(this);
    m_pProjekt->OnCreated();
    StartProjectChecks();
    return TRUE;
}

BOOL CORVA_Dokument::OnOpenDocument(LPCTSTR lpszPathName)
{
    // A failed load returns here, before the checks start and the loaded flag is set.
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    m_pProjekt->SetDocument(this);
    StartProjectChecks();
    return TRUE;
}

BOOL CORVA_Dokument::OnSaveDocument(LPCTSTR lpszPathName)
{
    UpdateAllViews(nullptr, kHintSavePendingInput, nullptr);
    if (!CDocument::OnSaveDocument(lpszPathName))
        return FALSE;
    // One visitor goes through all archives and gathers the failures in Failed, so one bad info
    // file does not keep the others from being written and the user gets a single message.
    CspWriteInf writeInf;
    WriteChangedInfoFiles(*m_pProjekt, writeInf);
    // A folder whose info file holds its documents loses them unless the user hears of
    // it, and the project asks again at close.
    if (writeInf.Failed.empty())
        return TRUE;
    // Has to follow the framework's save, which clears the modified flag.
    SetModifiedFlag(TRUE);
    AfxMessageBox(InfoFileFailuresText(writeInf.Failed, L"Das Projekt bleibt als geändert markiert; beim nächsten "
                                                        L"Speichern werden diese Info-Dateien erneut geschrieben."),
                  MB_OK | MB_ICONERROR);
    // The project file itself is already written at this point; FALSE stands for the info files
    // that failed.
    return FALSE;
}

void CORVA_Dokument::OnCloseDocument()
{
    // Jobs of other projects and of the program go on.
    RemoveJobsReferringTo(m_pProjekt);
    // Comes last because closing can delete this document, and with it the project that the
    // removed jobs referred to.
    CTreeDocument::OnCloseDocument();
}

void CORVA_Dokument::PreCloseFrame(CFrameWnd* /*pFrame*/)
{
    RemoveJobsReferringTo(m_pProjekt);
}

void CORVA_Dokument::DeleteContents()
{
    m_ViewState = 0;
    // The root object itself stays, so a pointer from GetRootEntry remains good while its contents
    // go.
    m_pProjekt->ClearContents();
}

void CORVA_Dokument::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // m_StoreVersion starts at 1, and neither SetStoreVersion nor the reading below lets
        // another value in, so the number written here passes the layout test on loading.
        ar << m_StoreVersion;
        m_pProjekt->Serialize(ar);
        return;
    }
    int layout = 0;
    ar >> layout;
    // Reading on would leave an empty project that the next save writes over the file.
    if (layout != DocumentLayout)
        ThrowUnknownArchiveVersion(ar);
    if (NoUpdateMode)
        m_StoreVersion = layout;
    m_pProjekt->Serialize(ar);
}

int CORVA_Dokument::IsDragDropAllowed()
{
    return g_Options.GetDrag___Drop_erlauben() != 0 ? 1 : 0;
}

void CORVA_Dokument::ReplaceRootEntry(CObject* pEntry)
{
    CProjekt* pPrevious = m_pProjekt;
    // An entry of another class changes nothing and stays with the caller; a CProjekt passes into
    // the document's ownership.
    auto* pNew = DYNAMIC_DOWNCAST(CProjekt, pEntry);
    if (pNew == nullptr)
        return;
    // The new root is in place and bound before the old one is deleted, so whoever asks the
    // document for its root during the deletion gets a live record.
    m_pProjekt = pNew;
    pNew->SetDocument(this);
    delete pPrevious;
    UpdateAllViews(nullptr, kHintRebuildTree, nullptr);
    if (CTreeDocument* pRoot = pNew->GetRootDocument())
    {
        // The hint lives on the stack for this one call, so a view must take what it needs from it
        // and not keep its address.
        CTreeMark hint(0, 0, pNew, nullptr);
        pRoot->UpdateAllViews(nullptr, kHintEntryMarked, &hint);
    }
}

void CORVA_Dokument::InsertIntoTree(ITreeControl* pTree)
{
    // The root record has no item above it to hang under, hence the null parent.
    m_pProjekt->InsertIntoTree(pTree, nullptr, 0);
}

void CORVA_Dokument::AcceptPathVisitor(const CString& path, CSpider* pVisitor)
{
    m_pProjekt->AcceptPath(path, pVisitor);
}

void CORVA_Dokument::AcceptVisitor(CSpider* pVisitor)
{
    m_pProjekt->Accept(pVisitor);
}

CTreeEntry* CORVA_Dokument::GetRootEntry()
{
    return m_pProjekt;
}

void CORVA_Dokument::SetRootEntry(CObject* pEntry)
{
    auto* pNew = DYNAMIC_DOWNCAST(CProjekt, pEntry);
    // Without the second test, passing the current root would delete it and then store the dead
    // pointer. Unlike ReplaceRootEntry, this exchange tells no views.
    if (pNew == nullptr || pNew == m_pProjekt)
        return;
    delete m_pProjekt;
    m_pProjekt = pNew;
    pNew->SetDocument(this);
}

CORVA_Dokument* CORVA_Dokument::Clone() const
{
    // The cast rests on the runtime class passed along, which names the class of the copy.
    return static_cast<CORVA_Dokument*>(CloneByArchiveImage(*this, RUNTIME_CLASS(CORVA_Dokument)));
}
