// The dialogs and the pane run as under the program's main window: a shown top window
// they are centred over, the user-interface thread and the loop that local loops pump
// through, and text widths measured on the screen. A failed wx check fails the test.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment(
    {.shownMainWindow = true, .uiLoop = true, .screenTextMeasurer = true, .failOnAssert = true});
} // namespace
