// The ORVA program: its application object starts and ends it.

#include "shell/ui/MainApp.h"

wxIMPLEMENT_APP(CmainApp);
