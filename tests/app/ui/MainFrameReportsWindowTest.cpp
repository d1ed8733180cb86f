/*
 * Tests how reports posted to the main window turn into message texts, message boxes, stored pages
 * and the status popup. A Post function only queues its report for the CMainFrameReports object
 * set by SetMainWindowReports; the handler runs when Pump processes the pending events, so the
 * tests post, pump and then look. The registered receiver and the page storer are shared by the
 * whole process, so the fixture sets them for each test and takes them back. The later tests cover
 * worker threads and windows that go while reports are still queued.
 */
#include "app/ui/MainFrameReports.h"

#include "foundation/system/paths/ShellFolders.h"
#include "options/ui/render/ScreenCapture.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "shell/ScannedPageStoring.h"
#include "shell/ShellPanes.h"
#include "app/ui/OllamaStatusPopup.h"
#include "support/ControlLayoutCheck.h"
#include "support/ToolkitWaits.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/stattext.h>

#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace
{
// True for a folder as well as a file; the tests use it for both.
bool Exists(const CString& path)
{
    struct stat info{};
    return stat(NativePath(path).c_str(), &info) == 0;
}

// A small BMP of one colour that can be read back, in contrast to the "no image" files some tests
// write.
void WritePage(const CString& path)
{
    wxImage page(40, 30);
    page.SetRGB(wxRect(0, 0, 40, 30), 200, 10, 10);
    ASSERT_TRUE(page.SaveFile(wxString(path.GetString()), wxBITMAP_TYPE_BMP));
}

// Gives each test a frame, a reports object registered as the receiver, a page storer that only
// counts, and an empty scan folder.
class MainFrameReports : public ::testing::Test
{
protected:
    MainFrameReports()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, wxT("KELMO-ORVA"), wxDefaultPosition, wxSize(640, 480));
        m_pReports = std::make_unique<CMainFrameReports>(m_pFrame);
        SetMainWindowReports(m_pReports.get());
        // The storer captures this, so the destructor has to replace it before the fixture goes.
        RegisterScannedPageStorer(
            [this](Gdiplus::Bitmap&, int)
            {
                ++m_nStored;
                // True tells the caller that the page was stored.
                return true;
            });
        m_Folder = GetAppDataFolder() + L"/scan";
        // The parent comes first, because mkdir creates one level only. If the folder is there
        // already, the call fails without harm.
        mkdir(NativePath(GetAppDataFolder()).c_str(), 0700);
        mkdir(NativePath(m_Folder).c_str(), 0700);
    }

    ~MainFrameReports() override
    {
        // The order matters: the receiver and the storer are taken back first, so that no later
        // post can reach an object that is gone. The reports go before the frame they were made
        // with.
        SetMainWindowReports(nullptr);
        RegisterScannedPageStorer({});
        m_pReports.reset();
        m_pFrame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    // Runs the queued handlers on the calling thread. Until then a posted report has changed
    // nothing.
    void Pump() { wxTheApp->ProcessPendingEvents(); }
    CString Text() const { return m_pReports->GetMessageText(); }

    // Not held by a smart pointer, since a toolkit window is deleted through Destroy.
    wxFrame* m_pFrame;
    std::unique_ptr<CMainFrameReports> m_pReports;
    // Calls of the fixture's storer in this test.
    int m_nStored = 0;
    CString m_Folder;
};

TEST_F(MainFrameReports, EachReportSetsItsMessageText)
{
    struct Case
    {
        std::function<bool()> post;
        const wchar_t* text;
    };
    // The first two cases differ only in the text handed over: without one the failure gets a
    // general message, with one that text is shown as it is.
    const Case cases[] = {
        {[] { return PostOcrFinished(1, nullptr); }, L"Hintergrund-Texterkennung fehlgeschlagen."},
        {[] { return PostOcrFinished(1, std::make_unique<CString>(L"Tesseract fehlt")); }, L"Tesseract fehlt"},
        {[] { return PostOcrFinished(0, nullptr); }, L"Hintergrund-Texterkennung abgeschlossen."},
        {[] { return PostAiBatchProgressReport(5, 5); }, L"KI-Stapelanalyse abgeschlossen (5 Dokumente)."},
        {[] { return PostAiBatchProgressReport(2, 5); }, L"KI-Stapelanalyse läuft: 2 / 5 Dokumente..."},
        {[] { return PostWiaDone(std::make_unique<WiaScanResult>(WiaScanResult{{}, L"", L"", 1})); },
         L"Scan abgebrochen."},
        {[] { return PostWiaDone(nullptr); }, L"Scan abgebrochen."},
    };
    for (const Case& c : cases)
    {
        // Each report is pumped before the next is posted, because the message text keeps only the
        // latest one.
        ASSERT_TRUE(c.post());
        Pump();
        EXPECT_EQ(Text(), CString(c.text));
    }
}

