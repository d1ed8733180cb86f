/*
 * Checks mutexes, critical sections, events, the scoped lock and the tick counters with real
 * threads and short waits. Who calls matters: the thread that holds a lock may take it again, so
 * whether it is free has to be asked from another thread, which one helper does. The other helper
 * keeps an object locked on its own thread until told to let go. Waits with a time-out are
 * measured on a steady clock.
 */
#include "platform/Sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Runs a function on a thread of its own and waits for it; the answer of the function.
BOOL OnOtherThread(const std::function<BOOL()>& work)
{
    BOOL answer = FALSE;
    // The join comes before the answer is read, so the work is done and the captured references
    // are still valid.
    std::thread([&] { answer = work(); }).join();
    return answer;
}

// Holds a sync object on a thread of its own until Release() or destruction.
class HolderThread
{
public:
    explicit HolderThread(CSyncObject& object)
    {
        // The constructor returns only after the new thread has reported its lock, so a test can
        // rely on the object being held from the next line on.
        std::future<void> held = m_held.get_future();
        m_thread = std::thread(
            [&object, this]
            {
                object.Lock(INFINITE);
                m_held.set_value();
                // The same thread that locked also unlocks, since a mutex refuses an Unlock from
                // any other thread.
                m_release.get_future().wait();
                object.Unlock();
            });
        held.wait();
    }
    ~HolderThread() { Release(); }
    void Release()
    {
        // After the first call the thread is joined, so the destructor's call does nothing.
        // Setting the promise a second time would throw.
        if (!m_thread.joinable())
            return;
        m_release.set_value();
        m_thread.join();
    }

private:
    std::promise<void> m_held;
    std::promise<void> m_release;
    std::thread m_thread;
};

// Carries a function that makes the lock and not a lock itself, so every test starts with one that
// nobody holds.
struct LockKind
{
    const char* name;
    std::function<std::unique_ptr<CSyncObject>()> make;
};

const LockKind kLockKinds[] = {
    {"CMutex", [] { return std::make_unique<CMutex>(); }},
    {"CCriticalSection", [] { return std::make_unique<CCriticalSection>(); }},
};

} // namespace

TEST(Sync, HoldingThreadMayLockAgainAndOthersWaitForTheLastUnlock)
{
    for (const LockKind& kind : kLockKinds)
    {
        std::unique_ptr<CSyncObject> lock = kind.make();
        ASSERT_TRUE(lock->Lock(0)) << kind.name;
        ASSERT_TRUE(lock->Lock(0)) << kind.name << ": the holder takes it again at once";
        // Two takes need two unlocks: after the first Unlock the other thread is still turned
        // away, after the second it gets the lock.
        EXPECT_FALSE(OnOtherThread([&] { return lock->Lock(0); })) << kind.name;
        ASSERT_TRUE(lock->Unlock()) << kind.name;
        EXPECT_FALSE(OnOtherThread([&] { return lock->Lock(0); })) << kind.name << ": one take still held";
        ASSERT_TRUE(lock->Unlock()) << kind.name;
        // Lock and Unlock run in one call on one thread, so the lock is free again when that
        // thread ends.
        EXPECT_TRUE(OnOtherThread([&] { return lock->Lock(0) && lock->Unlock(); })) << kind.name;
    }
}

TEST(Sync, LockAnswersFalseAfterTheTimeOutWhileAnotherThreadHoldsIt)
{
    for (const LockKind& kind : kLockKinds)
    {
        std::unique_ptr<CSyncObject> lock = kind.make();
        HolderThread holder(*lock);
        const Clock::time_point start = Clock::now();
        EXPECT_FALSE(lock->Lock(200)) << kind.name;
        // The limit lies 10 ms below the time-out, to allow for rounding and for differences
        // between clocks.
        EXPECT_GE(MillisecondsSince(start), 190) << kind.name << ": gave up before the time-out";
        holder.Release();
        EXPECT_TRUE(lock->Lock(200)) << kind.name << ": free again once the holder let go";
        EXPECT_TRUE(lock->Unlock()) << kind.name;
    }
}

