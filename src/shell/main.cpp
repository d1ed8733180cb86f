// The ORVA program: one main window; "-Test" runs the built-in self-tests.

#include "platform/MessageBox.h"
#include "platform/SelfTestRegistry.h"
#include "platform/ui/WxMessageBox.h"

#include <wx/app.h>
#include <wx/frame.h>

namespace
{
bool HasTestOption(int argc, wxChar** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        wxString word(argv[i]);
        if ((word.StartsWith(wxT("-")) || word.StartsWith(wxT("/"))) && word.Mid(1).IsSameAs(wxT("Test"), false))
            return true;
    }
    return false;
}
} // namespace

class COrvaApp : public wxApp
{
public:
    bool OnInit() override
    {
        InstallWxMessageBoxHandler();
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("ORVA"), wxDefaultPosition, wxSize(1024, 768));
        frame->Show();
        if (HasTestOption(argc, argv))
        {
            int failures = RunSelfTests(GetRegisteredSelfTests());
            if (IsBatchMode())
            {
                m_exitCode = failures == 0 ? 0 : 1;
                frame->Destroy();
            }
        }
        return true;
    }

    int OnExit() override { return m_exitCode; }

private:
    int m_exitCode = 0;
};

wxIMPLEMENT_APP(COrvaApp);
