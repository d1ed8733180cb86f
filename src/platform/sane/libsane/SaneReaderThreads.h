#pragma once
// The threads a SANE backend starts beside the caller to read a frame. Backends built on
// SANE's thread helper end such a reader with an asynchronous cancel: at the read that
// takes the frame's last bytes and at sane_cancel. A cancel that lands while the reader
// is inside the allocator (freeing its buffer after its last write) leaves the
// allocator's lock held by a dead thread, and the next use of that lock hangs the
// program. So the caller lets each reader end, or come to rest in a wait that a cancel
// unwinds cleanly, before it makes the call that cancels it.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <vector>

class CSaneReaderThreads
{
public:
    static constexpr std::chrono::seconds MaxSettleWait{2};

    // Runs start, the call that may start readers, and keeps the threads it started:
    // they inherit the calling thread's name, which carries a mark meanwhile.
    void Track(const std::function<void()>& start);
    // Returns once each kept thread has ended or sleeps in reading, writing, sleeping,
    // polling or waiting on a condition; a thread busy anywhere else is waited for, in
    // all at most MaxSettleWait.
    void WaitUntilSettled() const;
    void Clear() { m_threads.clear(); }
    std::size_t Count() const { return m_threads.size(); }

private:
    std::vector<pid_t> m_threads;
};
