/*
 * Builds and runs the modal choice of a scanner interface. The constructor stacks the rows from
 * the top and enlarges the window if they need more room. Choose resets the result and runs the
 * dialog, and OnChoose turns the pressed button's id into the result and ends it. Cancelling does
 * not reach OnChoose, so None remains.
 */
#include "app/ui/ScannerInterfaceDialog.h"

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>

CScannerInterfaceDialog::CScannerInterfaceDialog(wxWindow* pParent, const CString& currentText,
                                                 ScannerInterface current)
    : wxDialog(pParent, wxID_ANY, wxT("Scanner auswählen"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU)
{
    SetClientSize(ConvertDialogToPixels(wxSize(240, 124)));
    const int w = GetClientSize().GetWidth();
    const wxFont font = pParent != nullptr ? pParent->GetFont() : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // The rows keep their places and gaps; a row grows where the toolkit's controls need
    // more height than the pixels given, and the rows below move down with it.
    int top = 14;
    // The font is set first because the best height depends on it. A button given 28 that needs 34
    // gets 34, and with a gap of 6 the next row starts 40 lower.
    auto place = [&](wxWindow* pControl, int height, int gapBelow) {
        pControl->SetFont(font);
        height = std::max(height, pControl->GetBestSize().GetHeight());
        pControl->SetSize(wxRect(16, top, w - 32, height));
        top += height + gapBelow;
    };
    place(new wxStaticText(this, TitleLabelId, wxT("Wählen Sie die gewünschte Scannerschnittstelle:")), 20, 2);
    place(new wxStaticText(this, CurrentLabelId, wxString(currentText.GetString())), 22, 10);
    auto* pWia = new wxButton(this, WiaButtonId, wxT("WIA-Treiber auswählen (Windows Image Acquisition)"));
    place(pWia, 28, 6);
    auto* pTwain32 = new wxButton(this, Twain32ButtonId, wxT("32-Bit TWAIN-Treiber auswählen (für ältere Scanner)"));
    place(pTwain32, 28, 6);
    auto* pTwain = new wxButton(this, TwainButtonId, wxT("64-Bit TWAIN-Treiber auswählen (TWAIN 2.x)"));
    place(pTwain, 28, 12);
    auto* pCancel = new wxButton(this, wxID_CANCEL, wxT("Abbrechen"));
    pCancel->SetFont(font);
    const wxSize cancel(std::max(96, pCancel->GetBestSize().GetWidth()), std::max(26, pCancel->GetBestSize().GetHeight()));
    // Aligned to the right margin: 480 wide with a button of 96 puts it at x 368.
    pCancel->SetSize(wxRect(w - 16 - cancel.GetWidth(), top, cancel.GetWidth(), cancel.GetHeight()));
    const int bottom = top + cancel.GetHeight() + 12;
    if (GetClientSize().GetHeight() < bottom)
        SetClientSize(w, bottom);
    // Any value other than Wia and Twain32, None included, selects the 64-bit TWAIN button.
    wxButton* pDefault = current == ScannerInterface::Wia ? pWia : current == ScannerInterface::Twain32 ? pTwain32 : pTwain;
    pDefault->SetDefault();
    pDefault->SetFocus();
    // Binds the id range 101 to 103; a button with an id outside it would not reach OnChoose.
    Bind(wxEVT_BUTTON, &CScannerInterfaceDialog::OnChoose, this, TwainButtonId, Twain32ButtonId);
    CentreOnParent();
}

void CScannerInterfaceDialog::OnChoose(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case TwainButtonId:
        m_Chosen = ScannerInterface::Twain;
        break;
    case WiaButtonId:
        m_Chosen = ScannerInterface::Wia;
        break;
    default:
        m_Chosen = ScannerInterface::Twain32;
        break;
    }
    EndModal(wxID_OK);
}

ScannerInterface CScannerInterfaceDialog::Choose()
{
    // Without this, a cancelled second run would return the choice of the first.
    m_Chosen = ScannerInterface::None;
    ShowModal();
    return m_Chosen;
}
