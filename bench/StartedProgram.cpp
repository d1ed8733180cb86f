// The program as it starts, with its own application object, its libraries and its start-up,
// ended at once when the event loop first goes idle after the start: what the start-up
// bench times against the bare frame.

#include "shell/ui/MainApp.h"

#include <cstdlib>

class CStartedProgramApp : public CmainApp
{
public:
    bool OnInit() override
    {
        if (!CmainApp::OnInit())
            return false;
        // Ended without the program's exit, which the start does not include.
        Bind(wxEVT_IDLE, [](wxIdleEvent&) { std::_Exit(0); });
        return true;
    }
};

wxIMPLEMENT_APP(CStartedProgramApp);
