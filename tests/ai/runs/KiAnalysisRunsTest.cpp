/*
 * Drives the analysis of one document and of a scan group from the start call to the posted
 * result, against a local fake server. A test usually puts a document and its text file into the
 * folder, scripts the reply, sets up the report recorder, starts the run and waits for the results
 * before it looks at the requests. The runs work on threads of their own, so a check that
 * something did not happen first waits for the workers to end. Further tests cover the choice of
 * the text file's path, a thread that cannot start, and the counting of results itself.
 */
#include "../FakeOllamaServer.h"
#include "ResultCounting.h"
#include "ResultReports.h"
#include "documents/DocumentFolderFixture.h"
#include "documents/ocr/OcrFixture.h"
#include "documents/ocr/OcrRegistration.h"

#include "ai/KiAnalysisRuns.h"
#include "ai/OllamaClient.h"
#include "shell/ScanGroup.h"
#include "support/core/WaitBound.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
class KiAnalysisRunsTest : public DocumentFolderTest
{
protected:
    KiAnalysisRunsTest()
    {
        InitOllamaClient();
        // The server is a member and therefore already built when its port is asked for here.
        ReplaceOllamaEndpointForTests(m_Server.Port(), 1000);
    }
    ~KiAnalysisRunsTest() override
    {
        // The workers must end first, while the server, the counter and the folder they may use
        // still exist. After that each result has to be freed, and then the endpoint can be put
        // back.
        EXPECT_TRUE(WaitForWorkersToEnd());
        EXPECT_TRUE(m_Results.WaitUntilAllFreed()) << m_Results.Made() << " made, " << m_Results.Freed() << " freed";
        ReplaceOllamaEndpointForTests(0, 0);
        // The pointer is shared by the whole program and may name a document of this fixture, so
        // it must not survive into the next test.
        ScanGroup::CurrentMainDocument = nullptr;
    }

    CDokumentendatei* DocumentWithText(const wchar_t* dateiname, const std::string& textFile, const std::string& text)
    {
        CDokumentendatei* pDocument = AddDocument(L"Brief", dateiname);
        // Marks the document as recognised, so the run takes the text file as it is and starts no
        // recognition.
        pDocument->SetWurdeMitTexterkennungBearbeitet(1);
        CScratchFolder::Write(PathInFolder(textFile), text);
        return pDocument;
    }

    std::string ReadInFolder(const std::string& name) const
    {
        std::ifstream in(PathInFolder(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    FakeOllamaServer m_Server;
    // Every case ends with each result it made freed exactly once.
    CountedResults m_Results;
};

TEST_F(KiAnalysisRunsTest, ASingleRunPostsTheAnswerForTheDocumentsPath)
{
    // The line breaks in the raw string are JSON escapes. The answer loses the blanks at both ends
    // and keeps its inner line breaks.
    m_Server.Script(JsonReply(200, R"({"response":"  Rechnung\nRechnung_2024\n01.02.2024\nSumme  "})"));
    CDokumentendatei* pDocument = DocumentWithText(L"B000001.tif", "B000001.txt", "  Rechnung über 12 Euro \n");
    // Set up before the start, so that a quick worker cannot post before there is a receiver.
    ResultReports reports;
    StartKiAnalysis(*pDocument);
    const auto results = reports.WaitForResults(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].DocumentPath, pDocument->GetFilePath());
    EXPECT_EQ(results[0].Answer, L"Rechnung\nRechnung_2024\n01.02.2024\nSumme");
    EXPECT_EQ(results[0].Started, 1);
    EXPECT_EQ(results[0].Success, 1);
    EXPECT_EQ(results[0].ExitCode, 0u);
    EXPECT_EQ(reports.MessageTexts(), std::vector<CString>{L"KI-Analyse läuft im Hintergrund..."});
    const auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The quotes around the text belong to the search, which therefore fails if the blanks or the
    // line feed at its ends were sent along.
    EXPECT_NE(requests[0].body.find("\"prompt\":\"Rechnung über 12 Euro\""), std::string::npos) << requests[0].body;
    EXPECT_FALSE(FileThere("B000001.ki")) << "the single run keeps no answer file";
    EXPECT_EQ(m_Results.Made(), 1);
}

// Recognition, registered as the program registers it, through a recorded script that
// writes the text file it was started for.
class RecordedRecognition
{
public:
    // The settings, the shell and the script starter are set for the whole program, so two of
    // these objects must not overlap.
    RecordedRecognition(std::string textFile, std::function<void()> started)
    {
        RegisterDocumentRecognition();
        SetTreeModelShell(&Shell);
        SetOcrSettingsSource([] { return OcrSettings{L"/opt/stub/tesseract", L"/opt/stub/tessdata", L"-l deu"}; });
        SetOcrScriptStarter(
            [this, textFile, started](const CString&, bool wait, DWORD)
            {
                Waits.push_back(wait);
                // Called before the text file is written, so the callback sees the state in which
                // recognition begins.
                started();
                CScratchFolder::Write(textFile, "Erkannter Brief");
                return DWORD(0);
            });
    }
    // The starter and the shell pointer lead into this object, so they are taken back before its
    // members go.
    ~RecordedRecognition()
    {
        SetOcrScriptStarter({});
        SetOcrSettingsSource({});
        SetTreeModelShell(nullptr);
    }

    CProgressShell Shell;
    std::vector<bool> Waits;
};

TEST_F(KiAnalysisRunsTest, ADocumentNeverRecognisedIsRecognisedAndWaitedForBeforeTheServerIsAsked)
{
    m_Server.Script(JsonReply(200, R"({"response":"Antwort"})"));
    CDokumentendatei* pDocument = AddDocument(L"Brief", L"B000001.tif");
    ASSERT_EQ(pDocument->GetWurdeMitTexterkennungBearbeitet(), 0);
    // Starts at a number the test does not expect, so the later check for 0 also proves that the
    // callback ran.
    size_t requestsWhenRecognising = 99;
    RecordedRecognition recognition(PathInFolder("B000001.txt"),
                                    [&] { requestsWhenRecognising = m_Server.Requests().size(); });
    ResultReports reports;
    StartKiAnalysis(*pDocument);
    // These checks follow without a wait, so recognition has to be finished when StartKiAnalysis
    // returns.
    EXPECT_EQ(recognition.Waits, std::vector<bool>{true});
    EXPECT_EQ(recognition.Shell.Log.Titles, std::vector<CString>{L"Texterkennung..."});
    EXPECT_EQ(requestsWhenRecognising, 0u);
    EXPECT_EQ(pDocument->GetWurdeMitTexterkennungBearbeitet(), 1);
    const auto results = reports.WaitForResults(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Success, 1);
    const auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].body.find("\"prompt\":\"Erkannter Brief\""), std::string::npos) << requests[0].body;
    EXPECT_EQ(m_Results.Made(), 1);
}

