#include "ui/dialogs/FilePicker.h"

#include "platform/wx/ControlText.h"
#include "platform/wx/WxUiAccess.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/translation.h>

namespace
{
// The framework's file dialog, owned by the main window; its titles are the toolkit's
// own texts, so they follow the user's language as its buttons do.
class CWxFilePicker : public IFilePicker
{
public:
    BOOL PickSaveFile(const CString& initialName, const CString& filter, CString& chosenPath) override
    {
        if (!CanReachWxWindows())
            return FALSE;
        const wxFileName initial(wxString(initialName.GetString()));
        wxFileDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxGetTranslation("Save As"),
                            initial.GetPath(), initial.GetFullName(),
                            wxString(WxWildcardFromFilter(filter).GetString()), wxFD_SAVE);
        if (dialog.ShowModal() != wxID_OK)
            return FALSE;
        chosenPath = CString(dialog.GetPath().wc_str());
        return TRUE;
    }
    BOOL PickOpenFile(const CString& filter, CString& chosenPath) override
    {
        if (!CanReachWxWindows())
            return FALSE;
        wxFileDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxGetTranslation("Open File"), wxEmptyString,
                            wxEmptyString, wxString(WxWildcardFromFilter(filter).GetString()),
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() != wxID_OK)
            return FALSE;
        chosenPath = CString(dialog.GetPath().wc_str());
        return TRUE;
    }
};

IFilePicker* g_pInstalledPicker = nullptr;
} // namespace

void SetFilePicker(IFilePicker* picker)
{
    g_pInstalledPicker = picker;
}

IFilePicker& GetFilePicker()
{
    static CWxFilePicker wxPicker;
    return g_pInstalledPicker ? *g_pInstalledPicker : wxPicker;
}

CString WxWildcardFromFilter(const CString& filter)
{
    CString wildcard = filter;
    wildcard.TrimRight(L'|');
    return wildcard;
}

CString BrowseFileIntoEdit(wxWindow* pEdit, const CString& filter)
{
    const CString initialName = pEdit ? GetControlText(pEdit) : CString();
    CString chosenPath;
    if (!GetFilePicker().PickSaveFile(initialName, filter, chosenPath))
        return CString();
    if (pEdit)
        SetControlText(pEdit, chosenPath);
    return chosenPath;
}
