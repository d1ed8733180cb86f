// The modal selection pumps the user-interface loop as under the program's main window.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment({.uiLoop = true});
} // namespace
