// The progress window runs as under the program's main window: shown on it, on the
// user-interface thread, with the loop that local loops pump through. A failed wx check
// fails the test instead of opening a dialog.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment =
    AddWxTestEnvironment({.shownMainWindow = true, .uiLoop = true, .failOnAssert = true});
} // namespace
