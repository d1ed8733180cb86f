/*
 * Lets the user pick a folder through the installed folder picker and keeps the choice for the
 * caller. Browse gets its starting folder from OnInitialized, which a derived class can replace,
 * and passes a choice on to the result edit when there is one.
 */
#include "ui/dialogs/DirectorySelection.h"

#include "foundation/system/desktop/FolderPicker.h"
#include "platform/wx/ControlText.h"

#include <filesystem>
#include <system_error>

IMPLEMENT_DYNAMIC(CDirectorySelection, CObject)

CDirectorySelection::CDirectorySelection(const CString& title, const CString& startFolder, wxWindow* pOwner)
    : m_Title(title), m_StartFolder(startFolder), m_pOwner(pOwner)
{
}

// The edit's text is read once, here; text typed later reaches the picker only through
// SetStartFolder.
CDirectorySelection::CDirectorySelection(wxWindow* pResultEdit, const CString& title)
    : m_Title(title), m_StartFolder(GetControlText(pResultEdit)), m_pResultEdit(pResultEdit),
      m_pOwner(pResultEdit)
{
}

CString CDirectorySelection::OnInitialized()
{
    if (!m_StartFolder.IsEmpty())
        return m_StartFolder;
    // With the error code, a current folder that can't be read gives an empty text instead of an
    // exception.
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? CString() : CString(current.wstring());
}

int CDirectorySelection::Browse()
{
    CString chosen;
    if (!GetFolderPicker().PickFolder(m_Title, OnInitialized(), chosen))
        return 0;
    if (!chosen.IsEmpty())
    {
        m_SelectedPath = chosen;
        if (m_pResultEdit)
            SetControlText(m_pResultEdit, chosen);
        const int lastSeparator = chosen.ReverseFind(L'/');
        if (lastSeparator >= 0)
            m_StartFolder = chosen.Mid(lastSeparator + 1);
    }
    return 1;
}
