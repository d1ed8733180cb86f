// The ORVA program: its application object starts and ends it.

#include "app/ui/MainApp.h"

wxIMPLEMENT_APP(CmainApp);
