/*
 * Drives a whole analysis, from the command through a worker and a fake server to the record. The
 * result is posted to the frame's reports, whose handler opens the modal preview, and a scripted
 * step presses a button there. Since the handler runs in the window thread, the tests pump the
 * loop until the counted result is freed, and only then look at the record. Commands, endpoint,
 * marked record and current scan group are global, so the fixture puts them back.
 */
#include "../../FakeOllamaServer.h"
#include "../../runs/ResultCounting.h"
#include "../../runs/ResultReports.h"
#include "DialogSteps.h"
#include "ReportingFrame.h"
#include "documents/DocumentFolderFixture.h"

#include "ai/KiAnalysisRuns.h"
#include "ai/OllamaClient.h"
#include "ai/ui/AiRunsRegistration.h"
#include "ai/ui/KiPreviewDialog.h"
#include "foundation/system/files/Filename.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "platform/MessageBox.h"
#include "shell/AiCommands.h"
#include "shell/MarkedRecord.h"
#include "shell/ScanGroup.h"
#include "support/ModalScript.h"
#include "support/ToolkitWaits.h"

#include <wx/app.h>
#include <wx/timer.h>

#include <chrono>
#include <functional>
#include <system_error>

namespace
{
// Returns null when there is none. A preview that exists but is not in its modal loop is passed
// over, as EndModal and the steps need a running one.
CKiPreviewDialog* OpenPreview()
{
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pDialog = dynamic_cast<CKiPreviewDialog*>(pWindow); pDialog != nullptr && pDialog->IsModal())
            return pDialog;
    return nullptr;
}

// The answer of a run reaches the record through a main window's report sink and its
// handler, which opens the program's preview; the test's step acts in the open preview.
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
        // Workers can still make results, so they have to end before the freed ones are compared
        // with the made ones.
        EXPECT_TRUE(WaitForWorkersToEnd());
        EXPECT_TRUE(m_Results.WaitUntilAllFreed()) << m_Results.Made() << " made, " << m_Results.Freed() << " freed";
        // The records belong to the base fixture, which is destroyed after this body, so no global
        // pointer to them may remain.
        SetMarkedRecord(nullptr);
        ScanGroup::CurrentMainDocument = nullptr;
        // Registers the program's own commands again, because the wrapper from ScriptThePreview
        // captures this fixture.
        RegisterAiRuns();
        ReplaceOllamaEndpointForTests(0, 0);
    }

    // Wraps the registered preview command so that step acts in each preview it opens. Call it
    // before the analysis starts; until the fixture ends, later runs use the wrapper too.
    void ScriptThePreview(std::function<void(CKiPreviewDialog*)> step)
    {
        AiCommands commands = GetAiCommands();
        commands.ApplyKiAnswerWithPreview =
            [this, apply = commands.ApplyKiAnswerWithPreview, step](CTreeEntry* pDocument, const CString& answer)
        {
            // Has to exist before apply is called, because apply does not return until the preview
            // closes. The second function closes a preview that is still open, so a failed step
            // does not leave the test hanging.
            CModalScript script({[step]
                                 {
                                     CKiPreviewDialog* pPreview = OpenPreview();
                                     ASSERT_NE(pPreview, nullptr);
                                     step(pPreview);
                                 }},
                                []
                                {
                                    if (CKiPreviewDialog* pPreview = OpenPreview())
                                        pPreview->EndModal(wxID_CANCEL);
                                });
            apply(pDocument, answer);
            EXPECT_TRUE(script.Finished());
            // Counted only once the preview has closed again.
            ++m_nPreviews;
        };
        RegisterAiCommands(commands);
    }

    // Runs the loop until the main window has handled a result and freed it.
    bool PumpUntilHandled()
    {
        // Fits tests with a single run. The count never goes back, so a test with several runs has
        // to compare it with the count before each run.
        return PumpUntil([this] { return m_Results.Freed() != 0; });
    }

    FakeOllamaServer m_Server;
    CountedResults m_Results;
    int m_nPreviews = 0;
};

