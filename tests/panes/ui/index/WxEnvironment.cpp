// The keyword index pane runs as under the program's main window, beside a project
// window with the form of the selected record: a shown top window, the user-interface
// thread and its loop, and text widths measured on the screen. A failed wx check fails the test.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment(
    {.shownMainWindow = true, .uiLoop = true, .screenTextMeasurer = true, .failOnAssert = true});
} // namespace
