// Which walks a document answers, and where each walk goes on: follow pages are
// visited as children, a stopped entry step keeps the walk out of them, and of the
// up-walks only showing goes on to the parent.
#include "DocumentTestSupport.h"
#include "support/core/QueuedJobs.h"

#include "documents/OcrBatchAnswer.h"

#include "foundation/system/jobs/JobList.h"
#include "model/DocumentVisitors.h"
#include "model/TreeWalkVisitors.h"
#include "model/UpWalkVisitors.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "support/core/WaitBound.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace
{
// The parent of the documents: it notes the type number of every up-walk that reaches it
// and ends each one.
class CRecordingParent : public CTreeEntry
{
public:
    // The list holds plain pointers, so the documents have to be deleted before the list that
    // leads to them.
    ~CRecordingParent() override
    {
        DeleteChildEntries(Documents);
        delete Documents;
    }
    // Returning 1 ends the walk here, so the tests need no folder or archive above this parent.
    int AcceptToTop(CToTop* pVisitor) override
    {
        Reached.push_back(pVisitor->GetTypeNumber());
        return 1;
    }
    bool WasReachedBy(int typeNumber) const
    {
        return std::find(Reached.begin(), Reached.end(), typeNumber) != Reached.end();
    }
    std::vector<int> Reached;
    // Null until the first document arrives: AttachAsChild receives the member itself and creates
    // the list in it.
    CObArray* Documents = nullptr;
};

// Hangs documents below a recording parent, so a test can tell whether an up-walk ended at the
// document or went on.
class DocumentWalkDispatchTest : public DocumentTest
{
protected:
    ~DocumentWalkDispatchTest() override
    {
        g_Options.SetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei(m_ReplaceOption);
        // Showing a document queues a job in the global job list, and a job left there would be
        // seen by later tests.
        RemoveJobsQueuedByTheTest();
    }

    CDokumentendatei* AddDocument(const wchar_t* dateiname)
    {
        auto* pDocument = new CDokumentendatei; // owned by the parent's list
        pDocument->SetDateiname(dateiname);
        CTreeEntry::AttachAsChild(pDocument, m_Parent.Documents, &m_Parent, 0);
        return pDocument;
    }

    // Being a member, the parent and its documents are destroyed after the body of the destructor,
    // so the documents still exist while the queued jobs are removed.
    CRecordingParent m_Parent;
    const int m_ReplaceOption = g_Options.GetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei();
};
} // namespace

TEST_F(DocumentWalkDispatchTest, CountingCountsTheDocumentAndEachFollowPage)
{
    CDokumentendatei* pDocument = AddDocument(L"A.tif");
    AddPage(*pDocument, L"A_02.tif");
    AddPage(*pDocument, L"A_03.tif");
    CspCountDocuments counter;
    // A walk that was not stopped returns 1. The count is one document plus two follow pages, 3 in
    // all.
    EXPECT_EQ(pDocument->Accept(&counter), 1);
    EXPECT_EQ(counter.GetCount(), 3);
}

TEST_F(DocumentWalkDispatchTest, AStoppedEntryStepVisitsNoFollowPage)
{
    CDokumentendatei* pDocument = AddDocument(L"A.tif");
    AddPage(*pDocument, L"A_02.tif");
    std::vector<CTreeEntry*> seen;
    // The callback's false is the stop signal: Accept then returns 0 and the page "A_02.tif" never
    // reaches the callback.
    COSpider stopAtDocument(
        [&seen](CTreeEntry* pEntry)
        {
            seen.push_back(pEntry);
            return false;
        });
    EXPECT_EQ(pDocument->Accept(&stopAtDocument), 0);
    EXPECT_EQ(seen, (std::vector<CTreeEntry*>{pDocument}));
}

TEST_F(DocumentWalkDispatchTest, NullAndAllOnesPagesArePassedBy)
{
    CDokumentendatei* pDocument = AddDocument(L"A.tif");
    AddPage(*pDocument, L"A_02.tif");
    pDocument->GetFolgeseiten()->Add(nullptr);
    // A pointer with all bits set is not null but points to no object, so the walk has to compare
    // against it before it calls the entry.
    pDocument->GetFolgeseiten()->Add(reinterpret_cast<CObject*>(~std::uintptr_t{0}));
    CspCountDocuments counter;
    pDocument->Accept(&counter);
    // The list has three slots, but only one holds a real page: 1 document plus 1 page makes 2.
    EXPECT_EQ(counter.GetCount(), 2);
    // Cuts the list back to its one real page, so that the two made-up pointers play no part when
    // the document is destroyed.
    pDocument->GetFolgeseiten()->SetSize(1);
}

TEST_F(DocumentWalkDispatchTest, ShowingGoesOnUpwardsAfterItsAction)
{
    CDokumentendatei* pDocument = AddDocument(L"A.tif");
    CDok show;
    pDocument->AcceptToTop(&show);
    EXPECT_TRUE(m_Parent.WasReachedBy(CDok::ClassTypeNumber()));
    // The document's own action has been done as well: passing the walk on does not replace the
    // queued display job.
    EXPECT_TRUE(GetJobList().HasJob(L"jbNeueZeichnungAnzeigen"));
}

