#pragma once
// One run of the bridge after its command line was read: the mode, the scanner work and
// the answer as exit code (0 done, 1 failed, 2 selection cancelled) and info file. The
// scanner's windows come through the dialog seam, the scan's event loop from the caller.

#include "bridge/BridgeOptions.h"

class IBridgeLoop;

int RunBridge(const BridgeOptions& options, IBridgeLoop& loop);

// The answer when neither "--select" nor "--acquire" was given.
int AnswerInvalidCall(const BridgeOptions& options);
