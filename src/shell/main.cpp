// The ORVA program: one main window; "-Test" runs the built-in self-tests.

#include "foundation/system/program/StartFlags.h"
#include "foundation/system/jobs/UiThread.h"
#include "foundation/text/program/CommandLine.h"
#include "foundation/text/stringtables/StringTable.h"
#include "foundation/ui/JobTimer.h"
#include "foundation/ui/WxAdapters.h"
#include "foundation/ui/WxUiLoop.h"
#include "options/ui/InstallOptionsDialog.h"
#include "platform/MessageBox.h"
#include "shell/AppStartup.h"
#include "shell/ui/ApplicationImageList.h"
#include "shell/ui/ProgramRegistrations.h"
#include "ui/dialogs/InstallErrorWindow.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <vector>

namespace
{
// Each argument after the program's name is one token of the command line.
std::vector<CString> ArgumentsOf(int argc, const wxCmdLineArgsArray& argv)
{
    std::vector<CString> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i].wc_str());
    return arguments;
}
} // namespace

class COrvaApp : public wxApp
{
public:
    bool OnInit() override
    {
        InstallWxAdapters();
        InstallErrorWindow();
        InstallOptionsDialog();
        ConnectMessageBoxToStringTable();
        SetProgramCommandLine(ArgumentsOf(argc, argv));
        InitStartFlags();
        RunBeforeMainWindow(this);
        RegisterStartupResources([] { GetApplicationImageList().Load(); });
        RegisterProgramClassesAndSelfTests();
        InstallNewDocumentDialogs();
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("ORVA"), wxDefaultPosition, wxSize(1024, 768));
        // The thread that creates the main window is the user-interface thread.
        SetUiThread();
        SetUiLoop(&m_uiLoop);
        frame->Show();
        int failures = 0;
        if (RunAfterMainWindow(failures) && IsBatchMode())
        {
            m_exitCode = failures == 0 ? 0 : 1;
            frame->Destroy();
        }
        // The job list runs only after the self-tests.
        m_jobTimer.StartTicking();
        return true;
    }

    int OnExit() override
    {
        m_jobTimer.Stop();
        SetUiLoop(nullptr);
        return wxApp::OnExit();
    }

    // The process exit code is what OnRun answers, not OnExit.
    int OnRun() override
    {
        const int loopCode = wxApp::OnRun();
        return m_exitCode != 0 ? m_exitCode : loopCode;
    }

private:
    int m_exitCode = 0;
    CWxUiLoop m_uiLoop;
    CJobTimer m_jobTimer;
};

wxIMPLEMENT_APP(COrvaApp);
