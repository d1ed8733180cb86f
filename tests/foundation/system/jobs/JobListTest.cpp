/*
 * Drives the job list by hand: the fixture replaces the clock, makes the test's thread the
 * user-interface thread, and each Tick asks the list to run at most one due job. Jobs write their
 * names to a shared vector and count their construction and destruction, so a test can check
 * order, due time and ownership together. Tests that wait for a job add a fake loop or tick while
 * a worker waits. The list is global, so it is emptied before and after each test of the fixture.
 */
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/jobs/JobDoDelete.h"
#include "foundation/system/jobs/OJob.h"

#include "../CStringPrinter.h"
#include "FakeTime.h"

#include "platform/Exceptions.h"
#include "support/core/WaitBound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace
{
// Atomic because the stress test builds and deletes jobs on several threads at once.
std::atomic<int> g_constructed{0};
std::atomic<int> g_destroyed{0};

// A named job that counts its life and records its runs.
class CCountedJob : public CvgJob
{
public:
    // Without a vector the run is not recorded. A vector passed here must outlive the job, since
    // only its address is kept.
    CCountedJob(CString name, int delay, std::vector<CString>* runs = nullptr)
        : m_name(std::move(name)), m_delay(delay), m_runs(runs)
    {
        ++g_constructed;
    }
    ~CCountedJob() override
    {
        ++g_destroyed;
        if (onDestroy)
            onDestroy();
    }
    void Run() override
    {
        if (m_runs)
            m_runs->push_back(m_name);
        // Called after the name is recorded, so a run that throws still shows up in the vector.
        if (onRun)
            onRun(*this);
    }
    CString GetName() const override { return m_name; }
    int GetDelay() const override { return m_delay; }

    std::function<void(CCountedJob&)> onRun;
    std::function<void()> onDestroy;

private:
    CString m_name;
    int m_delay;
    std::vector<CString>* m_runs;
};

// What the list held when the program started, before any test changed it.
bool g_bDoDeleteQueuedAtStart = false;

// The framework calls SetUp of an environment before the first test. That is the last moment to
// see the list as static initialisation left it, because the fixture empties it.
class CStartState : public ::testing::Environment
{
public:
    void SetUp() override { g_bDoDeleteQueuedAtStart = GetJobList().HasJob(L"DoDelete"); }
};
// The framework takes ownership of the environment and deletes it.
const auto* const g_startState = ::testing::AddGlobalTestEnvironment(new CStartState);

class JobListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetJobList().RemoveAllJobs(); // the deferred-delete job queued at start
        // Reset after the list is emptied, so jobs left from earlier do not count in this test.
        g_constructed = 0;
        g_destroyed = 0;
    }
    // Runs while clock and runs still exist, so no queued job is left pointing to a destroyed
    // vector.
    void TearDown() override { GetJobList().RemoveAllJobs(); }

    // TRUE means that a job ran, FALSE that none was due.
    BOOL Tick() { return GetJobList().ProcessNextJob(); }

    CFakeClock clock;
    CUiThreadScope ui;
    std::vector<CString> runs;
};
} // namespace

TEST_F(JobListTest, EmptyListTickDoesNothing)
{
    EXPECT_FALSE(Tick());
}

TEST_F(JobListTest, JobRunsAtTheFirstTickOnOrAfterItsDueTick)
{
    AddJob(new CCountedJob(L"A", 2000, &runs));
    clock.Advance(1999);
    EXPECT_FALSE(Tick());
    clock.Advance(1);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(runs, std::vector<CString>{L"A"});
    EXPECT_FALSE(GetJobList().HasJob(L"A"));
    EXPECT_EQ(g_destroyed.load(), 1); // auto-delete after its run
}

TEST_F(JobListTest, DueJobsRunOnePerTickInListOrder)
{
    AddJob(new CCountedJob(L"A", 0, &runs));
    AddJob(new CCountedJob(L"B", 0, &runs));
    EXPECT_TRUE(Tick());
    EXPECT_EQ(runs, std::vector<CString>{L"A"});
    EXPECT_TRUE(Tick());
    EXPECT_EQ(runs, (std::vector<CString>{L"A", L"B"}));
    EXPECT_FALSE(Tick());
}

