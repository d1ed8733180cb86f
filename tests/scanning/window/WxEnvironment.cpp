/*
 * Registers this test program's wx environment with a shown main window and screen text
 * measurement.
 */
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment({.shownMainWindow = true, .screenTextMeasurer = true});
} // namespace
