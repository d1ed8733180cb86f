// The archive's reconciliation with its directory: sub-directories become top folders,
// document files document records; nothing is removed, nothing on disk is changed.

#include "project/Verzeichnis.h"

#include "foundation/system/jobs/ScopeGuard.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/program/Log.h"
#include "model/ActiveTreeLookups.h"
#include "model/DocumentVisitors.h"
#include "model/TreeDocument.h"
#include "model/TreeWalkVisitors.h"
#include "model/ViewHints.h"
#include "options/Options.h"
#include "project/ArchiveFolderSync.h"
#include "project/DirectoryFiles.h"
#include "project/ReconcileDocuments.h"
#include "shell/DeletionCheckSwitch.h"
#include "shell/MainOp.h"
#include "shell/ShellPanes.h"

namespace
{
// Every document's upper-cased file name; the first of a name keeps it.
void FillFileMap(CObArray* pDocuments, CMapStringToOb& map)
{
    // The table size has to be set while the map is still empty. It grows with the list: 500
    // documents give 2009 slots, an empty list 1009. Slots without a tree entry are passed over
    // below, since the downcast gives null for them.
    map.InitHashTable(static_cast<UINT>(2 * pDocuments->GetSize() + 1009));
    CspSetupDokumentendateiCache visitor;
    visitor.FileMap = &map;
    for (INT_PTR i = 0; i < pDocuments->GetSize(); ++i)
        if (auto* pEntry = DYNAMIC_DOWNCAST(CTreeEntry, pDocuments->GetAt(i)))
            pEntry->Accept(&visitor);
}
} // namespace

CString CVerzeichnis::GetResolvedDirectory() const
{
    return BuildFilename(g_Options.GetDokumentenverzeichnis(), m_Verzeichnis);
}

// One level only: the 0 is handed on to the synchronisation of each sub-directory.
void CVerzeichnis::ReconcileShallow()
{
    ReconcileWithDirectory(0);
}

// Does nothing until the archive has been reconciled once or is set to be examined at once;
// ReconcileFirstTime gets past this by setting that flag for a moment. Sub-directories come first,
// then the files, and one notification covers all records added. The parameter deep matters to the
// sub-directories alone.
void CVerzeichnis::ReconcileWithDirectory(int deep)
{
    if (!m_CheckChildren_geschickt && !m_sofort_auf_Dokumente_untersuchen)
        return;
    // Has to keep its name: the pause lasts as long as this object, here to the end of the method.
    const CDeletionCheckPause noDeletionChecks;
    // Nobody shows these reports as rows; the diagnostic log keeps them.
    if (m_Verzeichnis.IsEmpty())
    {
        WriteLog(GetDisplayName() + L": Kein Verzeichnispfad angegeben - es wurde nicht abgeglichen.");
        return;
    }
    // The same directory that the folders' paths below the archive lead to.
    const CString directory = GetResolvedDirectory();
    if (!PathExists(directory))
    {
        WriteLog(GetDisplayName() + L": Verzeichnis nicht erreichbar: " + m_Verzeichnis);
        return;
    }
    // Set only once the directory has been reached. An attempt that ended above leaves the flag
    // alone, so the next one still counts as the first.
    m_CheckChildren_geschickt = 1;
    const DirectoryLevel level = ListDirectoryLevel(directory, g_Options.GetErweiterungen());
    for (const CString& name : level.SubDirectories)
        SyncSubDirectory(name, deep);
    if (level.Files.empty())
        return;
    // Built once for all files, so that each file is looked up by name instead of searching the
    // whole document list again. AddDocumentForFile gets the same map for every file.
    CMapStringToOb map;
    FillFileMap(m_pDokumente, map);
    CTreeEntry* pLast = nullptr;
    // A null result means that no record was added for this file. The last record added stands for
    // all of them in the notification below.
    for (const CString& fileName : level.Files)
        if (CTreeEntry* pAdded = AddDocumentForFile(fileName, map))
            pLast = pAdded;
    if (pLast == nullptr)
        return;
    NotifyDocumentRecordsAdded(pLast);
    // Goes from the archive up to the top and clears the pending state of each document linked to
    // an entry on the way; entries without a document are passed over.
    COToTop walk(
        [](CTreeEntry* pEntry)
        {
            if (CTreeDocument* pDocument = pEntry->GetDocumentLink())
                pDocument->SetPending(0);
            return true;
        });
    AcceptToTop(&walk);
}

void CVerzeichnis::SyncSubDirectory(const CString& name, int deep)
{
    // The work is done by an installed function; as long as none is installed, sub-directories are
    // left out and the files are still reconciled.
    if (const ArchiveSubDirectorySync& sync = GetArchiveSubDirectorySync())
        sync(*this, name, deep);
}

CTreeEntry* CVerzeichnis::AddDocumentForFile(const CString& fileName, CMapStringToOb& map)
{
    return AddDocumentRecordForFile(this, m_pDokumente, fileName, map);
}

// With the switch off nothing happens, sorting included. An archive reconciled before gets the
// shallow pass, any other the deep first one. Sorting comes last, so that newly added entries are
// sorted too.
void CVerzeichnis::RefreshChildren()
{
    if (!g_MainOp.RefillReconcileSwitch)
        return;
    if (m_CheckChildren_geschickt)
        ReconcileWithDirectory(0);
    else
        ReconcileFirstTime();
    if (!m_Ordner_alphabetisch_sortieren)
        return;
    SortByShownNames();
}

// Makes the first reconciliation happen even if the archive is not set to be examined at once,
// then tells the views that the entry was modified, whether or not the directory could be reached.
void CVerzeichnis::ReconcileFirstTime()
{
    {
        const int immediate = m_sofort_auf_Dokumente_untersuchen;
        // The inner block ends the guard before the views are told, so they already see the user's
        // own setting again and not the forced 1.
        CScopeGuard restore([] {}, [this, immediate] { m_sofort_auf_Dokumente_untersuchen = immediate; });
        m_sofort_auf_Dokumente_untersuchen = 1;
        ReconcileWithDirectory(1);
    }
    if (CTreeDocument* pOwn = GetDocumentLink())
    {
        CTreeModify hint(this, nullptr);
        pOwn->UpdateAllViews(nullptr, kHintEntryModified, &hint);
    }
}

// Makes sure that the children are known before anyone is told about them. The keyword index is
// emptied in any case, but filled again only while an entry is selected.
void CVerzeichnis::NotifyContentChanged()
{
    if (!m_CheckChildren_geschickt)
        ReconcileFirstTime();
    if (IKeywordIndexPane* pIndex = GetShellPanes().GetKeywordIndex())
    {
        pIndex->DeleteAllItems();
        if (GetSelectedTreeEntry() != nullptr)
            pIndex->RebuildKeywordIndex(this);
    }
    CTreeEntry::NotifyContentChanged();
    if (CTreeDocument* pDocument = FindTreeDocument(this))
        pDocument->NotifyModified(this);
}

// Answers whether there are children rather than how many. Before the first reconciliation the
// records say nothing about the directory, so the answer is yes; afterwards the base class decides
// from the real children.
int CVerzeichnis::CountInSubtree(int visibleOnly)
{
    if (!m_CheckChildren_geschickt && !m_sofort_auf_Dokumente_untersuchen)
        return TRUE;
    return CTreeEntry::HasChildItems(visibleOnly);
}
