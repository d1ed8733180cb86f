#include "../../ui/controls/wx/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new CWxTestEnvironment("orva_model_ui_tests"));
} // namespace
