// What the folder's form does as the user types and clicks: the controls that follow
// the folder's place and name, and the inputs that act on the folder at once.
#include "folders/ui/Ordner_Dialog.h"

#include "folders/Ordner.h"
#include "folders/ui/Ordner_DialogControls.h"
#include "foundation/system/files/AsciiName.h"
#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ActiveTreeLookups.h"
#include "model/ProjectTreeView.h"
#include "model/TreeDocument.h"
#include "model/TreeModifyScope.h"
#include "model/ViewHints.h"
#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "shell/ShellPanes.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/DirectorySelection.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/image/StaticBitmap.h"

#include <filesystem>
#include <system_error>

namespace
{
CString TextOf(const CNotifyChangeEdit* pEdit)
{
    return pEdit->GetWindowText();
}

// Drops one trailing slash or backslash: "C:\Daten\" becomes "C:\Daten", and "Daten//" becomes
// "Daten/". A path of a single character is returned as it is, so "/" does not turn into an empty
// path.
CString WithoutTrailingSeparator(CString path)
{
    if (path.GetLength() > 1 && (path.Right(1) == L"/" || path.Right(1) == L"\\"))
        path = path.Left(path.GetLength() - 1);
    return path;
}

bool IsExistingDirectory(const CString& path)
{
    if (path.IsEmpty())
        return false;
    // With an error code passed in, is_directory answers false for a path it cannot query instead
    // of throwing.
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(path.GetString()), error);
}

// Letter case folded for every letter, umlauts too.
bool SameIgnoringCase(const CString& left, const CString& right)
{
    // The second argument of IsSameAs asks for case sensitivity, so false makes "Post" equal to
    // "POST".
    return wxString(left.GetString()).IsSameAs(wxString(right.GetString()), false);
}

// Hint 1 for the folder, without a sender, to the document's views.
void SendModifyHint(CTreeDocument* pDocument, COrdner* pFolder)
{
    if (pDocument == nullptr)
        return;
    // The hint lives on the stack, so a view must not keep its address after the update.
    CTreeModify hint(pFolder, nullptr);
    pDocument->UpdateAllViews(nullptr, kHintEntryModified, &hint);
}

// The pointers are used without a null check, so pass controls that have been created.
void ShowAll(std::initializer_list<wxWindow*> controls, bool bShow)
{
    for (wxWindow* pControl : controls)
        pControl->Show(bShow);
}
} // namespace

// Swaps two groups of controls that exclude each other: a top folder shows its directory, any
// other folder its Pfad and the rename button. A folder pointer that is not valid counts as not
// top.
void COrdner_Dialog::ShowDirectoryControls()
{
    Controls& c = *m_pControls;
    const bool bTop = IsValidPtr(m_pFolder) && m_pFolder->IsTopFolder();
    ShowAll({c.pDirectoryLabel, c.pDirectoryEdit, c.pBrowseButton, c.pScanAtOnceBox}, bTop);
    ShowAll({c.pPfadLabel, c.pPfadEdit, c.pRenameButton}, !bTop);
    RecalcLayout();
    wxScrolledWindow::Refresh();
}

// Hides both outcomes first and then shows one of them, so nothing of the previous state stays
// visible. A Pfad that a sibling already uses shows the warning; otherwise the label and the
// Explorer button appear.
void COrdner_Dialog::ShowPathStatus()
{
    Controls& c = *m_pControls;
    ShowAll({c.pPfadExistsLabel, c.pExplorerButton, c.pPfadMissingLabel, c.pCreateButton, c.pWarningBitmap,
             c.pWarningLabel},
            false);
    if (IsPfadUsedBySibling())
        ShowAll({c.pWarningBitmap, c.pWarningLabel}, true);
    else
        ShowAll({c.pPfadExistsLabel, c.pExplorerButton}, true);
    RecalcLayout();
    wxScrolledWindow::Refresh();
}

