/*
 * Starts one wx application for a whole GoogleTest run and takes it down at the end. SetUp brings
 * the toolkit up first and then adds the parts that the WxTestSetup flags ask for; TearDown
 * withdraws them again before wxEntryCleanup ends the toolkit. The registered loop is a member of
 * the environment, so its pointer has to be withdrawn while the environment still lives.
 * AddWxTestEnvironment hands the flags over and leaves the rest to GoogleTest.
 */
#include "support/WxTestEnvironment.h"

#include "foundation/system/jobs/UiLoop.h"
#include "foundation/system/jobs/UiThread.h"
#include "foundation/text/drawing/TextMeasuring.h"
#include "foundation/ui/WxTextMeasurer.h"
#include "foundation/ui/WxUiLoop.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cerrno>
#include <memory>

namespace
{
// Inside the program's running main loop the toolkit's idle handler delivers queued
// events during every round of a local loop; the tests have no running main loop, so
// the round delivers them itself.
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
    // Reported at the place of the failed wx check, not here. The failure is not fatal, so the
    // test runs on after it.
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx check failed in " << func.utf8_str().data() << ": " << cond.utf8_str().data() << " "
        << msg.utf8_str().data();
}

class CWxTestEnvironment : public ::testing::Environment
{
public:
    explicit CWxTestEnvironment(WxTestSetup setup) : m_setup(setup) {}

    void SetUp() override
    {
        // The toolkit keeps the command line it was started with.
        m_argv[0] = program_invocation_short_name;
        wxApp::SetInstance(new wxApp);
        // A failed ASSERT leaves SetUp at once, so the later steps never run; TearDown therefore
        // has to cope with null loops and a missing application.
        ASSERT_TRUE(wxEntryStart(m_argc, m_argv)) << "the window tests need a display";
        ASSERT_TRUE(wxTheApp->CallOnInit());
        {
            // Mutes wx log messages until the end of this block only.
            wxLogNull quiet;
            wxInitAllImageHandlers();
        }
        if (m_setup.failOnAssert)
            wxSetAssertHandler(FailOnAssert);
        if (m_setup.shownMainWindow)
        {
            // Owned by the toolkit: destroyed in TearDown.
            auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("ORVA"), wxDefaultPosition, wxSize(640, 480));
            wxTheApp->SetTopWindow(pFrame);
            pFrame->Show();
        }
        if (m_setup.uiLoop)
        {
            SetUiThread();
            SetUiLoop(&m_uiLoop);
        }
        if (m_setup.screenTextMeasurer)
            SetTextMeasurer(std::make_shared<CWxTextMeasurer>());
        if (m_setup.uiLoop)
        {
            m_eventLoop = std::make_unique<wxGUIEventLoop>();
            // Makes the loop the active one until the activator is destroyed.
            m_activeLoop = std::make_unique<wxEventLoopActivator>(m_eventLoop.get());
        }
    }
    void TearDown() override
    {
        // The activator goes first: it holds a plain pointer to the loop and puts the previously
        // active loop back.
        m_activeLoop.reset();
        m_eventLoop.reset();
        if (m_setup.screenTextMeasurer)
            SetTextMeasurer(nullptr);
        if (m_setup.uiLoop)
        {
            SetUiLoop(nullptr);
            ClearUiThread();
        }
        // Destroy only queues a top-level window for deletion, so it comes before the cleanup.
        if (m_setup.shownMainWindow && wxTheApp != nullptr)
            if (wxWindow* pFrame = wxTheApp->GetTopWindow())
                pFrame->Destroy();
        wxEntryCleanup();
    }

private:
    WxTestSetup m_setup;
    int m_argc = 1;
    // The second entry is the closing null, which m_argc does not count.
    char* m_argv[2] = {nullptr, nullptr};
    CTestUiLoop m_uiLoop;
    std::unique_ptr<wxGUIEventLoop> m_eventLoop;
    std::unique_ptr<wxEventLoopActivator> m_activeLoop;
};
} // namespace

::testing::Environment* AddWxTestEnvironment(WxTestSetup setup)
{
    // GoogleTest owns the environment.
    return ::testing::AddGlobalTestEnvironment(new CWxTestEnvironment(setup));
}
