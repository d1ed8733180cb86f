/*
 * Shows the scan input directory as a tree, previews the selected file and takes files over into
 * the project. Enter and a double click both reach OnItemEnter, which ignores folders and branches
 * to the document or the follow-page take-over; both of these end in RemoveTakenOverItem. The
 * preview marker is part of an item's text, so text turned into a path or name here is stripped of
 * it first. m_PreviewItem remembers the item that carries the marker and has to be reset before
 * that item is deleted.
 */
#include "scanning/ui/ScanInDirTreeCtrl.h"

#include "foundation/system/files/Filename.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "options/Options.h"
#include "scanning/ScanInputFiles.h"
#include "scanning/ScanInputTakeOver.h"
#include "scanning/ui/DeleteItemJob.h"
#include "shell/MarkedRecord.h"
#include "shell/ShellPanes.h"
#include "viewer/ShowFileInViewer.h"

#include <wx/utils.h>

#include <sys/stat.h>

namespace
{
void ClearPreviewPane()
{
    if (IPreviewPane* pPreview = GetShellPanes().GetPreview())
        pPreview->ShowSummaryText(CString());
}

bool IsFile(const CString& path)
{
    struct stat info{};
    // stat follows symbolic links, so a link to a directory is no file, and neither is a path that
    // has vanished.
    return !path.IsEmpty() && stat(ToUTF8(path).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}
} // namespace

CScanInDirTreeCtrl::CScanInDirTreeCtrl() = default;

bool CScanInDirTreeCtrl::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CDirTreeCtrl::Create(pParent, id, wxDefaultPosition, wxDefaultSize,
                              wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxBORDER_SIMPLE))
        return false;
    // Bound after the base's handlers, so these run first: a double click takes the file
    // over and never expands or collapses a folder.
    Bind(wxEVT_LEFT_DCLICK, &CScanInDirTreeCtrl::OnLeftDoubleClick, this);
    Bind(wxEVT_SET_FOCUS, &CScanInDirTreeCtrl::OnFocus, this);
    return true;
}

void CScanInDirTreeCtrl::Fill()
{
    // Forgotten before the tree is built anew, as a later ClearPreviewMark would otherwise use an
    // id from the old tree.
    m_PreviewItem = wxTreeItemId();
    DisplayTree(CString(g_Options.GetScanInputDirectory()));
    const wxTreeItemId root = GetRootFolderItem();
    if (root.IsOk())
        Expand(root);
}

bool CScanInDirTreeCtrl::IsFilled() const
{
    return GetRootFolderItem().IsOk();
}

