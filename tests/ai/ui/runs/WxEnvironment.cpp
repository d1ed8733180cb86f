// Dialogs run their local loops as under the program's main window: on the
// user-interface thread, through the loop that local loops pump through.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment({.uiLoop = true});
} // namespace