TEST_F(JobListTest, RepeatingJobRunsEveryTickAloneAndQueuesBehindOthers)
{
    auto* repeating = new CCountedJob(L"R", 0, &runs);
    repeating->SetRepeat(TRUE);
    AddJob(repeating);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Tick());
    EXPECT_EQ(runs.size(), 3u);

    // Starting from R, A, B: R runs and goes to the end, giving A, B, R with the index at 1. B
    // runs next, the index wraps to 0 and A runs. R is then alone and fills the last two ticks.
    runs.clear();
    AddJob(new CCountedJob(L"A", 0, &runs));
    AddJob(new CCountedJob(L"B", 0, &runs));
    for (int i = 0; i < 5; ++i)
        Tick();
    // R is appended behind A and B after each run; the index moves on after every tick,
    // so the job that moved into a freed place waits for the next round.
    EXPECT_EQ(runs, (std::vector<CString>{L"R", L"B", L"A", L"R", L"R"}));
}

TEST_F(JobListTest, MergeMovesTheQueuedDueTickLaterOrEarlier)
{
    AddOrMergeJob(new CCountedJob(L"X", 1000, &runs));
    // The queued job stays and takes the new due tick 3000; the one passed in is deleted, hence
    // one destruction.
    AddOrMergeJob(new CCountedJob(L"X", 3000, &runs)); // later
    EXPECT_EQ(g_destroyed.load(), 1);
    clock.Advance(2999);
    EXPECT_FALSE(Tick());
    clock.Advance(1);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(runs.size(), 1u);

    AddOrMergeJob(new CCountedJob(L"X", 5000, &runs));
    // Merging also shortens the wait: due after 100 instead of 5000.
    AddOrMergeJob(new CCountedJob(L"X", 100, &runs)); // earlier
    clock.Advance(100);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_FALSE(GetJobList().HasJob(L"X"));
    EXPECT_EQ(g_constructed.load(), g_destroyed.load());
}

TEST_F(JobListTest, MergedJobIsDeletedByItsOwnAutoDeleteFlag)
{
    // Counts are checked before the end of the scope, where the two local jobs are destroyed and
    // counted as well.
    CCountedJob kept(L"X", 0); // not auto-delete: its creator keeps it
    kept.SetAutoDelete(FALSE);
    AddJob(&kept);
    AddOrMergeJob(new CCountedJob(L"X", 0)); // the list owns the new one and deletes it
    EXPECT_EQ(g_destroyed.load(), 1);

    CCountedJob second(L"X", 0);
    second.SetAutoDelete(FALSE);
    AddOrMergeJob(&second); // merged into the queued X, stays with its creator
    EXPECT_EQ(g_destroyed.load(), 1);
    RemoveJobByName(L"X");
    EXPECT_FALSE(GetJobList().HasJob(L"X"));
    EXPECT_EQ(g_destroyed.load(), 1);
}

TEST_F(JobListTest, SchedulingAQueuedJobAgainOnlyMovesItsDueTick)
{
    auto* job = new CCountedJob(L"X", 500, &runs);
    job->Schedule();
    clock.Advance(400);
    // Moves the due tick from 500 to 400 + 500 = 900, so nothing runs at 800. The job meets itself
    // in the list here and must not be deleted as a merged duplicate.
    job->Schedule();
    EXPECT_EQ(g_destroyed.load(), 0);
    clock.Advance(400);
    EXPECT_FALSE(Tick());
    clock.Advance(100);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(g_destroyed.load(), 1);
}

TEST_F(JobListTest, NamesCompareWithRegardToCase)
{
    AddOrMergeJob(new CCountedJob(L"jbSuchen", 0));
    AddOrMergeJob(new CCountedJob(L"JBSUCHEN", 0));
    EXPECT_EQ(g_destroyed.load(), 0);
    EXPECT_TRUE(GetJobList().HasJob(L"jbSuchen"));
    EXPECT_TRUE(GetJobList().HasJob(L"JBSUCHEN"));
    EXPECT_FALSE(GetJobList().HasJob(L"JbSuchen"));
}

TEST_F(JobListTest, RemoveByNameTakesOutOnlyTheFirst)
{
    AddJob(new CCountedJob(L"X", 0, &runs));
    AddJob(new CCountedJob(L"X", 0, &runs));
    RemoveJobByName(L"X");
    EXPECT_EQ(g_destroyed.load(), 1);
    EXPECT_TRUE(GetJobList().HasJob(L"X"));
    RemoveJobByName(L"X");
    EXPECT_FALSE(GetJobList().HasJob(L"X"));
    EXPECT_TRUE(runs.empty());
}

