/*
 * Pins down who frees a run's result once a worker has posted it to the main window: the handler,
 * a closing window, or the deletion of the pending event. The fixture points the Ollama client at
 * a scripted local server, marks one document and counts the answers applied. Each test makes its
 * frame first, posts the result without handling it, and only then closes the window or pumps
 * events.
 */
#include "../../FakeOllamaServer.h"
#include "../../runs/ResultCounting.h"
#include "../../runs/ResultReports.h"
#include "ReportingFrame.h"
#include "documents/DocumentFolderFixture.h"

#include "ai/KiAnalysisRuns.h"
#include "ai/OllamaClient.h"
#include "platform/MessageBox.h"
#include "shell/AiCommands.h"
#include "shell/MarkedRecord.h"
#include "support/core/WaitBound.h"

#include <wx/app.h>

namespace
{
class ResultForClosedMainWindowTest : public DocumentFolderTest
{
protected:
    ResultForClosedMainWindowTest() : m_SavedCommands(GetAiCommands())
    {
        InitOllamaClient();
        ReplaceOllamaEndpointForTests(m_Server.Port(), 10000);
        AiCommands commands;
        // Stands in for the preview and only counts, so a result that was wrongly handled shows up
        // as a count above zero.
        commands.ApplyKiAnswerWithPreview = [this](CTreeEntry*, const CString&) { ++m_nApplied; };
        RegisterAiCommands(commands);
        m_Server.Script(JsonReply(200, R"({"response":"Rechnung\nRechnung_2024\n13.04.2024\nStrom"})"));
        m_pDocument = AddDocument(L"Scan", L"B000001.tif");
        m_pDocument->SetWurdeMitTexterkennungBearbeitet(1);
        CScratchFolder::Write(PathInFolder("B000001.txt"), "Stromrechnung");
        // Were the result handled, it would be applied to this document.
        SetMarkedRecord(m_pDocument);
    }
    ~ResultForClosedMainWindowTest() override
    {
        // Comes first because a worker may still be talking to m_Server or making a result, and
        // both counters and server are members that go right after this body.
        EXPECT_TRUE(WaitForWorkersToEnd());
        SetMarkedRecord(nullptr);
        RegisterAiCommands(m_SavedCommands);
        ReplaceOllamaEndpointForTests(0, 0);
    }

    // The run has posted its result to the main window, which has not handled it yet.
    void PostResult()
    {
        StartKiAnalysis(*m_pDocument);
        // Made on the worker, which is counted as running from before then.
        WaitUntil([this] { return m_Results.Made() != 0; });
        ASSERT_TRUE(WaitForWorkersToEnd());
        ASSERT_EQ(m_Results.Made(), 1);
        ASSERT_EQ(m_Results.Freed(), 0) << "the posted event holds it";
    }

    FakeOllamaServer m_Server;
    CountedResults m_Results;
    // Copied in the initializer list, before the constructor's body registers its own commands, so
    // the destructor can give the earlier ones back.
    AiCommands m_SavedCommands;
    CDokumentendatei* m_pDocument = nullptr;
    int m_nApplied = 0;
};

TEST_F(ResultForClosedMainWindowTest, AResultForAWindowThatClosesBeforeHandlingItIsFreedUnhandled)
{
    ScopedMessageBoxScript boxes;
    auto* pFrame = new CReportingFrame; // a top-level window: deleted through Destroy
    wxWeakRef<wxFrame> pWatched(pFrame);
    PostResult();
    // Destroy only schedules the deletion of a top-level window, so the posted event can still
    // arrive at a frame that is already closing. The weak reference turns null when the frame is
    // really gone.
    pFrame->Destroy();
    ASSERT_TRUE(PumpUntilGone(pWatched));
    EXPECT_EQ(m_nApplied, 0) << "a closing main window opens no preview";
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(m_Results.Made(), 1);
    EXPECT_EQ(m_Results.Freed(), 1);
}

TEST_F(ResultForClosedMainWindowTest, AResultForAWindowDeletedBeforeHandlingItIsFreedWithItsEvent)
{
    ScopedMessageBoxScript boxes;
    auto* pFrame = new CReportingFrame;
    PostResult();
    // A plain delete runs the destructor at once, with no event loop in between, so the result
    // must already be freed on the next line. The Yield after it shows that nothing is left to be
    // delivered.
    delete pFrame;
    EXPECT_EQ(m_Results.Freed(), 1);
    wxTheApp->Yield(true);
    EXPECT_EQ(m_nApplied, 0);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(m_Results.Made(), 1);
    EXPECT_EQ(m_Results.Freed(), 1);
}

TEST_F(ResultForClosedMainWindowTest, AResultForAnOpenWindowIsAppliedAndThenFreed)
{
    auto* pFrame = new CReportingFrame;
    wxWeakRef<wxFrame> pWatched(pFrame);
    PostResult();
    wxTheApp->Yield(true);
    EXPECT_EQ(m_nApplied, 1);
    EXPECT_EQ(m_Results.Freed(), 1) << "freed once it is handled";
    // Closing the window after the result was handled must not free it a second time, so the count
    // stays at 1.
    pFrame->Destroy();
    ASSERT_TRUE(PumpUntilGone(pWatched));
    EXPECT_EQ(m_Results.Made(), 1);
    EXPECT_EQ(m_Results.Freed(), 1);
}
} // namespace
