/*
 * Moves the marked documents of the active project into one folder, on disk and in the record
 * tree. The documents are collected first and then moved one by one: JPG and TIF files get a new
 * numbered name in the target folder, other files keep theirs. On both paths the file moves before
 * the record does, so a refused move leaves the record where it was. The first failure ends the
 * run, but documents already moved stay moved. The folders they came from are gathered on the way
 * and told of the change afterwards, together with the target.
 */
#include "panes/MoveMarkedDocuments.h"

#include "documents/Dokumentendatei.h"
#include "folders/DocumentFileMoves.h"
#include "folders/Ordner.h"
#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/jobs/JobDoDelete.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/paths/PathContainment.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ActiveTreeLookups.h"
#include "model/DocumentVisitors.h"
#include "model/ErrorWindow.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "model/ViewHints.h"
#include "shell/MarkedRecord.h"

#include <algorithm>

namespace
{
constexpr UINT IDS_DATEI_EXISTIERT_VERSCHIEBEN = 12009;
constexpr int NoticeDelayMs = 500;

// The window stays open until the user closes it.
void ShowStopMessage(const CString& text)
{
    ShowErrorWindow(CString(), text);
}

void ShowNotMovedMessage(const CString& path)
{
    CString text;
    text.Format(L"Datei %s konnte nicht verschoben werden. Verschiebevorgang abgebrochen.", path.GetString());
    ShowStopMessage(text);
}

// A name from a project or info file never leads out of the directory it belongs to.
bool StaysInside(const CString& directory, const CString& name)
{
    if (IsInsideDirectory(directory, name))
        return true;
    CString text;
    text.Format(L"Datei %s liegt nicht im Verzeichnis %s. Verschiebevorgang abgebrochen.", name.GetString(),
                directory.GetString());
    ShowStopMessage(text);
    return false;
}

CString PathOf(CTreeEntry* pEntry)
{
    // For a document the result serves as the directory its file name is joined to, for a folder
    // as the target directory.
    CttPfadstring path;
    pEntry->AcceptToTop(&path);
    return path.GetPath();
}

// True when the record's own file moved or was missing; a side file that stays is passed over.
bool OwnFileMoved(const FileMoveOutcome& outcome)
{
    if (!outcome || !outcome->ownFile)
        return true;
    ShowNotMovedMessage(outcome->source);
    return false;
}

// One edit of a record: the image before it, compared when it ends.
class CRecordEdit
{
public:
    // The image is taken before the editing flag is set, so it shows the record as it was outside
    // the edit.
    explicit CRecordEdit(CTreeEntry* pEntry) : m_pEntry(pEntry), m_pSnapshot(pEntry->Clone())
    {
        m_pEntry->SetEditing(1);
    }
    // Still writes to the record, which must therefore outlive the edit.
    ~CRecordEdit()
    {
        m_pEntry->SetEditing(0);
        if (m_pSnapshot != nullptr)
            DeleteObjectGuarded(m_pSnapshot);
    }
    // A copy would delete the same image a second time.
    CRecordEdit(const CRecordEdit&) = delete;
    CRecordEdit& operator=(const CRecordEdit&) = delete;

