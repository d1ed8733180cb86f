// The about box is tested in a shown window, with the user-interface thread, the loop
// that local loops pump through and the text measurer of the screen. A failed wx check
// fails the test instead of opening a dialog.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment(
    {.shownMainWindow = true, .uiLoop = true, .screenTextMeasurer = true, .failOnAssert = true});
} // namespace
