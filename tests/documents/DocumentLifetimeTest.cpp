// What a document takes with it when it is destroyed, and what its selection does to
// the program-wide state.
#include "DocumentTestSupport.h"

#include "documents/DocumentServices.h"
#include "foundation/system/jobs/JobList.h"
#include "model/CurrentDocument.h"
#include "options/Options.h"
#include "project/Verzeichnis.h"
#include "shell/JbNeueZeichnungAnzeigen.h"
#include "shell/ScanGroup.h"

namespace
{
// Jobs are found in the list by this name, and a match is what permits the cast to the viewer
// job's class further down.
const CString ViewerJobName = L"jbNeueZeichnungAnzeigen";

// Stands in for the deletion check: it names the record it checks.
class CTestCheckToDelete : public CvgJob
{
public:
    explicit CTestCheckToDelete(const CObject* pTarget) : m_pTarget(pTarget) {}
    CString GetName() const override { return DeletionCheckJobName; }
    // Only the address is compared and nothing is read through it, so the question can still be
    // asked about a record that is already gone.
    bool RefersToRecord(const CObject* pRecord) const override { return pRecord == m_pTarget; }

private:
    const CObject* m_pTarget;
};

// Resets the scan group and drops the viewer job a selection queues after each test.
struct ScanGroupScope
{
    // Being a destructor, this also runs when an assertion leaves the test early, so the
    // program-wide state does not leak into the next test.
    ~ScanGroupScope()
    {
        RemoveJobByName(ViewerJobName);
        ScanGroup::ConnectedScanning = 0;
        ScanGroup::CurrentMainDocument = nullptr;
        ScanGroup::PageCounter = 0;
        // The callback holds a counter of the test by reference and must not stay registered after
        // it.
        SetScanStatusRefresh(nullptr);
    }
};
} // namespace

TEST_F(DocumentTest, DestroyingARecordTakesOutOnlyItsOwnQueuedDeletionCheck)
{
    auto* pRecord = new CDokumentendatei; // deleted below
    CDokumentendatei other;
    auto* pOwn = new CTestCheckToDelete(pRecord);   // owned by the job list
    auto* pOthers = new CTestCheckToDelete(&other); // owned by the job list
    // The list must not delete this job on removal, because the test still compares its address
    // and deletes it itself at the end.
    pOthers->SetAutoDelete(FALSE);
    // The other record's check is queued first, so a destructor that just took out the first
    // deletion check would be caught.
    ASSERT_TRUE(AddJob(pOthers));
    ASSERT_TRUE(AddJob(pOwn));
    delete pRecord;
    EXPECT_EQ(GetJobList().StateOf(pOthers), CJobList::JobState::Queued);
    EXPECT_FALSE(GetJobList().RemoveFirstWhere([&](const CvgJob& job) { return job.RefersToRecord(pRecord); }));
    EXPECT_TRUE(GetJobList().RemoveFirstWhere([&](const CvgJob& job) { return &job == pOthers; }));
    delete pOthers;
}

TEST_F(DocumentTest, ADestroyedRecordIsNoLongerTheCurrentNorTheScannedDocument)
{
    ScanGroupScope scope;
    auto* pRecord = new CDokumentendatei; // deleted below
    // This call is what selecting a document does; it makes the record the current one.
    pRecord->NotifyContentChanged();
    EXPECT_EQ(g_pCurrentDocument, pRecord);
    // Set after the selection, since selecting a document outside the scan group ends the group.
    ScanGroup::CurrentMainDocument = pRecord;
    delete pRecord;
    EXPECT_EQ(g_pCurrentDocument, nullptr);
    EXPECT_EQ(ScanGroup::CurrentMainDocument, nullptr);
}

TEST_F(DocumentTest, SelectingAPageOfTheScannedDocumentKeepsTheScanGroup)
{
    ScanGroupScope scope;
    CDokumentendatei main;
    CDokumentendatei* pPage = AddPage(main, L"B000002.tif");
    int refreshes = 0;
    SetScanStatusRefresh([&] { ++refreshes; });
    ScanGroup::ConnectedScanning = 1;
    ScanGroup::CurrentMainDocument = &main;
    ScanGroup::PageCounter = 2;
    // The page is not the main document itself but lies under it, which is enough to keep the
    // group; the main document is then selected as well.
    pPage->NotifyContentChanged();
    main.NotifyContentChanged();
    EXPECT_EQ(ScanGroup::CurrentMainDocument, &main);
    EXPECT_EQ(ScanGroup::PageCounter, 2);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(DocumentTest, SelectingAnotherDocumentEndsTheScanGroup)
{
    ScanGroupScope scope;
    // The options are shared by the whole program, so the old default is put back at the end.
    const int savedDefault = g_Options.GetZusammenhaengendScannenDefault();
    CDokumentendatei main;
    CDokumentendatei other;
    int refreshes = 0;
    SetScanStatusRefresh([&] { ++refreshes; });
    // Connected scanning falls back to its default: with 0 it goes from 1 to 0, with 1 it stays
    // on. The main document and the page counter are cleared either way.
    for (int byDefault : {0, 1})
    {
        g_Options.SetZusammenhaengendScannenDefault(byDefault);
        ScanGroup::ConnectedScanning = 1;
        ScanGroup::CurrentMainDocument = &main;
        ScanGroup::PageCounter = 2;
        // In the second round this document is already the current one, yet the group ends all the
        // same.
        other.NotifyContentChanged();
        EXPECT_EQ(ScanGroup::ConnectedScanning, byDefault);
        EXPECT_EQ(ScanGroup::CurrentMainDocument, nullptr);
        EXPECT_EQ(ScanGroup::PageCounter, 0);
    }
    // One refresh per round.
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(g_pCurrentDocument, &other);
    g_Options.SetZusammenhaengendScannenDefault(savedDefault);
}

TEST_F(DocumentTest, TwoQuickSelectionsLeaveOneViewerJobForTheLaterDocument)
{
    ScanGroupScope scope;
    CVerzeichnis archive;
    archive.Set_Verzeichnis(L"/daten/post");
    CObArray* pList = archive.GetDokumente();
    for (const wchar_t* name : {L"A.tif", L"B.tif"})
    {
        auto* pDocument = new CDokumentendatei; // owned by the archive's list
        pDocument->SetDateiname(name);
        CTreeEntry::AttachAsChild(pDocument, pList, &archive, 0);
    }
    auto* pSecond = static_cast<CDokumentendatei*>(pList->GetAt(1));
    static_cast<CDokumentendatei*>(pList->GetAt(0))->NotifyContentChanged();
    pSecond->NotifyContentChanged();
    CString queuedPath;
    bool refersToSecond = false;
    const auto takeViewerJob = [&](const CvgJob& job)
    {
        if (job.GetName() != ViewerJobName)
            return false;
        // Path and reference are copied out here, because the job leaves the list as soon as this
        // returns true.
        queuedPath = static_cast<const CjbNeueZeichnungAnzeigen&>(job).GetPath();
        refersToSecond = job.RefersToRecord(pSecond);
        return true;
    };
    ASSERT_TRUE(GetJobList().RemoveFirstWhere(takeViewerJob));
    EXPECT_EQ(queuedPath, L"/daten/post/B.tif");
    EXPECT_TRUE(refersToSecond);
    // The first selection's job was replaced, not merely placed behind the second one.
    EXPECT_FALSE(GetJobList().RemoveFirstWhere(takeViewerJob));
}
