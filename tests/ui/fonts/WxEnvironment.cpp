// The fonts are measured with the toolkit started, as under the program's main window;
// no dialog of these tests runs a local loop.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment({});
} // namespace
