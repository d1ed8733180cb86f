/*
 * Shows the current scan mode and the recently scanned documents in a floating window, and passes
 * the user's choices on to the main window. UpdateModeText is the centre: it reads the mode anew,
 * fills the controls and lays them out, and the handlers for the check box, the button and the
 * list end with it, so the window shows the real state rather than the click. A flag set during
 * that refresh makes those handlers return at once. The rest of the program reaches the window
 * through a handle made by the registered factory.
 */
#include "scanning/ui/ScanStatusDialog.h"

#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/RecordViewHints.h"
#include "model/TreeEntry.h"
#include "model/TreeDocument.h"
#include "platform/wx/TextWrapping.h"
#include "scanning/ScanStatusLayout.h"
#include "scanning/ScanStatusMode.h"
#include "scanning/ui/ScanStackPreview.h"
#include "shell/ScanStatusWindow.h"
#include "viewer/ShowFileInViewer.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace
{
// Sizes in device-independent pixels; CreatePopup scales them with FromDIP.
constexpr int clientWidth = 490;
constexpr int clientHeight = 370;
constexpr int minimumWidth = 380;
constexpr int minimumHeight = 300;

// The face when the system has it, else the nearest sans of that size and weight.
wxFont UiFont(const wxString& face, double points, wxFontWeight weight)
{
    wxFontInfo info(points);
    info.Family(wxFONTFAMILY_SWISS).Weight(weight);
    if (wxFontEnumerator::IsValidFacename(face))
        info.FaceName(face);
    return wxFont(info);
}

// Owns the dialog for the main window. Its end calls Destroy instead of delete, because wxWidgets
// puts off deleting a frame until its pending events are handled.
class CScanStatusWindowHandle : public IScanStatusWindow
{
public:
    explicit CScanStatusWindowHandle(CScanStatusDialog* pDialog) : m_pDialog(pDialog) {}
    ~CScanStatusWindowHandle() override { m_pDialog->Destroy(); }

    bool IsShown() override { return m_pDialog->IsShown(); }
    void ShowWithoutActivating() override { m_pDialog->ShowWithoutActivating(); }
    void UpdateModeText() override { m_pDialog->UpdateModeText(); }
    void AddRecentDocument(CTreeEntry* pDocument, const CString& path, BOOL withPage) override
    {
        m_pDialog->AddRecentDocument(pDocument, path, withPage != FALSE);
    }

private:
    CScanStatusDialog* m_pDialog;
};
} // namespace

CScanStatusDialog::CScanStatusDialog() = default;

// Right-aligned in the owner, 28 pixels inside its right edge and 90 below its top, but at least
// 20 pixels from its left edge. GetRight names the last pixel inside, hence the 1 added. With an
// owner from 0 to 999, a window 500 wide goes to x = 472; with an owner only 400 wide the sum is
// -128 and x becomes 20.
wxPoint CScanStatusDialog::PopupPosition(const wxRect* pOwner, const wxSize& windowSize)
{
    if (pOwner == nullptr)
        return wxPoint(80, 80);
    int x = pOwner->GetRight() + 1 - windowSize.x - 28;
    if (x < pOwner->GetLeft() + 20)
        x = pOwner->GetLeft() + 20;
    return wxPoint(x, pOwner->GetTop() + 90);
}

bool CScanStatusDialog::CreatePopup(wxWindow* pOwner)
{
    // Floating on the parent is only allowed with a parent, so the style is left out when there is
    // no owner.
    const long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW |
                       (pOwner != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0);
    if (!Create(pOwner, wxID_ANY, wxT("Scan-Status"), wxDefaultPosition, wxDefaultSize, style))
        return false;
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // Both fonts must exist before CreateControls, which gives them to the controls.
    m_NormalFont = UiFont(wxT("Segoe UI"), 9.5, wxFONTWEIGHT_NORMAL);
    m_CaptionFont = UiFont(wxT("Segoe UI Semibold"), 10, wxFONTWEIGHT_SEMIBOLD);
    CreateControls();
    SetClientSize(FromDIP(wxSize(clientWidth, clientHeight)));
    SetMinSize(FromDIP(wxSize(minimumWidth, minimumHeight)));
    wxRect owner;
    if (pOwner != nullptr)
        owner = pOwner->GetScreenRect();
    // GetSize is read after the client size is set, so the position accounts for the frame's
    // borders as well.
    SetPosition(PopupPosition(pOwner != nullptr ? &owner : nullptr, GetSize()));

    Bind(wxEVT_CLOSE_WINDOW,
         [this](wxCloseEvent& event)
         {
             // A close that cannot be vetoed goes on to the default handling, which destroys the
             // frame. Any other close only hides it, so the list of recent documents survives.
             if (!event.CanVeto())
             {
                 event.Skip();
                 return;
             }
             event.Veto();
             Hide();
         });
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             if (!IsIconized())
                 LayoutControls();
             event.Skip();
         });
    // Fills and lays out the controls before the window is first shown; the size handler was not
    // yet bound when the size was set above.
    UpdateModeText();
    ShowWithoutActivating();
    Update();
    return true;
}

