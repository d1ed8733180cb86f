// The toolkit started once for the run; a failed wx check fails the running test.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment({.failOnAssert = true});
} // namespace