TEST_F(DocumentWalkDispatchTest, ANewFileGoesOnUpwardsWithTheReplaceOptionOffAndEndsWithItOn)
{
    CDokumentendatei* pDocument = AddDocument(L"A.tif");
    CttCreateNewDocumentFromFilename takeOver;
    // The file does not exist. This test only looks at where the walk goes, and a takeover that
    // cannot succeed leaves that visible.
    takeOver.SetFilePath(CString((m_Folder / "missing.tif").c_str()));

    g_Options.SetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei(0);
    pDocument->AcceptToTop(&takeOver);
    EXPECT_TRUE(m_Parent.WasReachedBy(CttCreateNewDocumentFromFilename::ClassTypeNumber()));

    // The first half has left this type number in the list, so without clearing it the last check
    // would fail whatever the second walk did.
    m_Parent.Reached.clear();
    g_Options.SetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei(1);
    // The walk ends here even though the missing file could not be taken over; a failed
    // replacement is not offered to the parent as a new document.
    EXPECT_EQ(pDocument->AcceptToTop(&takeOver), 1);
    EXPECT_FALSE(m_Parent.WasReachedBy(CttCreateNewDocumentFromFilename::ClassTypeNumber()));
}

TEST_F(DocumentWalkDispatchTest, DeletingWithFilesEndsAtTheDocument)
{
    CDokumentendatei* pDocument = AddDocument(L"A.tif");
    AddDocument(L"B.tif");
    CttDeleteDocumentItemAndFiles deletion;
    // The deletion asks one question, and the script answers it with Yes in place of a user.
    ScopedMessageBoxScript script({IDYES});
    EXPECT_EQ(pDocument->AcceptToTop(&deletion), 1);
    EXPECT_FALSE(m_Parent.WasReachedBy(CttDeleteDocumentItemAndFiles::ClassTypeNumber()));
    // "B.tif" is still there. pDocument was taken out of the list by the walk and must not be used
    // from here on.
    EXPECT_EQ(m_Parent.Documents->GetSize(), 1);
}

TEST_F(DocumentWalkDispatchTest, EditingOpensTheFileAndEndsAtTheDocument)
{
    // A stand-in for the desktop's opener notes the file it was asked to open.
    const std::filesystem::path bin = m_Folder / "bin";
    std::filesystem::create_directories(bin);
    const std::filesystem::path opened = m_Folder / "opened.txt";
    {
        // The script writes to a ".part" file and renames it afterwards, so "opened.txt" appears
        // only once it is complete. The wait below looks for nothing but the file's existence and
        // could otherwise read a half-written one.
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened.string() << ".part' && mv '" << opened.string()
               << ".part' '" << opened.string() << "'\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // The value is copied into a string, because setenv may invalidate the pointer that getenv
    // returned.
    const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    // The test's directory is put in front, so its "xdg-open" is found before an installed one,
    // while the script can still find "mv" in the rest of the path.
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    CFakeUiLoop loop(m_Clock, {});

    const CString file = CString((m_Folder / "A.tif").c_str());
    CDokumentendatei* pDocument = AddDocument(file);
    CttEditFile edit;
    EXPECT_EQ(pDocument->AcceptToTop(&edit), 1);
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_FALSE(m_Parent.WasReachedBy(CttEditFile::ClassTypeNumber()));
    // The opener runs as a process of its own, so the end of the walk does not mean that its file
    // has been written.
    WaitUntil([&opened] { return std::filesystem::exists(opened); });
    EXPECT_EQ(CScratchFolder::Read(opened), m_Folder / "A.tif");
}

TEST_F(DocumentWalkDispatchTest, TheBatchRecognitionWalkReachesTheInstalledStepForEveryPage)
{
    CDokumentendatei* pDocument = AddDocument(L"A.tif");
    CDokumentendatei* pPage = AddPage(*pDocument, L"A_02.tif");
    CspDoOcrForAllNotRecognizedDocuments batch;
    // At this point no step is installed, and the walk still has to pass over both documents
    // without failing.
    pDocument->Accept(&batch);
    std::vector<CDokumentendatei*> answered;
    // The step captures two locals of this test by reference, so it must be removed again before
    // they go out of scope.
    SetOcrBatchAnswer([&answered, &batch](CDokumentendatei& document, CspDoOcrForAllNotRecognizedDocuments& visitor)
                      {
                          // The step is handed the very visitor that is walking, not a copy, so
                          // whatever it changes there stays visible to the caller of the walk.
                          EXPECT_EQ(&visitor, &batch);
                          answered.push_back(&document);
                      });
    pDocument->Accept(&batch);
    SetOcrBatchAnswer({});
    // Each document is answered once, and the document itself comes before its follow page.
    EXPECT_EQ(answered, (std::vector<CDokumentendatei*>{pDocument, pPage}));
}
