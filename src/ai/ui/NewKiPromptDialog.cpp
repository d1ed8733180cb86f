/*
 * Edits the name and text of a prompt template and saves them through SaveKiPromptTemplate. The
 * constructors only keep the texts; Create builds the window from them, and DoModal calls it when
 * that has not happened yet. On saving, the edits are copied back into the members and passed on
 * together with the previous name and the edit mode. The dialog closes only on a successful save;
 * any other outcome leaves it open with the input unchanged.
 */
#include "ai/ui/NewKiPromptDialog.h"

#include "ai/KiPromptTemplates.h"
#include "foundation/text/splitting/LineEnds.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

CNewKiPromptDialog::CNewKiPromptDialog(const CString& folder)
    : m_Folder(folder), m_NameText(L"Eigene_Vorlage"), m_PromptText(DefaultKiPromptText()),
      m_Font(wxFontInfo(9.5).FaceName(wxT("Segoe UI")))
{
}

// The name is kept twice: m_NameText follows the edit, while m_PreviousName stays as it was, so
// the save request carries both the old and the new name.
CNewKiPromptDialog::CNewKiPromptDialog(const CString& folder, const CString& name, const CString& fileText)
    : m_Folder(folder), m_PreviousName(name), m_bEditMode(true), m_NameText(name),
      m_PromptText(NormalizeKiPromptLineEnds(fileText)), m_Font(wxFontInfo(9.5).FaceName(wxT("Segoe UI")))
{
}

bool CNewKiPromptDialog::Create(wxWindow* pParent)
{
    // Without an app object or a main window the dialog is created with no parent.
    if (pParent == nullptr && wxTheApp != nullptr)
        pParent = wxTheApp->GetTopWindow();
    const wxString caption = m_bEditMode ? wxT("KI-Prompt-Vorlage bearbeiten") : wxT("Neue KI-Prompt-Vorlage erstellen");
    if (!wxDialog::Create(pParent, wxID_ANY, caption, wxPoint(0, 0), wxDefaultSize,
                          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER))
        return false;
    // Place and size are only placeholders; LayoutControls sets the real ones.
    const wxPoint origin(0, 0);
    const wxSize small(10, 10);
    m_pNameLabel = new wxStaticText(this, NameLabelId, wxT("Name der Vorlage (ohne .txt):"), origin, small);
    m_pNameEdit = new wxTextCtrl(this, NameEditId, m_NameText.GetString(), origin, small);
    m_pPromptLabel = new wxStaticText(
        this, PromptLabelId, wxT("Prompt-Vorlage (Platzhalter #Text# wird durch den Dokumenttext ersetzt):"), origin,
        small);
    // The control shows each LF as one line break.
    CString shown = m_PromptText;
    m_pPromptEdit = new wxTextCtrl(this, PromptEditId, ToLf(shown).GetString(), origin, small,
                                   wxTE_MULTILINE | wxVSCROLL);
    m_pSave = new wxButton(this, wxID_OK, wxT("Speichern"), origin, small);
    m_pCancel = new wxButton(this, wxID_CANCEL, wxT("Abbrechen"), origin, small);
    for (wxWindow* pControl : {static_cast<wxWindow*>(m_pNameLabel), static_cast<wxWindow*>(m_pNameEdit),
                               static_cast<wxWindow*>(m_pPromptLabel), static_cast<wxWindow*>(m_pPromptEdit),
                               static_cast<wxWindow*>(m_pSave), static_cast<wxWindow*>(m_pCancel)})
        pControl->SetFont(m_Font);
    m_pSave->SetDefault();
    SetEscapeId(wxID_CANCEL);
    SetSize(FromDIP(wxSize(640, 480)));
    CentreOnParent();
    Bind(wxEVT_SIZE, &CNewKiPromptDialog::OnSize, this);
    // OnOK doesn't skip the event, so the default handling of wxID_OK, which would end the dialog
    // at once, is not reached.
    Bind(wxEVT_BUTTON, &CNewKiPromptDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_CHAR_HOOK, &CNewKiPromptDialog::OnCharHook, this);
    // The size was set before the size handler was bound, so the first layout is done by hand.
    LayoutControls();
    m_pNameEdit->SetFocus();
    // With the whole name selected, typing replaces the proposed one.
    m_pNameEdit->SelectAll();
    return true;
}

