#pragma once
// Work that recurses once per input character (the standard regular-expression engine
// does) runs on a thread of its own with a stack far beyond the default 8 MB. The
// stack is reserved address space; only the pages the work touches are used.

#include <cstddef>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
// Instrumented frames are several times larger; the same texts need a larger stack.
constexpr std::size_t kLargeStackBytes = std::size_t{1024} * 1024 * 1024;
#else
constexpr std::size_t kLargeStackBytes = std::size_t{256} * 1024 * 1024;
#endif

// Runs the work on such a thread and waits for it; what the work throws is thrown
// again here. False, without running it, when no thread can be started.
bool RunOnLargeStack(const std::function<void()>& work);