// Compares the text in the edit, not the folder's stored Pfad, so the answer follows the typing.
// With a sibling whose Pfad is "Post", typing "POST" gives true. Without a valid folder or a
// parent array the answer is false.
bool COrdner_Dialog::IsPfadUsedBySibling() const
{
    if (!IsValidPtr(m_pFolder))
        return false;
    const CObArray* pSiblings = m_pFolder->GetParentArray();
    if (pSiblings == nullptr)
        return false;
    const CString typed = TextOf(m_pControls->pPfadEdit);
    for (INT_PTR i = 0; i < pSiblings->GetSize(); ++i)
    {
        // Entries of the parent array that are not folders come out of the cast as null and are
        // passed over.
        const auto* pOther = dynamic_cast<const COrdner*>(pSiblings->GetAt(i));
        // The folder itself stands in the same array; without this exclusion it would collide with
        // its own Pfad.
        if (pOther != nullptr && pOther != m_pFolder && SameIgnoringCase(pOther->GetPfad(), typed))
            return true;
    }
    return false;
}

// Renaming is offered when the trimmed name is not empty and its ASCII form differs from the Pfad
// by more than letter case. If the ASCII form is "Post" and the Pfad is "post", the button stays
// disabled.
void COrdner_Dialog::UpdateRenameButton()
{
    Controls& c = *m_pControls;
    CString designation = TextOf(c.pNameEdit);
    designation.Trim();
    c.pRenameButton->Enable(!designation.IsEmpty() &&
                            !SameIgnoringCase(MakeAsciiName(designation), TextOf(c.pPfadEdit)));
}

// Brings the two boxes that depend on pCaptureWithBox in line with it. OnErfassenMit calls this
// after it has changed the value.
void COrdner_Dialog::UpdateErfassenDependents()
{
    Controls& c = *m_pControls;
    if (c.pCaptureWithBox == nullptr)
        return;
    const bool bFolder = IsValidPtr(m_pFolder);
    // Before the form is initialised the box is not written to the folder; the folder's own value
    // then decides below.
    if (bFolder && IsInitialised())
        m_pFolder->SetErfassen_mit___(c.pCaptureWithBox->GetCheck() == 1 ? 1 : 0);
    const bool bOn = bFolder ? m_pFolder->GetErfassen_mit___() != 0 : c.pCaptureWithBox->GetCheck() == 1;
    // A record that may not be edited keeps its boxes disabled.
    c.pScanDateBox->Enable(bOn && m_bEditable);
    c.pInsertAtTopBox->Enable(bOn && m_bEditable);
}

// While m_bPfadWasEmpty is set, the Pfad follows the name as its ASCII form; otherwise a Pfad in
// use stays untouched and just the rename button is checked again.
void COrdner_Dialog::OnChangeBezeichner()
{
    Controls& c = *m_pControls;
    if (m_bPfadWasEmpty)
    {
        c.pPfadEdit->SetValue(MakeAsciiName(TextOf(c.pNameEdit)));
        OnChangePfad();
    }
    UpdateRenameButton();
}

void COrdner_Dialog::OnChangePfad()
{
    ShowPathStatus();
    UpdateRenameButton();
}

// Takes over each change of the directory text at once, but leaves reading the disk to the delayed
// RunDirectoryStep.
void COrdner_Dialog::OnChangeVerzeichnis()
{
    if (!IsValidPtr(m_pFolder))
        return;
    Controls& c = *m_pControls;
    const CString directory = TextOf(c.pDirectoryEdit);
    m_pFolder->Set_Verzeichnis(directory);
    if (TextOf(c.pNameEdit).IsEmpty())
    {
        m_pFolder->SetBezeichner(directory);
        c.pNameEdit->SetValue(directory);
        UpdateRenameButton();
    }
    // The job keeps its own copy of the folder pointer and checks it again when it runs, since the
    // folder may be gone by then.
    COrdner* pFolder = m_pFolder;
    RunOnUiThread(
        [pFolder]
        {
            if (IsValidPtr(pFolder))
                SendModifyHint(pFolder->GetRootDocument(), pFolder);
        });
    if (CTreeDocument* pDocument = m_pFolder->GetRootDocument())
        pDocument->SetModifiedFlag(TRUE);
    // Every prefix of a path being typed may exist; only the path the typing stops at
    // is read.
    RunOnUiThreadDelayed(
        DirectoryStepDelayMs, [this] { RunDirectoryStep(); }, DirectoryStepJobName);
}

