/*
 * Shows the progress of work that runs on the UI thread and keeps the program responding
 * meanwhile. The work calls SetPos, StepIt and SetText, which update the controls, and
 * PumpMessages, which lets events through between its steps. Cancel, reached from the button, the
 * close box or Esc, sets m_bCancelled and hides the window but stops no work itself. Pumping can
 * run handlers that end the window, so m_pWnd is tested again after it. DestroyWindow takes down
 * the filter, the disabler and the window in that order.
 */
#include "ui/dialogs/ProgressWnd.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/jobs/UiLoop.h"
#include "foundation/system/jobs/UiThread.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/AppProfile.h"
#include "platform/TickCount.h"
#include "ui/fonts/UiFonts.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{
constexpr int CancelButtonId = 10;
constexpr int TextId = 11;
constexpr int BarId = 12;
constexpr UINT CancelTextId = 19025;
constexpr UINT CloseTextId = 19026;
constexpr int InitialWidth = 390;
constexpr int InitialHeight = 130;
constexpr int TextAreaWidth = 390;
constexpr ULONGLONG TextUpdateIntervalMs = 333;
// A pass of PumpMessages gives the work back its turn after this long even while
// events keep coming.
constexpr ULONGLONG LongestPumpMs = 250;
constexpr LPCTSTR PositionSection = L"Settings";

wxWindow* MainWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// A metric the platform cannot tell comes back as -1; it and 0 are replaced by 2 pixels.
int SystemEdge(wxSystemMetric metric)
{
    const int edge = wxSystemSettings::GetMetric(metric);
    return edge > 0 ? edge : 2;
}

bool IsEscape(const wxEvent& event)
{
    // The type is tested first because the cast below is valid for key events only.
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_CHAR_HOOK && type != wxEVT_KEY_DOWN && type != wxEVT_CHAR)
        return false;
    return static_cast<const wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE;
}
} // namespace

// Esc cancels the work wherever the user presses it while the window lives.
class CProgressWnd::CEscapeFilter : public wxEventFilter
{
public:
    // wx calls an added filter for the events of the whole program, so it sees Esc whichever
    // window has the focus. The destructor has to remove it, or wx would go on calling a dead
    // object.
    explicit CEscapeFilter(CProgressWnd& owner) : m_owner(owner) { wxEvtHandler::AddFilter(this); }
    ~CEscapeFilter() override { wxEvtHandler::RemoveFilter(this); }
    CEscapeFilter(const CEscapeFilter&) = delete;
    CEscapeFilter& operator=(const CEscapeFilter&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (!IsEscape(event))
            return Event_Skip;
        m_owner.Cancel();
        // Ends the handling here, so the same Esc does not also cancel a dialog or reach a
        // control.
        return Event_Processed;
    }

private:
    CProgressWnd& m_owner;
};

CProgressWnd::CProgressWnd(wxWindow* pParent, const CString& title, BOOL bSmooth, bool bShow)
    : m_Title(title), m_ButtonText(LoadResString(CancelTextId))
{
    if (pParent == nullptr)
        pParent = MainWindow();
    auto* pWnd = new wxDialog; // owned by wx; destroyed by DestroyWindow or with its parent
    if (!pWnd->Create(pParent, wxID_ANY, wxString(m_Title.GetString()), wxPoint(0, 0),
                      wxSize(InitialWidth, InitialHeight), wxCAPTION | wxSTAY_ON_TOP))
    {
        // m_pWnd stays null, and the methods that use the window test it first, so progress calls
        // then do nothing visible.
        delete pWnd;
        return;
    }
    m_pWnd = pWnd;
    m_pText = new wxStaticText(pWnd, TextId, wxEmptyString, wxPoint(0, 0), wxSize(10, 10),
                               wxST_NO_AUTORESIZE | wxALIGN_LEFT);
    m_pBar = new wxGauge(pWnd, BarId, m_nUpper - m_nLower, wxPoint(0, 0), wxSize(10, 10),
                         wxGA_HORIZONTAL | (bSmooth ? wxGA_SMOOTH : 0));
    m_pButton =
        new wxButton(pWnd, CancelButtonId, wxString(m_ButtonText.GetString()), wxPoint(0, 0), wxSize(10, 10));
    ApplySystemMessageFont(m_pButton);
    ApplySystemMessageFont(m_pText);
    m_pButton->Bind(wxEVT_BUTTON, &CProgressWnd::OnCancelButton, this);
    pWnd->Bind(wxEVT_CLOSE_WINDOW, &CProgressWnd::OnCloseWindow, this);
    // The final size is set before the window is placed, as centring depends on it.
    ArrangeControls();
    PlaceWindow();
    m_pEscapeFilter = std::make_unique<CEscapeFilter>(*this);
    if (bShow)
        ShowWithoutActivating();
}

