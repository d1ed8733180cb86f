#pragma once
// The small topmost window that tells the user an AI request runs: a text (id 101)
// above a marquee bar (id 102). It never takes the focus; the main window shows and
// hides it as the AI client reports.

#include "platform/CString.h"

#include <wx/frame.h>
#include <wx/timer.h>

class wxGauge;
class wxStaticText;

class COllamaStatusPopup : public wxFrame
{
public:
    COllamaStatusPopup() = default;

    wxStaticText* GetText() const { return m_pText; }
    wxGauge* GetBar() const { return m_pBar; }

private:
    friend bool CreateAiStatusPopup(COllamaStatusPopup* pPopup, wxWindow* pMainWindow, const CString& text);
    friend void LayoutAiStatusPopup(COllamaStatusPopup* pPopup, wxWindow* pMainWindow, const CString& text,
                                    bool bCentre);

    wxStaticText* m_pText = nullptr;
    wxGauge* m_pBar = nullptr;
    // Moves the marquee every 30 ms.
    wxTimer m_MarqueeTimer;
};

// Makes the popup's window ("KI-Analyse (Ollama)", client 420 x 150) owned by the main
// window and shows it without activation; false when the window cannot be made.
bool CreateAiStatusPopup(COllamaStatusPopup* pPopup, wxWindow* pMainWindow, const CString& text);
// Sizes the popup to the text; with bCentre it is centred on the main window.
void LayoutAiStatusPopup(COllamaStatusPopup* pPopup, wxWindow* pMainWindow, const CString& text, bool bCentre);
