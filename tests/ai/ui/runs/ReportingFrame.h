#pragma once
// A main window as the program's: it owns its report sink, registers it when made,
// clears it when it begins to close and is deleted later, once the loop is idle.

#include "app/ui/MainFrameReports.h"
#include "support/ToolkitWaits.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include <chrono>
#include <memory>

class CReportingFrame : public wxFrame
{
public:
    CReportingFrame() : wxFrame(nullptr, wxID_ANY, wxT("KELMO-ORVA"), wxDefaultPosition, wxSize(640, 480))
    {
        m_pReports = std::make_unique<CMainFrameReports>(this);
        SetMainWindowReports(m_pReports.get());
    }
    ~CReportingFrame() override { SetMainWindowReports(nullptr); }

    bool Destroy() override
    {
        SetMainWindowReports(nullptr);
        return wxFrame::Destroy();
    }

    CMainFrameReports& Reports() { return *m_pReports; }

private:
    std::unique_ptr<CMainFrameReports> m_pReports;
};

// Runs the loop until the frame is deleted.
inline bool PumpUntilGone(const wxWeakRef<wxFrame>& pFrame)
{
    return PumpUntil([&pFrame] { return pFrame.get() == nullptr; });
}

// Closes the frame at the end of a test, as the program's main window closes.
class ScopedReportingFrame
{
public:
    ScopedReportingFrame() : m_pFrame(new CReportingFrame) {} // a top-level window: deleted through Destroy
    ~ScopedReportingFrame()
    {
        wxWeakRef<wxFrame> pWatched(m_pFrame);
        if (m_pFrame != nullptr)
            m_pFrame->Destroy();
        PumpUntilGone(pWatched);
    }
    ScopedReportingFrame(const ScopedReportingFrame&) = delete;
    ScopedReportingFrame& operator=(const ScopedReportingFrame&) = delete;

    CReportingFrame* operator->() const { return m_pFrame; }

private:
    CReportingFrame* m_pFrame;
};
