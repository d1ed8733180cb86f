#pragma once
// Milliseconds since system start, and waiting on the calling thread.

#include "platform/WinTypes.h"

// A time-out that never ends.
constexpr DWORD INFINITE = 0xFFFFFFFF;

// Counts the time the system was suspended, too, as a tick since start does.
ULONGLONG GetTickCount64();
// The low 32 bits of GetTickCount64: wraps to 0 after about 49.7 days, so callers
// compare ticks by unsigned difference.
DWORD GetTickCount();
// Sleep(0) gives the rest of the time slice to other threads.
void Sleep(DWORD dwMilliseconds);
