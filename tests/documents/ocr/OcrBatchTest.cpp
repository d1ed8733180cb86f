/*
 * Checks how pages without recognised text are spread over shell scripts, what the scripts
 * contain, and which pages end up marked as processed. A test builds a small document tree, calls
 * RunOcrForUnrecognizedDocuments or EnsureRecognizedText, and then looks at the scripts that the
 * fixture's starter recorded. Two tests switch to the real starter and put a stub program in
 * tesseract's place, so that progress, text files and time-outs come from running processes. The
 * marks live in the tree and the progress texts in the shell's log, so tests that run several
 * cases renew both for each case.
 */
#include "OcrFixture.h"

#include "documents/ocr/OcrScripts.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "support/core/WaitBound.h"

#include <filesystem>

namespace
{
std::string Golden(const std::string& name)
{
    return ReadDocumentGolden("ocr/" + name);
}
} // namespace

TEST_F(OcrTest, TenDocumentsGoIntoFourScriptsOfAQuarterEachStartedWithoutWaiting)
{
    // The root is a PDF, which the batch never writes into a script, so only the ten pages count.
    m_Root.SetDateiname(L"/fixed/Post/Akte.pdf");
    // Page 4 has a blank and an apostrophe in its name, so one of the golden scripts also pins
    // down the quoting of a path.
    for (int i = 0; i < 10; ++i)
        AddPageAt(i == 4 ? "/fixed/Post/O'Brien Brief.tif" : "/fixed/Post/Seite " + std::to_string(i) + ".tif");

    RunOcrForUnrecognizedDocuments(&m_Root, false);

    ASSERT_EQ(m_Started.size(), 4u);
    for (size_t i = 0; i < m_Started.size(); ++i)
    {
        EXPECT_EQ(m_Started[i].Text, Golden("batch" + std::to_string(i + 1) + ".sh")) << i;
        EXPECT_FALSE(m_Started[i].Wait);
    }
    // The scripts were only recorded and no text was produced. The marks therefore come from
    // putting a page into a script, not from the outcome of its recognition.
    for (INT_PTR i = 0; i < 10; ++i)
        EXPECT_EQ(PageAt(m_Root, i)->GetWurdeMitTexterkennungBearbeitet(), 1) << i;
}

TEST_F(OcrTest, TheSingleRunScriptSendsTheErrorOutputToTheErrorFile)
{
    // Only the folder and the program are taken from the settings. The parameter string is not
    // passed on, since BuildOcrBatchText gets its words as a ready list.
    const OcrSettings settings{L"/opt/stub/tesseract", L"/opt/stub/tessdata", L"-l deu --psm \"3\""};
    const CString text = BuildOcrBatchText(settings.TessdataFolder, settings.Program,
                                           {L"/fixed/Post/O'Brien Brief.tif", L"/fixed/Post/O'Brien Brief", L"-l",
                                            L"deu"},
                                           L"/tmp/orva/4711.txt");
    EXPECT_EQ(ToUTF8(text), Golden("single.sh"));
}

TEST(OcrScripts, EveryWordIsQuotedSoNothingExpands)
{
    // Within single quotes sh expands nothing, so $HOME and backquotes stay as they are. An
    // apostrophe is the one character that needs care: it's becomes 'it'\''s', which closes the
    // quotes, adds an escaped apostrophe and opens them again.
    EXPECT_EQ(ShellQuote(L"a b"), CString(L"'a b'"));
    EXPECT_EQ(ShellQuote(L"it's"), CString(L"'it'\\''s'"));
    EXPECT_EQ(ShellQuote(L"$HOME %x% `y`"), CString(L"'$HOME %x% `y`'"));
    // An empty folder must give unset, not an empty export, so that a value inherited from the
    // environment cannot reach tesseract.
    EXPECT_EQ(OcrExportLine(L""), CString(L"unset TESSDATA_PREFIX\n"));
}

struct BatchCase
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Only names for the pages: the test never writes these images, because the recorded scripts
    // do not read them.
    std::vector<std::string> files;
    // Files written beside the pages before the run, as if an earlier recognition had left them.
    std::vector<std::string> textFiles;
    // Index into files of the page that is already marked; -1 matches no index, so no page is
    // marked.
    int markedIndex;
    bool all;
    // One entry for each expected script, in starting order. An empty list means that nothing may
    // be started.
    std::vector<int> documentsPerScript;
    bool waited;
};