TEST_F(JobListTest, RemoveFirstWhereTakesOutOnlyTheFirstJobTheTestAccepts)
{
    CCountedJob kept(L"CheckToDelete", 20);
    kept.SetAutoDelete(FALSE);
    AddJob(new CCountedJob(L"CheckToDelete", 20));
    AddJob(&kept);
    const CvgJob* target = &kept;
    // Both jobs have the same name, so the test compares addresses. The job in front is passed
    // over and stays queued.
    EXPECT_TRUE(GetJobList().RemoveFirstWhere([&](const CvgJob& job) { return &job == target; }));
    EXPECT_EQ(g_destroyed.load(), 0); // not auto-delete: stays with its creator
    EXPECT_FALSE(GetJobList().RemoveFirstWhere([&](const CvgJob& job) { return &job == target; }));
    EXPECT_TRUE(GetJobList().HasJob(L"CheckToDelete"));
}

TEST_F(JobListTest, ReplaceTakesOutEveryJobOfTheNameAndQueuesAtTheEnd)
{
    AddJob(new CCountedJob(L"X", 0, &runs));
    AddJob(new CCountedJob(L"A", 0, &runs));
    AddJob(new CCountedJob(L"X", 0, &runs));
    // Both queued X are deleted and the new one goes behind A, although an X stood first.
    ReplaceJobByName(new CCountedJob(L"X", 0, &runs));
    EXPECT_EQ(g_destroyed.load(), 2);
    Tick();
    Tick();
    EXPECT_EQ(runs, (std::vector<CString>{L"A", L"X"}));
}

TEST_F(JobListTest, PostponeMovesOnlyNamesBeginningWithTheFullPrefix)
{
    // The third name lacks the last letter and the fourth differs in case, so neither is
    // postponed.
    const CString names[] = {L"jbSaveTmpDocument", L"jbSaveTmpDocument/home/u/a.orp", L"jbSaveTmpDocumen",
                             L"JBSAVETMPDOCUMENT"};
    for (const CString& name : names)
        AddJob(new CCountedJob(name, 1000, &runs));
    clock.Advance(900);
    PostponeSaveTmpDocumentJobs(); // the first two are now due at 1900
    clock.Advance(100);
    // A tick runs at most one job, so eight ticks leave ample room for the four queued.
    for (int i = 0; i < 8; ++i)
        Tick();
    // Sorted because the test is about which jobs ran, not about their order.
    std::sort(runs.begin(), runs.end());
    EXPECT_EQ(runs, (std::vector<CString>{L"JBSAVETMPDOCUMENT", L"jbSaveTmpDocumen"}));
    clock.Advance(899);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(Tick());
    clock.Advance(1);
    for (int i = 0; i < 8; ++i)
        Tick();
    EXPECT_EQ(runs.size(), 4u);
}

TEST_F(JobListTest, RemoveAllJobsRunsNothingAndRefusesAddsMeanwhile)
{
    CCountedJob refused(L"late", 0);
    BOOL bAddedDuringClearing = TRUE;
    auto* first = new CCountedJob(L"A", 0, &runs);
    // The destructor of A calls AddJob while the list is being cleared, which must answer FALSE.
    // The flag starts as TRUE so that the refusal is visible.
    first->onDestroy = [&] { bAddedDuringClearing = AddJob(&refused); };
    AddJob(first);
    AddJob(new CCountedJob(L"B", 0, &runs));
    CCountedJob notOwned(L"C", 0, &runs);
    notOwned.SetAutoDelete(FALSE);
    AddJob(&notOwned);

    GetJobList().RemoveAllJobs();
    EXPECT_FALSE(bAddedDuringClearing);
    EXPECT_FALSE(GetJobList().HasJob(L"late"));
    EXPECT_EQ(g_destroyed.load(), 2); // A and B; C stays with its creator
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(Tick());

    // The refusal ends with the clearing; the list takes jobs again.
    EXPECT_TRUE(AddJob(new CCountedJob(L"D", 0, &runs)));
    EXPECT_TRUE(Tick());
    EXPECT_EQ(runs, std::vector<CString>{L"D"});
}

