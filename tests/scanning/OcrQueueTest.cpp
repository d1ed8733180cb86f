/*
 * Runs scanned pages through the Tesseract queue, with a stub program that logs its arguments,
 * environment, process id and order of runs. A typical test sets the options, queues pages with
 * QueuePageRecognition, waits until the queue is drained and then compares the logs, the files and
 * the messages that reached m_mainWindow. The queue works in the background, so results may be
 * read only after that wait, except where a job is refused at once. A second fixture switches on
 * the AI analysis after scanning, and outcomes then arrive as AI results instead of finished
 * reports. Splitting the parameters and finding the folders is tested by direct calls.
 */
#include "scanning/OcrQueue.h"
#include "ScanningTestSupport.h"
#include "folders/AiBatchSources.h"
#include "scanning/TesseractProgram.h"
#include "shell/ScanGroup.h"
#include "support/core/WaitBound.h"

#include <csignal>
#include <sys/resource.h>

namespace
{
// The upper limit for draining the queue. It is shorter than the 30 seconds the stub sleeps in
// some tests, so a hanging job cannot pass by simply running out.
constexpr unsigned kDrainMs = 20000;

class OcrQueueTest : public ScanningTest
{
protected:
    void SetUp() override
    {
        ScanningTest::SetUp();
        SetMainWindowReports(&m_mainWindow);
        // %OCRDIR% is replaced by the program's folder, and the quotes keep the path one word even
        // if that folder contains a blank.
        g_Options.SetParameter_tesseract(L"-l deu --tessdata-dir \"%OCRDIR%/tessdata\"");
    }
    void TearDown() override
    {
        // The client and the scanning flag are global and would carry over into the next test. The
        // AI fixture below has no TearDown of its own and relies on this one.
        SetAiBatchClient({});
        ScanGroup::ConnectedScanning = 0;
        ScanningTest::TearDown();
    }
};

TEST_F(OcrQueueTest, TesseractGetsTheWordsAndOneDataFolderVariable)
{
    const CString program = InstallStubTesseract();
    // Names in the environment are case-sensitive here, so both spellings would be inherited side
    // by side. The child must see a single variable that points to the program's own data folder.
    setenv("TESSDATA_PREFIX", "/nowhere/upper", 1);
    setenv("Tessdata_Prefix", "/nowhere/mixed", 1);
    WriteFile("in/B000001.jpg");
    // The third argument is false and the page file stays. The tests with images in tmp/ pass
    // true, and there the image is gone afterwards.
    QueuePageRecognition(At("in/B000001.jpg"), At("in/B000001.jpg"), false, true);
    ASSERT_TRUE(WaitForOcrQueue(kDrainMs));
    unsetenv("TESSDATA_PREFIX");
    unsetenv("Tessdata_Prefix");

    // The output base is the page's path without its extension, because Tesseract adds .txt
    // itself.
    EXPECT_EQ(Lines("log/argv"), (std::vector<std::string>{Native("ocr/tesseract"), Native("in/B000001.jpg"),
                                                          Native("in/B000001"), "-l", "deu", "--tessdata-dir",
                                                          Native("ocr/tessdata")}));
    std::vector<std::string> prefixes;
    // The first 16 characters are the name with its equals sign, compared without regard to case,
    // so a leftover in another spelling would be found as well.
    for (const std::string& line : Lines("log/env"))
        if (CString(FromUTF8(line.substr(0, 16))).CompareNoCase(L"TESSDATA_PREFIX=") == 0)
            prefixes.push_back(line);
    EXPECT_EQ(prefixes, std::vector<std::string>{"TESSDATA_PREFIX=" + Native("ocr/tessdata")});
    // The stub must run 10 steps nicer than the test, but at most at 19: from 0 it gets 10, from
    // 12 it gets 19 and not 22.
    EXPECT_EQ(Lines("log/nice"), std::vector<std::string>{std::to_string(std::min(19, getpriority(PRIO_PROCESS, 0) + 10))});
    EXPECT_TRUE(Exists("in/B000001.txt"));
    ASSERT_EQ(m_mainWindow.FinishedReports().size(), 1u);
    EXPECT_EQ(m_mainWindow.FinishedReports()[0].failed, 0);
    EXPECT_TRUE(Exists("in/B000001.jpg")); // the page file itself stays
}

TEST_F(OcrQueueTest, EmptyParametersEndTheWordsWithTheOutputBase)
{
    InstallStubTesseract();
    g_Options.SetParameter_tesseract(L"");
    WriteFile("in/B000002.png");
    QueuePageRecognition(At("in/B000002.png"), At("in/B000002.png"), false, true);
    ASSERT_TRUE(WaitForOcrQueue(kDrainMs));
    EXPECT_EQ(Lines("log/argv"),
              (std::vector<std::string>{Native("ocr/tesseract"), Native("in/B000002.png"), Native("in/B000002")}));
}

TEST_F(OcrQueueTest, ParametersBecomeSeparateWords)
{
    struct Case
    {
        const wchar_t* parameters;
        const wchar_t* folder;
        std::vector<CString> expected;
    };
    // The image i and the output base o come first in every case, followed by the split
    // parameters. /nowhere/tessdata does not exist, so option and path both vanish, while /tmp
    // exists and stays.
    const Case cases[] = {
        {L"-l deu+eng --psm 3", L"/opt/ocr", {L"i", L"o", L"-l", L"deu+eng", L"--psm", L"3"}},
        // A quoted path with a blank is one word; nothing reaches a shell.
        {L"-c \"a b\" ; rm -rf x", L"/opt/ocr", {L"i", L"o", L"-c", L"a b", L";", L"rm", L"-rf", L"x"}},
        // "%OCRDIR%" stays while the folder is empty.
        {L"-c x=%OCRDIR%", L"", {L"i", L"o", L"-c", L"x=%OCRDIR%"}},
        {L"-c x=%OCRDIR%", L"/opt/ocr", {L"i", L"o", L"-c", L"x=/opt/ocr"}},
        // A data folder that does not exist is dropped with its option.
        {L"-l deu --tessdata-dir \"%OCRDIR%/tessdata\"", L"/nowhere", {L"i", L"o", L"-l", L"deu"}},
        {L"--tessdata-dir /tmp -l eng", L"", {L"i", L"o", L"--tessdata-dir", L"/tmp", L"-l", L"eng"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TesseractArguments(L"i", L"o", c.parameters, c.folder), c.expected) << ToUTF8(c.parameters);
}

TEST_F(OcrQueueTest, ProgramFolderNeedsASlashAfterTheFirstCharacter)
{
    // The folder is what stands before the last slash. In "/tesseract" that slash is the first
    // character, which leaves nothing, just as with no slash at all.
    EXPECT_EQ(TesseractFolderOf(L"/usr/bin/tesseract"), CString(L"/usr/bin"));
    EXPECT_EQ(TesseractFolderOf(L"/tesseract"), CString());
    EXPECT_EQ(TesseractFolderOf(L"tesseract"), CString());
    EXPECT_TRUE(TesseractDataFolderOf(L"", L"tesseract", L"").IsEmpty());
}

TEST_F(OcrQueueTest, JobsRunInQueueOrderOneAtATime)
{
    InstallStubTesseract();
    // Each run takes 0.2 seconds, so two runs at the same time would show up as two "start" lines
    // in a row.
    setenv("STUB_TESSERACT_SLEEP", "0.2", 1);
    for (const char* name : {"in/B000001.tif", "in/B000002.tif", "in/B000003.tif"})
    {
        WriteFile(name);
        QueuePageRecognition(At(name), At(name), false, true);
    }
    ASSERT_TRUE(WaitForOcrQueue(kDrainMs));
    EXPECT_EQ(Lines("log/order"),
              (std::vector<std::string>{"start " + Native("in/B000001.tif"), "end " + Native("in/B000001.tif"),
                                        "start " + Native("in/B000002.tif"), "end " + Native("in/B000002.tif"),
                                        "start " + Native("in/B000003.tif"), "end " + Native("in/B000003.tif")}));
    EXPECT_EQ(m_mainWindow.FinishedReports().size(), 3u);
    // A job queued after the worker ended starts a new one.
    WriteFile("in/B000004.tif");
    QueuePageRecognition(At("in/B000004.tif"), At("in/B000004.tif"), false, true);
    ASSERT_TRUE(WaitForOcrQueue(kDrainMs));
    EXPECT_TRUE(Exists("in/B000004.txt"));
}

TEST_F(OcrQueueTest, NoTextFileIsAFailure)
{
    InstallStubTesseract();
    setenv("STUB_TESSERACT_FAIL", "1", 1);
    WriteFile("in/B000001.jpg");
    QueuePageRecognition(At("in/B000001.jpg"), At("in/B000001.jpg"), false, true);
    ASSERT_TRUE(WaitForOcrQueue(kDrainMs));
    ASSERT_EQ(m_mainWindow.FinishedReports().size(), 1u);
    // The missing text file alone decides: the job counts as failed, and the user gets a hint at
    // the options.
    EXPECT_EQ(m_mainWindow.FinishedReports()[0].failed, 1);
    EXPECT_EQ(m_mainWindow.FinishedReports()[0].text,
              CString(L"Tesseract hat keine Textdatei erzeugt (bitte Tesseract-Pfad und Parameter '-l deu' in den "
                      L"Optionen prüfen)."));
}

TEST_F(OcrQueueTest, TimeOutEndsTesseractAndDeletesTheTemporaryImage)
{
    InstallStubTesseract();
    // The stub would sleep for 30 seconds and the test waits for 20, so only this limit of 300 ms
    // can end the job in time. The message names two minutes all the same, as its text is fixed.
    SetOcrTimeout(300);
    setenv("STUB_TESSERACT_SLEEP", "30", 1);
    WriteFile("tmp/page.jpg");
    QueuePageRecognition(At("tmp/page.jpg"), At("in/B000004.pdf"), true, true);
    ASSERT_TRUE(WaitForOcrQueue(kDrainMs));
    // Signal 0 is not delivered but only asks whether the process exists. The call also succeeds
    // for an ended child nobody has waited for, so a failure shows that the stub was both ended
    // and collected.
    const pid_t pid = static_cast<pid_t>(std::stol(Lines("log/pid").at(0)));
    EXPECT_NE(kill(pid, 0), 0);
    EXPECT_FALSE(Exists("tmp/page.jpg"));
    ASSERT_EQ(m_mainWindow.FinishedReports().size(), 1u);
    EXPECT_EQ(m_mainWindow.FinishedReports()[0].failed, 1);
    EXPECT_EQ(m_mainWindow.FinishedReports()[0].text,
              CString(L"Die Texterkennung wurde abgebrochen, weil Tesseract nicht innerhalb von zwei Minuten fertig "
                      L"geworden ist."));
}

TEST_F(OcrQueueTest, MissingProgramIsReportedAtOnceAndTheImageDeleted)
{
    g_Options.Settesseract(At("ocr/missing"));
    WriteFile("tmp/page.tif");
    QueuePageRecognition(At("tmp/page.tif"), At("in/B000001.pdf"), true, true);
    // There is no wait before this check: without a program no job is started, and the image and
    // the report are dealt with before QueuePageRecognition returns.
    EXPECT_FALSE(Exists("tmp/page.tif"));
    ASSERT_EQ(m_mainWindow.FinishedReports().size(), 1u);
    EXPECT_EQ(m_mainWindow.FinishedReports()[0].text,
              CString(L"Texterkennung nach dem Scannen nicht möglich: Tesseract (tesseract.exe) wurde nicht gefunden."));
}

TEST_F(OcrQueueTest, WithoutMainWindowTheReplyIsDropped)
{
    InstallStubTesseract();
    // Recognition does not depend on a receiver: the text file is still written, only the message
    // is lost.
    SetMainWindowReports(nullptr);
    WriteFile("in/B000001.jpg");
    QueuePageRecognition(At("in/B000001.jpg"), At("in/B000001.jpg"), false, true);
    ASSERT_TRUE(WaitForOcrQueue(kDrainMs));
    EXPECT_TRUE(Exists("in/B000001.txt"));
    EXPECT_TRUE(m_mainWindow.FinishedReports().empty());
}

TEST_F(OcrQueueTest, ShutdownDropsPendingJobsAndEndsTheRunningOne)
{
    InstallStubTesseract();
    setenv("STUB_TESSERACT_SLEEP", "30", 1);
    WriteFile("tmp/one.jpg");
    WriteFile("tmp/two.jpg");
    QueuePageRecognition(At("tmp/one.jpg"), At("in/B000001.pdf"), true, true);
    QueuePageRecognition(At("tmp/two.jpg"), At("in/B000002.pdf"), true, true);
    // Waits until the stub has logged its process id. Only then does the shutdown meet one running
    // and one pending job; without the wait both might still be pending.
    ASSERT_TRUE(WaitUntil([this] { return Exists("log/pid"); }));
    ShutdownOcrQueue();
    EXPECT_EQ(PendingOcrJobs(), 0);
    EXPECT_FALSE(Exists("tmp/one.jpg"));
    EXPECT_FALSE(Exists("tmp/two.jpg"));
    // The single line is the first job's "start". Its "end" is missing because the stub was
    // stopped, and the second job never began.
    EXPECT_EQ(Lines("log/order").size(), 1u);
    EXPECT_TRUE(m_mainWindow.FinishedReports().empty());
}

// Adds the analysis after scanning to the queue tests. The client's functions answer at once with
// fixed texts, so no AI service is needed.
class AiOnScanTest : public OcrQueueTest
{
protected:
    void SetUp() override
    {
        OcrQueueTest::SetUp();
        g_Options.SetKiAutoNachScan(1);
        AiBatchClient client;
        // The answer is built from the text and the hint, so the result shows whether both were
        // handed over.
        client.OllamaAnalyseDocument = [](const CString& text, const CString&, const CString& hint, CString& answer,
                                          CString&)
        {
            answer = L"Antwort auf " + text + L" mit " + hint;
            return true;
        };
        client.CollectSiblingDocumentNames = [](CTreeEntry*, CTreeEntry*) { return CString(L"Nachbarn"); };
        SetAiBatchClient(client);
    }
};

TEST_F(AiOnScanTest, RecognisedTextIsAnalysedAndTheAnswerWritten)
{
    InstallStubTesseract();
    WriteFile("in/B000001.jpg");
    QueuePageRecognition(At("in/B000001.jpg"), At("in/B000001.jpg"), false, true);
    ASSERT_TRUE(WaitForOcrQueue(kDrainMs));
    // With the analysis switched on, the AI result takes the place of the finished report; the
    // user is not told twice.
    EXPECT_TRUE(m_mainWindow.FinishedReports().empty());
    ASSERT_EQ(m_mainWindow.AiResults().size(), 1u);
    const CKiAnalysisResult result = m_mainWindow.AiResults()[0];
    EXPECT_EQ(result.DocumentPath, At("in/B000001.jpg"));
    EXPECT_EQ(result.Started, 1);
    EXPECT_EQ(result.Success, 1);
    // Follows the whole path: the stub writes "Text von" and the image's path, the queue reads it,
    // and the client wraps it together with the neighbours' names.
    EXPECT_EQ(result.Answer, L"Antwort auf Text von " + At("in/B000001.jpg") + L" mit Nachbarn");
    EXPECT_TRUE(Exists("in/B000001.ki"));
}

TEST_F(AiOnScanTest, FailedRecognitionIsAnAiResultWithTheText)
{
    InstallStubTesseract();
    setenv("STUB_TESSERACT_FAIL", "1", 1);
    WriteFile("in/B000001.jpg");
    QueuePageRecognition(At("in/B000001.jpg"), At("in/B000001.jpg"), false, true);
    ASSERT_TRUE(WaitForOcrQueue(kDrainMs));
    ASSERT_EQ(m_mainWindow.AiResults().size(), 1u);
    const CKiAnalysisResult result = m_mainWindow.AiResults()[0];
    // Counts as started although there was no text to analyse. Success stays 0, and Output carries
    // the same message that a finished report would have.
    EXPECT_EQ(result.Started, 1);
    EXPECT_EQ(result.Success, 0);
    EXPECT_EQ(result.Output, CString(L"Tesseract hat keine Textdatei erzeugt (bitte Tesseract-Pfad und Parameter "
                                     L"'-l deu' in den Optionen prüfen)."));
}

TEST_F(AiOnScanTest, ConnectedScanningOnlyRecognises)
{
    InstallStubTesseract();
    // Overrides the option set in SetUp: the page is recognised, but no analysis follows and no
    // .ki file is written, so the outcome is a finished report again.
    ScanGroup::ConnectedScanning = 1;
    WriteFile("in/B000001.jpg");
    QueuePageRecognition(At("in/B000001.jpg"), At("in/B000001.jpg"), false, true);
    ASSERT_TRUE(WaitForOcrQueue(kDrainMs));
    EXPECT_TRUE(m_mainWindow.AiResults().empty());
    ASSERT_EQ(m_mainWindow.FinishedReports().size(), 1u);
    EXPECT_EQ(m_mainWindow.FinishedReports()[0].failed, 0);
    EXPECT_FALSE(Exists("in/B000001.ki"));
}
} // namespace
