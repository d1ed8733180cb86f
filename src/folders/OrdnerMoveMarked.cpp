// Moving the marked documents of the active project into a folder: the records change
// their parent, their files and side files follow on disk. An image document that
// meets a taken name takes the target's next number; any other document refuses to
// overwrite. Whatever moved before a refusal stays moved, and the folders touched so
// far get their caches and info files brought up to date all the same.

#include "folders/DocumentFileMoves.h"
#include "folders/FolderHelpers.h"
#include "folders/FolderVisitors.h"
#include "folders/Ordner.h"

#include "foundation/system/files/FileOperation.h"
#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/paths/PathContainment.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ActiveTreeLookups.h"
#include "model/ErrorWindow.h"
#include "model/ProjectTreeView.h"
#include "model/TreeDocument.h"
#include "model/TreeStructureVisitors.h"
#include "model/TreeWalkVisitors.h"
#include "model/ViewHints.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"
#include "project/Verzeichnis.h"
#include "shell/ScanGroup.h"
#include "shell/ShellPanes.h"

namespace
{
constexpr UINT IDS_DATEI_EXISTIERT_VERSCHIEBEN = 12009;
constexpr UINT IDS_VORGANG_ABGEBROCHEN = 12015;
constexpr UINT IDS_HIERHER_VERSCHIEBEN = 12016;
constexpr UINT IDS_GETRENNT_VERSCHIEBEN = 12017;
constexpr UINT IDS_DOKUMENTE_VERSCHIEBEN = 12018;

// The message is shown before the throw, so a handler further up need not show it again. The
// exception is thrown as a pointer, in the MFC manner, and whoever finally catches it has to
// release it.
[[noreturn]] void Abort(const CString& message)
{
    ShowErrorWindow(message, CString());
    throw new CUserException;
}

// One folder and one document marked together are refused; two folders ask with their names, and
// three documents ask with "3". A single document moves without a question, and with nothing
// marked the function simply returns. It runs before anything has changed, so a refusal here
// leaves nothing to bring up to date.
void ConfirmMove(int folderCount, int documentCount, const CString& names)
{
    if (folderCount > 0 && documentCount > 0)
        Abort(LoadResString(IDS_GETRENNT_VERSCHIEBEN));
    CString question;
    if (folderCount > 0)
        question = LoadResString(IDS_HIERHER_VERSCHIEBEN);
    else if (documentCount > 1)
        question = LoadResString(IDS_DOKUMENTE_VERSCHIEBEN);
    else
        return;
    CString count;
    count.Format(L"%d", documentCount);
    question.Replace(L"%1", folderCount > 0 ? names : count);
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        Abort(LoadResString(IDS_VORGANG_ABGEBROCHEN));
}

[[noreturn]] void AbortNotMoved(const CString& source, const CString& target)
{
    Abort(L"Die Datei \"" + source + L"\" konnte nicht nach \"" + target + L"\" verschoben werden.");
}

// A filled outcome stands for a failure and names the two paths; an empty one means that the move
// succeeded.
void AbortIfStayed(const FileMoveOutcome& outcome)
{
    if (outcome)
        AbortNotMoved(outcome->source, outcome->target);
}

// A document whose file is missing, or can be neither moved nor copied, keeps its record
// where it is.
void RequireFile(const CString& source, const CString& target)
{
    if (!FileExists(source))
        AbortNotMoved(source, target);
}

// The callers change the record only after this returns, so an abort leaves it with its old parent
// and file name.
void MoveFileWithTextAndDocOrAbort(const CString& source, const CString& target)
{
    RequireFile(source, target);
    AbortIfStayed(MoveFileWithTextAndDoc(source, target, SideFileFailure::Stop));
}

// The preview goes into the preview directory.
void MoveFileWithCompanionsOrAbort(const CString& source, const CString& target,
                                   const CString& previewDirectory)
{
    RequireFile(source, target);
    AbortIfStayed(MoveFileAndNumberedCompanions(source, target, SideFileFailure::Stop));
    AbortIfStayed(MoveAnswerAndPreview(source, target, previewDirectory, SideFileFailure::Stop));
}

// The document is asked of the entry itself, so this has to run while the entry still hangs in the
// tree. The hint lives only for the duration of the call, and views must not keep its address.
void NotifyDeleted(CTreeEntry* pEntry)
{
    if (CTreeDocument* pDocument = pEntry->GetRootDocument())
    {
        CTreeDelete hint(pEntry);
        pDocument->UpdateAllViews(nullptr, kHintEntryDeleted, &hint);
    }
}

// Here the document comes from the new parent, and the entry is linked to it before the views hear
// of the entry.
void NotifyAdded(CTreeEntry* pEntry, CTreeEntry* pParent)
{
    if (CTreeDocument* pDocument = pParent->GetRootDocument())
    {
        pEntry->SetDocument(pDocument);
        CTreeAddChild hint(0, 0, pParent, pEntry);
        pDocument->UpdateAllViews(nullptr, kHintEntryAddedChild, &hint);
    }
}

// Despite the name, it strips one forward slash: "/daten/akten/" becomes "/daten/akten", while the
// root "/" stays as it is.
void RemoveTrailingBackslash(CString& path)
{
    if (path.GetLength() > 1 && path.Right(1) == L"/")
        path = path.Left(path.GetLength() - 1);
}

// Renames the directory; across file systems copies the whole tree and deletes the old
// one only after a complete copy. An existing new directory is refused before anything
// moves, so no tree is merged into another.
void MoveDirectory(const CString& oldPath, const CString& newPath)
{
    if (PathExists(newPath))
        Abort(L"Das Verzeichnis \"" + newPath + L"\" existiert bereits. Verschiebevorgang abgebrochen.");
    CFileOperation rename;
    // Any failed rename, whatever its cause, leads on to copying.
    if (rename.Rename(oldPath, newPath))
        return;
    CString drive, folder, title, extension;
    SplitPath(newPath, drive, folder, title, extension);
    // Copy is given the directory that will hold the tree, not the new path itself: for
    // "/ziel/Akten" that is "/ziel". It is created first, so that the copy has somewhere to go.
    CString newParent = drive + folder;
    RemoveTrailingBackslash(newParent);
    WriteDir(newParent, TRUE);
    CFileOperation copy;
    copy.SetAskIfReadOnly(TRUE);
    // Both the result and the error code must be good before the old tree is deleted. After a
    // failed copy the abort leaves the old directory in place.
    if (!copy.Copy(oldPath, newParent) || copy.GetErrorCode() != 0)
        Abort(copy.GetErrorString());
    if (!copy.Delete(oldPath) || copy.GetErrorCode() != 0)
        Abort(copy.GetErrorString());
}

// Having a place for follow pages is what marks an entry as a document here, so a follow page that
// can itself have pages counts too.
bool IsDocumentRecord(CTreeEntry* pEntry)
{
    return FollowPageListOf(pEntry) != nullptr;
}

// Suspends the tree's selection handling for the whole move.
class CSelectionPause
{
public:
    // The view must not be null; MoveMarkedHere has returned by then if there is none. The
    // destructor resumes the handling also when an exception ends the move, and copying is barred
    // so that each pause is resumed once.
    explicit CSelectionPause(IProjectTreeView* pView) : m_pView(pView) { m_pView->SuspendSelectionHandling(); }
    ~CSelectionPause() { m_pView->ResumeSelectionHandling(); }
    CSelectionPause(const CSelectionPause&) = delete;
    CSelectionPause& operator=(const CSelectionPause&) = delete;

private:
    IProjectTreeView* m_pView;
};
} // namespace

