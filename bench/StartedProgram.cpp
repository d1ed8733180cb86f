// The program as it starts, with its own application object, its libraries and its start-up,
// ended when its main window "KELMO-ORVA" is first mapped: what the start-up bench times
// against the bare frame.

#include "FirstMap.h"
#include "shell/ui/MainApp.h"

class CStartedProgramApp : public CmainApp
{
public:
    bool OnInit() override { return first_map::EndAtFirstMap("KELMO-ORVA") && CmainApp::OnInit(); }
};

wxIMPLEMENT_APP(CStartedProgramApp);