void CScanStatusDialog::CreateControls()
{
    m_pPreview = new CScanStackPreview(this, IDC_PREVIEW);
    m_pModeText = new wxStaticText(this, IDC_MODE_TEXT, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxST_NO_AUTORESIZE);
    m_pModeText->SetFont(m_CaptionFont);
    m_pModeCheck = new wxCheckBox(this, IDC_MODE_CHECK, wxT("Zusammenhängendes Scannen"));
    m_pNewDocument = new wxButton(this, IDC_NEW_DOCUMENT, wxT("Neues Dokument beginnen"));
    m_pRecentLabel = new wxStaticText(this, IDC_RECENT_LABEL, wxT("Zuletzt gescannte Dokumente (Klick zum Wechseln):"),
                                      wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    m_pRecentList = new wxListBox(this, IDC_RECENT_LIST, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                  wxLB_SINGLE | wxLB_HSCROLL | wxBORDER_SIMPLE);
    // The mode text is not in this list because it keeps the caption font.
    for (wxWindow* pControl : {static_cast<wxWindow*>(m_pModeCheck), static_cast<wxWindow*>(m_pNewDocument),
                               static_cast<wxWindow*>(m_pRecentLabel), static_cast<wxWindow*>(m_pRecentList)})
        pControl->SetFont(m_NormalFont);
    m_pModeCheck->Bind(wxEVT_CHECKBOX, &CScanStatusDialog::OnModeCheck, this);
    m_pNewDocument->Bind(wxEVT_BUTTON, &CScanStatusDialog::OnNewDocument, this);
    m_pRecentList->Bind(wxEVT_LISTBOX, &CScanStatusDialog::OnRecentSelected, this);
}

// Height of the text when wrapped to the width. Each paragraph between line breaks counts at least
// one line, so blank lines keep their space: three short paragraphs, the middle one empty, at a
// character height of 15 give 45.
int CScanStatusDialog::WrappedHeight(const wxString& text, const wxFont& font, int width) const
{
    wxClientDC dc(const_cast<CScanStatusDialog*>(this));
    dc.SetFont(font);
    int lines = 0;
    wxStringTokenizer paragraphs(text, wxT("\n"), wxTOKEN_RET_EMPTY_ALL);
    while (paragraphs.HasMoreTokens())
        lines += std::max<int>(1, WrapWords(dc, paragraphs.GetNextToken(), width).size());
    return lines * dc.GetCharHeight();
}

void CScanStatusDialog::LayoutControls()
{
    // The controls exist only after CreatePopup.
    if (m_pModeText == nullptr)
        return;
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return;
    wxClientDC dc(this);
    dc.SetFont(m_NormalFont);
    const int t = dc.GetCharHeight();
    dc.SetFont(m_CaptionFont);
    const int captionHeight = dc.GetCharHeight();
    const wxString label = wxT("Zuletzt gescannte Dokumente (Klick zum Wechseln):");
    // The heights of the two texts depend on the width they get, so the layout receives functions
    // to ask for them instead of fixed values. They measure with the same fonts the controls use.
    const ScanStatusLayout layout = LayoutScanStatus(
        t, client.x, client.y, [&](int width) { return WrappedHeight(m_ModeText, m_CaptionFont, width); }, captionHeight,
        [&](int width) { return WrappedHeight(label, m_NormalFont, width); },
        {m_pModeCheck->GetBestSize().y, m_pNewDocument->GetBestSize().y});
    const auto place = [](wxWindow* pControl, const ScanStatusBox& box)
    { pControl->SetSize(box.x, box.y, box.width, box.height); };
    place(m_pPreview, layout.Preview);
    place(m_pModeText, layout.ModeText);
    // Wrap writes line breaks into the label, so the unwrapped text is set again first; otherwise
    // the breaks of an earlier, narrower width would remain.
    m_pModeText->SetLabel(m_ModeText);
    m_pModeText->Wrap(layout.ModeText.width);
    place(m_pModeCheck, layout.CheckBox);
    place(m_pNewDocument, layout.Button);
    place(m_pRecentLabel, layout.Label);
    m_pRecentLabel->SetLabel(label);
    m_pRecentLabel->Wrap(layout.Label.width);
    place(m_pRecentList, layout.List);
}

// Reads the scan mode and brings all controls into line with it. Does nothing before the controls
// exist, so it may be called early.
void CScanStatusDialog::UpdateModeText()
{
    if (m_pModeText == nullptr)
        return;
    m_bUpdating = true;
    const ScanStatusMode mode = ReadScanStatusMode();
    // The picture is repainted only when one of its inputs changed, and then at once, without
    // waiting for the next paint event.
    if (mode.Connected != m_pPreview->IsConnected() || mode.Pages != m_pPreview->GetPages())
    {
        m_pPreview->SetState(mode.Connected, mode.Pages);
        m_pPreview->Refresh(false);
        m_pPreview->Update();
    }
    // Must be stored before LayoutControls, which measures and shows this text.
    m_ModeText = wxString(mode.Text.GetString());
    m_pModeCheck->SetValue(mode.Connected);
    m_pNewDocument->Enable(mode.HasDocument);
    LayoutControls();
    Refresh(false);
    m_bUpdating = false;
}

// The entry is recorded even when the list box does not exist yet. The box is refilled whole, so
// its row numbers stay equal to the positions in m_Recent, on which OnRecentSelected relies.
void CScanStatusDialog::AddRecentDocument(CTreeEntry* pDocument, const CString& path, bool withPage)
{
    m_Recent.Add(pDocument, path, withPage);
    if (m_pRecentList != nullptr)
    {
        m_pRecentList->Clear();
        for (const RecentScanEntry& entry : m_Recent.GetEntries())
            m_pRecentList->Append(wxString(entry.Text.GetString()));
    }
    UpdateModeText();
}

void CScanStatusDialog::SendToMainWindow(int command)
{
    wxWindow* pMainWindow = GetParent();
    if (pMainWindow == nullptr)
        return;
    wxCommandEvent event(wxEVT_MENU, command);
    event.SetEventObject(this);
    // The event is handled before this call returns, so callers can read the changed scan state
    // straight afterwards.
    pMainWindow->ProcessWindowEvent(event);
}

void CScanStatusDialog::OnModeCheck(wxCommandEvent&)
{
    if (m_bUpdating || GetParent() == nullptr)
        return;
    // The check box already holds its new value here: ticking sends ID_NEXT_DOCUMENT_SCAN,
    // clearing sends ID_CONTINUOUS_SCAN. The refresh that follows sets the box back if the main
    // window did not change the mode.
    SendToMainWindow(m_pModeCheck->GetValue() ? ID_NEXT_DOCUMENT_SCAN : ID_CONTINUOUS_SCAN);
    UpdateModeText();
}

void CScanStatusDialog::OnNewDocument(wxCommandEvent&)
{
    if (m_bUpdating || GetParent() == nullptr)
        return;
    SendToMainWindow(ID_NEXT_DOCUMENT_SCAN);
    UpdateModeText();
}

void CScanStatusDialog::OnRecentSelected(wxCommandEvent&)
{
    if (m_bUpdating)
        return;
    const int selected = m_pRecentList->GetSelection();
    const auto& entries = m_Recent.GetEntries();
    if (selected == wxNOT_FOUND || static_cast<size_t>(selected) >= entries.size())
        return;
    // A copy, so the steps below do not depend on the list staying unchanged.
    const RecentScanEntry entry = entries[static_cast<size_t>(selected)];
    // The document may be gone since it was scanned, so the pointer is checked before use. Without
    // a valid document the stored file is shown instead, if it still exists; otherwise only the
    // mode text is refreshed.
    if (entry.pDocument != nullptr && IsValidPtr(entry.pDocument))
    {
        MarkInViews(entry.pDocument, 1);
        entry.pDocument->NotifyContentChanged();
        if (CTreeDocument* pDocument = FindTreeDocument(entry.pDocument))
            pDocument->UpdateAllViews(nullptr);
    }
    else if (!entry.Path.IsEmpty() && FileExists(entry.Path))
        ShowFileInViewer(entry.Path, nullptr);
    UpdateModeText();
}

void RegisterScanStatusDialog()
{
    // The factory returns null when the window cannot be made. In that case no native window
    // exists and plain delete is right; after success the handle takes over the dialog.
    RegisterScanStatusWindow(
        [](wxWindow* pMainWindow) -> std::unique_ptr<IScanStatusWindow>
        {
            auto* pDialog = new CScanStatusDialog;
            if (!pDialog->CreatePopup(pMainWindow))
            {
                delete pDialog;
                return nullptr;
            }
            return std::make_unique<CScanStatusWindowHandle>(pDialog);
        });
}