// The marked entries are collected, confirmed, moved one by one, and then the touched folders are
// refreshed. The answer is 0 without a project tree or a root entry, and 1 otherwise, even when
// nothing was marked.
int COrdner::MoveMarkedHere()
{
    IProjectTreeView* pView = GetActiveProjectTree();
    if (pView == nullptr)
        return 0;
    pView->CommitFormToEntry(0);
    // The viewer lets go of the file it shows, so that it can move.
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->ReleaseImage();
    CTreeDocument* pTreeDocument = GetActiveTreeDocument();
    CTreeEntry* pRoot = pTreeDocument != nullptr ? pTreeDocument->GetRootEntry() : nullptr;
    if (pRoot == nullptr)
        return 0;

    // The entries are gathered before the first move because moving changes the very lists the
    // walk passes through.
    std::vector<CTreeEntry*> documents;
    std::vector<COrdner*> folders;
    CString names;
    COSpider collect(
        [&](CTreeEntry* pEntry)
        {
            if (IsDocumentRecord(pEntry) && pEntry->GetMarked())
                documents.push_back(pEntry);
            auto* pFolder = DYNAMIC_DOWNCAST(COrdner, pEntry);
            if (pFolder != nullptr && pFolder->Getmarkiert())
            {
                folders.push_back(pFolder);
                names += L"\nOrdner: " + pFolder->GetFieldText(L"Bezeichner");
            }
            return true;
        });
    pRoot->Accept(&collect);
    ConfirmMove(static_cast<int>(folders.size()), static_cast<int>(documents.size()), names);

    // The pause starts after the question and lasts to the end of the method, so it also covers
    // refilling and expanding the tree item.
    CSelectionPause pause(pView);
    std::vector<COrdner*> affected;
    // The caches and info files of the folders touched so far follow also after an abort.
    auto bringUpToDate = [&]
    {
        // A folder can stand in this list several times, for instance as the source of several
        // documents; the work is then simply repeated.
        for (COrdner* pFolder : affected)
        {
            pFolder->RebuildDocumentCache();
            pFolder->EnsureDirectoryAndSaveInf();
        }
        RebuildDocumentCache();
        CttWriteInf writeInf;
        AcceptToTop(&writeInf);
        RebuildDocumentCache();
        int depth = 1;
        SyncWithDirectory(depth);
    };
    try
    {
        // ConfirmMove refuses a mixture of folders and documents, so at most one of the two loops
        // has anything to do.
        for (COrdner* pFolder : folders)
            MoveFolderHere(pFolder, affected);
        for (CTreeEntry* pDocument : documents)
            MoveDocumentHere(pDocument, affected);
    }
    catch (...)
    {
        bringUpToDate();
        // The plain throw passes on the original exception, so the caller sees the same refusal
        // that stopped the move.
        throw;
    }
    bringUpToDate();
    if (HTREEITEM hItem = pView->FindItemOfEntry(this))
    {
        pView->RefillItem(hItem);
        if (ITreeControl* pTree = pView->GetTreeControl())
            pTree->Expand(hItem);
    }
    return 1;
}

