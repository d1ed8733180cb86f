/*
 * Runs file-removal jobs through the global job list in a scratch folder and on a fake clock, so
 * that delays pass without real waiting. A test queues jobs with a file name and, if wanted, an
 * earliest tick, moves the clock forward and processes the list by hand. The list is shared by the
 * whole process, so the fixture empties it before and after a test.
 */
#include "foundation/system/jobs/JobRemoveFile.h"

#include "foundation/system/jobs/JobList.h"

#include "../CStringPrinter.h"
#include "FakeTime.h"
#include "../files/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class JobRemoveFileTest : public ::testing::Test
{
protected:
    void SetUp() override { GetJobList().RemoveAllJobs(); }
    void TearDown() override { GetJobList().RemoveAllJobs(); }

    // With a notBeforeAhead of 0 the job keeps its default not-before tick of 0, and its own delay
    // alone holds it back.
    CJobRemoveFile* Queue(const std::string& name, ULONGLONG notBeforeAhead)
    {
        auto* job = new CJobRemoveFile;
        job->SetFilename(FromUTF8(folder / name));
        if (notBeforeAhead)
            job->SetNotBefore(clock.GetTick() + notBeforeAhead);
        AddJob(job);
        return job;
    }
    BOOL Tick() { return GetJobList().ProcessNextJob(); }

    CFakeClock clock;
    CUiThreadScope ui;
    CScratchFolder folder;
};
} // namespace

TEST_F(JobRemoveFileTest, NameAndDelay)
{
    CJobRemoveFile job;
    EXPECT_EQ(job.GetName(), CString(L"JobRemoveFile"));
    EXPECT_EQ(job.GetDelay(), 4000);
    EXPECT_EQ(job.GetNotBefore(), 0u);
    EXPECT_EQ(job.GetFilename(), CString());
}

TEST_F(JobRemoveFileTest, FileIsKeptUntilTheNotBeforeTickThenDeleted)
{
    CScratchFolder::Write(folder / "Seite.tif", "x");
    Queue("Seite.tif", 5000);
    // The delay of 4000 has passed, but the not-before tick lies 5000 ahead, so the file stays
    // although Tick answers TRUE. The second advance reaches 8000, and the next Tick deletes it.
    clock.Advance(4000);
    EXPECT_TRUE(Tick());
    EXPECT_TRUE(std::filesystem::exists(folder / "Seite.tif"));
    clock.Advance(4000);
    EXPECT_TRUE(Tick());
    EXPECT_FALSE(std::filesystem::exists(folder / "Seite.tif"));
    EXPECT_FALSE(GetJobList().HasJob(L"JobRemoveFile"));
}

TEST_F(JobRemoveFileTest, MissingReadOnlyAndFolderEntriesEndTheJobUntouched)
{
    CScratchFolder::Write(folder / "schreibgeschuetzt.txt", "x");
    std::filesystem::permissions(folder / "schreibgeschuetzt.txt", std::filesystem::perms::owner_read);
    std::filesystem::create_directory(folder / "Ordner");
    Queue("fehlt.txt", 0);
    Queue("schreibgeschuetzt.txt", 0);
    Queue("Ordner", 0);
    clock.Advance(4000);
    // Six rounds for three jobs leave a spare round per job.
    for (int i = 0; i < 6; ++i)
        Tick();
    EXPECT_FALSE(GetJobList().HasJob(L"JobRemoveFile"));
    EXPECT_TRUE(std::filesystem::exists(folder / "schreibgeschuetzt.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Ordner"));
}