TEST(Sync, WaitWithoutTimeOutEndsWhenTheHolderReleases)
{
    CMutex mutex;
    HolderThread holder(mutex);
    std::atomic<bool> got{false};
    std::thread waiter(
        [&]
        {
            got = mutex.Lock(INFINITE) != FALSE;
            mutex.Unlock();
        });
    // Gives the waiter time to reach its Lock. If it starts later than that, the check below
    // proves less but does not fail.
    Sleep(50);
    EXPECT_FALSE(got) << "took a mutex that another thread holds";
    holder.Release();
    waiter.join();
    EXPECT_TRUE(got);
}

TEST(Sync, OnlyTheHolderCanUnlock)
{
    CMutex mutex;
    EXPECT_FALSE(mutex.Unlock()) << "nobody holds it";
    ASSERT_TRUE(mutex.Lock(0));
    EXPECT_FALSE(OnOtherThread([&] { return mutex.Unlock(); }));
    // The refused Unlock must not have changed anything either, so the mutex still has to be held.
    EXPECT_FALSE(OnOtherThread([&] { return mutex.Lock(0); })) << "a foreign Unlock released it";
    EXPECT_TRUE(mutex.Unlock());
}

TEST(Sync, InitiallyOwnedMutexBelongsToItsCreator)
{
    CMutex mutex(TRUE);
    EXPECT_FALSE(OnOtherThread([&] { return mutex.Lock(0); }));
    EXPECT_TRUE(mutex.Unlock());
    EXPECT_TRUE(OnOtherThread([&] { return mutex.Lock(0) && mutex.Unlock(); }));
}

TEST(Sync, SingleLockReleasesAtTheEndOfItsScope)
{
    CMutex mutex;
    {
        CSingleLock lock(&mutex, TRUE);
        EXPECT_TRUE(lock.IsLocked());
        EXPECT_FALSE(OnOtherThread([&] { return mutex.Lock(0); }));
    }
    EXPECT_TRUE(OnOtherThread([&] { return mutex.Lock(0) && mutex.Unlock(); }));
}

TEST(Sync, SingleLockTakesItsObjectOnceHoweverOftenItLocks)
{
    CMutex mutex;
    CSingleLock lock(&mutex);
    EXPECT_FALSE(lock.IsLocked());
    // Unlocking while nothing is held counts as success and leaves the mutex alone.
    EXPECT_TRUE(lock.Unlock()) << "unlocking a lock that holds nothing";
    EXPECT_TRUE(lock.Lock(500));
    // Answers true without taking the mutex again, so the single Unlock below frees it. Counted
    // twice, it would still be held when the other thread asks.
    EXPECT_TRUE(lock.Lock(500));
    EXPECT_TRUE(lock.Unlock());
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_TRUE(OnOtherThread([&] { return mutex.Lock(0) && mutex.Unlock(); }))
        << "a second Lock of the same CSingleLock was counted twice";
}

TEST(Sync, SingleLockTimesOutAndStaysUnlocked)
{
    CMutex mutex;
    HolderThread holder(mutex);
    CSingleLock lock(&mutex);
    EXPECT_FALSE(lock.Lock(100));
    EXPECT_FALSE(lock.IsLocked());
}

TEST(Sync, SingleLockWithoutObjectNeverLocks)
{
    // The constructor is asked to lock at once, but without an object there is nothing to take,
    // and a later Lock fails as well.
    CSingleLock lock(nullptr, TRUE);
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_FALSE(lock.Lock(0));
}