class OcrBatchRules : public OcrTest, public ::testing::WithParamInterface<BatchCase>
{
};

TEST_P(OcrBatchRules, TheRightDocumentsGoIntoTheRightScripts)
{
    const BatchCase& c = GetParam();
    m_Root.SetDateiname(CString((m_Folder / "Akte.pdf").c_str()));
    for (size_t i = 0; i < c.files.size(); ++i)
    {
        CDokumentendatei* pPage = AddPageAt(m_Folder / c.files[i]);
        if (static_cast<int>(i) == c.markedIndex)
            pPage->SetWurdeMitTexterkennungBearbeitet(1);
    }
    for (const std::string& name : c.textFiles)
        CScratchFolder::Write(m_Folder / name, "text");

    RunOcrForUnrecognizedDocuments(&m_Root, c.all);

    // This has to stop the test on a mismatch, because the loop below uses the same index for
    // documentsPerScript.
    ASSERT_EQ(m_Started.size(), c.documentsPerScript.size());
    for (size_t i = 0; i < m_Started.size(); ++i)
    {
        const std::string& text = m_Started[i].Text;
        size_t documents = 0;
        // Every document adds one "echo Datei" line to its script, so counting these lines counts
        // the documents. The search goes on one character after the last hit, otherwise it would
        // find the same one for ever.
        for (size_t at = text.find("echo Datei"); at != std::string::npos; at = text.find("echo Datei", at + 1))
            ++documents;
        EXPECT_EQ(static_cast<int>(documents), c.documentsPerScript[i]) << i;
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the export comes before everything else in the script.
        EXPECT_EQ(text.rfind("export TESSDATA_PREFIX='/opt/stub/tessdata'\n", 0), 0u) << i;
        EXPECT_EQ(m_Started[i].Wait, c.waited) << i;
        if (c.waited)
        {
            // The time-out grows with the script: five documents in one script get five times the
            // limit for one document.
            EXPECT_EQ(m_Started[i].TimeoutMs, OcrTimeoutPerDocumentMs * documents);
        }
    }
}