TEST_F(KiAnalysisEndToEndTest, TheAnswerOfADelayedServerIsCheckedInThePreviewAndWrittenIntoTheRecord)
{
    // In a raw string \n stays two characters, which the JSON reader turns into a line break. The
    // answer sits in a code fence that must not show up in any field.
    FakeReply reply = JsonReply(200, R"({"response":"```text\nBeschreibung: Rechnung Strom\nDateiname: )"
                                     R"(Rechnung_Strom\nDatum: 13.04.2024\nZusammenfassung: Strom im März\n```"})");
    // Long enough to tell a start that returns at once from one that waits for the answer.
    reply.delayBeforeHeadersMs = 3000;
    m_Server.Script(reply);
    CDokumentendatei* pDocument = AddDocument(L"Scan", L"B000001.tif");
    pDocument->SetWurdeMitTexterkennungBearbeitet(1);
    // The text is on disk and the record marked as recognised, so the run has its input without a
    // recognition.
    CScratchFolder::Write(PathInFolder("B000001.txt"), "Stromrechnung vom 3. April");
    // Adding the document may have set the flag; cleared here, it later shows only what the answer
    // changed.
    m_Document->SetModifiedFlag(FALSE);
    // Has to be there before the run starts, so that the result has a receiver.
    ScopedReportingFrame frame;
    SetMarkedRecord(pDocument);
    ScriptThePreview(
        [](CKiPreviewDialog* pPreview)
        {
            EXPECT_EQ(TextOf(pPreview, KiPreviewDescription), wxT("Rechnung Strom"));
            EXPECT_EQ(TextOf(pPreview, KiPreviewFileName), wxT("Rechnung_Strom"));
            EXPECT_EQ(TextOf(pPreview, KiPreviewDate), wxT("13.04.2024"));
            EXPECT_EQ(TextOf(pPreview, KiPreviewSummary), wxT("Strom im März\n"));
            // Button 1 accepts and writes the fields into the record; button 2, used in other
            // tests, cancels.
            PressButton(pPreview, 1);
        });

    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&ticks](wxTimerEvent&) { ++ticks; });
    // At 50 ms, about 60 ticks fit into the 3000 ms delay. Asking for 30 leaves room for a slow
    // machine but fails if the window thread is blocked.
    timer.Start(50);
    const auto started = std::chrono::steady_clock::now();
    GetAiCommands().AnalyseDocument(pDocument);
    // Back before the server could have answered: the start waits for nobody.
    EXPECT_LT(std::chrono::steady_clock::now() - started,
              std::chrono::milliseconds(reply.delayBeforeHeadersMs));
    ASSERT_TRUE(PumpUntilHandled());
    timer.Stop();
    EXPECT_GE(ticks, 30) << "the window thread kept handling its timer while the server thought";
    EXPECT_EQ(m_nPreviews, 1);
    EXPECT_EQ(frame->Reports().GetMessageText(), L"KI-Analyse abgeschlossen.");
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Rechnung Strom");
    EXPECT_EQ(pDocument->GetDatumsangabe(), 1);
    // A day above 12 reads the same in every locale the date rules try.
    EXPECT_EQ(pDocument->GetDatum().GetDay(), 13);
    EXPECT_EQ(pDocument->GetDatum().GetMonth(), 4);
    EXPECT_EQ(pDocument->GetDatum().GetYear(), 2024);
    // The preview's edit showed "\n", while the record keeps CR LF.
    EXPECT_EQ(pDocument->GetKommentar(), L"Strom im März\r\n");
    EXPECT_TRUE(m_Document->IsModified());
    EXPECT_EQ(m_Results.Made(), 1);
    EXPECT_EQ(m_Results.Freed(), 1);
}