// If this folder lies inside pFolder, the move would hang a folder below itself; it is then
// skipped silently and keeps its mark. Otherwise the directory moves first and the record follows,
// so a refused directory move leaves the record under its old parent.
void COrdner::MoveFolderHere(COrdner* pFolder, std::vector<COrdner*>& affected)
{
    CEnthaelt contains;
    contains.SetSought(this);
    pFolder->Accept(&contains);
    if (contains.GetFound())
        return;
    const CString targetDirectory = GetDirectory();
    // A directory name from pasted XML or a foreign file never leads outside the target.
    if (!IsInsideDirectory(targetDirectory, pFolder->GetPfad()))
        Abort(L"Das Verzeichnis \"" + pFolder->GetPfad() + L"\" liegt nicht im Verzeichnis \"" + targetDirectory +
              L"\".");
    NotifyDeleted(pFolder);
    pFolder->Setmarkiert(0);
    auto* pOldParent = DYNAMIC_DOWNCAST(COrdner, pFolder->GetParent());
    // The old directory is asked for while the folder still hangs under its old parent.
    CString oldDirectory = pFolder->GetDirectory();
    CString newDirectory = BuildFilename(targetDirectory, pFolder->GetPfad());
    // The target directory must exist before the rename, which does not create missing parents.
    WriteDir(targetDirectory, TRUE);
    RemoveTrailingBackslash(oldDirectory);
    RemoveTrailingBackslash(newDirectory);
    // A folder whose directory was never made has nothing on disk to take along.
    if (PathExists(oldDirectory))
        MoveDirectory(oldDirectory, newDirectory);
    pFolder->RemoveFromParent();
    CTreeEntry::AttachAsChild(pFolder, m_pOrdner, this, 0);
    // The old parent is null when the folder did not hang directly under another folder; then
    // there is no source folder to refresh.
    if (pOldParent != nullptr)
        affected.push_back(pOldParent);
    affected.push_back(this);
    affected.push_back(pFolder);
    if (pOldParent != nullptr)
        affected.push_back(pOldParent);
}

// The source directory comes from the nearest folder above the document, or else from the archive
// directory above it. With neither, the document is left alone and stays marked.
void COrdner::MoveDocumentHere(CTreeEntry* pDocument, std::vector<COrdner*>& affected)
{
    COrdner* pSourceFolder = ForEachParentOrdner(pDocument->GetParent());
    CString sourceDirectory;
    if (pSourceFolder != nullptr)
        sourceDirectory = pSourceFolder->GetDirectory();
    else if (CVerzeichnis* pArchive = FindParentVerzeichnis(pDocument))
        sourceDirectory = pArchive->GetDirectory();
    else
        return;
    // The mark goes before the move is tried. After an abort, the documents not yet reached are
    // still marked.
    pDocument->SetMarked(0);
    MoveEntryHere(sourceDirectory, pDocument, this, &m_pDokumente, TRUE, pSourceFolder, affected);
    if (pSourceFolder != nullptr)
        affected.push_back(pSourceFolder);
}