// Cases with the all flag expect a single script, so the number in the list is what remains after
// skipping. With a.png, b.png and a.txt, for example, a.png already has its text and 1 document is
// left. In the last case the waited value plays no part, since no script is there to be compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, OcrBatchRules,
    ::testing::Values(BatchCase{"FewerThanFourOneScriptEach", {"a.tif", "b.jpg", "c.png"}, {}, -1, false, {1, 1, 1}, false},
                      BatchCase{"AllFlagOneScriptWaitedFor", {"a.tif", "b.tif", "c.tif", "d.tif", "e.tif"}, {}, -1, true, {5}, true},
                      BatchCase{"PngWithTextBesideSkipped", {"a.png", "b.png"}, {"a.txt"}, -1, true, {1}, true},
                      BatchCase{"PdfAndGifNeverWritten", {"a.pdf", "b.gif", "c.tif"}, {}, -1, true, {1}, true},
                      BatchCase{"CapitalTifCounts", {"A.TIF"}, {}, -1, true, {1}, true},
                      BatchCase{"MarkedDocumentSkipped", {"a.tif", "b.tif"}, {}, 0, true, {1}, true},
                      BatchCase{"NothingToDoStartsNothing", {"a.pdf"}, {}, -1, true, {}, false}),
    [](const ::testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

TEST_F(OcrTest, EnsureRecognizedTextRunsOnlyWhenSomethingBelowIsUnmarked)
{
    m_Root.SetDateiname(CString((m_Folder / "Akte.tif").c_str()));
    m_Root.SetWurdeMitTexterkennungBearbeitet(1);
    CDokumentendatei* pPage = AddPageAt(m_Folder / "Seite.tif");
    pPage->SetWurdeMitTexterkennungBearbeitet(1);

    EnsureRecognizedText(&m_Root);
    EXPECT_TRUE(m_Started.empty());

    // One unmarked page below a marked root is enough to start a run, and the run is waited for so
    // that the text is there when the call returns.
    pPage->SetWurdeMitTexterkennungBearbeitet(0);
    EnsureRecognizedText(&m_Root);
    ASSERT_EQ(m_Started.size(), 1u);
    EXPECT_TRUE(m_Started[0].Wait);

    m_Started.clear();
    // The earlier run may have marked the page, so the mark is taken away again. What keeps the
    // run from starting now is the text file beside the root's own file, although the page itself
    // has none.
    pPage->SetWurdeMitTexterkennungBearbeitet(0);
    CScratchFolder::Write(m_Folder / "Akte.txt", "schon erkannt");
    EnsureRecognizedText(&m_Root);
    EXPECT_TRUE(m_Started.empty());
}

// Real scripts under /bin/sh with a stub tesseract that writes the image's name as its text.
TEST_F(OcrTest, ABatchRunWithTheAllFlagShowsItsProgressAndLeavesTheTextFiles)
{
    const std::string stub = m_Folder / "bin/tesseract";
    std::filesystem::create_directories(m_Folder / "bin");
    // Like tesseract, the stub takes the image as first argument and the output name without its
    // ending as second, and adds .txt itself.
    CScratchFolder::Write(stub, "#!/bin/sh\necho \"$1\" > \"$2.txt\"\n");
    std::filesystem::permissions(stub, std::filesystem::perms::owner_all);
    SetOcrSettingsSource([stub] { return OcrSettings{CString(stub.c_str()), CString(), CString()}; });
    // An empty starter takes the fixture's recorder away, so the scripts really run.
    SetOcrScriptStarter({});
    m_Root.SetDateiname(CString((m_Folder / "Akte.pdf").c_str()));
    // The blank and the apostrophe have to survive a real shell here. If the quoting broke, the
    // stub would get a wrong $1 or $2 and the texts compared below would differ.
    for (const char* name : {"a b.tif", "it's.png", "c.jpg"})
        AddPageAt(m_Folder / name);

    RunOcrForUnrecognizedDocuments(&m_Root, true);

    ASSERT_EQ(m_Shell.Log.Titles, std::vector<CString>{L"Texterkennung..."});
    ASSERT_FALSE(m_Shell.Log.Texts.empty());
    EXPECT_EQ(m_Shell.Log.Texts.back(), CString(L"3 Dokumente bearbeitet"));
    EXPECT_EQ(CScratchFolder::Read(m_Folder / "a b.txt"), m_Folder / "a b.tif\n");
    EXPECT_EQ(CScratchFolder::Read(m_Folder / "it's.txt"), m_Folder / "it's.png\n");
    EXPECT_EQ(CScratchFolder::Read(m_Folder / "c.txt"), m_Folder / "c.jpg\n");
}

TEST_F(OcrTest, CancellingStopsFurtherDocumentsAndTheScriptSoFarStillRuns)
{
    struct Case
    {
        const char* cancelAt;
        bool all;
        std::vector<int> documentsPerScript;
        int marked;
    };
    // With eight pages and the all flag unset, a script is expected to close once it holds more
    // than the limit of 2. That gives 3 documents in the first script, and cancelling at the
    // fourth leaves 1 in the second.
    const Case cases[] = {
        // While counting: nothing is written or started.
        {"3 Dokumente gefunden", true, {}, 0},
        {"2 Dokumente bearbeitet", true, {2}, 2},
        // Limit 2: the first script was full and started; the second holds the fourth.
        {"4 Dokumente bearbeitet", false, {3, 1}, 4},
    };
    for (const Case& c : cases)
    {
        // Each case gets a new tree, because the marks set by the case before would make its pages
        // be skipped.
        CDokumentendatei root;
        root.SetDateiname(CString((m_Folder / "Akte.pdf").c_str()));
        for (int i = 0; i < 8; ++i)
            AddPage(root, CString((m_Folder / ("Seite " + std::to_string(i) + ".tif")).c_str()));
        m_Started.clear();
        // Cancelled() searches all texts in the log, so texts left from the case before could
        // cancel this one too early.
        m_Shell.Log = ProgressLog();
        m_Shell.Log.CancelAt = c.cancelAt;

        RunOcrForUnrecognizedDocuments(&root, c.all);

        ASSERT_EQ(m_Started.size(), c.documentsPerScript.size()) << c.cancelAt;
        for (size_t i = 0; i < m_Started.size(); ++i)
        {
            const std::string& text = m_Started[i].Text;
            int documents = 0;
            for (size_t at = text.find("echo Datei"); at != std::string::npos; at = text.find("echo Datei", at + 1))
                ++documents;
            EXPECT_EQ(documents, c.documentsPerScript[i]) << c.cancelAt << " " << i;
            // Only with the all flag is a script waited for, and then only the last one.
            EXPECT_EQ(m_Started[i].Wait, c.all && i + 1 == m_Started.size()) << c.cancelAt << " " << i;
        }
        // Exactly the pages that got into a script are marked, in the third case 3 + 1 = 4. Pages
        // after the cancelling stay unmarked and can be taken by a later run.
        int marked = 0;
        for (INT_PTR i = 0; i < 8; ++i)
            marked += PageAt(root, i)->GetWurdeMitTexterkennungBearbeitet() == 1 ? 1 : 0;
        EXPECT_EQ(marked, c.marked) << c.cancelAt;
        EXPECT_EQ(m_Shell.Log.Texts.back(), CString(c.cancelAt));
    }
}

// A stub tesseract that hangs on images whose name holds "haengt" and reads all others.
TEST_F(OcrTest, AScriptThatHangsPastItsTimeOutIsEndedAndReportedWithItsDocument)
{
    const std::string stub = m_Folder / "bin/tesseract";
    std::filesystem::create_directories(m_Folder / "bin");
    // The shell writes its process number and then turns into sleep through exec. The number in
    // the .pid file thus belongs to the process that hangs, and the test can check that this very
    // one was ended.
    CScratchFolder::Write(stub,
                          "#!/bin/sh\ncase \"$1\" in *haengt*) echo $$ > \"$2.pid\"; exec sleep 60;; esac\n"
                          "echo Text > \"$2.txt\"\n");
    std::filesystem::permissions(stub, std::filesystem::perms::owner_all);
    SetOcrSettingsSource([stub] { return OcrSettings{CString(stub.c_str()), CString(), CString()}; });
    SetOcrScriptStarter({});
    ReplaceOcrTimeoutPerDocumentForTests(700);
    struct Case
    {
        bool all;
        // All three in one script of 2.1 s, waited for; else one script of 0.7 s each, watched.
        const wchar_t* message;
    };
    // The hanging page is the second of three. In one common script a.tif is done and c.tif never
    // gets its turn, which is the 1 further document of the message; the limit of 3 × 700 = 2100
    // ms is told as 2 seconds. With a script for each page c.tif is not affected.
    const Case cases[] = {
        {true, L"“ wurde nach 2 Sekunden ohne Ende abgebrochen.\n1 weiteres Dokument dieses Laufs blieb ohne "
               L"Text."},
        {false, L"“ wurde nach 1 Sekunde ohne Ende abgebrochen."},
    };
    for (const Case& c : cases)
    {
        // Separate folders keep the text files of the first case from making the second skip its
        // pages.
        const std::string folder = m_Folder / (c.all ? "alle" : "einzeln");
        std::filesystem::create_directories(folder);
        CDokumentendatei root;
        root.SetDateiname(FromUTF8(folder + "/Akte.pdf"));
        for (const char* name : {"/a.tif", "/haengt.tif", "/c.tif"})
            AddPage(root, FromUTF8(folder + name));
        ScopedMessageBoxScript boxes;
        m_Shell.Log = ProgressLog();
        // No real count reaches 99, so a window that never closes is not mistaken for one that
        // closed before any message.
        size_t boxesAtClose = 99;
        m_Shell.Log.OnClose = [&] { boxesAtClose = boxes.Shown().size(); };

        RunOcrForUnrecognizedDocuments(&root, c.all);
        // The progress window "Texterkennung..." is gone before the message comes.
        EXPECT_EQ(boxesAtClose, 0u) << c.all;
        // A watched script reports through the job list.
        WaitUntil([&boxes] { return !boxes.Shown().empty(); },
                  []
                  {
                      // Nothing else works off the job list during a test, so the waiting loop has
                      // to do it. The short sleep keeps it from spinning.
                      GetJobList().ProcessNextJob();
                      std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  });

        ASSERT_EQ(boxes.Shown().size(), 1u) << c.all;
        EXPECT_EQ(boxes.Shown()[0],
                  L"Die Texterkennung von „" + FromUTF8(folder + "/haengt.tif") + c.message);
        EXPECT_EQ(boxes.ShownTypes()[0] & MB_ICONMASK, UINT(MB_ICONERROR));
        EXPECT_TRUE(EndsSoon(std::stoi(CScratchFolder::Read(folder + "/haengt.pid")))) << c.all;
        EXPECT_TRUE(std::filesystem::exists(folder + "/a.txt")) << c.all;
        EXPECT_EQ(std::filesystem::exists(folder + "/c.txt"), !c.all);
    }
    // OcrTest's destructor does not touch this setting, so the test puts it back itself.
    ReplaceOcrTimeoutPerDocumentForTests(0);
}
