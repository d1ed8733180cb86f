// The archive's commands on binders and folders (project/ArchiveChildCommands.h):
// "Neue Mappe", the paste of a binder and "Neuer Ordner", each first in its list.

#include "folders/ArchiveFolders.h"

#include "folders/FolderHelpers.h"
#include "folders/FolderNamePrompt.h"
#include "folders/Mappe.h"
#include "folders/Ordner.h"
#include "foundation/system/paths/PathContainment.h"
#include "model/ErrorWindow.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/ViewHints.h"
#include "project/ArchiveChildCommands.h"
#include "project/Verzeichnis.h"

#include <optional>

namespace
{
// PrepareNewMappe leaves the scope set to append without a mark, so the setters below must run
// before Commit to put the binder at index 0, marked. When no binder can be made the scope stays
// empty, and the early return keeps it from being dereferenced.
void NewMappeFirst(CVerzeichnis& archive)
{
    CObArray* pList = archive.GetMappen();
    std::optional<CFactoryInsertScope> scope;
    if (!PrepareNewMappe(scope, &archive, &pList))
        return;
    scope->SetAppend(0);
    scope->SetIndex(0);
    scope->SetMark(1);
    scope->Commit();
}

bool PasteMappeFirst(CVerzeichnis& archive, COleDataObject* pDataObject)
{
    CMappe* pMappe = PasteMappe(pDataObject, &archive);
    if (pMappe == nullptr)
        return false;
    CObArray* pList = archive.GetMappen();
    // Set on the whole binder before it enters the list: CMappe::SetDocument hands the document on
    // to the entries that were pasted with it.
    pMappe->SetDocument(FindTreeDocument(&archive));
    CTreeEntry::InsertAsChildAt(pMappe, pList, &archive, 1, 0); // the archive's list owns it
    pMappe->OnCreated();
    MarkInViews(pMappe, 1);
    return true;
}

void CreateFolderFirst(CVerzeichnis& archive)
{
    CString bezeichner;
    CString pfad;
    if (!PromptFolderName(bezeichner, pfad))
        return;
    // Trimmed first, so that a name of blanks alone counts as empty and skips the containment
    // check below.
    pfad = TypedDirectoryName(pfad);
    // An empty name is derived from the designation when the path is first needed.
    if (!pfad.IsEmpty() && !IsPlainNameInside(archive.GetResolvedDirectory(), pfad))
    {
        ShowErrorWindow(L"Der Ordnername \"" + pfad + L"\" ist kein Verzeichnisname im Archiv.", L"Ordnername");
        return;
    }
    CObArray* pList = archive.GetOrdnerList();
    std::optional<CTreeInsertScope<COrdner>> scope;
    PrepareNewOrdner(scope, &archive, &pList);
    COrdner* pNew = scope->GetNewEntry();
    // Both names are set before Commit, so the views never meet a nameless folder, and before
    // EnsureDirectoryAndSaveInf, which makes the directory.
    pNew->SetBezeichner(bezeichner);
    pNew->SetPfad(pfad);
    scope->SetAppend(0);
    scope->SetIndex(0);
    scope->Commit();
    pNew->EnsureDirectoryAndSaveInf();
    if (CTreeDocument* pTop = GetTopDocument(FindTreeDocument(pNew)))
    {
        CTreeModify hint(pNew, nullptr);
        pTop->UpdateAllViews(nullptr, kHintEntryModified, &hint);
    }
    ShowNewFolderInViews(pNew);
}
} // namespace

void InstallArchiveChildCommands()
{
    // The functions are matched by position. The first and the third have the same signature, so
    // swapping them would still compile and exchange the two commands.
    SetArchiveChildCommands({&NewMappeFirst, &PasteMappeFirst, &CreateFolderFirst});
}