TEST_F(KiAnalysisRunsTest, ARecognisedDocumentIsNotRecognisedAgain)
{
    CDokumentendatei* pDocument = DocumentWithText(L"B000001.tif", "B000001.txt", "Text");
    // A recognition would leave an entry in Waits and a title in the shell's log, so both being
    // empty shows that none ran.
    RecordedRecognition recognition(PathInFolder("B000001.txt"), [] {});
    ResultReports reports;
    StartKiAnalysis(*pDocument);
    EXPECT_EQ(reports.WaitForResults(1).size(), 1u);
    EXPECT_TRUE(recognition.Waits.empty());
    EXPECT_TRUE(recognition.Shell.Log.Titles.empty());
}

TEST_F(KiAnalysisRunsTest, AServerFailureIsPostedWithItsTextAndExitCodeOne)
{
    // Replaces the endpoint the fixture has set; the document is fine, and the failure comes from
    // the connection.
    ReplaceOllamaEndpointForTests(FakeOllamaServer::ClosedPort(), 1000);
    CDokumentendatei* pDocument = DocumentWithText(L"B000001.tif", "B000001.txt", "Text");
    ResultReports reports;
    StartKiAnalysis(*pDocument);
    const auto results = reports.WaitForResults(1);
    ASSERT_EQ(results.size(), 1u);
    // A run that fails at the server still counts as started. Its error text is in Output, and
    // Answer stays empty.
    EXPECT_EQ(results[0].Started, 1);
    EXPECT_EQ(results[0].Success, 0);
    EXPECT_EQ(results[0].ExitCode, 1u);
    EXPECT_FALSE(results[0].Output.IsEmpty());
    EXPECT_TRUE(results[0].Answer.IsEmpty());
    EXPECT_EQ(m_Results.Made(), 1);
}

TEST_F(KiAnalysisRunsTest, WithoutAMainWindowTheRunEndsAndFreesItsResult)
{
    CDokumentendatei* pDocument = DocumentWithText(L"B000001.tif", "B000001.txt", "Text");
    // No report recorder exists in this test, so the result has no receiver when it is posted.
    StartKiAnalysis(*pDocument);
    WaitUntil([this] { return !m_Server.Requests().empty(); });
    EXPECT_EQ(m_Server.Requests().size(), 1u);
    // The post comes after the request has reached the server, so the frees are counted once the
    // worker has ended.
    EXPECT_TRUE(WaitForWorkersToEnd());
    EXPECT_EQ(m_Results.Made(), 1);
    EXPECT_EQ(m_Results.Freed(), 1) << "freed by the post that found no main window";
}

