/*
 * Shows folders and files as a tree that is read from disk one level at a time. DisplayTree resets
 * tree and icons and adds a single top item. A folder found to have contents gets a placeholder
 * child; expanding it replaces that with what DisplayPath reads, and collapsing puts a placeholder
 * back. Items hold no path of their own: GetFullPath joins the labels upwards, so the labels
 * chosen by AddItem must add up to the real path. Selection and double-click look that path up
 * again before calling the hooks.
 */
#include "ui/controls/DirTreeCtrl.h"

#include "foundation/system/desktop/WaitCursor.h"
#include "foundation/text/casing/SortStringArray.h"
#include "platform/FileFind.h"
#include "platform/FileSystemCalls.h"
#include "ui/controls/TreeItemValues.h"

#include <wx/artprov.h>

namespace
{
constexpr int kIconSize = 16;
enum IconIndex
{
    kFolderIcon,
    kOpenFolderIcon,
    kFileIcon
};

bool EndsWithSlash(const CString& path)
{
    return !path.IsEmpty() && path[path.GetLength() - 1] == L'/';
}

CString WithTrailingSlash(const CString& path)
{
    return EndsWithSlash(path) ? path : path + L"/";
}

// "/" stays itself; every other path loses its trailing "/".
CString WithoutTrailingSlash(CString path)
{
    while (path.GetLength() > 1 && EndsWithSlash(path))
        path.Truncate(path.GetLength() - 1);
    return path;
}

CString JoinPath(const CString& folder, const CString& name)
{
    // Without this case an empty folder would turn the name into "/name", a path from the root.
    if (folder.IsEmpty())
        return name;
    return WithTrailingSlash(folder) + name;
}

// Visits every entry of the folder but "." and ".."; nothing when it cannot be searched.
template <class TVisit> void ForEachEntry(const CString& folder, TVisit visit)
{
    CFileFind finder;
    BOOL more = finder.FindFile(JoinPath(folder, L"*.*"));
    while (more)
    {
        // Has to run before the entry's name can be read, and tells whether another follows. The
        // last entry is therefore still visited after it returns FALSE.
        more = finder.FindNextFile();
        if (!finder.IsDots() && !visit(finder.GetFileName(), finder.IsDirectory() != FALSE))
            break;
    }
}

wxBitmap IconBitmap(const wxArtID& id)
{
    wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_OTHER, wxSize(kIconSize, kIconSize));
    // The art provider may return another size than requested, while the image list needs bitmaps
    // of its own size.
    if (bitmap.IsOk() && (bitmap.GetWidth() != kIconSize || bitmap.GetHeight() != kIconSize))
        bitmap = wxBitmap(bitmap.ConvertToImage().Rescale(kIconSize, kIconSize, wxIMAGE_QUALITY_HIGH));
    return bitmap;
}
} // namespace

CDirTreeCtrl::CDirTreeCtrl() = default;

CDirTreeCtrl::~CDirTreeCtrl()
{
    // The icons belong to this control, not to the tree window.
    if (GetHandle() != nullptr)
        SetImageList(nullptr);
}

bool CDirTreeCtrl::Create(wxWindow* pParent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // The bindings follow only a successful creation, so a failed call leaves no handlers behind.
    if (pParent == nullptr || !wxTreeCtrl::Create(pParent, id, pos, size, style | wxTR_HIDE_ROOT | wxWANTS_CHARS))
        return false;
    Bind(wxEVT_TREE_ITEM_EXPANDED, &CDirTreeCtrl::OnItemExpanded, this);
    Bind(wxEVT_TREE_ITEM_COLLAPSED, &CDirTreeCtrl::OnItemCollapsed, this);
    Bind(wxEVT_TREE_SEL_CHANGED, &CDirTreeCtrl::OnSelectionChanged, this);
    Bind(wxEVT_LEFT_DCLICK, &CDirTreeCtrl::OnDoubleClick, this);
    Bind(wxEVT_CHAR_HOOK, &CDirTreeCtrl::OnCharHook, this);
    return true;
}

bool CDirTreeCtrl::LoadIcons()
{
    // The order must match IconIndex, because an icon's index in the list is its place here.
    const wxBitmap icons[] = {IconBitmap(wxART_FOLDER), IconBitmap(wxART_FOLDER_OPEN), IconBitmap(wxART_NORMAL_FILE)};
    m_imgList.Create(kIconSize, kIconSize, true, 3);
    for (const wxBitmap& icon : icons)
    {
        if (!icon.IsOk())
            return false;
        m_imgList.Add(icon);
    }
    return true;
}

