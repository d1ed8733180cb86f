/*
 * Registers this test program's wx environment with a shown main window, UI loop and screen text
 * measurement.
 */
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment =
    AddWxTestEnvironment({.shownMainWindow = true, .uiLoop = true, .screenTextMeasurer = true});
} // namespace