TEST_F(MainFrameReports, AnAiResultThatFailedIsShownAndReported)
{
    ScopedMessageBoxScript boxes;
    // Left as constructed, so it stands for an analysis that never started.
    auto notStarted = std::make_unique<CKiAnalysisResult>();
    PostAiResult(std::move(notStarted));
    auto noAnswer = std::make_unique<CKiAnalysisResult>();
    noAnswer->Started = 1;
    // The exit code is shown because there is no output; the third result has output, and its box
    // shows that instead.
    noAnswer->ExitCode = 3;
    PostAiResult(std::move(noAnswer));
    auto withOutput = std::make_unique<CKiAnalysisResult>();
    withOutput->Started = 1;
    withOutput->Output = L"model not found";
    PostAiResult(std::move(withOutput));
    // One pump handles all three in the order they were posted. The boxes are therefore checked by
    // position, while the message text is simply the last one set.
    Pump();
    EXPECT_EQ(Text(), CString(L"KI-Analyse fehlgeschlagen."));
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0], CString(L"Die KI-Analyse konnte nicht gestartet werden."));
    EXPECT_EQ(boxes.Shown()[1], CString(L"Die KI-Analyse hat kein Ergebnis geliefert.\n(Exit-Code: 3)"));
    EXPECT_EQ(boxes.Shown()[2],
              CString(L"Die KI-Analyse hat kein Ergebnis geliefert.\n\nAusgabe von Ollama:\nmodel not found"));
}

TEST_F(MainFrameReports, ABridgeScanStoresEachPageAndRemovesItsFolderWhenDone)
{
    // A page report carries only a number. The handler finds the file through this folder, page 1
    // being page_0001.bmp.
    m_pReports->GetBridgeScan().WorkDirectory = m_Folder;
    WritePage(m_Folder + L"/page_0001.bmp");
    WritePage(m_Folder + L"/page_0002.bmp");
    PostScanPage(1);
    Pump();
    EXPECT_EQ(Text(), CString(L"1 Seite gescannt (Scanner-Dialog noch geöffnet)."));
    PostScanPage(2);
    Pump();
    EXPECT_EQ(Text(), CString(L"2 Seiten gescannt (Scanner-Dialog noch geöffnet)."));
    // A page's file is removed once it is stored, not only when the scan ends.
    EXPECT_FALSE(Exists(m_Folder + L"/page_0001.bmp"));

    auto result = std::make_unique<Twain32ScanResult>();
    // The result names the folder but no page count, so the 2 in the final text comes from the
    // pages handled before.
    result->WorkDirectory = m_Folder;
    PostTwain32Done(std::move(result));
    Pump();
    EXPECT_EQ(Text(), CString(L"2 Seiten gescannt und gespeichert."));
    EXPECT_EQ(m_nStored, 2);
    EXPECT_FALSE(Exists(m_Folder));
    // Emptied with the folder, so that no path to a removed folder is left for the next scan.
    EXPECT_TRUE(m_pReports->GetBridgeScan().WorkDirectory.IsEmpty());
}

TEST_F(MainFrameReports, AFailedBridgeScanShowsItsInfoText)
{
    ScopedMessageBoxScript boxes;
    auto result = std::make_unique<Twain32ScanResult>();
    // With a nonzero exit code the info text goes into a box, while the message line keeps its own
    // general wording.
    result->ExitCode = 2;
    result->InfoText = L"Kein Scanner";
    PostTwain32Done(std::move(result));
    Pump();
    EXPECT_EQ(Text(), CString(L"32-Bit-TWAIN-Scan fehlgeschlagen."));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], CString(L"Kein Scanner"));
}

