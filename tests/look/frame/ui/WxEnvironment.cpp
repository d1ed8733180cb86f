// The toolkit started once for the run, with the loop that dialogs pump through; a
// failed wx check fails the running test.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment({.uiLoop = true, .failOnAssert = true});
} // namespace
