// The deletion check of a document whose file is gone: queued only while its switch is
// on, one job for all, taken out with its record; when it runs, the record leaves the
// tree unless its file is back.
#include "DocumentFolderFixture.h"

#include "documents/CheckToDelete.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/program/LiveObjectRegistry.h"

namespace
{
class DeletionCheckTest : public DocumentFolderTest
{
protected:
    ~DeletionCheckTest() override { DeletionCheckSwitch = false; }

    static std::vector<const CCheckToDelete*> QueuedChecks()
    {
        std::vector<const CCheckToDelete*> checks;
        GetJobList().RemoveAllWhere(
            [&](const CvgJob& job)
            {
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
    EXPECT_TRUE(QueuedChecks().empty());
    EXPECT_EQ(pFirst->IsVisible(), 1);
    ASSERT_EQ(QueuedChecks().size(), 1u);
    const ULONGLONG firstDue = QueuedChecks()[0]->GetDueTime();
    m_Clock.Advance(500);
    EXPECT_EQ(pSecond->IsVisible(), 1);
    const auto checks = QueuedChecks();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]->GetTarget(), pFirst);
    EXPECT_EQ(checks[0]->GetDueTime(), firstDue + 500);
    EXPECT_EQ(checks[0]->GetName(), L"CheckToDelete");
    EXPECT_EQ(checks[0]->GetDelay(), 20);
}

TEST_F(DeletionCheckTest, DeletingTheRecordTakesItsQueuedCheckOut)
{
    DeletionCheckSwitch = true;
    CDokumentendatei* pRecord = AddDocument(L"Weg", L"Weg.pdf", false);
    pRecord->IsVisible();
    ASSERT_EQ(QueuedChecks().size(), 1u);
    ScopedMessageBoxScript script({IDYES});
    pRecord->DeleteWithImageFiles();
    EXPECT_TRUE(QueuedChecks().empty());
}

TEST_F(DeletionCheckTest, TheCheckRemovesARecordWhoseFileIsGoneAndTheFolderWritesItsInfo)
{
    CDokumentendatei* pRecord = AddDocument(L"Weg", L"Weg.pdf", false);
    CCheckToDelete check(pRecord);
    check.Run();
    EXPECT_FALSE(IsValidPtr(pRecord));
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 0);
    const auto deleted = HintsOf(kHintEntryDeleted);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].entry, pRecord);
    EXPECT_EQ(m_pOrdner->GetModified(), 1);
}

TEST_F(DeletionCheckTest, AFileThatIsBackKeepsTheRecord)
{
    CDokumentendatei* pRecord = AddDocument(L"Da", L"Da.pdf");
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
    CFakeUiLoop loop(m_Clock, [] { GetJobList().ProcessNextJob(); });
    auto* pCheck = new CCheckToDelete(pRecord); // the wait hands it to the list or deletes it
    pCheck->ScheduleAndWait();
    EXPECT_FALSE(IsValidPtr(pRecord));
    EXPECT_TRUE(QueuedChecks().empty());
}
