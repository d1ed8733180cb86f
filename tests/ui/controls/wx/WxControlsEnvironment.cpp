/*
 * Registers the wx test environment with GoogleTest during static initialisation, before any test
 * runs.
 */
#include "WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new CWxTestEnvironment("orva_ui_controls_wx_tests"));
} // namespace