    // Without an image there is nothing to compare, and the record counts as changed so that no
    // edit is lost.
    bool Changed() const { return m_pSnapshot == nullptr || !CTreeEntry::IsSameContent(m_pEntry, m_pSnapshot); }

private:
    CTreeEntry* m_pEntry;
    CTreeEntry* m_pSnapshot;
};

// The folder's counter changed: its project is modified; its views need no hint.
void EndFolderEdit(COrdner* pFolder, const CRecordEdit& edit)
{
    // The comparison needs the image, so this has to run while the edit is still open.
    if (!edit.Changed())
        return;
    if (CTreeDocument* pDocument = pFolder->GetDocument())
        pDocument->SetModifiedFlag(TRUE);
    pFolder->SetModified();
}

void UnmarkAsOneEdit(CDokumentendatei* pDocument)
{
    CRecordEdit edit(pDocument);
    pDocument->SetMarked(0);
    // A document whose mark was already 0 shows no difference, and then neither hint nor modified
    // flag follows.
    if (!edit.Changed())
        return;
    if (CTreeDocument* pFound = pDocument->GetDocument())
    {
        // The hint goes to the views of the root document, while the modified flag goes to the
        // document that GetDocument names.
        if (CTreeDocument* pTop = pDocument->GetRootDocument())
        {
            CTreeModify modify(pDocument, nullptr);
            pTop->UpdateAllViews(nullptr, kHintEntryModified, &modify);
        }
        pFound->SetModifiedFlag(TRUE);
    }
    pDocument->SetModified();
}

void TellRemoved(CTreeDocument* pProjectDocument, CTreeEntry* pEntry)
{
    // The hint lives on the stack: the views handle it before UpdateAllViews returns and must not
    // keep its address.
    CTreeDelete hint(pEntry);
    pProjectDocument->UpdateAllViews(nullptr, kHintEntryDeleted, &hint);
}

void TakeIntoFolder(CDokumentendatei* pDocument, COrdner* pFolder)
{
    // Leaves the old list before it enters the new one, so that it never stands in two lists.
    pDocument->RemoveFromParent();
    CObArray* pList = pFolder->GetDokumente();
    CTreeEntry::AttachAsChild(pDocument, pList, pFolder, 0);
}

void BindAndTellAdded(CDokumentendatei* pDocument, COrdner* pFolder, CTreeDocument* pProjectDocument)
{
    // Bound to the project before the hint goes out, so a view that handles the hint finds the
    // document already set.
    pDocument->SetDocument(pProjectDocument);
    CTreeAddChild hint(0, 0, pFolder, pDocument);
    pProjectDocument->UpdateAllViews(nullptr, kHintEntryAddedChild, &hint);
}

// The marked record, or, for a marked document further down its list, the first record
// after it that is an unmarked document; nothing when a record of another kind or the
// end of the list comes first.
CTreeEntry* ChooseRecordToMark()
{
    CTreeEntry* pMarked = GetMarkedRecord();
    auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pMarked);
    // The marked record of the tree and a document's own flag are separate things. A flagged
    // document at position 0 is returned itself, and so is a record that is no document or has no
    // flag.
    if (pDocument == nullptr || pDocument->GetMarked() == 0 || pDocument->Position() <= 0)
        return pMarked;
    const CObArray* pList = pDocument->GetParentArray();
    // With the marked record at position 2, flagged documents at 2 and 3 and an unflagged one at
    // 4, the result is the one at 4.
    for (INT_PTR i = pDocument->Position() + 1; i < pList->GetSize(); ++i)
    {
        auto* pNext = DYNAMIC_DOWNCAST(CDokumentendatei, pList->GetAt(i));
        if (pNext == nullptr)
            return nullptr;
        if (pNext->GetMarked() == 0)
            return pNext;
    }
    return nullptr;
}

void AddSource(std::vector<CTreeEntry*>& sources, CTreeEntry* pSource)
{
    // Several documents from one folder enter it once, so it gets a single notice.
    if (pSource != nullptr && std::find(sources.begin(), sources.end(), pSource) == sources.end())
        sources.push_back(pSource);
}

// The folders learn of their new and lost documents half a second later; a record
// deleted meanwhile is passed over.
void NotifyFoldersLater(COrdner* pFolder, const std::vector<CTreeEntry*>& sources)
{
    // Done at once, without a liveness test, because the sources have just been used; only the
    // notices below have to wait.
    for (CTreeEntry* pSource : sources)
    {
        CttUpdateMap map;
        pSource->AcceptToTop(&map);
    }
    // Folder and list are captured by value, as this function has returned long before the
    // callback runs.
    RunOnUiThreadDelayed(
        NoticeDelayMs,
        [pFolder, sources]
        {
            if (IsValidPtr(pFolder))
            {
                CttOrdnerChanged changed;
                pFolder->AcceptToTop(&changed);
            }
            for (CTreeEntry* pSource : sources)
                if (IsValidPtr(pSource))
                {
                    CttOrdnerChanged changed;
                    pSource->AcceptToTop(&changed);
                }
        },
        CString());
}
} // namespace