wxTreeItemId CScanInDirTreeCtrl::GetRootFolderItem() const
{
    // The tree's own root is a hidden item; the scan input folder is its first child.
    const wxTreeItemId hidden = GetRootItem();
    if (!hidden.IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    return GetFirstChild(hidden, cookie);
}

CString CScanInDirTreeCtrl::GetItemFile(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return CString();
    const CString path = WithoutPreviewMarker(GetFullPath(item));
    return IsFile(path) ? path : CString();
}

void CScanInDirTreeCtrl::MarkPreview(const wxTreeItemId& item)
{
    if (!item.IsOk())
        return;
    // The old mark goes first, so that a single item carries it.
    if (m_PreviewItem.IsOk() && m_PreviewItem != item)
        ClearPreviewMark();
    const wxString marker(PreviewMarker().GetString());
    const wxString text = GetItemText(item);
    // Previewing the same item again must not append the marker a second time.
    if (text.Find(marker) == wxNOT_FOUND)
        SetItemText(item, text + marker);
    m_PreviewItem = item;
}

void CScanInDirTreeCtrl::ClearPreviewMark()
{
    if (m_PreviewItem.IsOk())
        SetItemText(m_PreviewItem, wxString(WithoutPreviewMarker(CString(GetItemText(m_PreviewItem).wc_str())).GetString()));
    m_PreviewItem = wxTreeItemId();
}

void CScanInDirTreeCtrl::OnItemEnter()
{
    OnItemEnter(wxGetKeyState(WXK_CONTROL));
}

void CScanInDirTreeCtrl::OnItemEnter(bool asFollowPage)
{
    const wxTreeItemId item = GetSelection();
    const CString path = GetItemFile(item);
    if (path.IsEmpty())
        return;
    if (asFollowPage)
        TakeOverAsFollowPage(path, item);
    else
        TakeOverAsDocument(path, item);
}

void CScanInDirTreeCtrl::TakeOverAsDocument(const CString& path, const wxTreeItemId& item)
{
    ClearPreviewPane();
    CTreeEntry* pSelected = GetMarkedRecord();
    if (pSelected == nullptr)
        return;
    // Calling an empty std::function throws, so m_Rename is tested first; when it is not set, the
    // file is not renamed.
    TakeOverScanInputAsDocument(path, m_Rename && m_Rename(), pSelected);
    // A file still at its old path was not taken over, so its item stays in the tree.
    if (FileExists(path))
        return;
    SetFocus();
    RemoveTakenOverItem(item);
}

void CScanInDirTreeCtrl::TakeOverAsFollowPage(const CString& path, const wxTreeItemId& item)
{
    if (GetMarkedRecord() == nullptr)
        return;
    ClearPreviewPane();
    // Here the returned record tells success, not the file's absence as in TakeOverAsDocument. On
    // null the item stays.
    if (TakeOverScanInputAsFollowPage(path, GetMarkedRecord()) == nullptr)
        return;
    RemoveTakenOverItem(item);
    SetFocus();
}

wxTreeItemId CScanInDirTreeCtrl::RemoveTakenOverItem(const wxTreeItemId& item)
{
    // Asked for before the deletion, since the item's id is of no use afterwards.
    const wxTreeItemId next = GetNextVisible(item);
    // ClearPreviewMark would otherwise set the text of a deleted item.
    if (m_PreviewItem == item)
        m_PreviewItem = wxTreeItemId();
    // The deletion runs as a job, outside the key or mouse handler that led here, and the wait
    // makes sure the item is gone before the next one is selected.
    auto* pJob = new CDeleteItem(this, item); // deleted by the wait
    pJob->ScheduleAndWait();
    // Selecting it shows its file as every selection does.
    if (next.IsOk())
        SelectItem(next);
    return next;
}

void CScanInDirTreeCtrl::ShowNewScanInputFile(const CString& path)
{
    if (!IsFilled())
        Fill();
    const wxTreeItemId root = GetRootFolderItem();
    if (!root.IsOk())
        return;
    // The item may already be listed, perhaps with the marker or in other letter case, so names
    // are compared without regard to either: "Scan.PDF (Preview)" matches "scan.pdf".
    const CString name = GetTitlePart(path) + CFilename(path).GetExtension();
    wxTreeItemId found;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk() && !found.IsOk();
         child = GetNextChild(root, cookie))
        if (WithoutPreviewMarker(CString(GetItemText(child).wc_str())).CompareNoCase(name) == 0)
            found = child;
    // A file the tree does not list yet gets its item now, without a refill that would lose the
    // tree's state.
    if (!found.IsOk())
        found = AddItem(root, path);
    Expand(root);
    ClearPreviewMark();
    if (!found.IsOk())
        return;
    SelectItem(found);
    EnsureVisible(found);
    // Selecting may already have marked the item, but OnFileSelected marks images only; this call
    // marks a new page of any format.
    MarkPreview(found);
}

void CScanInDirTreeCtrl::OnEnterKey(wxKeyEvent&)
{
    OnItemEnter();
}

void CScanInDirTreeCtrl::OnFileSelected(const CString& path)
{
    const ScanInputPreview preview = PreviewOfScanInputFile(path);
    // There are three outcomes: a file not meant for the viewer changes nothing, one that is no
    // image is only shown, and an image also gets the mark and its summary text.
    if (!preview.ShowInViewer)
        return;
    ShowFileInViewer(path, nullptr);
    if (!preview.IsImage)
        return;
    MarkPreview(GetSelection());
    if (IPreviewPane* pPreview = GetShellPanes().GetPreview())
        pPreview->ShowSummaryText(preview.Text);
}

bool CScanInDirTreeCtrl::IsValidFile(const CString& path)
{
    return IncludeScanInputFile(path, g_Options.GetErweiterungen());
}

void CScanInDirTreeCtrl::OnLeftDoubleClick(wxMouseEvent&)
{
    OnItemEnter();
}

void CScanInDirTreeCtrl::OnFocus(wxFocusEvent& event)
{
    // Lets the tree's own focus handling run as well. Coming back to the tree then shows the
    // selected file again, as if it had just been selected.
    event.Skip();
    const wxTreeItemId item = GetSelection();
    if (item.IsOk())
        OnFileSelected(WithoutPreviewMarker(GetFullPath(item)));
}