bool CDirTreeCtrl::DisplayTree(const CString& root)
{
    // Paths are rebuilt from the labels, so a label edited by the user would lead to a wrong path.
    if (HasFlag(wxTR_EDIT_LABELS))
        SetWindowStyleFlag(GetWindowStyleFlag() & ~wxTR_EDIT_LABELS);
    DeleteAllItems();
    // The list is detached before it is emptied, so the tree doesn't refer to icons that are gone.
    // If loading then fails, the tree stays empty and m_strError holds the reason.
    SetImageList(nullptr);
    m_imgList.RemoveAll();
    if (!LoadIcons())
    {
        m_strError = L"Cannot retrieve the Handle of SystemImageList!";
        return false;
    }
    SetImageList(&m_imgList);
    // Set before filling, since DisplayPath and FindSubDir both consult it.
    m_bFiles = 1;
    const wxTreeItemId top = TopLevelParent(*this);
    if (!root.IsEmpty())
    {
        m_strRoot = WithTrailingSlash(root);
        const wxTreeItemId item = AddItem(top, m_strRoot);
        // A given root has its first level read at once, whereas "/" below gets just a placeholder
        // and is read when expanded.
        if (item.IsOk())
            DisplayPath(item, root);
    }
    else
    {
        // The counterpart of the drives: the one root of the file system.
        m_strRoot.Empty();
        const wxTreeItemId item = AddItem(top, L"/");
        if (item.IsOk() && FindSubDir(L"/"))
            AppendPlaceholder(*this, item);
    }
    return true;
}

// Appends one level under the parent without removing what is there, so the caller must pass an
// item without children. Names are collected first and added afterwards, which puts folders before
// files, each group sorted without regard to case.
void CDirTreeCtrl::DisplayPath(const wxTreeItemId& parent, const CString& path)
{
    if (path.IsEmpty() || !parent.IsOk())
        return;
    OnReadFolder();
    CSortStringArray folders;
    CSortStringArray files;
    ForEachEntry(path,
                 [&](const CString& name, bool folder)
                 {
                     if (folder)
                         folders.Add(name);
                     else if (m_bFiles && IsValidFile(JoinPath(path, name)))
                         files.Add(name);
                     return true;
                 });
    folders.SortStringArrayNoCase();
    CWaitCursor wait;
    Freeze();
    for (INT_PTR i = 0; i < folders.GetSize(); ++i)
    {
        const CString folder = JoinPath(path, folders[i]);
        const wxTreeItemId item = AddItem(parent, folder);
        // The placeholder makes the item expandable although its contents have not been read.
        if (item.IsOk() && FindSubDir(folder))
            AppendPlaceholder(*this, item);
    }
    if (m_bFiles)
    {
        files.SortStringArrayNoCase();
        for (INT_PTR i = 0; i < files.GetSize(); ++i)
            AddItem(parent, JoinPath(path, files[i]));
    }
    // Must match the Freeze above; a return added between them would leave the tree without
    // repainting.
    Thaw();
}

wxTreeItemId CDirTreeCtrl::AddItem(const wxTreeItemId& parent, CString path)
{
    path = WithTrailingSlash(path);
    EntryInfo info;
    // An entry that can't be examined, perhaps because it has just vanished, is left out: the
    // caller gets an invalid item and must test it before use.
    if (!parent.IsOk() || ExamineTarget(WithoutTrailingSlash(path), info) != 0)
    {
        m_strError = L"Error Gettting SystemFileInfo!";
        return wxTreeItemId();
    }
    const bool folder = info.kind == EntryKind::Folder;
    // A top item keeps its whole path and a lower one only its last name: "/srv/data" holds "a",
    // not "/srv/data/a".
    const CString text = IsTopLevelParent(*this, parent) ? WithoutTrailingSlash(path) : GetSubPath(path);
    return AppendItem(parent, wxString(text.GetString()), folder ? kFolderIcon : kFileIcon,
                      folder ? kOpenFolderIcon : kFileIcon);
}

// "/srv/data/" gives "data", while "/" has no last name and stays as it is.
CString CDirTreeCtrl::GetSubPath(CString path)
{
    path = WithoutTrailingSlash(path);
    const int slash = path.ReverseFind(L'/');
    return slash >= 0 && path.GetLength() > 1 ? path.Mid(slash + 1) : path;
}