void OnMoveMarkedDocumentsHere(COrdner* pFolder)
{
    if (!IsValidPtr(pFolder))
        return;
    CTreeDocument* pProjectDocument = GetActiveTreeDocument();
    if (pProjectDocument == nullptr)
        return;
    // Chosen before the loop, which clears the flags and changes the lists that the choice reads.
    CTreeEntry* pToMark = ChooseRecordToMark();
    CspFindMarked find;
    // The walk finishes before the first move, so moving records does not disturb it.
    pProjectDocument->AcceptVisitor(&find);
    std::vector<CTreeEntry*> sources;
    bool completed = true;
    for (INT_PTR i = 0; i < find.Documents.GetSize() && completed; ++i)
    {
        auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, find.Documents.GetAt(i));
        if (pDocument == nullptr)
            continue;
        // Cleared ahead of the move; where moving the file itself fails, the move functions set it
        // again.
        pDocument->SetMarked(0);
        completed = MoveDocumentIntoFolder(sources, pFolder, pDocument, pProjectDocument);
    }
    // Runs after a failure too, because earlier documents may have changed folders already.
    NotifyFoldersLater(pFolder, sources);
    if (completed && pToMark != nullptr)
        MarkInViews(pToMark, 1);
}

bool MoveDocumentIntoFolder(std::vector<CTreeEntry*>& sources, COrdner* pFolder, CDokumentendatei* pDocument,
                            CTreeDocument* pProjectDocument)
{
    // A missing argument counts as done, so it does not stop a caller that goes through a list.
    if (pFolder == nullptr || pDocument == nullptr || pProjectDocument == nullptr)
        return true;
    const CString directory = PathOf(pDocument);
    const CString fileName = pDocument->GetDateiname();
    if (!StaysInside(directory, fileName))
        return false;
    const CString oldPath = BuildFilename(directory, fileName);
    CString drive, folderPart, name, extension;
    SplitPath(oldPath, drive, folderPart, name, extension);
    CString upper = extension;
    upper.MakeUpper();
    // Read now, because after the move the parent is the target folder.
    CTreeEntry* pSource = pDocument->GetParent();
    // The comparison ignores case and is exact otherwise: "a.jpg" takes the image path, "a.jpeg"
    // and "a.tiff" the other one.
    const bool moved =
        upper == L".JPG" || upper == L".TIF"
            ? MoveImageDocumentIntoFolder(drive, folderPart, name, extension, pFolder, pDocument, oldPath,
                                          pProjectDocument)
            : MoveOtherDocumentIntoFolder(drive, folderPart, name, extension, pFolder, pDocument, oldPath,
                                          pProjectDocument);
    if (moved)
        AddSource(sources, pSource);
    return moved;
}