int CNewKiPromptDialog::DoModal(wxWindow* pParent)
{
    // A window already built by Create is used as it is; a failed creation gives the same 2 as a
    // cancel.
    if (GetHandle() == nullptr && !Create(pParent))
        return 2;
    return ShowModal() == wxID_OK ? 1 : 2;
}

void CNewKiPromptDialog::LayoutControls()
{
    // This method is public and may be called before Create has made the controls.
    if (m_pPromptEdit == nullptr)
        return;
    const wxSize client = GetClientSize();
    const int cw = client.x;
    const int ch = client.y;
    // A margin of 12 on both sides, but never narrower than 120.
    const int w = std::max(cw - 24, 120);
    // The rows keep their places; a theme whose edits or buttons need more height than the
    // table's pushes the rows below the name edit down by the difference.
    const int nameHeight = std::max(24, m_pNameEdit->GetBestSize().y);
    // A name edit that needs 30 instead of 24 gives 6 here: the prompt label moves from 67 to 73
    // and the prompt edit from 88 to 94.
    const int below = nameHeight - 24;
    const int buttonHeight = std::max({28, m_pSave->GetBestSize().y, m_pCancel->GetBestSize().y});
    m_pNameLabel->SetSize(12, 12, w, 18);
    m_pNameEdit->SetSize(12, 33, w, nameHeight);
    m_pPromptLabel->SetSize(12, 67 + below, w, 18);
    // The lower end stays fixed, because what the top moves down is taken off the height. In a
    // client height of 440 the edit ends at 388, 12 above the buttons at 400, whatever below is;
    // the least height is 60.
    m_pPromptEdit->SetSize(12, 88 + below, w, std::max(ch - 140 - below, 60));
    // In a client width of 600, "Speichern" covers 356 to 466 and "Abbrechen" 478 to 588, with 12
    // between them and 12 to the edge.
    int saveX = std::max(cw - 244, 12);
    int cancelX = cw - 122;
    if (cancelX < 12)
        saveX = cancelX = 12;
    m_pSave->SetSize(saveX, ch - 40, 110, buttonHeight);
    m_pCancel->SetSize(cancelX, ch - 40, 110, buttonHeight);
}

void CNewKiPromptDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
    LayoutControls();
}

void CNewKiPromptDialog::OnCharHook(wxKeyEvent& event)
{
    // The hook sees a key before the focused control does; Skip passes it on.
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
    {
        // Enter in the prompt edit is a line break; Ctrl+Enter there and Enter elsewhere save.
        if (FindFocus() == m_pPromptEdit && !event.ControlDown())
        {
            event.Skip();
            return;
        }
        // OnOK is called directly and the key is not skipped, so the default button can't answer
        // the same Enter with a second save.
        wxCommandEvent save(wxEVT_BUTTON, wxID_OK);
        save.SetEventObject(m_pSave);
        OnOK(save);
        return;
    }
    event.Skip();
}

void CNewKiPromptDialog::OnOK(wxCommandEvent&)
{
    m_NameText = m_pNameEdit->GetValue().wc_str();
    // The members take the input before the save is tried, so GetPromptText gives the last text
    // tried even when the save did not succeed.
    m_PromptText = NormalizeKiPromptLineEnds(CString(m_pPromptEdit->GetValue().wc_str()));
    KiPromptSaveRequest request{m_Folder, m_PreviousName, m_bEditMode, m_NameText, m_PromptText};
    CString saved;
    switch (SaveKiPromptTemplate(request, saved))
    {
    case KiPromptSaveOutcome::Saved:
        m_SavedName = saved;
        EndModal(wxID_OK);
        return;
    case KiPromptSaveOutcome::NameMissing:
    case KiPromptSaveOutcome::NameInvalid:
        // The dialog stays open, and the focus goes to the edit that has to be changed.
        m_pNameEdit->SetFocus();
        return;
    case KiPromptSaveOutcome::PromptMissing:
        m_pPromptEdit->SetFocus();
        return;
    case KiPromptSaveOutcome::OverwriteDeclined:
    // Neither edit is to blame here, so the focus stays where it is and the user can try again or
    // cancel.
    case KiPromptSaveOutcome::WriteFailed:
        return;
    }
}
