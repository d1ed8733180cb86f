// The folders' part of an archive's reconciliation: the top folder of each
// sub-directory, found by its Pfad or made with the directory's info file.

#include "folders/ArchiveFolders.h"

#include "folders/FolderHelpers.h"
#include "folders/Ordner.h"
#include "project/ArchiveFolderSync.h"
#include "project/Verzeichnis.h"

namespace
{
// The archive's bound for a deep reconciliation; a deeper tree is cut there.
constexpr int DeepArchiveDepth = -999;
// Lists the top folders themselves and nothing below them.
constexpr int ShallowArchiveDepth = 1;

void SyncArchiveSubDirectory(CVerzeichnis& archive, const CString& name, int deep)
{
    COrdner* pFolder = FindOrdnerByDirectoryName(archive.GetOrdnerList(), name);
    if (pFolder == nullptr)
    {
        CObArray* pList = archive.GetOrdnerList();
        std::optional<CTreeInsertScope<COrdner>> scope;
        PrepareNewOrdner(scope, &archive, &pList);
        pFolder = scope->GetNewEntry();
        pFolder->SetPfad(name);
        scope->SetAppend(1);
        scope->SetNotifyViews(0);
        scope->Commit();
        pFolder->ReloadInfData(name);
        // The info file may carry another name; the directory's counts.
        pFolder->SetPfad(name);
    }
    int depth = deep ? DeepArchiveDepth : ShallowArchiveDepth;
    pFolder->SyncWithDirectory(depth);
}
} // namespace

void InstallArchiveFolderSync()
{
    SetArchiveSubDirectorySync(SyncArchiveSubDirectory);
}
