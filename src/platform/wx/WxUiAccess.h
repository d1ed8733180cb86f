#pragma once
// Window calls are made only on the user-interface thread of a running wx
// application; elsewhere the adapters answer as if there were no screen.

bool CanReachWxWindows();