// For the document itself reparent is TRUE. For its follow pages the method calls itself with
// FALSE and the document as container: only their files move, into this same folder's directory,
// and the page list being walked keeps its length. An entry without a root document is skipped
// together with its pages.
void COrdner::MoveEntryHere(const CString& sourceDirectory, CTreeEntry* pEntry, CTreeEntry* pContainer,
                            CObArray** ppTargetList, BOOL reparent, COrdner* pSourceFolder,
                            std::vector<COrdner*>& affected)
{
    if (pEntry->GetRootDocument() == nullptr)
        return;
    const CString fileName = pEntry->GetFieldText(L"Dateiname");
    // A name from pasted XML or a foreign file never leads outside its directory.
    if (!IsInsideDirectory(sourceDirectory, fileName))
        Abort(L"Die Datei \"" + fileName + L"\" liegt nicht im Verzeichnis \"" + sourceDirectory + L"\".");
    NotifyDeleted(pEntry);
    const CString sourcePath = BuildFilename(sourceDirectory, fileName);
    CString drive, folder, title, extension;
    SplitPath(sourcePath, drive, folder, title, extension);
    // Upper case makes "scan.jpg" and "scan.JPG" take the same way. Only these two endings count
    // as images, so "scan.jpeg" is handled as another document.
    extension.MakeUpper();
    if (extension == L".JPG" || extension == L".TIF")
        MoveImageDocument(pEntry, sourcePath, pContainer, ppTargetList, reparent);
    else
        MoveOtherDocument(pEntry, sourcePath, pContainer, ppTargetList, reparent);
    // The follow pages keep their place under the document; their files follow.
    if (CObArray** ppPages = FollowPageListOf(pEntry); ppPages != nullptr && *ppPages != nullptr)
        for (INT_PTR i = 0; i < (*ppPages)->GetSize(); ++i)
            MoveEntryHere(sourceDirectory, static_cast<CTreeEntry*>((*ppPages)->GetAt(i)), pEntry, ppPages, FALSE,
                          pSourceFolder, affected);
    if (pSourceFolder != nullptr)
        affected.push_back(pSourceFolder);
}

void COrdner::MoveImageDocument(CTreeEntry* pDocument, const CString& sourcePath, CTreeEntry* pContainer,
                                CObArray** ppTargetList, BOOL reparent)
{
    CString drive, folder, title, extension;
    SplitPath(sourcePath, drive, folder, title, extension);
    const CString directory = GetDirectory();
    CString target = BuildFilename(directory, title + extension);
    CString targetWithA = BuildFilename(directory, title + L"a" + extension);
    // For "scan12.jpg" both "scan12.jpg" and "scan12a.jpg" must be free in the target. An image
    // already lying in this folder meets its own file and so gets a new number too. The title has
    // to follow the new target, because the record's file name is built from it below.
    if (FileExists(target) || FileExists(targetWithA))
        NextNumberedName(title, target, targetWithA, extension, directory);
    WriteDir(directory, TRUE);
    MoveFileWithTextAndDocOrAbort(sourcePath, target);
    if (reparent)
        AdoptDocument(pDocument, pContainer, ppTargetList);
    // The name is written back because the numbering may have changed it; it now consists of title
    // and extension without any directory part.
    pDocument->SetFieldText(L"Dateiname", title + extension);
    NotifyAdded(pDocument, pContainer);
}

void COrdner::MoveOtherDocument(CTreeEntry* pDocument, const CString& sourcePath, CTreeEntry* pContainer,
                                CObArray** ppTargetList, BOOL reparent)
{
    CString drive, folder, title, extension;
    SplitPath(sourcePath, drive, folder, title, extension);
    const CString directory = GetDirectory();
    const CString target = BuildFilename(directory, title + extension);
    WriteDir(directory, TRUE);
    // A document that already lies in this folder meets its own file here and is refused as well.
    // Abort does not return, so the move below starts only when the target name is free.
    if (FileExists(target))
    {
        CString message;
        message.Format(LoadResString(IDS_DATEI_EXISTIERT_VERSCHIEBEN).GetString(), target.GetString());
        Abort(message);
    }
    MoveFileWithCompanionsOrAbort(sourcePath, target, directory);
    if (reparent)
        AdoptDocument(pDocument, pContainer, ppTargetList);
    NotifyAdded(pDocument, pContainer);
}

// MoveEntryHere has already reported the entry as deleted, so views receive that hint twice and
// must cope with an entry they no longer show. The entry leaves its old list before it joins the
// new one, so it never stands in two lists at once.
void COrdner::AdoptDocument(CTreeEntry* pDocument, CTreeEntry* pNewParent, CObArray** ppNewList)
{
    NotifyDeleted(pDocument);
    pDocument->RemoveFromParent();
    CTreeEntry::AttachAsChild(pDocument, *ppNewList, pNewParent, 0);
}