TEST_F(JobListTest, ThrowingRunCountsAsRunAndARepeatingJobIsQueuedAgain)
{
    auto* job = new CCountedJob(L"T", 0, &runs);
    job->SetRepeat(TRUE);
    // Thrown as a pointer, in the manner of MFC. The tick must catch it and still answer TRUE.
    job->onRun = [](CCountedJob&) { throw new CException(); };
    AddJob(job);
    EXPECT_TRUE(Tick());
    EXPECT_TRUE(GetJobList().HasJob(L"T"));
    EXPECT_TRUE(Tick());
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(JobListTest, JobThatQueuesItselfDuringItsRunIsNeitherDeletedNorQueuedTwice)
{
    auto* job = new CCountedJob(L"S", 100, &runs);
    // The first run queues the job itself and then also turns on repeating, so there are two
    // reasons to queue it again. The second run finds repeat set and leaves queuing to the list.
    job->onRun = [](CCountedJob& self)
    {
        if (self.GetRepeat() == FALSE)
            self.Schedule();
        self.SetRepeat(TRUE);
    };
    AddJob(job);
    clock.Advance(100);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(g_destroyed.load(), 0);
    clock.Advance(100);
    EXPECT_TRUE(Tick());
    // A second entry from the first run would be due now as well and would run here.
    EXPECT_FALSE(Tick()); // one entry only
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(JobListTest, RunOnUiThreadRunsAtOnceThereAndAtTheNextTickFromAWorker)
{
    int calls = 0;
    RunOnUiThread([&] { ++calls; });
    EXPECT_EQ(calls, 1);

    std::thread::id ranOn;
    std::thread worker(
        [&]
        {
            RunOnUiThread(
                [&]
                {
                    ++calls;
                    ranOn = std::this_thread::get_id();
                });
        });
    // Joined before the check, so a count still at 1 shows that the call was queued and not merely
    // late.
    worker.join();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(JobListTest, RunOnUiThreadDelayedCancelsThePendingCallOfItsName)
{
    int queuedCalls = 0;
    int calls = 0;
    RunOnUiThreadDelayed(
        500, [&] { ++queuedCalls; }, L"X");
    EXPECT_TRUE(GetJobList().HasJob(L"X"));
    // On this thread a delay of 50 runs at once, while 500 is queued. The pending call named X is
    // dropped first, so queuedCalls stays 0 to the end.
    RunOnUiThreadDelayed(
        50, [&] { ++calls; }, L"X");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(GetJobList().HasJob(L"X"));

    RunOnUiThreadDelayed(
        500, [&] { ++calls; }, L"X");
    EXPECT_EQ(calls, 1);
    clock.Advance(499);
    EXPECT_FALSE(Tick());
    clock.Advance(1);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(queuedCalls, 0);
}

TEST_F(JobListTest, CallsFromAWorkerAreQueuedWhateverTheDelay)
{
    int calls = 0;
    // The same delay of 50 that runs at once on the user-interface thread is queued here and due
    // 50 later.
    std::thread(
        [&]
        {
            RunOnUiThreadDelayed(
                50, [&] { ++calls; }, L"Y");
        })
        .join();
    EXPECT_EQ(calls, 0);
    clock.Advance(50);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(calls, 1);
}

TEST_F(JobListTest, ScheduleAndWaitOnTheUiThreadRunsTheJobAndDeletesItOnce)
{
    // Each round moves the clock by 100 and then ticks, so the job with delay 300 needs three
    // rounds.
    CFakeUiLoop loop(clock, [] { GetJobList().ProcessNextJob(); });
    auto* job = new CCountedJob(L"W", 300, &runs);
    // The list deletes the job after its run, so the pointer must not be used once this returns.
    job->ScheduleAndWait();
    EXPECT_EQ(runs, std::vector<CString>{L"W"});
    EXPECT_EQ(g_destroyed.load(), 1);
    EXPECT_GE(loop.Rounds(), 3);
}

TEST_F(JobListTest, ScheduleAndWaitDoesNotMergeIntoAQueuedJob)
{
    CFakeUiLoop loop(clock, [] { GetJobList().ProcessNextJob(); });
    AddJob(new CCountedJob(L"W", 10000, &runs));
    // Lives on the stack, so auto-delete has to be off. If it were merged into the queued W, its
    // own function would not run and the wait would depend on the other job.
    COJob job(0, [&] { runs.push_back(L"waited"); });
    job.SetAutoDelete(FALSE);
    job.SetName(L"W");
    job.ScheduleAndWait();
    EXPECT_EQ(runs, std::vector<CString>{L"waited"});
    EXPECT_TRUE(GetJobList().HasJob(L"W"));
}

TEST_F(JobListTest, ScheduleAndWaitEndsWhenTheListDropsTheJobUnrun)
{
    // The tick empties the list instead of running jobs, so the wait has to notice that its job is
    // gone.
    CFakeUiLoop loop(clock, [] { GetJobList().RemoveAllJobs(); });
    auto* job = new CCountedJob(L"W", 10000, &runs);
    job->ScheduleAndWait();
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(g_destroyed.load(), 1);
}

TEST_F(JobListTest, ScheduleAndWaitFromAWorkerEndsAfterTheTickHasFinishedWithTheJob)
{
    std::atomic<bool> finished{false};
    std::thread worker(
        [&]
        {
            auto* job = new COJob(0, [&] { runs.push_back(L"run"); });
            job->ScheduleAndWait();
            finished = true;
        });
    // The worker blocks until its job is done, so this thread has to keep ticking meanwhile. The
    // pause leaves the worker time to queue the job and to wake up.
    WaitUntil([&finished] { return finished.load(); },
              [this]
              {
                  Tick();
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              });
    worker.join();
    EXPECT_TRUE(finished);
    EXPECT_EQ(runs, std::vector<CString>{L"run"});
}

TEST_F(JobListTest, DeferredDeleteJobIsQueuedOnceAtStart)
{
    // SetUp has taken out the job queued at static initialisation; it is not queued again.
    StartDeferredDeleteJob();
    StartDeferredDeleteJob();
    EXPECT_FALSE(GetJobList().HasJob(L"DoDelete"));

    CJobDoDelete job;
    EXPECT_EQ(job.GetName(), CString(L"DoDelete"));
    EXPECT_EQ(job.GetDelay(), 10000);
    job.Run();
    EXPECT_TRUE(job.GetRepeat());
}

TEST(DeferredDelete, OneJobIsQueuedAtStaticInitialisation)
{
    // Uses the value saved before the first test, since by now the fixture may have emptied the
    // list.
    EXPECT_TRUE(g_bDoDeleteQueuedAtStart);
    StartDeferredDeleteJob();
    StartDeferredDeleteJob();
    // Takes out one entry only, so a second one queued by the calls above would still be found.
    RemoveJobByName(L"DoDelete");
    EXPECT_FALSE(GetJobList().HasJob(L"DoDelete"));
}

TEST(DeferredDelete, NestedGuardedDeletionOnOneThreadDoesNotBlock)
{
    struct CInner : CObject
    {
        bool* deleted;
        explicit CInner(bool* d) : deleted(d) {}
        ~CInner() override { *deleted = true; }
    };
    struct COuter : CObject
    {
        CObject* inner;
        explicit COuter(CObject* i) : inner(i) {}
        // Calls the guarded deletion again while the outer call on this thread is still under way;
        // a lock that cannot be taken twice by one thread would hang here.
        ~COuter() override { DeleteObjectGuarded(inner); }
    };
    bool innerDeleted = false;
    DeleteObjectGuarded(nullptr);
    DeleteObjectGuarded(new COuter(new CInner(&innerDeleted)));
    EXPECT_TRUE(innerDeleted);
}

TEST_F(JobListTest, StressedListDeletesEveryAutoDeleteJobExactlyOnce)
{
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back(
            [w]
            {
                for (int i = 0; i < 2000; ++i)
                {
                    // Five names, joba to jobe, shifted by the worker's number, so the threads
                    // keep meeting on the same names.
                    const CString name = CString(L"job") + CString(static_cast<wchar_t>(L'a' + (i + w) % 5));
                    switch (i % 4)
                    {
                    case 0:
                        AddJob(new CCountedJob(name, i % 3));
                        break;
                    case 1:
                        AddOrMergeJob(new CCountedJob(name, i % 2));
                        break;
                    case 2:
                        ReplaceJobByName(new CCountedJob(name, 0));
                        break;
                    default:
                        RemoveJobByName(name);
                    }
                }
            });
    // Only this thread ticks, while the workers add, merge, replace and remove.
    for (int t = 0; t < 3000; ++t)
    {
        clock.Advance(1);
        Tick();
    }
    for (std::thread& worker : workers)
        worker.join();
    // Stops at the first tick without a due job; whatever is still waiting is deleted by
    // RemoveAllJobs.
    while (Tick())
        clock.Advance(1);
    GetJobList().RemoveAllJobs();
    // Every fourth of the 2000 steps only removes, so each worker builds 1500 jobs and the four
    // build 6000. Equal counts then show that none leaked and none was deleted twice.
    EXPECT_EQ(g_constructed.load(), 8000 - 4 * 500);
    EXPECT_EQ(g_destroyed.load(), g_constructed.load());
}
