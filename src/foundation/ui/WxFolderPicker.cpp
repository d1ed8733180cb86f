/*
 * Shows the desktop's folder dialog and returns the folder the user confirmed.
 */
#include "foundation/ui/WxFolderPicker.h"

#include "platform/wx/WxUiAccess.h"

#include <wx/dirdlg.h>
#include <wx/utils.h>

namespace
{
wxString StartFolder(const CString& initialFolder)
{
    // An empty start folder is treated like the root: both open the home folder.
    if (initialFolder.IsEmpty() || initialFolder == L"/")
        return wxGetHomeDir();
    return wxString(initialFolder.GetString());
}
} // namespace

BOOL CWxFolderPicker::PickFolder(const CString& title, const CString& initialFolder, CString& chosenFolder)
{
    if (!CanReachWxWindows())
        return FALSE;
    wxDirDialog dialog(nullptr, wxString(title.GetString()), StartFolder(initialFolder), wxDD_DEFAULT_STYLE);
    if (dialog.ShowModal() != wxID_OK)
        return FALSE;
    const wxString path = dialog.GetPath();
    // chosenFolder is written only after this test, so a cancelled dialog keeps the caller's
    // value.
    if (path.empty())
        return FALSE;
    chosenFolder = CString(path.wc_str());
    return TRUE;
}
