// The wait before a call that kills a backend's reader: it lets a busy reader finish and
// does not wait for one asleep in a read, which a kill unwinds cleanly.
#include "platform/sane/libsane/SaneReaderThreads.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
TEST(SaneReaderThreads, AReaderStillAtWorkIsWaitedForUntilItEnds)
{
    // Allocating and freeing is the work during which a kill would leave a lock held.
    std::atomic<bool> done{false};
    std::thread reader;
    CSaneReaderThreads readers;
    readers.Track([&] {
        reader = std::thread([&] {
            for (int i = 0; i < 2000; ++i)
                std::make_unique<char[]>(65536)[0] = char(i);
            done = true;
        });
    });
    ASSERT_EQ(readers.Count(), 1u);
    readers.WaitUntilSettled();
    EXPECT_TRUE(done);
    reader.join();
}

TEST(SaneReaderThreads, AReaderThatNeverRestsIsWaitedForOnlyUpToTheLimit)
{
    // A real device's reader may wait in the device's own calls for as long as the user
    // lets it; the cancel must still come.
    std::atomic<bool> stop{false};
    std::thread reader;
    CSaneReaderThreads readers;
    readers.Track([&] {
        reader = std::thread([&] {
            while (!stop)
            {
            }
        });
    });
    ASSERT_EQ(readers.Count(), 1u);
    readers.WaitUntilSettled();
    stop = true;
    reader.join();
}

TEST(SaneReaderThreads, AReaderAsleepInAReadIsNotWaitedFor)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::atomic<bool> woke{false};
    std::thread reader;
    CSaneReaderThreads readers;
    readers.Track([&] {
        reader = std::thread([&] {
            char c = 0;
            EXPECT_EQ(read(fds[0], &c, 1), 1);
            woke = true;
        });
    });
    ASSERT_EQ(readers.Count(), 1u);
    readers.WaitUntilSettled();
    EXPECT_FALSE(woke);
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    reader.join();
    close(fds[0]);
    close(fds[1]);
}

TEST(SaneReaderThreads, KeepsOnlyTheThreadsTheCallStartedAndGivesTheCallerItsNameBack)
{
    pthread_setname_np(pthread_self(), "scan caller");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::thread other([&] {
        char c = 0;
        EXPECT_EQ(read(fds[0], &c, 1), 1);
    });
    CSaneReaderThreads readers;
    readers.Track([] {});
    EXPECT_EQ(readers.Count(), 0u);
    char name[16] = {};
    ASSERT_EQ(pthread_getname_np(pthread_self(), name, sizeof name), 0);
    EXPECT_STREQ(name, "scan caller");
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    other.join();
    close(fds[0]);
    close(fds[1]);
}
} // namespace
