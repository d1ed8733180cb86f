/*
 * Builds and arranges the small window shown while an AI analysis runs. Creation adds a label and
 * a pulsing bar, then uses the same layout function that later calls use for a changed text, so
 * both compute the size in one place.
 */
#include "app/ui/OllamaStatusPopup.h"

#include "app/AiStatusPopupGeometry.h"

#include <wx/gauge.h>
#include <wx/settings.h>
#include <wx/stattext.h>

bool CreateAiStatusPopup(COllamaStatusPopup* pPopup, wxWindow* pMainWindow, const CString& text)
{
    // Floating on the parent needs a parent, so that style is added only when there is one.
    const long style = wxCAPTION | wxFRAME_TOOL_WINDOW | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR |
                       (pMainWindow != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0);
    // On failure no child exists yet, and the caller still owns the popup and deletes it.
    if (!pPopup->Create(pMainWindow, wxID_ANY, wxT("KI-Analyse (Ollama)"), wxDefaultPosition, wxDefaultSize, style))
        return false;
    pPopup->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    pPopup->SetClientSize(420, 150);
    pPopup->SetFont(wxFont(wxFontInfo(9.5).FaceName(wxT("Segoe UI"))));
    // Without automatic resizing the label keeps the size that the layout function gives it.
    pPopup->m_pText = new wxStaticText(pPopup, 101, wxString(text.GetString()), wxPoint(16, 14), wxDefaultSize,
                                       wxST_NO_AUTORESIZE);
    pPopup->m_pBar = new wxGauge(pPopup, 102, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL | wxGA_SMOOTH);
    pPopup->m_pBar->Pulse();
    // The timer belongs to the popup and ends with it, so the captured pointer stays valid for
    // each tick.
    pPopup->m_MarqueeTimer.Bind(wxEVT_TIMER, [pPopup](wxTimerEvent&) { pPopup->m_pBar->Pulse(); });
    pPopup->m_MarqueeTimer.Start(30);
    // Centred only on creation; later layouts pass false and leave the popup where the user moved
    // it.
    LayoutAiStatusPopup(pPopup, pMainWindow, text, true);
    pPopup->ShowWithoutActivating();
    // Paints at once instead of waiting for the event loop.
    pPopup->Update();
    return true;
}

void LayoutAiStatusPopup(COllamaStatusPopup* pPopup, wxWindow* pMainWindow, const CString& text, bool bCentre)
{
    // Measured as the label wraps it at the text's width.
    wxStaticText measure(pPopup, wxID_ANY, wxString(text.GetString()));
    // A temporary child of the popup, hidden so that it does not show; it is removed when the
    // function returns.
    measure.Hide();
    measure.Wrap(AiStatusPopupTextWidth);
    const AiStatusPopupGeometry geometry = LayoutAiStatusPopupGeometry(measure.GetBestSize().y);

    pPopup->SetClientSize(geometry.ClientWidth, geometry.ClientHeight);
    if (bCentre && pMainWindow != nullptr)
        pPopup->CentreOnParent();
    if (pPopup->m_pText != nullptr)
    {
        // Wrap puts line breaks into the label, so it has to follow each SetLabel. The size is set
        // last.
        pPopup->m_pText->SetLabel(wxString(text.GetString()));
        pPopup->m_pText->Wrap(AiStatusPopupTextWidth);
        pPopup->m_pText->SetSize(geometry.TextX, geometry.TextY, geometry.TextWidth, geometry.TextHeight);
    }
    if (pPopup->m_pBar != nullptr)
        pPopup->m_pBar->SetSize(geometry.BarX, geometry.BarY, geometry.BarWidth, geometry.BarHeight);
}
