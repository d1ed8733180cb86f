#pragma once
// What the tests of fields, check boxes and forms do to a window: the key, character,
// focus, mouse and wheel events the toolkit would send, a frame to hold the controls,
// and recorders of the signals and registered commands a control sends.

#include "../../../foundation/system/CStringPrinter.h"

#include "foundation/system/jobs/Signal.h"
#include "platform/CString.h"
#include "support/ToolkitWaits.h"
#include "ui/controls/NewValue.h"
#include "ui/controls/RegisteredCommands.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Delivers what was queued for the windows.
inline void DeliverQueuedEvents()
{
    if (wxTheApp)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

// A shown frame at the place with one panel, the parent of the controls under test.
class CTestFrame
{
public:
    explicit CTestFrame(const wxPoint& place = wxPoint(100, 200))
        : m_pFrame(new wxFrame(nullptr, wxID_ANY, wxT("controls"), place, wxSize(400, 300))),
          m_pPanel(new wxPanel(m_pFrame))
    {
        m_pFrame->Show();
    }
    ~CTestFrame() { m_pFrame->Destroy(); }
    CTestFrame(const CTestFrame&) = delete;
    CTestFrame& operator=(const CTestFrame&) = delete;

    wxFrame* Frame() const { return m_pFrame; }
    wxPanel* Panel() const { return m_pPanel; }

private:
    wxFrame* m_pFrame; // destroyed by the toolkit after Destroy
    wxPanel* m_pPanel;
};

inline bool SendKeyEvent(wxWindow* pWnd, wxEventType type, int nKeyCode, wchar_t ch, bool bControl)
{
    wxKeyEvent event(type);
    event.m_keyCode = nKeyCode;
    event.m_uniChar = ch;
    event.m_controlDown = bControl;
    event.SetEventObject(pWnd);
    event.SetId(pWnd->GetId());
    pWnd->GetEventHandler()->ProcessEvent(event);
    return event.GetSkipped();
}

// A key-down, the character it produces when the key-down was left to the toolkit,
// and the key-up, as a first press. Answers whether the character was sent.
inline bool PressKey(wxWindow* pWnd, int nKeyCode, wchar_t ch = 0, bool bControl = false)
{
    const wchar_t keyChar = ch == 0 ? static_cast<wchar_t>(WXK_NONE) : ch;
    const bool bGoesOn = SendKeyEvent(pWnd, wxEVT_KEY_DOWN, nKeyCode, keyChar, bControl);
    if (bGoesOn && ch != 0)
        SendKeyEvent(pWnd, wxEVT_CHAR, ch, ch, bControl);
    SendKeyEvent(pWnd, wxEVT_KEY_UP, nKeyCode, keyChar, bControl);
    return bGoesOn && ch != 0;
}

// A key held down: the first press and `repeats` further presses without a key-up.
inline void HoldKey(wxWindow* pWnd, int nKeyCode, wchar_t ch, int repeats)
{
    for (int i = 0; i <= repeats; ++i)
        if (SendKeyEvent(pWnd, wxEVT_KEY_DOWN, nKeyCode, WXK_NONE, false))
            SendKeyEvent(pWnd, wxEVT_CHAR, ch, ch, false);
    SendKeyEvent(pWnd, wxEVT_KEY_UP, nKeyCode, WXK_NONE, false);
}

inline void TypeText(wxWindow* pWnd, const wchar_t* text)
{
    for (const wchar_t* p = text; *p; ++p)
        PressKey(pWnd, *p >= L'a' && *p <= L'z' ? *p - L'a' + 'A' : *p, *p);
}

inline void SendFocus(wxWindow* pWnd, bool bGained)
{
    wxFocusEvent event(bGained ? wxEVT_SET_FOCUS : wxEVT_KILL_FOCUS, pWnd->GetId());
    event.SetEventObject(pWnd);
    pWnd->GetEventHandler()->ProcessEvent(event);
}

inline void SendMouse(wxWindow* pWnd, wxEventType type, const wxPoint& at, int nWheelRotation = 0)
{
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.m_wheelRotation = nWheelRotation;
    event.m_wheelDelta = 120;
    event.SetEventObject(pWnd);
    event.SetId(pWnd->GetId());
    pWnd->GetEventHandler()->ProcessEvent(event);
}

inline void Click(wxWindow* pWnd, const wxPoint& at)
{
    SendMouse(pWnd, wxEVT_LEFT_DOWN, at);
    SendMouse(pWnd, wxEVT_LEFT_UP, at);
}

// Counts the emissions of the signals it is connected to and keeps the texts of each
// NewValue<CString> it receives.
class CSignalRecorder : public ISignalHandler
{
public:
    CSignalRecorder() { m_Slot.SetHandler(this); }

    // The slot keeps the signal in its list, so it disconnects when it goes first.
    void Listen(CSignal& signal)
    {
        signal.Connect(&m_Slot);
        m_Slot.AddSignal(&signal);
    }
    void OnSignal(CSlot*, CSignalParameter* pParameter) override
    {
        ++m_nEmissions;
        if (const auto* pValue = dynamic_cast<NewValue<CString>*>(pParameter))
            m_Values.emplace_back(pValue->GetOldValue(), pValue->GetNewValue());
    }

    int Emissions() const { return m_nEmissions; }
    void Clear()
    {
        m_nEmissions = 0;
        m_Values.clear();
    }
    const std::vector<std::pair<CString, CString>>& Values() const { return m_Values; }

private:
    CSlot m_Slot;
    int m_nEmissions = 0;
    std::vector<std::pair<CString, CString>> m_Values;
};

// Records the registered commands that reach the window (or the application), by name.
class CCommandRecorder
{
public:
    explicit CCommandRecorder(wxEvtHandler* pWnd) : m_pWnd(pWnd)
    {
        m_pWnd->Bind(EVT_REGISTERED_COMMAND, &CCommandRecorder::OnCommand, this);
    }
    ~CCommandRecorder() { m_pWnd->Unbind(EVT_REGISTERED_COMMAND, &CCommandRecorder::OnCommand, this); }
    CCommandRecorder(const CCommandRecorder&) = delete;
    CCommandRecorder& operator=(const CCommandRecorder&) = delete;

    int Count(const wchar_t* name) const
    {
        int n = 0;
        for (const auto& command : m_Commands)
            n += command.first == GetRegisteredCommandId(name) ? 1 : 0;
        return n;
    }
    size_t Total() const { return m_Commands.size(); }
    // The parameter of each command, in order.
    std::vector<wxObject*> Parameters(const wchar_t* name) const
    {
        std::vector<wxObject*> parameters;
        for (const auto& command : m_Commands)
            if (command.first == GetRegisteredCommandId(name))
                parameters.push_back(command.second);
        return parameters;
    }
    void Clear() { m_Commands.clear(); }

private:
    void OnCommand(wxCommandEvent& event)
    {
        m_Commands.emplace_back(static_cast<UINT>(event.GetId()), event.GetEventObject());
    }

    wxEvtHandler* m_pWnd;
    std::vector<std::pair<UINT, wxObject*>> m_Commands;
};
