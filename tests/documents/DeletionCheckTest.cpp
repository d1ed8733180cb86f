// The deletion check of a document whose file is gone: queued only while its switch is
// on, one job for all, taken out with its record; when it runs, the record leaves the
// tree unless its file is back.
#include "DocumentFolderFixture.h"

#include "documents/CheckToDelete.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "project/ArchiveFolderSync.h"
#include "shell/InfoLine.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace
{
// Checks the job that removes a document's record once its file is gone. Asking a record whether
// it is visible queues the check, provided DeletionCheckSwitch is on and the file is missing; a
// second missing file only moves the due time of the job already waiting. The tests look into the
// job list to see what is queued, and run checks by hand or through a fake loop to see what they
// do to the tree. The switch is global, so the fixture turns it off when a test ends.
class DeletionCheckTest : public DocumentFolderTest
{
protected:
    ~DeletionCheckTest() override { DeletionCheckSwitch = false; }

    // Uses RemoveAllWhere as a plain walk: the predicate answers false for every job, so nothing
    // is taken out. The pointers still belong to the list and hold only as long as their job stays
    // queued.
    static std::vector<const CCheckToDelete*> QueuedChecks()
    {
        std::vector<const CCheckToDelete*> checks;
        GetJobList().RemoveAllWhere(
            [&](const CvgJob& job)
            {
                // Jobs of other kinds may be in the list too; the cast gives null for them and
                // they are passed over.
                if (auto* pCheck = dynamic_cast<const CCheckToDelete*>(&job))
                    checks.push_back(pCheck);
                return false;
            });
        return checks;
    }
};
} // namespace

TEST_F(DeletionCheckTest, TheSwitchIsOffAndNothingIsQueued)
{
    EXPECT_FALSE(DeletionCheckSwitch);
    // The last argument false gives a record without a file on disk.
    CDokumentendatei* pRecord = AddDocument(L"Weg", L"Weg.pdf", false);
    EXPECT_EQ(pRecord->IsVisible(), 1);
    EXPECT_TRUE(QueuedChecks().empty());
}

TEST_F(DeletionCheckTest, TwoMissingFilesQueueOneCheckWhoseDueTimeMoves)
{
    DeletionCheckSwitch = true;
    CDokumentendatei* pFirst = AddDocument(L"Weg", L"Weg.pdf", false);
    CDokumentendatei* pSecond = AddDocument(L"Fort", L"Fort.pdf", false);
    CDokumentendatei* pThere = AddDocument(L"Da", L"Da.pdf");
    EXPECT_EQ(pThere->IsVisible(), 1);
    // The switch is on, but a record whose file exists queues nothing.
    EXPECT_TRUE(QueuedChecks().empty());
    EXPECT_EQ(pFirst->IsVisible(), 1);
    ASSERT_EQ(QueuedChecks().size(), 1u);
    // Copied as a number, because the waiting job's own due time is about to change.
    const ULONGLONG firstDue = QueuedChecks()[0]->GetDueTime();
    m_Clock.Advance(500);
    EXPECT_EQ(pSecond->IsVisible(), 1);
    const auto checks = QueuedChecks();
    ASSERT_EQ(checks.size(), 1u);
    // The job keeps its first target although the second record moved it: asked 500 later, it is
    // due 500 later.
    EXPECT_EQ(checks[0]->GetTarget(), pFirst);
    EXPECT_EQ(checks[0]->GetDueTime(), firstDue + 500);
    EXPECT_EQ(checks[0]->GetName(), L"CheckToDelete");
    EXPECT_EQ(checks[0]->GetDelay(), 20);
}

TEST_F(DeletionCheckTest, AFoldersReconciliationRunsWithTheSwitchOffAndGivesItBack)
{
    // Each new folder the reconciliation takes in is named on the info line as it runs.
    std::vector<std::pair<CString, bool>> seen;
    SetInfoTextSetter([&seen](const CString& text) { seen.emplace_back(text, DeletionCheckSwitch); });
    std::filesystem::create_directories(m_Folder / "Post/Unter");
    DeletionCheckSwitch = true;
    int depth = 0;
    m_pOrdner->SyncWithDirectory(depth);
    // The setter's lambda refers to the local list, so it has to be taken out before that list
    // goes away.
    SetInfoTextSetter({});
    EXPECT_EQ(seen, (std::vector<std::pair<CString, bool>>{{L"Unter", false}}));
    // The earlier value comes back, not simply "off": the switch was on before the call and is on
    // again.
    EXPECT_TRUE(DeletionCheckSwitch);
}

