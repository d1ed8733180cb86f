// The forms are tested with what the program's main window sets up for them: the
// user-interface thread, the loop that local loops pump through and the text measurer
// of the screen.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment({.uiLoop = true, .screenTextMeasurer = true});
} // namespace