TEST_F(MainFrameReports, AWiaScanCountsTheReadablePagesAndDeletesOnlyItsOwnFiles)
{
    WritePage(m_Folder + L"/1.bmp");
    // Has the name of a page but cannot be read as an image, so it is not counted. It is deleted
    // all the same, as the folder is gone afterwards.
    std::ofstream(NativePath(m_Folder + L"/2.bmp")) << "no image";
    WritePage(m_Folder + L"/3.bmp");
    // Named by the report but outside its folder: left alone.
    const CString outside = GetAppDataFolder() + L"/outside.bmp";
    WritePage(outside);

    auto result = std::make_unique<WiaScanResult>();
    result->Files = {m_Folder + L"/1.bmp", m_Folder + L"/2.bmp", m_Folder + L"/3.bmp", outside};
    result->TemporaryDirectory = m_Folder;
    result->Success = 1;
    PostWiaDone(std::move(result));
    Pump();
    // Of the four files, 1.bmp, 3.bmp and the one outside are readable, which makes 3. Being
    // outside the temporary folder spares a file from deletion, not from being stored.
    EXPECT_EQ(Text(), CString(L"3 Seiten gescannt und gespeichert."));
    EXPECT_FALSE(Exists(m_Folder));
    EXPECT_TRUE(Exists(outside));

    // The first scan removed the folder, so the second needs a new one.
    mkdir(NativePath(m_Folder).c_str(), 0700);
    WritePage(m_Folder + L"/1.bmp");
    std::ofstream(NativePath(m_Folder + L"/2.bmp")) << "no image";
    WritePage(m_Folder + L"/3.bmp");
    auto three = std::make_unique<WiaScanResult>();
    three->Files = {m_Folder + L"/1.bmp", m_Folder + L"/2.bmp", m_Folder + L"/3.bmp"};
    three->TemporaryDirectory = m_Folder;
    three->Success = 1;
    PostWiaDone(std::move(three));
    Pump();
    // The same three files without the one outside: one is unreadable, which leaves 2.
    EXPECT_EQ(Text(), CString(L"2 Seiten gescannt und gespeichert."));
}

TEST_F(MainFrameReports, WithoutPageStoringNoPageIsCountedButEveryFileGoes)
{
    // An empty storer replaces the fixture's, so no page can be stored and the count stays 0,
    // though the file itself is readable.
    RegisterScannedPageStorer({});
    WritePage(m_Folder + L"/1.bmp");
    auto result = std::make_unique<WiaScanResult>();
    result->Files = {m_Folder + L"/1.bmp"};
    result->TemporaryDirectory = m_Folder;
    result->Success = 1;
    PostWiaDone(std::move(result));
    Pump();
    EXPECT_EQ(Text(), CString(L"0 Seiten gescannt und gespeichert."));
    EXPECT_FALSE(Exists(m_Folder + L"/1.bmp"));
}

TEST_F(MainFrameReports, ThePopupStaysUntilTheHidesBalanceTheShows)
{
    // A hide without a popup does nothing.
    PostAiStatus(0, nullptr);
    Pump();
    EXPECT_EQ(m_pReports->GetAiStatusPopup(), nullptr);
    // The count does not fall below zero. At -1, the next show would only bring it back to 0.
    EXPECT_EQ(m_pReports->GetAiStatusShowCount(), 0);

    PostAiStatus(1, nullptr);
    PostAiStatus(1, std::make_unique<CString>(L"Zweite Anfrage läuft..."));
    // Two shows and one hide leave a count of 1, so the popup stays, with the text of the second
    // show.
    PostAiStatus(0, nullptr);
    Pump();
    COllamaStatusPopup* pPopup = m_pReports->GetAiStatusPopup();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->GetTitle(), wxT("KI-Analyse (Ollama)"));
    EXPECT_EQ(pPopup->GetText()->GetLabel(), wxString::FromUTF8("Zweite Anfrage läuft..."));
    // The sizes fit together: 16 + 388 + 16 gives the width of 420. The text ends at 14 + 76 = 90,
    // the bar starts 12 below at 102 and ends at 120, and a margin of 16 makes 136.
    EXPECT_EQ(pPopup->GetClientSize(), wxSize(420, 136));
    EXPECT_EQ(pPopup->GetText()->GetRect(), wxRect(16, 14, 388, 76));
    EXPECT_EQ(pPopup->GetBar()->GetRect(), wxRect(16, 102, 388, 18));
    // The second hide brings the count to 0 and takes the popup away.
    PostAiStatus(0, nullptr);
    Pump();
    EXPECT_EQ(m_pReports->GetAiStatusPopup(), nullptr);
}

