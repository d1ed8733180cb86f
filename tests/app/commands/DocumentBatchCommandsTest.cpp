// The batch commands below the marked entry: removal of documents marked for deletion
// and the start of the recognition of those not recognised yet, with a recording runner.

#include "../../documents/DocumentFolderFixture.h"

#include "documents/DocumentDeletion.h"
#include "foundation/system/files/Filename.h"
#include "options/Options.h"
#include "app/commands/DocumentBatchCommands.h"

namespace
{
// Runs the batch commands on a folder of test documents without starting any recognition. The
// fixture puts in a runner that only notes the record and flag it is handed, so a test can tell
// whether a command got as far as starting, and with what. The deletion tests script the message
// boxes and then compare the returned number, the shown texts, the folder's list and the files on
// disk.
struct RunnerCall
{
    CTreeEntry* record;
    bool all;
};

class DocumentBatchCommandsTest : public DocumentFolderTest
{
protected:
    DocumentBatchCommandsTest()
    {
        // The lambda holds this, so the runner must not outlive the fixture; the destructor puts
        // an empty one in its place before m_Calls goes.
        SetOcrRunner([this](CTreeEntry* pRecord, bool all) { m_Calls.push_back({pRecord, all}); });
    }
    ~DocumentBatchCommandsTest() override { SetOcrRunner({}); }

    std::vector<RunnerCall> m_Calls;
};
} // namespace

TEST_F(DocumentBatchCommandsTest, RecognitionNeedsAProjectAndAMarkedEntry)
{
    RunOcrForMarkedEntry(nullptr, m_pOrdner);
    RunOcrForMarkedEntry(m_Document.get(), nullptr);
    // Neither call may reach the runner: one lacks the project, the other the entry.
    EXPECT_TRUE(m_Calls.empty());
    RunOcrForMarkedEntry(m_Document.get(), m_pOrdner);
    ASSERT_EQ(m_Calls.size(), 1u);
    EXPECT_EQ(m_Calls[0].record, m_pOrdner);
    EXPECT_FALSE(m_Calls[0].all);
}

TEST_F(DocumentBatchCommandsTest, AMissingTesseractIsNamedAndNothingStarts)
{
    const CFilename before = g_Options.Gettesseract();
    g_Options.Settesseract(CFilename(L"/nirgends/tesseract"));
    ScopedMessageBoxScript script;
    RunOcrForMarkedEntry(m_Document.get(), m_pOrdner);
    // The path is a global option, so it is put back before the first check; a failed ASSERT
    // leaves the test at once and would otherwise hand the wrong path to later tests.
    g_Options.Settesseract(before);
    EXPECT_TRUE(m_Calls.empty());
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_NE(script.Shown()[0].Find(L"'/nirgends/tesseract'"), -1) << ToUTF8(script.Shown()[0]);
}

TEST_F(DocumentBatchCommandsTest, OnlyTheDocumentMarkedForDeletionGoesAndTheOptionIsRestored)
{
    CDokumentendatei* pGone = AddDocument(L"Weg", L"Weg.pdf");
    AddDocument(L"Bleibt", L"Bleibt.pdf");
    pGone->SetLoschen(1);
    // Starting from 0 lets the check at the end notice a changed value that was left behind.
    g_Options.SetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei(0);
    ScopedMessageBoxScript script;
    EXPECT_EQ(RemoveDocumentsMarkedToDelete(m_pOrdner, {}), 1);
    EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()), (std::vector<CString>{L"Bleibt"}));
    EXPECT_FALSE(FileThere("Weg.pdf"));
    // The closing count is the only box, so no question was asked although the option stood at 0.
    EXPECT_EQ(script.Shown(), (std::vector<CString>{L"Es wurden 1 Dokumente gelöscht."}));
    EXPECT_EQ(g_Options.GetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei(), 0);
    EXPECT_FALSE(DeleteWithoutAsking);
}

TEST_F(DocumentBatchCommandsTest, AMainDocumentAndItsMarkedFollowPageAreBothGoneOnce)
{
    CDokumentendatei* pMain = AddDocument(L"Rechnung", L"Rechnung.pdf");
    CDokumentendatei* pPage = AddFollowPage(*pMain, L"Seite", L"Rechnung_02.tif");
    pMain->SetLoschen(1);
    pPage->SetLoschen(1);
    ScopedMessageBoxScript script({IDYES});
    // The page is marked itself and also hangs below a marked document, so it could be reached by
    // two ways; 2 means one removal for each record.
    EXPECT_EQ(RemoveDocumentsMarkedToDelete(m_pOrdner, {}), 2);
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 0);
    EXPECT_TRUE(FilesInFolder().empty());
}

TEST_F(DocumentBatchCommandsTest, NoneMarkedForDeletionSaysSo)
{
    AddDocument(L"Bleibt", L"Bleibt.pdf");
    ScopedMessageBoxScript script;
    // With nothing marked the result is -1, not a count of 0.
    EXPECT_EQ(RemoveDocumentsMarkedToDelete(m_pOrdner, {}), -1);
    EXPECT_EQ(script.Shown(), (std::vector<CString>{L"Keine Dokumente zum Löschen markiert."}));
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 1);
}

TEST_F(DocumentBatchCommandsTest, MarkingForRecognitionAgainWithNothingMarkedSaysKeine)
{
    ScopedMessageBoxScript script;
    MarkDocumentsWithoutTextForRecognition(m_Document.get(), nullptr);
    EXPECT_EQ(script.Shown(),
              (std::vector<CString>{L"Es wurden keine Dokumente als 'ohne Texterkennung' markiert."}));
}
