#include "../../FakeOllamaServer.h"
#include "../../runs/ResultReports.h"
#include "DialogSteps.h"
#include "documents/DocumentFolderFixture.h"

#include "ai/KiAnalysisRuns.h"
#include "ai/OllamaClient.h"
#include "ai/ui/AiRunsRegistration.h"
#include "ai/ui/KiPreviewDialog.h"
#include "shell/AiCommands.h"
#include "support/ModalScript.h"

#include <wx/app.h>
#include <wx/timer.h>

#include <chrono>

namespace
{
class KiAnalysisEndToEndTest : public DocumentFolderTest
{
protected:
    KiAnalysisEndToEndTest()
    {
        RegisterAiRuns();
        InitOllamaClient();
        ReplaceOllamaEndpointForTests(m_Server.Port(), 10000);
    }
    ~KiAnalysisEndToEndTest() override
    {
        EXPECT_TRUE(WaitForWorkersToEnd());
        ReplaceOllamaEndpointForTests(0, 0);
    }

    FakeOllamaServer m_Server;
};

CKiPreviewDialog* OpenPreview()
{
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pDialog = dynamic_cast<CKiPreviewDialog*>(pWindow); pDialog != nullptr && pDialog->IsModal())
            return pDialog;
    return nullptr;
}

TEST_F(KiAnalysisEndToEndTest, TheAnswerOfADelayedServerIsCheckedInThePreviewAndWrittenIntoTheRecord)
{
    FakeReply reply = JsonReply(200, R"({"response":"```text\nBeschreibung: Rechnung Strom\nDateiname: )"
                                     R"(Rechnung_Strom\nDatum: 13.04.2024\nZusammenfassung: Strom im März\n```"})");
    reply.delayBeforeHeadersMs = 3000;
    m_Server.Script(reply);
    CDokumentendatei* pDocument = AddDocument(L"Scan", L"B000001.tif");
    pDocument->SetWurdeMitTexterkennungBearbeitet(1);
    CScratchFolder::Write(PathInFolder("B000001.txt"), "Stromrechnung vom 3. April");
    m_Document->SetModifiedFlag(FALSE);
    ResultReports reports;

    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&ticks](wxTimerEvent&) { ++ticks; });
    timer.Start(50);
    const auto started = std::chrono::steady_clock::now();
    GetAiCommands().AnalyseDocument(pDocument);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << "the start waits for nobody";
    std::vector<CKiAnalysisResult> results;
    while (results.empty() && std::chrono::steady_clock::now() - started < std::chrono::seconds(15))
    {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
        results = reports.WaitForResults(0);
    }
    timer.Stop();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].Success, 1);
    EXPECT_GE(ticks, 30) << "the window thread kept handling its timer while the server thought";

    CModalScript script({[] {
                            CKiPreviewDialog* pPreview = OpenPreview();
                            ASSERT_NE(pPreview, nullptr);
                            EXPECT_EQ(TextOf(pPreview, KiPreviewDescription), wxT("Rechnung Strom"));
                            EXPECT_EQ(TextOf(pPreview, KiPreviewFileName), wxT("Rechnung_Strom"));
                            EXPECT_EQ(TextOf(pPreview, KiPreviewDate), wxT("13.04.2024"));
                            EXPECT_EQ(TextOf(pPreview, KiPreviewSummary), wxT("Strom im März\n"));
                            PressButton(pPreview, 1);
                        }},
                        [] {
                            if (CKiPreviewDialog* pPreview = OpenPreview())
                                pPreview->EndModal(wxID_CANCEL);
                        });
    GetAiCommands().ApplyKiAnswerWithPreview(pDocument, results[0].Answer);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Rechnung Strom");
    EXPECT_EQ(pDocument->GetDatumsangabe(), 1);
    // A day above 12 reads the same in every locale the date rules try.
    EXPECT_EQ(pDocument->GetDatum().GetDay(), 13);
    EXPECT_EQ(pDocument->GetDatum().GetMonth(), 4);
    EXPECT_EQ(pDocument->GetDatum().GetYear(), 2024);
    EXPECT_EQ(pDocument->GetKommentar(), L"Strom im März\r\n");
    EXPECT_TRUE(m_Document->IsModified());
}

TEST_F(KiAnalysisEndToEndTest, ACancelledPreviewChangesNothing)
{
    CDokumentendatei* pDocument = AddDocument(L"Scan", L"B000001.tif");
    m_Document->SetModifiedFlag(FALSE);
    CModalScript script({[] {
                            CKiPreviewDialog* pPreview = OpenPreview();
                            ASSERT_NE(pPreview, nullptr);
                            PressButton(pPreview, 2);
                        }},
                        [] {
                            if (CKiPreviewDialog* pPreview = OpenPreview())
                                pPreview->EndModal(wxID_CANCEL);
                        });
    GetAiCommands().ApplyKiAnswerWithPreview(pDocument, L"Neu\nNeu_Name\n01.01.2020\nText");
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Scan");
    EXPECT_FALSE(m_Document->IsModified());
}
} // namespace
