/*
 * Shows a modeless scan form and reports to its opener through the callbacks in the request. The
 * constructor builds the controls, fills them from the stored settings or the device's own, and
 * binds the buttons. A press of the scan button reads the controls with Shown, stores the values
 * and passes them to onScan, and the dialog stays open for the next one. Closing runs through
 * OnClose, which calls onClose unless m_quiet is set and then destroys the window.
 */
#include "platform/sane/ui/SaneScanDialog.h"

#include "platform/sane/ui/ScanDialogSettings.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace
{
// The device's names for the modes, and what the user reads for them.
const char* const g_modes[] = {"Lineart", "Gray", "Color"};
// Parallel to g_modes: row i of the choice shows g_modeTexts[i] and stands for g_modes[i], so both
// arrays need the same order and length. ShowSettings and Shown count on three entries.
const wchar_t* const g_modeTexts[] = {L"Schwarzweiß", L"Graustufen", L"Farbe"};
} // namespace

CSaneScanDialog::CSaneScanDialog(wxWindow* pParent, SaneScanDialogRequest request)
    : wxDialog(pParent, wxID_ANY, wxT("Scannen")), m_request(std::move(request))
{
    auto* pGrid = new wxFlexGridSizer(2, 8, 12);
    pGrid->AddGrowableCol(1);
    auto label = [&](const wxString& text) {
        pGrid->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL);
    };
    label(wxT("Gerät:"));
    pGrid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(m_request.deviceTitle)), 0,
               wxALIGN_CENTER_VERTICAL);
    label(wxT("Modus:"));
    m_pMode = new wxChoice(this, wxID_ANY);
    for (const wchar_t* pText : g_modeTexts)
        m_pMode->Append(pText);
    pGrid->Add(m_pMode, 0, wxEXPAND);
    label(wxT("Auflösung (dpi):"));
    m_pResolution = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                   1, 1200, 150);
    pGrid->Add(m_pResolution, 0, wxEXPAND);
    label(wxT("Papierquelle:"));
    m_pSource = new wxChoice(this, wxID_ANY);
    for (const std::string& source : m_request.sources)
        m_pSource->Append(wxString::FromUTF8(source));
    pGrid->Add(m_pSource, 0, wxEXPAND);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    auto* pScan = new wxButton(this, wxID_OK, wxT("Scannen"));
    auto* pClose = new wxButton(this, wxID_CANCEL, wxT("Schließen"));
    pButtons->AddStretchSpacer();
    pButtons->Add(pScan, 0, wxRIGHT, 8);
    pButtons->Add(pClose);

    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pGrid, 0, wxEXPAND | wxALL, 12);
    pSizer->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(pSizer);
    SetMinSize(wxSize(360, -1));
    Fit();

    // Has to follow the filling of the choices, because ShowSettings can only select entries that
    // exist.
    ShowSettings(LoadScanDialogSettings(m_request.deviceName, m_request.deviceSettings));
    // The event is not skipped, so wxDialog's own handling of wxID_OK, which hides a modeless
    // dialog, does not run.
    pScan->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressScan(); });
    // Goes through Close so that OnClose runs; the default handling of wxID_CANCEL would not call
    // onClose.
    pClose->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    Bind(wxEVT_CLOSE_WINDOW, &CSaneScanDialog::OnClose, this);
}

void CSaneScanDialog::ShowSettings(const SaneScanSettings& settings)
{
    // Row 1, "Gray", remains selected when the mode is none of the three names.
    m_pMode->SetSelection(1);
    for (int i = 0; i < 3; ++i)
        if (settings.mode == g_modes[i])
            m_pMode->SetSelection(i);
    // A resolution of 0 or less leaves the control's present value, 150 when the dialog opens.
    if (settings.resolution > 0)
        m_pResolution->SetValue(settings.resolution);
    const int source = m_pSource->FindString(wxString::FromUTF8(settings.source));
    // An unknown source falls back to the first entry, and an empty list gets no selection.
    m_pSource->SetSelection(source != wxNOT_FOUND ? source : m_pSource->IsEmpty() ? wxNOT_FOUND : 0);
}

SaneScanSettings CSaneScanDialog::Shown() const
{
    SaneScanSettings settings;
    const int mode = m_pMode->GetSelection();
    settings.mode = mode >= 0 && mode < 3 ? g_modes[mode] : "Gray";
    settings.resolution = m_pResolution->GetValue();
    if (m_pSource->GetSelection() != wxNOT_FOUND)
        settings.source = m_pSource->GetStringSelection().ToStdString(wxConvUTF8);
    return settings;
}

void CSaneScanDialog::PressScan()
{
    const SaneScanSettings settings = Shown();
    // Stored before the callback runs, so the values are kept whatever onScan does, even if it
    // closes this dialog.
    SaveScanDialogSettings(m_request.deviceName, settings);
    if (m_request.onScan)
        m_request.onScan(settings);
}

void CSaneScanDialog::CloseQuietly()
{
    // Must be set before Close, which runs OnClose before it returns.
    m_quiet = true;
    Close();
}

void CSaneScanDialog::OnClose(wxCloseEvent&)
{
    Hide();
    if (!m_quiet && m_request.onClose)
        m_request.onClose();
    // Closing only sends the event, so the window has to be destroyed here. For a top-level window
    // wxWidgets puts the deletion off until pending events are done, so the members are still
    // valid while this handler finishes.
    Destroy();
}