TEST_F(KiAnalysisRunsTest, ADocumentWithoutTextOnlyWarns)
{
    // The document counts as recognised, but its text is blank and nothing remains after trimming.
    CDokumentendatei* pDocument = DocumentWithText(L"B000001.tif", "B000001.txt", " \r\n ");
    ResultReports reports;
    ScopedMessageBoxScript boxes;
    StartKiAnalysis(*pDocument);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], L"Kein erkannter Text für die KI-Analyse vorhanden.\nBitte prüfen Sie, ob "
                                L"Tesseract eingerichtet ist und Text erkannt wurde.");
    // Compares the icon alone, whatever buttons the box has.
    EXPECT_EQ(boxes.ShownTypes()[0] & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
    // After this no worker is left that could still send a request or make a result, so the empty
    // lists below are final.
    EXPECT_TRUE(WaitForWorkersToEnd());
    EXPECT_TRUE(m_Server.Requests().empty());
    EXPECT_TRUE(reports.MessageTexts().empty());
    EXPECT_EQ(m_Results.Made(), 0);
}

TEST_F(KiAnalysisRunsTest, TwoRunsOfOneDocumentEachPostAResult)
{
    CDokumentendatei* pDocument = DocumentWithText(L"B000001.tif", "B000001.txt", "Text");
    ResultReports reports;
    StartKiAnalysis(*pDocument);
    // The second start does not wait for the first run; neither replaces the other or is turned
    // away.
    StartKiAnalysis(*pDocument);
    EXPECT_EQ(reports.WaitForResults(2).size(), 2u);
    EXPECT_EQ(m_Results.Made(), 2);
}

TEST_F(KiAnalysisRunsTest, AGroupRunJoinsItsPagesAndWritesTheAnswerBesideTheMainFile)
{
    m_Server.Script(JsonReply(200, R"({"response":"Antwort"})"));
    CDokumentendatei* pMain = DocumentWithText(L"B000001.tif", "B000001.txt", "Seite eins\n");
    CDokumentendatei* pSecond = AddFollowPage(*pMain, L"", L"B000002.tif");
    CScratchFolder::Write(PathInFolder("B000002.txt"), "  Seite zwei ");
    // The group is entered through its second page, yet the result's path and the answer file
    // belong to the main document.
    ScanGroup::CurrentMainDocument = pSecond;
    ResultReports reports;
    StartKiGroupAnalysis();
    const auto results = reports.WaitForResults(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].DocumentPath, pMain->GetFilePath());
    EXPECT_EQ(results[0].Answer, L"Antwort");
    EXPECT_EQ(results[0].Success, 1);
    EXPECT_EQ(results[0].ExitCode, 0u);
    EXPECT_EQ(reports.MessageTexts(),
              std::vector<CString>{L"KI-Analyse für Dokumentgruppe (2 Seiten) läuft im Hintergrund..."});
    const auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // Both pages are trimmed and joined by a carriage return and a line feed, which stand in the
    // JSON body as escapes.
    EXPECT_NE(requests[0].body.find("\"Seite eins\\r\\nSeite zwei\""), std::string::npos) << requests[0].body;
    CFilename answerFile(pMain->GetFilePath());
    // Gives B000001.ki beside B000001.tif. The single run leaves no such file.
    answerFile.SetExtension(L".ki");
    CString written;
    ASSERT_TRUE(answerFile.ReadText(written, 0));
    EXPECT_EQ(written, L"Antwort");
    // Asks for at least one hint to the view and leaves number and kind open.
    EXPECT_FALSE(m_pView->hints.empty());
    EXPECT_EQ(m_Results.Made(), 1);
}

TEST_F(KiAnalysisRunsTest, AGroupWithoutPageTextReportsThatWithoutAskingTheServer)
{
    CDokumentendatei* pMain = DocumentWithText(L"B000001.tif", "B000001.txt", "  ");
    ScanGroup::CurrentMainDocument = pMain;
    ResultReports reports;
    StartKiGroupAnalysis();
    const auto results = reports.WaitForResults(1);
    ASSERT_EQ(results.size(), 1u);
    // A group without text comes back as a posted failure, while a single document without text
    // gets a message box and no result.
    EXPECT_EQ(results[0].Started, 1);
    EXPECT_EQ(results[0].Success, 0);
    EXPECT_EQ(results[0].ExitCode, 1u);
    EXPECT_EQ(results[0].Output, L"Für die Dokumentgruppe liegt kein erkannter OCR-Text vor.");
    EXPECT_TRUE(m_Server.Requests().empty());
    EXPECT_FALSE(FileThere("B000001.ki"));
    EXPECT_EQ(m_Results.Made(), 1);
}