TEST_F(MainFrameReports, ThePopupIsDrawnWithItsTextAndBar)
{
    // The popup's frame is shown first, as this test looks at the drawn window and not only at its
    // measures.
    m_pFrame->Show();
    PostAiStatus(1, nullptr);
    Pump();
    COllamaStatusPopup* pPopup = m_pReports->GetAiStatusPopup();
    ASSERT_NE(pPopup, nullptr);
    Settle();
    const std::vector<std::string> findings = CControlLayoutCheck(pPopup).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    // Rendered for a reviewer to look at; made by this test in the build folder.
    const wxImage image = CaptureClient(pPopup);
    ASSERT_TRUE(image.IsOk());
    EXPECT_TRUE(image.SaveFile(wxT("ai_status_popup.png"), wxBITMAP_TYPE_PNG));
}

TEST_F(MainFrameReports, ReportsFromAWorkerAreHandledOnTheUserInterfaceThread)
{
    std::thread::id handledOn;
    // A second receiver on the same frame, whose callback notes the thread on which the text is
    // set.
    CMainFrameReports reports(m_pFrame, [&](const CString&) { handledOn = std::this_thread::get_id(); });
    SetMainWindowReports(&reports);
    std::thread worker([] { PostAiBatchProgressReport(1, 3); });
    worker.join();
    // A default thread id stands for no thread. The worker has ended by now, so this shows that
    // posting did not run the handler there. The join also makes reading the variable free of a
    // race.
    EXPECT_EQ(handledOn, std::thread::id());
    Pump();
    EXPECT_EQ(handledOn, std::this_thread::get_id());
    EXPECT_EQ(reports.GetMessageText(), CString(L"KI-Stapelanalyse läuft: 1 / 3 Dokumente..."));
    // Given back before the local object goes out of scope, so the registered pointer never
    // outlives what it points to.
    SetMainWindowReports(m_pReports.get());
}

// Records the prompt results it is handed.
class CRecordingPromptPane : public IPromptTemplatesPane, public IShellPanes
{
public:
    // Registers itself as the shell's panes for exactly as long as it lives, so a pane in a loop
    // body serves one pass only.
    CRecordingPromptPane() { SetShellPanes(this); }
    ~CRecordingPromptPane() override { SetShellPanes(nullptr); }
    // One object plays both parts: the panes and the prompt pane they hand out.
    IPromptTemplatesPane* GetPromptTemplates() override { return this; }
    bool IsShown() override { return true; }
    void RefreshKiPromptTemplateList() override {}
    // Only counts; the result is freed with the parameter.
    void OnPromptResult(std::unique_ptr<CKiPromptRunResult>) override { ++Results; }
    int Results = 0;
};