CProgressWnd::~CProgressWnd()
{
    // After a cancel the wait returns at once, since m_bCancelled is set already.
    if (m_bWaitForClose && m_pButton && m_pWnd)
    {
        m_pButton->SetLabel(wxString(LoadResString(CloseTextId).GetString()));
        WaitUntilClosed();
    }
    if (m_bSavePosition)
        SavePosition();
    DestroyWindow();
}

void CProgressWnd::ArrangeControls()
{
    wxClientDC dc(m_pWnd.get());
    dc.SetFont(m_pText->GetFont());
    // The text area is as high as m_nTextLines lines: for 3 the measured text is "M\nM\nM".
    wxString lines = wxT("M");
    for (int line = 1; line < m_nTextLines; ++line)
        lines += wxT("\nM");
    wxCoord unusedWidth = 0;
    wxCoord textHeight = 0;
    dc.GetMultiLineTextExtent(lines, &unusedWidth, &textHeight);
    const wxRect text(10, 10, TextAreaWidth, textHeight);

    dc.SetFont(m_pButton->GetFont());
    const wxSize label = dc.GetTextExtent(wxString(m_ButtonText.GetString()) + wxT("  "));
    const int edgeX = SystemEdge(wxSYS_EDGE_X);
    const int edgeY = SystemEdge(wxSYS_EDGE_Y);
    // A native button cannot be drawn smaller than its best size.
    const wxSize best = m_pButton->GetBestSize();
    const wxSize buttonSize(std::max(label.x + 4 * edgeX, best.x), std::max(label.y + 3 * edgeY, best.y));
    // The button ends flush with the text's right edge. wxRect::GetRight answers the last pixel
    // inside, hence the + 1: the text covers 10 to 399, so a button 90 wide starts at 400 - 90 =
    // 310.
    const wxRect button(text.GetRight() + 1 - buttonSize.x, text.GetBottom() + 1 + 10, buttonSize.x,
                        buttonSize.y);
    // Fills the row left of the button with a gap of 10: with the button at 310 the bar is 310 -
    // 10 - 10 = 290 wide and ends before 300.
    const wxRect bar(text.x, button.y + edgeY, button.x - 10 - text.x, buttonSize.y - 2 * edgeY);

    // The 30 is made of 10 above the text, 10 between text and button and 10 below the button.
    m_pWnd->SetClientSize(TextAreaWidth + 20, text.height + button.height + 30);
    m_pBar->SetSize(bar);
    m_pButton->SetSize(button);
    m_pText->SetSize(text);
}

void CProgressWnd::PlaceWindow()
{
    // -1 stands for no stored value. It fails the range test below, as does a position outside the
    // screen, for instance after a change to a smaller one, and the window is centred instead.
    const int x = m_bSavePosition ? static_cast<int>(GetProfileInt(PositionSection, L"X", -1)) : -1;
    const int y = m_bSavePosition ? static_cast<int>(GetProfileInt(PositionSection, L"Y", -1)) : -1;
    const int screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const int screenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight)
        m_pWnd->Move(x, y);
    else if (m_pWnd->GetParent())
        m_pWnd->CentreOnParent();
    else
        m_pWnd->CentreOnScreen();
}

void CProgressWnd::ShowWithoutActivating()
{
    m_pWnd->ShowWithoutActivating();
    // Disabled only now: windows disabled behind no visible window look like a frozen
    // program.
    if (!m_pDisabler)
        m_pDisabler = std::make_unique<wxWindowDisabler>(m_pWnd.get());
    PumpMessagesOnce();
    // The pump above may have run a handler that destroyed the window.
    if (m_pWnd)
    {
        m_pWnd->Refresh();
        m_pWnd->Update();
    }
}

void CProgressWnd::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    // The gauge gets a range of at least 1 even when the bounds are equal or reversed; SetPos
    // shows 0 percent in that case.
    if (m_pWnd)
        m_pBar->SetRange(std::max(nUpper - nLower, 1));
}

int CProgressWnd::SetStep(int nStep)
{
    const int previous = m_nStep;
    m_nStep = nStep;
    return previous;
}

int CProgressWnd::SetPos(int nPos)
{
    if (!m_pWnd)
        return m_nPos;
    // A window the user cancelled stays hidden.
    if (!m_pWnd->IsShown() && !m_bCancelled)
        ShowWithoutActivating();
    if (!m_pWnd)
        return m_nPos;
    const int previous = m_nPos;
    m_nPos = nPos;
    // Rounded to the nearest whole for positions in range: 3 in a range of 0 to 8 is 37.5 and
    // shows as 38. An empty range gives 0 instead of a division by zero.
    const int percent =
        m_nLower < m_nUpper ? static_cast<int>((nPos - m_nLower) * 100.0 / (m_nUpper - m_nLower) + 0.5) : 0;
    // The title is set only when the whole percent changes, so many small steps do not redraw it
    // each time.
    if (percent != m_nLastShownPercent)
    {
        m_nLastShownPercent = percent;
        CString caption;
        caption.Format(L"%s [%d]", m_Title.GetString(), percent);
        m_pWnd->SetTitle(wxString(caption.GetString()));
    }
    // The gauge counts from 0, so the lower bound is taken off: in a range of 10 to 20 position 15
    // sets 5, and position 25 is held at 10.
    m_pBar->SetValue(std::clamp(nPos - m_nLower, 0, m_pBar->GetRange()));
    return previous;
}

