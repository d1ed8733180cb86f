// A wx application for the window tests, started once for the whole run.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>

namespace
{
class CWxEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "orva_shell_ui_tests";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv));
        ASSERT_TRUE(wxTheApp->CallOnInit());
    }
    void TearDown() override { wxEntryCleanup(); }
};
const auto* const g_wxEnvironment = ::testing::AddGlobalTestEnvironment(new CWxEnvironment);
} // namespace
