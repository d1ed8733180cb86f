// The shell's window tests need only the toolkit started.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment({});
} // namespace
