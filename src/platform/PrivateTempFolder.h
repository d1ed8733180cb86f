#pragma once
// The program's own temporary folder, where temporary files of other users cannot be
// put in its way: made on first use with mkdtemp below $TMPDIR (default /tmp), mode
// 0700, and removed with everything in it when the process ends normally.

#include "platform/CString.h"

// The folder with a trailing "/"; empty when it cannot be made.
CString GetPrivateTempFolder();