// Reads the typed directory into the folder. It runs as the delayed job or straight from
// OnBrowseVerzeichnis, and passes over a text it has already handled.
void COrdner_Dialog::RunDirectoryStep()
{
    // On a direct call a job may still be waiting; removing it by name keeps the step from running
    // a second time.
    RemoveJobByName(DirectoryStepJobName);
    if (!IsValidPtr(m_pFolder) || !m_pFolder->IsTopFolder())
        return;
    const CString typed = TextOf(m_pControls->pDirectoryEdit);
    if (typed == m_HandledDirectory)
        return;
    // The text is noted before the check for existence, so a missing directory also counts as
    // handled until the text changes.
    m_HandledDirectory = typed;
    const CString directory = WithoutTrailingSeparator(typed);
    if (IsExistingDirectory(directory))
    {
        m_pFolder->ReloadInfData(directory);
        int depth = -999999;
        m_pFolder->SyncWithDirectory(depth);
        m_pFolder->SetCheckChildren_geschickt(1);
    }
    // Reached for a missing directory too, because the folder's path has changed even when there
    // is nothing to read.
    m_pFolder->NotifyChanged(nullptr);
    RefreshFolderItem();
}

// Closes the folder's tree item, refreshes it and gives it a placeholder child if it has children
// to show.
void COrdner_Dialog::RefreshFolderItem()
{
    // The tree the form belongs to, else the active one.
    auto* pView = dynamic_cast<IProjectTreeView*>(GetNotificationWindow());
    if (pView == nullptr)
    {
        CTreeEntry::CollapseAndRefreshTreeItem(m_pFolder);
        pView = GetActiveProjectTree();
        if (pView == nullptr)
            return;
    }
    else if (HTREEITEM hItem = pView->FindItemOfEntry(m_pFolder))
    {
        pView->CollapseItem(hItem);
        m_pFolder->RefreshTreeItem(pView->GetTreeControl());
    }
    // The closed item's children are filled anew when it is opened, never inserted a
    // second time; an item that had none gets its open button.
    if (HTREEITEM hItem = pView->FindItemOfEntry(m_pFolder); hItem != nullptr && m_pFolder->HasChildItems(1))
        CTreeEntry::AddPlaceholderChildItem(pView->GetTreeControl(), hItem);
}

// After a choice the step runs without the typing delay. OnChangeVerzeichnis must come first,
// because it stores the path in the folder and queues the job that RunDirectoryStep then removes.
void COrdner_Dialog::OnBrowseVerzeichnis()
{
    CDirectorySelection selection(m_pControls->pDirectoryEdit, CString());
    if (!selection.Browse())
        return;
    OnChangeVerzeichnis();
    RunDirectoryStep();
}

