#include "platform/sane/libsane/SaneReaderThreads.h"

#include <linux/futex.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace
{
// Short enough for a thread name (15 characters).
constexpr const char* readerMark = "sane reader";

enum class ThreadRest
{
    Ended,
    Settled,
    Busy,
};

std::string TaskFile(pid_t thread, const char* name)
{
    std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/" + name);
    std::string text;
    std::getline(file, text);
    return text;
}

// The system calls in which a thread sleeps at a cancellation point holding no lock of
// the C library; the kill unwinds it there as it would a deferred cancel.
bool IsRestingCall(long number, unsigned long futexOperation)
{
    switch (number)
    {
    case SYS_read:
    case SYS_write:
    case SYS_readv:
    case SYS_writev:
    case SYS_pread64:
    case SYS_pwrite64:
    case SYS_nanosleep:
    case SYS_clock_nanosleep:
    case SYS_pselect6:
    case SYS_ppoll:
    case SYS_epoll_pwait:
    case SYS_recvfrom:
    case SYS_recvmsg:
    case SYS_sendto:
    case SYS_sendmsg:
    case SYS_wait4:
    case SYS_waitid:
    case SYS_rt_sigsuspend:
    case SYS_rt_sigtimedwait:
#ifdef SYS_select
    case SYS_select:
#endif
#ifdef SYS_poll
    case SYS_poll:
#endif
#ifdef SYS_epoll_wait
    case SYS_epoll_wait:
#endif
#ifdef SYS_pause
    case SYS_pause:
#endif
        return true;
    case SYS_futex:
        // Condition, semaphore and join waits use the bitset wait; the C library's own
        // locks use the plain wait, and a thread holding one must not be killed.
        return (futexOperation & FUTEX_CMD_MASK) == FUTEX_WAIT_BITSET;
    default:
        return false;
    }
}

ThreadRest RestOf(pid_t thread)
{
    // A thread number taken over by a thread of another name is no reader of ours.
    if (TaskFile(thread, "comm") != readerMark)
        return ThreadRest::Ended;
    const std::string stat = TaskFile(thread, "stat");
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 2 >= stat.size())
        return ThreadRest::Ended;
    const char state = stat[nameEnd + 2];
    if (state == 'Z' || state == 'X')
        return ThreadRest::Ended;
    if (state != 'S')
        return ThreadRest::Busy;
    // "running" unless the thread sleeps in a call: number, then arguments in hex.
    std::istringstream call(TaskFile(thread, "syscall"));
    long number = -1;
    unsigned long first = 0;
    unsigned long second = 0;
    if (!(call >> number >> std::hex >> first >> second))
        return ThreadRest::Busy;
    return IsRestingCall(number, second) ? ThreadRest::Settled : ThreadRest::Busy;
}

std::vector<pid_t> MarkedThreads()
{
    std::vector<pid_t> threads;
    DIR* pTasks = opendir("/proc/self/task");
    if (!pTasks)
        return threads;
    const pid_t self = pid_t(syscall(SYS_gettid));
    while (const dirent* pEntry = readdir(pTasks))
    {
        const pid_t thread = pid_t(std::atol(pEntry->d_name));
        if (thread > 0 && thread != self && TaskFile(thread, "comm") == readerMark)
            threads.push_back(thread);
    }
    closedir(pTasks);
    return threads;
}
} // namespace

void CSaneReaderThreads::Track(const std::function<void()>& start)
{
    m_threads.clear();
    char name[16] = {};
    const bool named = pthread_getname_np(pthread_self(), name, sizeof name) == 0 &&
                       pthread_setname_np(pthread_self(), readerMark) == 0;
    start();
    if (!named)
        return;
    m_threads = MarkedThreads();
    pthread_setname_np(pthread_self(), name);
}

void CSaneReaderThreads::WaitUntilSettled() const
{
    // A reader of a real device may stay busy in the device's own calls (waiting for
    // paper, say) for as long as the user lets it; the wait ends then and the cancel
    // comes as it did before, rather than never.
    const auto deadline = std::chrono::steady_clock::now() + MaxSettleWait;
    for (const pid_t thread : m_threads)
        while (RestOf(thread) == ThreadRest::Busy && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
}
