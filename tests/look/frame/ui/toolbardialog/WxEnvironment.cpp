// The dialog runs its local loop as under the program's main window: on the
// user-interface thread, through the loop that local loops pump through. A failed wx
// check fails the test instead of opening a dialog.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment({.uiLoop = true, .failOnAssert = true});
} // namespace