// Reports queued before the main window began to close reach none of its handlers:
// the window they would work on is being taken apart.
TEST_F(MainFrameReports, NoReportReachesAMainWindowThatHasBegunToClose)
{
    struct Case
    {
        const char* name;
        std::function<void(CMainFrameReports&)> post;
    };
    // A copy, so that the cases can capture the folder by value without the fixture.
    const CString folder = m_Folder;
    const Case cases[] = {
        {"recognition", [](CMainFrameReports&) { PostOcrFinished(1, std::make_unique<CString>(L"Fehler")); }},
        {"batch progress", [](CMainFrameReports&) { PostAiBatchProgressReport(1, 2); }},
        {"AI result",
         [](CMainFrameReports&)
         {
             auto pResult = std::make_unique<CKiAnalysisResult>();
             pResult->Started = 1;
             PostAiResult(std::move(pResult));
         }},
        {"scan page",
         [folder](CMainFrameReports& reports)
         {
             // Each scan case sets up real files, so that a handler that did run would store a
             // page or show a box and be noticed.
             reports.GetBridgeScan().WorkDirectory = folder;
             WritePage(folder + L"/page_0001.bmp");
             PostScanPage(1);
         }},
        {"bridge scan done",
         [folder](CMainFrameReports&)
         {
             WritePage(folder + L"/page_0002.bmp");
             auto pResult = std::make_unique<Twain32ScanResult>();
             pResult->WorkDirectory = folder;
             pResult->ExitCode = 1;
             pResult->InfoText = L"Kein Scanner";
             PostTwain32Done(std::move(pResult));
         }},
        {"WIA scan done",
         [folder](CMainFrameReports&)
         {
             WritePage(folder + L"/3.bmp");
             // Fails with an error text although it has a readable page, so a handler that ran
             // would leave a trace.
             PostWiaDone(
                 std::make_unique<WiaScanResult>(WiaScanResult{{folder + L"/3.bmp"}, L"", L"Fehler", 0}));
         }},
        {"status popup", [](CMainFrameReports&) { PostAiStatus(1, std::make_unique<CString>(L"läuft")); }},
        {"prompt result",
         [](CMainFrameReports&) { PostPromptResult(std::make_unique<CKiPromptRunResult>()); }},
    };
    for (const Case& c : cases)
    {
        ScopedMessageBoxScript boxes;
        CRecordingPromptPane pane;
        // Declared before the reports object, whose callback holds a reference to it.
        int textsSet = 0;
        auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("KELMO-ORVA")); // deleted through Destroy
        auto reports =
            std::make_unique<CMainFrameReports>(pFrame, [&textsSet](const CString&) { ++textsSet; });
        SetMainWindowReports(reports.get());
        // The counter belongs to the fixture and runs on over all cases, so each is compared with
        // its own start.
        const int storedBefore = m_nStored;
        c.post(*reports);
        // The order is the test: the report is already queued when the window begins to close, and
        // only then are the events run.
        pFrame->Destroy();
        Pump();
        EXPECT_EQ(textsSet, 0) << c.name;
        EXPECT_TRUE(boxes.Shown().empty()) << c.name;
        EXPECT_EQ(m_nStored, storedBefore) << c.name;
        EXPECT_EQ(reports->GetAiStatusPopup(), nullptr) << c.name;
        EXPECT_EQ(reports->GetAiStatusShowCount(), 0) << c.name;
        EXPECT_EQ(pane.Results, 0) << c.name;
        // The fixture's receiver is put back before this one is deleted, for the same reason as
        // with the worker's report.
        SetMainWindowReports(m_pReports.get());
        reports.reset();
        // Destroy only schedules a frame's deletion; the idle pass lets the toolkit carry it out
        // before the next case makes its own.
        wxTheApp->ProcessIdle();
    }
}

TEST_F(MainFrameReports, ARecordPostedToAWindowThatGoesFirstIsFreed)
{
    // LeakSanitizer finds the record if the handler's going does not free it.
    auto reports = std::make_unique<CMainFrameReports>(m_pFrame);
    SetMainWindowReports(reports.get());
    auto result = std::make_unique<WiaScanResult>();
    result->Files = {L"/nowhere/1.bmp"};
    // True means that the report was queued. From here on the queue holds the record, not the
    // test.
    EXPECT_TRUE(PostWiaDone(std::move(result)));
    EXPECT_TRUE(PostOcrFinished(1, std::make_unique<CString>(L"Fehler")));
    SetMainWindowReports(nullptr);
    // The receiver goes with two reports still waiting, so their records have to be freed here or
    // when the queue is next run.
    reports.reset();
    Pump();
    SetMainWindowReports(m_pReports.get());
}
} // namespace