TEST_F(KiAnalysisEndToEndTest, AGroupRunKeepsItsAnswerFileWhenThePreviewIsCancelled)
{
    // The answer has no labels, so its lines count by position: description, file name, date and
    // summary.
    m_Server.Script(JsonReply(200, R"({"response":"Neu\nNeu_Name\n01.01.2020\nText"})"));
    CDokumentendatei* pDocument = AddDocument(L"Scan", L"B000001.tif");
    pDocument->SetWurdeMitTexterkennungBearbeitet(1);
    CScratchFolder::Write(PathInFolder("B000001.txt"), "Seite eins");
    m_Document->SetModifiedFlag(FALSE);
    // The group command takes its document from here, not as an argument.
    ScanGroup::CurrentMainDocument = pDocument;
    ScopedReportingFrame frame;
    SetMarkedRecord(pDocument);
    ScriptThePreview([](CKiPreviewDialog* pPreview) { PressButton(pPreview, 2); });
    GetAiCommands().AnalyseOpenScanGroup();
    ASSERT_TRUE(PumpUntilHandled());
    EXPECT_EQ(m_nPreviews, 1);
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Scan");
    EXPECT_FALSE(m_Document->IsModified());
    // The answer file is named after the image with its extension replaced, and it stays although
    // the record was left alone.
    ASSERT_TRUE(FileThere("B000001.ki")) << "beside B000001.tif";
    CString written;
    ASSERT_TRUE(CFilename(CString(PathInFolder("B000001.ki").c_str())).ReadText(written, 0));
    // Written with CR LF line ends, read back line by line.
    EXPECT_EQ(written, L"Neu\r\nNeu_Name\r\n01.01.2020\r\nText");
    EXPECT_EQ(m_Results.Made(), 1);
}

TEST_F(KiAnalysisEndToEndTest, TheAnswersDateIsTheFirstOfFebruaryUnderAnAmericanLocaleToo)
{
    // Read the American way, 01.02.2024 would be the second of January. The expected date is the
    // first of February, whatever the locale.
    ScopedLocaleOverride american(L"en-US");
    m_Server.Script(JsonReply(200,
                              R"({"response":"Beschreibung: Miete\nDateiname: Miete\nDatum: 01.02.2024\n)"
                              R"(Zusammenfassung: Miete Februar"})"));
    CDokumentendatei* pDocument = AddDocument(L"Scan", L"B000001.tif");
    pDocument->SetWurdeMitTexterkennungBearbeitet(1);
    CScratchFolder::Write(PathInFolder("B000001.txt"), "Mietvertrag");
    ScopedReportingFrame frame;
    SetMarkedRecord(pDocument);
    ScriptThePreview([](CKiPreviewDialog* pPreview) { PressButton(pPreview, 1); });
    GetAiCommands().AnalyseDocument(pDocument);
    ASSERT_TRUE(PumpUntilHandled());
    EXPECT_EQ(m_nPreviews, 1);
    EXPECT_EQ(pDocument->GetDatum(), COleDateTime(2024, 2, 1, 0, 0, 0));
    EXPECT_EQ(pDocument->GetDatumsangabe(), 1);
}