void COrdner_Dialog::OnCheckBox(int nBoxId)
{
    // Each row ties a box to the form's member and the folder's setter, so a new box of this kind
    // needs a row and no further code. The capture box is missing here because OnErfassenMit
    // handles it.
    static const struct
    {
        int nId;
        int COrdner_Dialog::*pValue;
        void (COrdner::*setter)(int);
    } boxes[] = {
        {ScanAtOnceBoxId, &COrdner_Dialog::m_nSofortUntersuchen,
         &COrdner::Setsofort_auf_Dokumente_untersuchen},
        {CurrentBoxId, &COrdner_Dialog::m_nAktuell, &COrdner::Setaktuell},
        {MarkedBoxId, &COrdner_Dialog::m_nMarkiert, &COrdner::Setmarkiert},
        {ScanDateBoxId, &COrdner_Dialog::m_nScanDatum, &COrdner::SetScan_Datum_ubernehmen},
        {InsertAtTopBoxId, &COrdner_Dialog::m_nObenEinfugen, &COrdner::Setoben_einfugen},
        {ManualNamesBoxId, &COrdner_Dialog::m_nDateinameManuell, &COrdner::SetDateiname_manuell_vergeben},
        {SortFoldersBoxId, &COrdner_Dialog::m_nOrdnerSortieren, &COrdner::SetOrdner_alphabetisch_sortieren},
        {NotSearchedBoxId, &COrdner_Dialog::m_nNichtSuchen, &COrdner::SetNicht_bei_der_Suche_einbeziehen},
    };
    if (!IsValidPtr(m_pFolder))
        return;
    for (const auto& box : boxes)
    {
        if (box.nId != nBoxId)
            continue;
        const auto* pBox = dynamic_cast<const CCheckBox*>(FindWindow(nBoxId));
        if (pBox == nullptr)
            return;
        // Any check state other than 1 is stored as 0, in the form's member first and from there
        // in the folder.
        this->*box.pValue = pBox->GetCheck() == 1 ? 1 : 0;
        (m_pFolder->*box.setter)(this->*box.pValue);
        SendModifyHint(m_pFolder->GetDocument(), m_pFolder);
        // The project and the info file must hear of the change, or closing loses it.
        if (CTreeDocument* pDocument = m_pFolder->GetRootDocument())
            pDocument->SetModifiedFlag(TRUE);
        m_pFolder->NotifyChanged(nullptr);
        return;
    }
}

void COrdner_Dialog::OnErfassenMit()
{
    if (!IsValidPtr(m_pFolder))
        return;
    // The scope lives to the end of the method, so it spans both the setter and the update of the
    // dependent boxes.
    const CTreeModifyScope scope(m_pFolder);
    const int nOld = m_pFolder->GetErfassen_mit___();
    m_nErfassenMit = m_pControls->pCaptureWithBox->GetCheck() == 1 ? 1 : 0;
    m_pFolder->SetErfassen_mit___(m_nErfassenMit);
    if (nOld != m_nErfassenMit)
        UpdateErfassenDependents();
}

// Sets the new Pfad in the folder first, then renames the directory on disk, and puts the old Pfad
// back if the disk refuses.
void COrdner_Dialog::OnRename()
{
    if (!IsValidPtr(m_pFolder) || AfxMessageBox(CString(L"Pfad wirklich umbenennen?"), MB_YESNO) != IDYES)
        return;
    Controls& c = *m_pControls;
    // Must be read before SetPfad; the same call afterwards supplies the target of the rename.
    const CString oldDirectory = m_pFolder->GetDirectory();
    const CString oldPfad = TextOf(c.pPfadEdit);
    m_pFolder->SetPfad(MakeAsciiName(TextOf(c.pNameEdit)));
    // The edit shows what the folder now holds, not the text that was passed in.
    c.pPfadEdit->SetValue(m_pFolder->GetPfad());
    OnChangePfad();
    const CString newDirectory = m_pFolder->GetDirectory();
    // The viewer lets go of any file it shows from the directory.
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->ReleaseImage();
    WriteDir(oldDirectory, FALSE);
    try
    {
        CFile::Rename(WithoutTrailingSeparator(oldDirectory), WithoutTrailingSeparator(newDirectory));
        if (CTreeDocument* pDocument = m_pFolder->GetRootDocument())
            pDocument->SetModifiedFlag(TRUE);
    }
    catch (CFileException* e)
    {
        // A framework exception caught by pointer has to be released with Delete.
        e->Delete();
        // The folder and the edit go back together, so the record keeps naming the directory that
        // still exists on disk.
        m_pFolder->SetPfad(oldPfad);
        c.pPfadEdit->SetValue(oldPfad);
        OnChangePfad();
        AfxMessageBox(CString(L"Fehler beim Umbenennen."), MB_OK);
    }
    // Runs after success and failure alike, with whichever Pfad the folder holds by now.
    m_pFolder->EnsureDirectoryAndSaveInf();
}

void COrdner_Dialog::OnShowInExplorer()
{
    if (IsValidPtr(m_pFolder))
        m_pFolder->OpenInExplorer();
}
