// The adapters' window tests need only the toolkit started; the job timer's tests make
// their own main window.
#include "support/WxTestEnvironment.h"

namespace
{
const auto* const g_wxEnvironment = AddWxTestEnvironment({});
} // namespace