// A reply that breaks off, holds a JSON text the server cut short, or is too large
// reaches the main window as a failure: its message in the error box and nothing of it
// in the record.
TEST_F(KiAnalysisEndToEndTest, AReplyThatDoesNotArriveWholeChangesNothing)
{
    // The complete reply from which the shortened ones are made.
    const std::string whole =
        R"({"response":"Beschreibung: Arztrechnung\nDateiname: Arzt\nDatum: 01.02.2024\n)"
        R"(Zusammenfassung: abgeschnitten"})";
    FakeReply cut = JsonReply(200, whole);
    cut.cutAfter = 30;
    // Ends at "abge", inside the string, so the closing quote and brace are missing.
    const std::string cutText = whole.substr(0, whole.find("schnitten"));
    FakeReply halfText = JsonReply(200, cutText);
    FakeReply halfTextUntilClose = JsonReply(200, cutText);
    // Without a length only the closed connection marks the end, so the broken JSON is the sole
    // sign that something is missing.
    halfTextUntilClose.withoutLength = true;
    // The filler alone reaches the limit, and the 15 characters of JSON around it push the body
    // over.
    FakeReply flood = JsonReply(200, R"({"response":")" + std::string(OllamaMaxBodyBytes, 'A') + "\"}");
    const std::pair<FakeReply, const wchar_t*> cases[] = {
        {cut, L"Die Antwort des KI-Servers ist unvollständig."},
        {halfText, L"Die Antwort des KI-Servers ist unvollständig."},
        {halfTextUntilClose, L"Die Antwort des KI-Servers ist unvollständig."},
        {flood, L"Die Antwort des KI-Servers ist zu groß."},
    };
    CDokumentendatei* pDocument = AddDocument(L"Scan", L"B000001.tif");
    pDocument->SetWurdeMitTexterkennungBearbeitet(1);
    CScratchFolder::Write(PathInFolder("B000001.txt"), "Arztrechnung");
    // Read before the runs, so the comparison at the end does not depend on the defaults of a new
    // record.
    const int datumsangabe = pDocument->GetDatumsangabe();
    const CString kommentar = pDocument->GetKommentar();
    m_Document->SetModifiedFlag(FALSE);
    ScopedReportingFrame frame;
    SetMarkedRecord(pDocument);
    // Would accept the preview if one opened, so a wrongly used answer would show up in the record
    // as well as in the count.
    ScriptThePreview([](CKiPreviewDialog* pPreview) { PressButton(pPreview, 1); });
    for (const auto& [reply, message] : cases)
    {
        m_Server.Script(reply);
        ScopedMessageBoxScript boxes;
        // The counter runs on across the cases, so each waits for a change and not for a fixed
        // number.
        const int freedBefore = m_Results.Freed();
        GetAiCommands().AnalyseDocument(pDocument);
        PumpUntil([&] { return m_Results.Freed() != freedBefore; });
        ASSERT_EQ(boxes.Shown().size(), 1u) << CString(message).GetString();
        // Searched for rather than compared, as the box may hold more text around the message.
        EXPECT_NE(boxes.Shown()[0].Find(message), -1) << boxes.Shown()[0].GetString();
        EXPECT_EQ(frame->Reports().GetMessageText(), L"KI-Analyse fehlgeschlagen.");
    }
    EXPECT_EQ(m_nPreviews, 0);
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Scan");
    EXPECT_EQ(pDocument->GetDatumsangabe(), datumsangabe);
    EXPECT_EQ(pDocument->GetKommentar(), kommentar);
    EXPECT_FALSE(m_Document->IsModified());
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
    // Calls the handler directly, without a run or a server. The wrapper is not installed here, so
    // the script is set up by hand.
    GetAiCommands().ApplyKiAnswerWithPreview(pDocument, L"Neu\nNeu_Name\n01.01.2020\nText");
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Scan");
    EXPECT_FALSE(m_Document->IsModified());
}

TEST_F(KiAnalysisEndToEndTest, AThreadThatCannotBeCreatedIsReportedByTheCommandInAnErrorBox)
{
    CDokumentendatei* pDocument = AddDocument(L"Scan", L"B000001.tif");
    pDocument->SetWurdeMitTexterkennungBearbeitet(1);
    CScratchFolder::Write(PathInFolder("B000001.txt"), "Stromrechnung");
    ScanGroup::CurrentMainDocument = pDocument;
    const std::system_error failure(std::make_error_code(std::errc::resource_unavailable_try_again), "kein Thread");
    // The lambda refers to failure, which has to live until the replacement is taken back below.
    ReplaceKiThreadStartForTests([&failure] { throw failure; });
    ScopedMessageBoxScript boxes;
    // Each command must catch the exception itself and show a box; one that escaped would end the
    // test here.
    GetAiCommands().AnalyseDocument(pDocument);
    GetAiCommands().AnalyseOpenScanGroup();
    ReplaceKiThreadStartForTests({});
    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        // The box shows the exception's own text, which includes the system's wording of the error
        // code.
        EXPECT_EQ(boxes.Shown()[i], FromUTF8(failure.what())) << i;
        EXPECT_EQ(boxes.ShownTypes()[i] & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR)) << i;
    }
    EXPECT_TRUE(m_Server.Requests().empty());
    // The start fails before a result is made, so nothing is left for the fixture to wait for.
    EXPECT_EQ(m_Results.Made(), 0);
}
} // namespace