TEST_F(KiAnalysisRunsTest, WithoutAnOpenScanGroupNoGroupRunStarts)
{
    ResultReports reports;
    // The group pointer is null here, as the fixture clears it after each of its tests. The call
    // then returns without message, worker or result.
    StartKiGroupAnalysis();
    EXPECT_TRUE(WaitForWorkersToEnd());
    EXPECT_TRUE(reports.MessageTexts().empty());
    EXPECT_EQ(m_Results.Made(), 0);
}

// Both names are relative to the test folder. An empty existing name means that no text file is
// made.
struct OcrPathCase
{
    const char* existing;
    const char* expected;
};

class AppendOcrTextPathTest : public DocumentFolderTest, public ::testing::WithParamInterface<OcrPathCase>
{
};

TEST_P(AppendOcrTextPathTest, TakesTheFilePathsTextElseTheSanitisedOneElseTheFirst)
{
    // The document's own path gives "Scan vom 3.5.txt". In the sanitised form the blanks and the
    // inner dot become underscores: "Scan_vom_3_5.txt".
    CDokumentendatei* pDocument = AddDocument(L"Scan", L"Scan vom 3.5.tif");
    if (*GetParam().existing != 0)
        MakeFile(GetParam().existing);
    // The entry already there shows that the path is appended and the list is not replaced.
    std::vector<CString> paths{L"vorher"};
    AppendOcrTextPath(paths, *pDocument);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1], CString(PathInFolder(GetParam().expected).c_str()));
}

// In the last case neither file exists, and the unsanitised path is added all the same, so a
// caller gets a path even for a text still to come.
INSTANTIATE_TEST_SUITE_P(Places, AppendOcrTextPathTest,
                         ::testing::Values(OcrPathCase{"Scan vom 3.5.txt", "Scan vom 3.5.txt"},
                                           OcrPathCase{"Scan_vom_3_5.txt", "Scan_vom_3_5.txt"},
                                           OcrPathCase{"", "Scan vom 3.5.txt"}));
} // namespace

#include <system_error>

namespace
{
class CountedRequest : public CKiRunRequest
{
public:
    // Keeps a reference and raises the counter in the destructor, perhaps on a worker, so the
    // counter must outlive the request.
    explicit CountedRequest(int& destroyed) : m_destroyed(destroyed) {}
    ~CountedRequest() override { ++m_destroyed; }

protected:
    // Needs no server, but makes its result through NewKiAnalysisResult, so that the counter sees
    // it.
    std::unique_ptr<CKiAnalysisResult> Analyse() override { return NewKiAnalysisResult(L"x"); }

private:
    int& m_destroyed;
};

class FailingThreadStart : public ::testing::Test
{
protected:
    FailingThreadStart()
    {
        // Throws what std::thread itself throws when the system has no thread to give.
        ReplaceKiThreadStartForTests(
            [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); });
    }
    ~FailingThreadStart() override { ReplaceKiThreadStartForTests({}); }
};

TEST_F(FailingThreadStart, TheRequestIsFreedAndTheErrorReachesTheCaller)
{
    CountedResults results;
    ResultReports reports;
    int destroyed = 0;
    // Start has taken over the request, so it must also free it when the thread does not start.
    // The count is 1 as soon as the exception is caught.
    EXPECT_THROW(CKiRunRequest::Start(std::make_unique<CountedRequest>(destroyed)), std::system_error);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(WaitForWorkersToEnd());
    EXPECT_TRUE(reports.WaitForResults(0).empty());
    EXPECT_EQ(results.Made(), 0);
}

TEST(KiRunRequest, ARunningRequestPostsOneResultAndIsFreedOnItsWorker)
{
    CountedResults results;
    int destroyed = 0;
    {
        // The recorder owns the posted result, so the inner block decides when it is freed: not
        // yet at the check inside, once after the closing brace.
        ResultReports reports;
        CKiRunRequest::Start(std::make_unique<CountedRequest>(destroyed));
        EXPECT_EQ(reports.WaitForResults(1).size(), 1u);
        // The result is posted before the request is freed, so its arrival is not enough. The
        // worker must have ended before the plain counter is read.
        EXPECT_TRUE(WaitForWorkersToEnd());
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(results.Freed(), 0) << "the main window owns it until it is done with it";
    }
    EXPECT_EQ(results.Made(), 1);
    EXPECT_EQ(results.Freed(), 1);
}
TEST(CountedResults, SeeTheFreeOfEachResultMadeByARunAndOfNoOtherObject)
{
    CountedResults results;
    std::unique_ptr<CKiAnalysisResult> pMade = NewKiAnalysisResult(L"x");
    // Built without NewKiAnalysisResult, so its address is never noted and its free changes no
    // count.
    auto pOther = std::make_unique<CKiAnalysisResult>();
    pOther.reset();
    EXPECT_EQ(results.Made(), 1);
    EXPECT_EQ(results.Freed(), 0);
    pMade.reset();
    EXPECT_EQ(results.Freed(), 1);
}
} // namespace