CString CDirTreeCtrl::GetFullPath(const wxTreeItemId& item) const
{
    CString path;
    for (wxTreeItemId current = item; current.IsOk() && !IsTopLevelParent(*this, current);
         current = GetItemParent(current))
    {
        const CString text(GetItemText(current).wc_str());
        // Builds from the item upwards: "a" under "/srv/data" gives "/srv/data/a". JoinPath adds
        // no second slash after a top item "/", so "etc" there gives "/etc".
        path = path.IsEmpty() ? text : JoinPath(text, path);
    }
    return WithoutTrailingSlash(path);
}

bool CDirTreeCtrl::FindSubDir(const CString& path) const
{
    bool found = false;
    ForEachEntry(path,
                 [&](const CString& name, bool folder)
                 {
                     // A folder counts whatever its name, a file only if files are shown and its
                     // name doesn't begin with a dot. Returning false ends the search at the first
                     // hit, which spares reading large folders to the end.
                     found = folder || (m_bFiles && !name.IsEmpty() && name[0] != L'.');
                     return !found;
                 });
    return found;
}

void CDirTreeCtrl::ExpandItem(const wxTreeItemId& item)
{
    if (!item.IsOk())
        return;
    // Removes the placeholder, or children from an earlier reading, which would otherwise stand
    // beside the new ones.
    DeleteChildren(item);
    DisplayPath(item, GetFullPath(item));
}

// Returning true claims the key: OnCharHook then keeps it from the surrounding dialog.
bool CDirTreeCtrl::PreTranslateKey(wxKeyEvent& /*event*/)
{
    return false;
}

void CDirTreeCtrl::OnEnterKey(wxKeyEvent& /*event*/) {}

void CDirTreeCtrl::OnReadFolder() {}

void CDirTreeCtrl::OnFileDoubleClicked(const CString& /*path*/) {}

void CDirTreeCtrl::OnFolderSelected(const CString& /*path*/) {}

void CDirTreeCtrl::OnFileSelected(const CString& /*path*/) {}

// Asked with the full path for each file that DisplayPath finds; false leaves the file out.
// Folders are not asked about.
bool CDirTreeCtrl::IsValidFile(const CString& /*path*/)
{
    return true;
}

void CDirTreeCtrl::OnItemExpanded(wxTreeEvent& event)
{
    ExpandItem(event.GetItem());
    event.Skip();
}

void CDirTreeCtrl::OnItemCollapsed(wxTreeEvent& event)
{
    // The folder is read afresh on every expansion.
    const wxTreeItemId item = event.GetItem();
    if (item.IsOk())
    {
        DeleteChildren(item);
        // Keeps the emptied item expandable. Which folders below it were open is forgotten.
        AppendPlaceholder(*this, item);
    }
    event.Skip();
}

void CDirTreeCtrl::OnSelectionChanged(wxTreeEvent& event)
{
    event.Skip();
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk())
        return;
    const CString path = GetFullPath(item);
    EntryInfo info;
    // An entry that has disappeared since it was listed is passed over without a message.
    if (ExamineTarget(path, info) != 0)
        return;
    if (info.kind == EntryKind::Folder)
        OnFolderSelected(path);
    else
        OnFileSelected(path);
}

void CDirTreeCtrl::OnDoubleClick(wxMouseEvent& event)
{
    event.Skip();
    // Acts on the selected item, not on the mouse position. A folder is left to the tree's own
    // handling, which the skipped event still reaches.
    const wxTreeItemId item = GetSelection();
    if (!item.IsOk())
        return;
    const CString path = GetFullPath(item);
    EntryInfo info;
    if (ExamineTarget(path, info) == 0 && info.kind != EntryKind::Folder)
        OnFileDoubleClicked(path);
}

void CDirTreeCtrl::OnCharHook(wxKeyEvent& event)
{
    // Enter, and the keys a subclass claims, go to the tree itself and not on to a
    // dialog around it.
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
    {
        OnEnterKey(event);
        // Not skipping the hook event keeps the key from the dialog but would also suppress the
        // ordinary key events; this call lets those still reach the tree.
        event.DoAllowNextEvent();
    }
    else if (PreTranslateKey(event))
        event.DoAllowNextEvent();
    else
        event.Skip();
}
