#pragma once
// The tree of the scan-input pane: the scan input directory with the files it lists,
// the previewed item marked " (Preview)", and the take-over of a file into the project
// by Enter, Ctrl+Enter or a double click. A taken-over item leaves the tree through the
// job list, never from inside the tree's own key or mouse handling.

#include "ui/controls/DirTreeCtrl.h"

class CTreeEntry;

class CScanInDirTreeCtrl : public CDirTreeCtrl
{
public:
    CScanInDirTreeCtrl();

    bool Create(wxWindow* pParent, wxWindowID id);

    // The scan input directory anew, its root expanded.
    void Fill();
    // Filled at least once and with a root item.
    bool IsFilled() const;
    wxTreeItemId GetRootFolderItem() const;

    // The item's path without the marker; empty when it names no file.
    CString GetItemFile(const wxTreeItemId& item) const;
    void MarkPreview(const wxTreeItemId& item);
    void ClearPreviewMark();
    wxTreeItemId GetPreviewItem() const { return m_PreviewItem; }

    // Enter on the selected item, as a follow page when Ctrl is held.
    void OnItemEnter();
    void OnItemEnter(bool asFollowPage);
    void TakeOverAsDocument(const CString& path, const wxTreeItemId& item);
    void TakeOverAsFollowPage(const CString& path, const wxTreeItemId& item);
    // A page stored in the scan input directory: its item selected and marked.
    void ShowNewScanInputFile(const CString& path);

    // Whether a taken-over file is renamed; the pane's check box.
    void SetRenameOnTakeOver(std::function<bool()> rename) { m_Rename = std::move(rename); }

    void OnEnterKey(wxKeyEvent& event) override;
    void OnFileSelected(const CString& path) override;
    bool IsValidFile(const CString& path) override;

private:
    // The tree scrolls: long paths must not widen the pane, and a few rows will do.
    wxSize DoGetBestClientSize() const override { return wxSize(40, 40); }
    // Deletes the taken-over item through the job list and selects the one after it.
    wxTreeItemId RemoveTakenOverItem(const wxTreeItemId& item);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnFocus(wxFocusEvent& event);

    wxTreeItemId m_PreviewItem;
    std::function<bool()> m_Rename;
};
