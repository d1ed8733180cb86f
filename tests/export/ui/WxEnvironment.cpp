// The forms open in frames of their own; the toolkit is started once for the program and
// a failed wx check fails the test instead of opening a dialog.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment({.failOnAssert = true});
} // namespace
