#pragma once
// The window that shows the progress of long work on the user-interface thread: a text,
// a bar and a cancel button. It lives on the stack of the work; between its steps the
// work pumps the waiting messages through it and reads whether the user cancelled. Once
// it shows, the other windows of the program are disabled until it goes, and Esc
// anywhere cancels; while a window made hidden has not shown yet, the user's input waits.
// Its place on the screen is kept in the profile section "Settings" ("X", "Y").

#include "model/IProgressWindow.h"
#include "platform/CString.h"

#include <wx/dialog.h>
#include <wx/weakref.h>

#include <memory>
#include <optional>

class wxButton;
class wxGauge;
class wxStaticText;
class wxWindow;
class wxWindowDisabler;

class CProgressWnd : public IProgressWindow
{
public:
    // Makes and shows the window; without a parent it belongs to the main window. A
    // window made hidden shows itself, without taking the focus, at its first SetPos, and
    // disables the other windows only then.
    CProgressWnd(wxWindow* pParent, const CString& title, BOOL bSmooth = FALSE, bool bShow = true);
    ~CProgressWnd() override;
    CProgressWnd(const CProgressWnd&) = delete;
    CProgressWnd& operator=(const CProgressWnd&) = delete;

    void SetRange(int nLower, int nUpper) override;
    int SetStep(int nStep) override;
    // Shows the percent in the caption, "Berechne... [42]", when it changed.
    int SetPos(int nPos) override;
    int StepIt() override;
    // Skipped unless more than 333 ms passed since the last shown text.
    void SetText(const CString& text) override;
    // Handles every waiting event until none waits or the user cancelled. Before the
    // window shows, only the toolkit's own events that are no input (painting, timers);
    // the rest waits.
    void PumpMessages() override;
    BOOL Cancelled() const override { return m_bCancelled; }

    // Shows the text and waits until the user closes the window.
    virtual void WaitForClose(const CString& text);
    // The command of the cancel button and of Esc: keeps the place, sets the cancelled
    // flag, hides the window and brings the main window to the front.
    void Cancel();
    void SavePosition();
    // Keeps the place when the save-position flag is set, then destroys the window.
    virtual void DestroyWindow();

    // The window; null once it is gone or when it could not be made.
    wxDialog* GetWindow() const { return m_pWnd.get(); }
    wxButton* GetCancelButton() const { return m_pButton; }

    // When set the window waits for the user before it goes, with the button "Schließen".
    bool m_bWaitForClose = false;
    BOOL m_bSavePosition = TRUE;

private:
    class CEscapeFilter;

    void ArrangeControls();
    void PlaceWindow();
    void ShowWithoutActivating();
    void WaitUntilClosed();
    void OnCancelButton(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    BOOL m_bCancelled = FALSE;
    int m_nPos = 0;
    int m_nLastShownPercent = 0;
    int m_nStep = 1;
    int m_nUpper = 100;
    int m_nLower = 0;
    int m_nTextLines = 4;
    std::optional<ULONGLONG> m_LastTextTick;
    CString m_Title;
    CString m_ButtonText;

    wxWeakRef<wxDialog> m_pWnd;
    wxStaticText* m_pText = nullptr;
    wxGauge* m_pBar = nullptr;
    wxButton* m_pButton = nullptr;
    std::unique_ptr<wxWindowDisabler> m_pDisabler;
    std::unique_ptr<CEscapeFilter> m_pEscapeFilter;
};
