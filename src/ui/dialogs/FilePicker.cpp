/*
 * Asks the user for file paths through a replaceable picker. Callers go through GetFilePicker,
 * which answers the installed picker or else the one built on wxFileDialog. That one refuses when
 * the windows can't be reached, and a refusal or a cancelled dialog counts as no choice.
 * BrowseFileIntoEdit joins the picker to an edit.
 */
#include "ui/dialogs/FilePicker.h"

#include "ui/dialogs/FilePickerSaving.h"

#include "platform/wx/ControlText.h"
#include "platform/wx/WxUiAccess.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/translation.h>

namespace
{
// The framework's file dialog in its save form, owned by the main window, at the path
// with the filter entry selected; its title is the toolkit's own text, so it follows the
// user's language as its buttons do.
SaveDialogAnswer RunWxSaveDialog(const CString& startPath, const CString& filter, int filterIndex)
{
    // Split because wxFileDialog takes the folder and the file name as separate arguments.
    const wxFileName start(wxString(startPath.GetString()));
    wxFileDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxGetTranslation("Save As"),
                        start.GetPath(), start.GetFullName(),
                        wxString(WxWildcardFromFilter(filter).GetString()), wxFD_SAVE);
    dialog.SetFilterIndex(filterIndex);
    SaveDialogAnswer answer;
    answer.confirmed = dialog.ShowModal() == wxID_OK;
    if (answer.confirmed)
    {
        answer.path = CString(dialog.GetPath().wc_str());
        answer.filterIndex = dialog.GetFilterIndex();
    }
    return answer;
}

class CWxFilePicker : public IFilePicker
{
public:
    BOOL PickSaveFile(const CString& initialName, const CString& filter, CString& chosenPath) override
    {
        if (!CanReachWxWindows())
            return FALSE;
        // The desktop's own question would not be the program's Ja and Nein box.
        return PickSaveFileAsking(
            initialName, filter,
            [&filter](const CString& startPath, int filterIndex)
            { return RunWxSaveDialog(startPath, filter, filterIndex); },
            AskToReplaceFile, chosenPath);
    }
    BOOL PickOpenFile(const CString& filter, CString& chosenPath) override
    {
        if (!CanReachWxWindows())
            return FALSE;
        wxFileDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxGetTranslation("Open File"),
                            wxEmptyString, wxEmptyString, wxString(WxWildcardFromFilter(filter).GetString()),
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() != wxID_OK)
            return FALSE;
        chosenPath = CString(dialog.GetPath().wc_str());
        return TRUE;
    }
    // Uses the save dialog because the file need not exist yet, but asks nothing about replacing
    // one: only a path is returned. The path stays as it was on cancel.
    BOOL PickPathForEdit(const CString& initialName, const CString& filter, CString& chosenPath) override
    {
        if (!CanReachWxWindows())
            return FALSE;
        const SaveDialogAnswer answer = RunWxSaveDialog(initialName, filter, 0);
        if (answer.confirmed)
            chosenPath = answer.path;
        return answer.confirmed ? TRUE : FALSE;
    }
};

// Not owned: whoever installs a picker keeps it alive until another, or null for the built-in one,
// is set.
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

// The framework's filters end in "||", while the toolkit wants only descriptions and patterns in
// turn: "Text|*.txt||" becomes "Text|*.txt".
CString WxWildcardFromFilter(const CString& filter)
{
    CString wildcard = filter;
    wildcard.TrimRight(L'|');
    return wildcard;
}

// Cancelling answers an empty text and leaves the edit unchanged. Without an edit the dialog
// starts with no name, and the path is only returned.
CString BrowseFileIntoEdit(wxWindow* pEdit, const CString& filter)
{
    const CString initialName = pEdit ? GetControlText(pEdit) : CString();
    CString chosenPath;
    if (!GetFilePicker().PickPathForEdit(initialName, filter, chosenPath))
        return CString();
    if (pEdit)
        SetControlText(pEdit, chosenPath);
    return chosenPath;
}
