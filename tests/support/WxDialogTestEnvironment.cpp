// A wx application for the window tests of dialogs, started once for the whole run, with what the
// program's main window sets up: the user-interface thread, the loop that local loops
// pump through, and an active event loop. The profile lives in a folder of this run.
#include "foundation/system/UiLoop.h"
#include "foundation/system/UiThread.h"
#include "foundation/ui/WxUiLoop.h"
#include "ui/image/ImageHandlers.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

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

class CWxEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orva-window-tests-profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_configFolder = pattern;
        setenv("XDG_CONFIG_HOME", m_configFolder.c_str(), 1);

        static int argc = 1;
        static char name[] = "orva_window_tests";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv));
        ASSERT_TRUE(wxTheApp->CallOnInit());
        EnsureImageHandlers();
        SetUiThread();
        SetUiLoop(&m_uiLoop);
        m_eventLoop = std::make_unique<wxGUIEventLoop>();
        m_activeLoop = std::make_unique<wxEventLoopActivator>(m_eventLoop.get());
    }
    void TearDown() override
    {
        m_activeLoop.reset();
        m_eventLoop.reset();
        SetUiLoop(nullptr);
        ClearUiThread();
        wxEntryCleanup();
        std::error_code ignored;
        std::filesystem::remove_all(m_configFolder, ignored);
    }

private:
    std::string m_configFolder;
    CTestUiLoop m_uiLoop;
    std::unique_ptr<wxGUIEventLoop> m_eventLoop;
    std::unique_ptr<wxEventLoopActivator> m_activeLoop;
};
const auto* const g_wxEnvironment = ::testing::AddGlobalTestEnvironment(new CWxEnvironment);
} // namespace
