// A wx application with a shown main window for the image display tests, started once for
// the whole run. A failed wx check fails the test instead of opening a dialog. As the
// program's main window does, it records the user-interface thread, installs the loop
// that local loops pump through (the error window's) with an active event loop, and
// the text measurer of the screen.
#include "foundation/system/jobs/UiLoop.h"
#include "foundation/system/jobs/UiThread.h"
#include "foundation/text/drawing/TextMeasuring.h"
#include "platform/wx/WxTextMeasurer.h"
#include "platform/wx/WxUiLoop.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <memory>

namespace
{
// Without the program's running main loop a round of a local loop delivers the queued
// events itself.
class CTestUiLoop : public IUiLoop
{
public:
    int RunOnce() override
    {
        const int result = m_wxLoop.RunOnce();
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
        return result;
    }

private:
    CWxUiLoop m_wxLoop;
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx check failed in " << func.utf8_str().data() << ": " << cond.utf8_str().data() << " "
        << msg.utf8_str().data();
}

class CWxEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "orva_viewer_ui_tests";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv));
        ASSERT_TRUE(wxTheApp->CallOnInit());
        wxSetAssertHandler(FailOnAssert);
        auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("ORVA"), wxDefaultPosition, wxSize(640, 480));
        wxTheApp->SetTopWindow(pFrame);
        pFrame->Show();
        SetUiThread();
        SetUiLoop(&m_uiLoop);
        SetTextMeasurer(std::make_shared<CWxTextMeasurer>());
        m_eventLoop = std::make_unique<wxGUIEventLoop>();
        m_activeLoop = std::make_unique<wxEventLoopActivator>(m_eventLoop.get());
    }
    void TearDown() override
    {
        m_activeLoop.reset();
        m_eventLoop.reset();
        SetTextMeasurer(nullptr);
        SetUiLoop(nullptr);
        ClearUiThread();
        if (wxWindow* pFrame = wxTheApp->GetTopWindow())
            pFrame->Destroy();
        wxEntryCleanup();
    }

private:
    CTestUiLoop m_uiLoop;
    std::unique_ptr<wxGUIEventLoop> m_eventLoop;
    std::unique_ptr<wxEventLoopActivator> m_activeLoop;
};
const auto* const g_wxEnvironment = ::testing::AddGlobalTestEnvironment(new CWxEnvironment);
} // namespace
