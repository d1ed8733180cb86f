/*
 * Finds the dialog's controls by id and either reads them or acts on them, so a test never holds a
 * pointer to a control. The actions set the control's state first and, where wx's setter stays
 * silent, send the matching event themselves. Handlers run inside that call, so what they changed
 * can be read as soon as the helper returns. File dialogs are answered by a scripted picker that
 * is installed for as long as it lives.
 */
#pragma once
// Works the tool bar customise dialog as the user does while its loop runs: clicks,
// picks of list lines, typing, the check box, and what its lists show.

#include "../../../../folders/ui/DialogTestSupport.h"

#include "look/frame/ui/ToolbarConfigDlg.h"
#include "ui/dialogs/FilePicker.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

inline CToolbarConfigDlg* OpenToolbarDialog()
{
    return OpenDialog<CToolbarConfigDlg>();
}

// A missing id and a control of another type both give null and fail the test with the id. EXPECT
// is used because ASSERT cannot return a value, so callers still have to handle null.
template <class TControl> TControl* Control(wxWindow* pDialog, int nId)
{
    auto* pControl = dynamic_cast<TControl*>(pDialog->FindWindow(nId));
    EXPECT_NE(pControl, nullptr) << nId;
    return pControl;
}

// wxItemContainerImmutable is a base of list boxes and choices alike, so one cast serves both.
inline std::vector<std::string> Lines(wxWindow* pDialog, int nId)
{
    std::vector<std::string> lines;
    if (auto* pList = Control<wxItemContainerImmutable>(pDialog, nId))
        for (unsigned i = 0; i < pList->GetCount(); ++i)
            lines.push_back(pList->GetString(i).utf8_string());
    return lines;
}

// wxNOT_FOUND means no selection or no such control; in the second case the test has already
// failed.
inline int Selection(wxWindow* pDialog, int nId)
{
    auto* pList = Control<wxItemContainerImmutable>(pDialog, nId);
    return pList != nullptr ? pList->GetSelection() : wxNOT_FOUND;
}

inline std::string SelectedLine(wxWindow* pDialog, int nId)
{
    const int nLine = Selection(pDialog, nId);
    // Tested before the cast, since -1 as size_t would be a huge index.
    return nLine == wxNOT_FOUND ? std::string() : Lines(pDialog, nId)[static_cast<size_t>(nLine)];
}

inline std::string TextOf(wxWindow* pDialog, int nId)
{
    // Text entries come first because their label is not their content; other controls answer with
    // their label.
    if (auto* pEntry = dynamic_cast<wxTextEntry*>(pDialog->FindWindow(nId)))
        return pEntry->GetValue().utf8_string();
    return pDialog->FindWindow(nId)->GetLabel().utf8_string();
}

inline bool IsEnabled(wxWindow* pDialog, int nId)
{
    return pDialog->FindWindow(nId)->IsEnabled();
}

// A click on a list line: the selection and the notice of its change.
inline void PickLine(wxWindow* pDialog, int nId, int nLine)
{
    auto* pList = Control<wxListBox>(pDialog, nId);
    ASSERT_NE(pList, nullptr);
    // SetSelection sends no event, so without the one below the dialog's handler would not run.
    pList->SetSelection(nLine);
    wxCommandEvent event(wxEVT_LISTBOX, nId);
    event.SetEventObject(pList);
    event.SetInt(nLine);
    pList->ProcessWindowEvent(event);
}

// Needs the exact text and takes the first of equal lines. A failed ASSERT leaves only this
// helper; the calling test goes on.
inline void PickLine(wxWindow* pDialog, int nId, const std::string& line)
{
    const std::vector<std::string> lines = Lines(pDialog, nId);
    const auto found = std::find(lines.begin(), lines.end(), line);
    ASSERT_NE(found, lines.end()) << line;
    PickLine(pDialog, nId, static_cast<int>(found - lines.begin()));
}

inline void DoubleClickLine(wxWindow* pDialog, int nId, int nLine)
{
    // The selection handler runs before the double click's, as with a real mouse.
    PickLine(pDialog, nId, nLine);
    wxCommandEvent event(wxEVT_LISTBOX_DCLICK, nId);
    event.SetEventObject(pDialog->FindWindow(nId));
    event.SetInt(nLine);
    pDialog->FindWindow(nId)->ProcessWindowEvent(event);
}

// Typing replaces the edit's text; the edit reports the change as it does for keys.
inline void TypeText(wxWindow* pDialog, int nId, const wxString& text)
{
    // SetValue emits the text event; ChangeValue would not.
    if (auto* pEdit = Control<wxTextCtrl>(pDialog, nId))
        pEdit->SetValue(text);
}

// Sets the given state instead of toggling, and sends the event even if the box already had it.
inline void ClickCheck(wxWindow* pDialog, int nId, bool checked)
{
    auto* pBox = Control<wxCheckBox>(pDialog, nId);
    ASSERT_NE(pBox, nullptr);
    pBox->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, nId);
    event.SetEventObject(pBox);
    event.SetInt(checked ? 1 : 0);
    pBox->ProcessWindowEvent(event);
}

// Only the selection changes: no choice event is sent. FindString ignores case by default.
inline void ChooseIconSize(wxWindow* pDialog, const std::string& line)
{
    auto* pChoice = Control<wxChoice>(pDialog, CToolbarConfigDlg::IconSizeId);
    ASSERT_NE(pChoice, nullptr);
    const int nLine = pChoice->FindString(wxString::FromUTF8(line));
    ASSERT_NE(nLine, wxNOT_FOUND) << line;
    pChoice->SetSelection(nLine);
}

// Answers every pick with its path, and records the proposed name and the filter.
class CScriptedFilePicker : public IFilePicker
{
public:
    explicit CScriptedFilePicker(CString path) : m_Path(std::move(path)) { SetFilePicker(this); }
    // Clears the picker instead of restoring an earlier one, so only one may live at a time.
    ~CScriptedFilePicker() override { SetFilePicker(nullptr); }
    BOOL PickSaveFile(const CString& initialName, const CString& filter, CString& chosenPath) override
    {
        ProposedNames.push_back(initialName);
        Filters.push_back(filter);
        chosenPath = m_Path;
        return TRUE;
    }
    // An open has no proposed name, so after one the two lists no longer match index by index.
    BOOL PickOpenFile(const CString& filter, CString& chosenPath) override
    {
        Filters.push_back(filter);
        chosenPath = m_Path;
        return TRUE;
    }
    void SetPath(CString path) { m_Path = std::move(path); }

    std::vector<CString> ProposedNames;
    std::vector<CString> Filters;

private:
    CString m_Path;
};
