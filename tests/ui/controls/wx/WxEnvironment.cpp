// A wx application with a shown main window for the control tests, started once for
// the whole run. A failed wx check fails the test instead of opening a dialog.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

namespace
{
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
        static char name[] = "orva_ui_controls_wx_tests";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv));
        ASSERT_TRUE(wxTheApp->CallOnInit());
        wxSetAssertHandler(FailOnAssert);
        auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("ORVA"), wxDefaultPosition, wxSize(640, 480));
        wxTheApp->SetTopWindow(pFrame);
        pFrame->Show();
    }
    void TearDown() override
    {
        if (wxWindow* pFrame = wxTheApp->GetTopWindow())
            pFrame->Destroy();
        wxEntryCleanup();
    }
};
const auto* const g_wxEnvironment = ::testing::AddGlobalTestEnvironment(new CWxEnvironment);
} // namespace
