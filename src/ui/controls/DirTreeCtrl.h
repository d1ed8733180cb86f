#pragma once
// A tree of the folders and files of the file system, below one root folder or below
// "/", each folder listed when it is expanded and dropped when it is collapsed. Items
// carry no data: an item's path is built from the texts up to its top-level item.
// Subclasses decide through the hooks which files are listed and what a selection, a
// double click or a key does.

#include "platform/CString.h"

#include <wx/imaglist.h>
#include <wx/treectrl.h>

class CDirTreeCtrl : public wxTreeCtrl
{
public:
    CDirTreeCtrl();
    ~CDirTreeCtrl() override;

    // The hidden root and the wish for every key are added to the style.
    bool Create(wxWindow* pParent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE | wxTR_LINES_AT_ROOT);

    // Starts afresh with files listed: below the root folder, or below "/" when the root
    // is empty. False, with the reason in m_strError, when the icons are missing.
    bool DisplayTree(const CString& root);
    // Lists the folder below the item: folders first, then files, each group sorted
    // without regard to case; a folder with entries gets a placeholder.
    void DisplayPath(const wxTreeItemId& parent, const CString& path);
    // Appends an item for the path; invalid, with the reason in m_strError, when the
    // path cannot be read.
    wxTreeItemId AddItem(const wxTreeItemId& parent, CString path);
    // The texts from the top-level item down to the item, joined with one "/" each.
    CString GetFullPath(const wxTreeItemId& item) const;
    // The last component of the path; a trailing "/" is ignored.
    static CString GetSubPath(CString path);
    // True when the folder holds a folder, or, with files listed, a file that is not
    // hidden (a name beginning with ".").
    bool FindSubDir(const CString& path) const;
    // Lists the item's folder anew.
    void ExpandItem(const wxTreeItemId& item);

    // Hooks for subclasses; the base does nothing, lists every file and leaves keys
    // other than Enter to the window's usual handling.
    virtual bool PreTranslateKey(wxKeyEvent& event);
    virtual void OnEnterKey(wxKeyEvent& event);
    virtual void OnReadFolder();
    virtual void OnFileDoubleClicked(const CString& path);
    virtual void OnFolderSelected(const CString& path);
    virtual void OnFileSelected(const CString& path);
    virtual bool IsValidFile(const CString& path);

    wxImageList m_imgList;
    int m_bFiles = 0;
    CString m_strError;
    // The root folder with a trailing "/", or empty when "/" is shown.
    CString m_strRoot;

private:
    bool LoadIcons();
    void OnItemExpanded(wxTreeEvent& event);
    void OnItemCollapsed(wxTreeEvent& event);
    void OnSelectionChanged(wxTreeEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);
};