TEST(Sync, EventResetModes)
{
    // One way to create an event, whether it is then set, and what two waits in a row have to
    // answer.
    struct Case
    {
        const char* name;
        BOOL initiallySignalled;
        BOOL manualReset;
        bool set;
        bool firstWait;
        bool secondWait;
    };
    const Case cases[] = {
        {"auto-reset, not set", FALSE, FALSE, false, false, false},
        {"auto-reset lets one wait through per signal", FALSE, FALSE, true, true, false},
        {"auto-reset made signalled", TRUE, FALSE, false, true, false},
        {"manual reset stays signalled", FALSE, TRUE, true, true, true},
        {"manual reset made signalled", TRUE, TRUE, false, true, true},
    };
    for (const Case& c : cases)
    {
        CEvent event(c.initiallySignalled, c.manualReset);
        if (c.set)
        {
            EXPECT_TRUE(event.SetEvent()) << c.name;
        }
        // Even a wait of zero takes the signal of an auto-reset event, so the order matters: after
        // one SetEvent the first wait answers true and the second false. With manual reset both
        // answer true until ResetEvent.
        EXPECT_EQ(event.Lock(0) != FALSE, c.firstWait) << c.name;
        EXPECT_EQ(event.Lock(0) != FALSE, c.secondWait) << c.name;
        event.ResetEvent();
        EXPECT_FALSE(event.Lock(0)) << c.name << ": still signalled after ResetEvent";
    }
}

TEST(Sync, EventWakesAWaiterOnAnotherThread)
{
    // Made without arguments, the event starts without a signal and resets itself, as the checks
    // before and after the wake-up show.
    CEvent event;
    std::atomic<bool> woke{false};
    std::thread waiter([&] { woke = event.Lock(INFINITE) != FALSE; });
    Sleep(50);
    EXPECT_FALSE(woke) << "woke without a signal";
    event.SetEvent();
    waiter.join();
    EXPECT_TRUE(woke);
    EXPECT_FALSE(event.Lock(0)) << "the waiter took the signal";
}

TEST(Sync, AutoResetEventReleasesOneWaiterPerSignal)
{
    CEvent event;
    std::atomic<int> through{0};
    auto wait = [&]
    {
        // The time limit lets a waiter whose signal got lost end by itself, so that the test fails
        // instead of hanging.
        if (event.Lock(5000))
            ++through;
    };
    std::thread first(wait), second(wait);
    Sleep(50);
    event.SetEvent();
    const Clock::time_point start = Clock::now();
    while (through == 0 && MillisecondsSince(start) < 5000)
        Sleep(5);
    // One waiter is through by now; the extra pause gives a second one, woken by mistake, time to
    // be counted.
    Sleep(50);
    EXPECT_EQ(through, 1);
    // Sent only after the first signal has been used up, because an event is either signalled or
    // not and two quick calls could count as one.
    event.SetEvent();
    first.join();
    second.join();
    EXPECT_EQ(through, 2);
}

TEST(Sync, EventWaitTimesOut)
{
    CEvent event;
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(event.Lock(100));
    EXPECT_GE(MillisecondsSince(start), 90);
}

TEST(TickCount, ThirtyTwoBitTickIsTheLowPartOfTheSixtyFourBitOne)
{
    const ULONGLONG before = GetTickCount64();
    const DWORD tick = GetTickCount();
    const ULONGLONG after = GetTickCount64();
    // The subtraction is done modulo 2^32, so it also holds when the low part wraps: from
    // 0xFFFFFFFE to 1 the difference is 3. A tick from outside the two readings would give a
    // difference that is too large.
    EXPECT_LE(static_cast<DWORD>(tick - static_cast<DWORD>(before)), static_cast<DWORD>(after - before));
}

TEST(TickCount, AdvancesAtLeastByTheTimeSlept)
{
    const ULONGLONG before = GetTickCount64();
    Sleep(50);
    const ULONGLONG after = GetTickCount64();
    // One millisecond of slack is left below the 50 slept.
    EXPECT_GE(after - before, 49u);
    Sleep(0);
    EXPECT_GE(GetTickCount64(), after);
}