bool MoveImageDocumentIntoFolder(const CString& drive, const CString& folderPart, const CString& /*name*/,
                                 const CString& extension, COrdner* pFolder, CDokumentendatei* pDocument,
                                 const CString& oldPath, CTreeDocument* pProjectDocument)
{
    const CString targetDirectory = PathOf(pFolder);
    CString base, candidate, twin;
    {
        // The inner block closes the folder's edit before the disk is touched. A move that fails
        // later does not take the counter back.
        CRecordEdit edit(pFolder);
        pFolder->NextNumberedName(base, candidate, twin, extension, targetDirectory);
        EndFolderEdit(pFolder, edit);
    }
    if (!StaysInside(targetDirectory, base + extension))
        return false;
    WriteDir(targetDirectory, TRUE);
    // Nothing in the tree has changed up to here, so on failure it is enough to restore the mark.
    if (!OwnFileMoved(MoveFileWithTextAndDoc(oldPath, candidate, SideFileFailure::PassOver)))
    {
        pDocument->SetMarked(1);
        return false;
    }

    CString newDrive, newFolderPart, newName, newExtension;
    SplitPath(candidate, newDrive, newFolderPart, newName, newExtension);
    // The pages are handled one by one with a visitor of their own. Their source is the directory
    // cut from the old path, their target the one cut from the new path, and a document without a
    // page list skips this.
    if (const CObArray* pPages = pDocument->GetFolgeseiten())
        for (INT_PTR i = 0; i < pPages->GetSize(); ++i)
        {
            CspCopyFiles copy;
            copy.SetSourcePath(drive + folderPart);
            copy.SetTargetDirectory(newDrive + newFolderPart);
            copy.SetTargetFolder(pFolder);
            static_cast<CTreeEntry*>(pPages->GetAt(i))->Accept(&copy);
        }

    // The views are told while the record still hangs in its old folder.
    TellRemoved(pProjectDocument, pDocument);
    TakeIntoFolder(pDocument, pFolder);
    // The name changes between the removed and the added hint, so the views meet the document in
    // its new folder under its new name.
    pDocument->SetDateiname(base + extension);
    BindAndTellAdded(pDocument, pFolder, pProjectDocument);
    UnmarkAsOneEdit(pDocument);
    return true;
}

bool MoveOtherDocumentIntoFolder(const CString& /*drive*/, const CString& /*folderPart*/, const CString& name,
                                 const CString& extension, COrdner* pFolder, CDokumentendatei* pDocument,
                                 const CString& oldPath, CTreeDocument* pProjectDocument)
{
    const CString target = GetMoveTargetPath(pFolder, name, extension);
    // The reason has already been shown by GetMoveTargetPath.
    if (target.IsEmpty())
        return false;
    if (!MoveFileWithNumberedCompanions(oldPath, target))
    {
        pDocument->SetMarked(1);
        return false;
    }
    CString targetDrive, targetFolderPart, targetName, targetExtension;
    SplitPath(target, targetDrive, targetFolderPart, targetName, targetExtension);
    // The result is not looked at: the document's own file has moved, and an answer or preview
    // left behind does not undo that.
    MoveAnswerAndPreview(oldPath, target, targetDrive + targetFolderPart, SideFileFailure::PassOver);
    ReattachDocumentToFolder(pDocument, pFolder, pProjectDocument);
    return true;
}

CString GetMoveTargetPath(COrdner* pFolder, const CString& name, const CString& extension)
{
    const CString directory = PathOf(pFolder);
    if (!StaysInside(directory, name + extension))
        return CString();
    const CString target = BuildFilename(directory, name + extension);
    WriteDir(directory, TRUE);
    // An existing file is refused here and not overwritten; the empty result tells the caller to
    // stop.
    if (!FileExists(target))
        return target;
    CString text;
    // The string resource serves as the format and must take exactly one string, the path.
    text.Format(LoadResString(IDS_DATEI_EXISTIERT_VERSCHIEBEN).GetString(), target.GetString());
    ShowStopMessage(text);
    return CString();
}

bool MoveFileWithNumberedCompanions(const CString& oldPath, const CString& newPath)
{
    // False only when the document's own file stayed; the message has been shown by then.
    return OwnFileMoved(MoveFileAndNumberedCompanions(oldPath, newPath, SideFileFailure::PassOver));
}

void ReattachDocumentToFolder(CDokumentendatei* pDocument, COrdner* pFolder, CTreeDocument* pProjectDocument)
{
    TellRemoved(pProjectDocument, pDocument);
    TakeIntoFolder(pDocument, pFolder);
    // Here the mark goes before the added hint, unlike on the image path, so the views meet the
    // document already unmarked.
    UnmarkAsOneEdit(pDocument);
    BindAndTellAdded(pDocument, pFolder, pProjectDocument);
}