int CProgressWnd::StepIt()
{
    return SetPos(m_nPos + m_nStep);
}

void CProgressWnd::SetText(const CString& text)
{
    const ULONGLONG now = CurrentTick();
    // A text that comes too soon is dropped, not shown later. With calls at 0, 200 and 400 ms the
    // second is lost and the third is shown; the first always passes, as no tick is stored yet.
    if (!m_pWnd || (m_LastTextTick && now - *m_LastTextTick <= TextUpdateIntervalMs))
        return;
    m_pText->SetLabelText(wxString(text.GetString()));
    m_pText->Refresh();
    // Painted at once, since the work may not return to the event loop for a while.
    m_pText->Update();
    PumpMessagesOnce();
    m_LastTextTick = now;
}

void CProgressWnd::PumpMessages()
{
    wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
    // Without a running loop there is nothing to pump, and another thread must not dispatch window
    // events.
    if (pLoop == nullptr || !IsUiThread())
        return;
    // Before the window shows, the other windows are not disabled: the user's input waits
    // so that a click cannot start other work in the middle of this one.
    if (!m_pDisabler)
    {
        pLoop->YieldFor(wxEVT_CATEGORY_ALL & ~wxEVT_CATEGORY_USER_INPUT);
        return;
    }
    const ULONGLONG start = GetTickCount64();
    // A cancel ends the pass early, so the work can notice it without waiting for the remaining
    // events.
    while (!m_bCancelled && GetTickCount64() - start < LongestPumpMs)
    {
        // Events queued by the program go before those of the system; the pass ends when neither
        // kind is left or the loop is told to exit.
        if (wxTheApp && wxTheApp->HasPendingEvents())
            wxTheApp->ProcessPendingEvents();
        else if (!pLoop->Pending() || !pLoop->Dispatch())
            break;
    }
}

void CProgressWnd::WaitForClose(const CString& text)
{
    SetText(text);
    PumpMessagesOnce();
    WaitUntilClosed();
}

void CProgressWnd::WaitUntilClosed()
{
    // Nobody could close a window that does not exist or whose events nobody handles.
    if (!IsUiThread() || wxEventLoopBase::GetActive() == nullptr)
        return;
    // Cancel counts as closing, so the button, the close box and Esc each end the wait, as does
    // the loss of the window.
    while (!m_bCancelled && m_pWnd)
    {
        PumpMessages();
        // Waits for the next event instead of spinning.
        if (!m_bCancelled)
            PumpMessagesOnce();
    }
}

void CProgressWnd::OnCancelButton(wxCommandEvent&)
{
    Cancel();
}

void CProgressWnd::OnCloseWindow(wxCloseEvent& event)
{
    // The window is kept and only hidden, as DestroyWindow is what ends it; a close that cannot be
    // vetoed still counts as a cancel.
    if (event.CanVeto())
        event.Veto();
    Cancel();
}

void CProgressWnd::Cancel()
{
    // Saved while the window is still on the screen, before it is hidden below.
    if (m_bSavePosition)
        SavePosition();
    m_bCancelled = TRUE;
    if (m_pWnd && m_pWnd->IsShown())
        m_pWnd->Hide();
    // Without a main window set, wx can name this very dialog as the top window, which must not be
    // raised again after hiding.
    if (wxWindow* pMain = MainWindow(); pMain && pMain != m_pWnd.get())
        pMain->Raise();
}

void CProgressWnd::SavePosition()
{
    if (!m_pWnd)
        return;
    const wxPoint position = m_pWnd->GetPosition();
    CAppProfileBatch batch;
    WriteProfileInt(PositionSection, L"X", position.x);
    WriteProfileInt(PositionSection, L"Y", position.y);
}

// May be called more than once: after the first call m_pWnd is null, so neither the position nor
// the window is touched again.
void CProgressWnd::DestroyWindow()
{
    if (m_bSavePosition)
        SavePosition();
    m_pEscapeFilter.reset();
    // The other windows are enabled before this one goes, so that the system can activate one of
    // them and does not turn to another program.
    m_pDisabler.reset();
    if (wxDialog* pWnd = m_pWnd.get())
    {
        // Events still queued for the window must not reach this object any more.
        m_pButton->Unbind(wxEVT_BUTTON, &CProgressWnd::OnCancelButton, this);
        pWnd->Unbind(wxEVT_CLOSE_WINDOW, &CProgressWnd::OnCloseWindow, this);
        // Cleared before Destroy, which for a dialog defers the deletion, so that code run
        // meanwhile finds no window to use.
        m_pWnd = nullptr;
        m_pText = nullptr;
        m_pBar = nullptr;
        m_pButton = nullptr;
        pWnd->Destroy();
    }
}