TEST_F(DeletionCheckTest, AnArchivesReconciliationRunsWithTheSwitchOffAndGivesItBack)
{
    // The archive hands each sub-directory to the folders' part of its reconciliation.
    const ArchiveSubDirectorySync folders = GetArchiveSubDirectorySync();
    std::vector<std::pair<CString, bool>> seen;
    // The replacement notes the switch and then passes the call on to the original, so the
    // reconciliation still does its full work. The original is put back below, since the lambda
    // refers to locals of this test.
    SetArchiveSubDirectorySync(
        [&](CVerzeichnis& archive, const CString& name, int deep)
        {
            seen.emplace_back(name, DeletionCheckSwitch);
            folders(archive, name, deep);
        });
    std::filesystem::create_directories(m_Folder / "Oben");
    m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    DeletionCheckSwitch = true;
    m_pArchive->ReconcileWithDirectory(0);
    SetArchiveSubDirectorySync(folders);
    // "Oben" and the folder's "Post".
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& [name, on] : seen)
        EXPECT_FALSE(on) << CStringA(name).GetString();
    EXPECT_TRUE(DeletionCheckSwitch);
}

TEST_F(DeletionCheckTest, DeletingTheRecordTakesItsQueuedCheckOut)
{
    DeletionCheckSwitch = true;
    CDokumentendatei* pRecord = AddDocument(L"Weg", L"Weg.pdf", false);
    pRecord->IsVisible();
    ASSERT_EQ(QueuedChecks().size(), 1u);
    // Answers the message box of the deletion with Yes.
    ScopedMessageBoxScript script({IDYES});
    pRecord->DeleteWithImageFiles();
    EXPECT_TRUE(QueuedChecks().empty());
}

TEST_F(DeletionCheckTest, TheCheckRemovesARecordWhoseFileIsGoneAndTheFolderWritesItsInfo)
{
    CDokumentendatei* pRecord = AddDocument(L"Weg", L"Weg.pdf", false);
    // Built on the stack and run directly, so neither the job list nor the switch plays a part
    // here.
    CCheckToDelete check(pRecord);
    check.Run();
    EXPECT_FALSE(IsValidPtr(pRecord));
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 0);
    const auto deleted = HintsOf(kHintEntryDeleted);
    ASSERT_EQ(deleted.size(), 1u);
    // Only the address is compared; the record behind it no longer exists and must not be read.
    EXPECT_EQ(deleted[0].entry, pRecord);
    EXPECT_EQ(m_pOrdner->GetModified(), 1);
}

TEST_F(DeletionCheckTest, AFileThatIsBackKeepsTheRecord)
{
    CDokumentendatei* pRecord = AddDocument(L"Da", L"Da.pdf");
    // Cleared first, so that the 0 at the end shows that the check left the folder untouched.
    m_pOrdner->SetModifiedFlag(0);
    CCheckToDelete check(pRecord);
    check.Run();
    EXPECT_TRUE(IsValidPtr(pRecord));
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 1);
    EXPECT_EQ(m_pOrdner->GetModified(), 0);
}

TEST_F(DeletionCheckTest, ATargetNoLongerInItsListIsNeitherAnnouncedNorDeleted)
{
    CDokumentendatei* pRecord = AddDocument(L"Weg", L"Weg.pdf", false);
    m_pOrdner->GetDokumente()->RemoveAll();
    // RemoveAll empties the array without deleting its elements, so the test has to own the record
    // from here on.
    std::unique_ptr<CDokumentendatei> owner(pRecord);
    CCheckToDelete check(pRecord);
    check.Run();
    EXPECT_TRUE(IsValidPtr(pRecord));
    EXPECT_TRUE(HintsOf(kHintEntryDeleted).empty());
}

TEST_F(DeletionCheckTest, AWaitEndsOnceTheCheckHasRun)
{
    CDokumentendatei* pRecord = AddDocument(L"Weg", L"Weg.pdf", false);
    CUiThreadScope uiThread;
    // Each turn of the fake loop runs one job. The wait therefore gets its own check executed on
    // the same thread and can come to an end.
    CFakeUiLoop loop(m_Clock, [] { GetJobList().ProcessNextJob(); });
    auto* pCheck = new CCheckToDelete(pRecord); // the wait hands it to the list or deletes it
    // After this call pCheck may be gone and is not touched again.
    pCheck->ScheduleAndWait();
    EXPECT_FALSE(IsValidPtr(pRecord));
    EXPECT_TRUE(QueuedChecks().empty());
}
