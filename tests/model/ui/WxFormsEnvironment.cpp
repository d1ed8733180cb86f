// A wx application for the window tests of the forms, started once for the whole run,
// with what the program's main window sets up: the user-interface thread, the loop that
// local loops pump through, an active event loop and the text measurer of the screen.
#include "foundation/system/UiLoop.h"
#include "foundation/system/UiThread.h"
#include "foundation/text/TextMeasuring.h"
#include "foundation/ui/WxTextMeasurer.h"
#include "foundation/ui/WxUiLoop.h"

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

// Without the program's running main loop a round of a local loop delivers the queued
// events itself.
class CControlsTestUiLoop : public IUiLoop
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

class CWxTestEnvironment : public ::testing::Environment
{
public:
    explicit CWxTestEnvironment(const char* programName) : m_programName(programName) {}

    void SetUp() override
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "window-tests-profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_configFolder = pattern;
        setenv("XDG_CONFIG_HOME", m_configFolder.c_str(), 1);

        m_argv[0] = m_programName.data();
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(m_argc, m_argv));
        ASSERT_TRUE(wxTheApp->CallOnInit());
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
        wxEntryCleanup();
        std::error_code ignored;
        std::filesystem::remove_all(m_configFolder, ignored);
    }

private:
    std::string m_programName;
    // The toolkit keeps the command line it was started with.
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    std::string m_configFolder;
    CControlsTestUiLoop m_uiLoop;
    std::unique_ptr<wxGUIEventLoop> m_eventLoop;
    std::unique_ptr<wxEventLoopActivator> m_activeLoop;
};

const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new CWxTestEnvironment("orva_model_ui_tests"));
} // namespace
