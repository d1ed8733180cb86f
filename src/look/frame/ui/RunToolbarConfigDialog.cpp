#include "look/frame/ui/ToolbarConfigDialog.h"

// The customise dialog is not part of the program yet: it answers as if cancelled.
bool RunToolbarConfigDialog(wxWindow*, std::vector<ToolbarConfig>&, int&)
{
    return false;
}
