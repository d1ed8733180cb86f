#pragma once
// Answers the error window from a timer while it runs its own loop: it notes the text of
// the window's description field and presses Ok. A watchdog fails the test and closes
// the window once the wait's bound has passed, so a test never hangs on it.

#include "platform/CString.h"
#include "support/core/WaitBound.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/MemoEdit.h"
#include "ui/dialogs/FehlerFensterDialog.h"
#include "ui/dialogs/WindowCommands.h"

#include <gtest/gtest.h>

#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <vector>

class CErrorWindowWatcher : public wxEvtHandler
{
public:
    static constexpr int PollMs = 30;

    CErrorWindowWatcher() : m_poll(this), m_watchdog(this)
    {
        Bind(wxEVT_TIMER, &CErrorWindowWatcher::OnTimer, this);
        m_poll.Start(PollMs);
        m_watchdog.StartOnce(static_cast<int>(WaitBound().count()));
    }
    ~CErrorWindowWatcher() override
    {
        m_poll.Stop();
        m_watchdog.Stop();
    }

    // The description text of each error window answered, in order.
    const std::vector<CString>& Messages() const { return m_messages; }
    // Whether every window answered showed its time in the program's edit and its
    // description in the memo.
    bool UsedTheProgramsEdits() const { return m_bProgramsEdits; }

private:
    void OnTimer(wxTimerEvent& event)
    {
        const bool bWatchdog = &event.GetTimer() == &m_watchdog;
        for (wxWindow* pTop : wxTopLevelWindows)
        {
            auto* pDialog = dynamic_cast<CFehlerFenster_Dialog*>(pTop);
            if (pDialog == nullptr || !pDialog->IsShown())
                continue;
            if (bWatchdog)
            {
                ADD_FAILURE() << "the error window was left open";
                SendCommand(pDialog, CFehlerFenster_Dialog::CancelButtonId);
                continue;
            }
            const auto* pText =
                dynamic_cast<wxTextCtrl*>(pDialog->FindWindow(CFehlerFenster_Dialog::MessageEditId));
            m_messages.push_back(pText ? CString(pText->GetValue().wc_str()) : CString());
            m_bProgramsEdits =
                m_bProgramsEdits &&
                dynamic_cast<CEditEx*>(pDialog->FindWindow(CFehlerFenster_Dialog::TimeEditId)) &&
                dynamic_cast<const CMemoEdit*>(pText);
            SendCommand(pDialog, CFehlerFenster_Dialog::OkButtonId);
        }
    }

    wxTimer m_poll;
    wxTimer m_watchdog;
    std::vector<CString> m_messages;
    bool m_bProgramsEdits = true;
};
