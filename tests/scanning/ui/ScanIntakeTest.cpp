/*
 * Runs scanned pages through storing and checks what reaches the disk, the message boxes, the
 * shell panes and the main window's reports. A page made in memory goes to StoreScannedPage, which
 * picks a format, finds a free name, writes the file and may queue text recognition. Recognition
 * ends later, so tests that look at its results call WaitForOcrQueue first. The options, the
 * rescan request and the registered panes are global, so the fixture sets them before a test and
 * clears up after it. The last test takes its pages from the SANE test scanner instead.
 */
#include "support/core/SaneTestBackend.h"
#include "documents/RescanRequest.h"
#include "foundation/system/files/TempFileNames.h"
#include "foundation/system/paths/PathParts.h"
#include "platform/MessageBox.h"
#include "scanning/ScanFileNames.h"
#include "scanning/ui/ScanIntake.h"
#include "scanning/ui/MainWindowTwain.h"
#include "platform/sane/SaneDialogSeam.h"
#include "scanning/ui/ScanningRegistration.h"
#include "ScanPages.h"
#include "scanning/ScanningTestSupport.h"
#include "shell/MarkedRecord.h"
#include "shell/ScannedPageStoring.h"
#include "shell/ShellPanes.h"

#include <cstdlib>

namespace
{
// Upper limit in milliseconds for recognition by the stub; the test with the real program waits
// longer.
constexpr unsigned kDrainMs = 20000;

// One object plays the shell and both panes, so calls to different panes land in one list and
// their order can be compared. The start of each entry tells which call it was.
class RecordingPanes : public IShellPanes, public IViewerPane, public IScanInputPane
{
public:
    IViewerPane* GetViewer() override { return this; }
    IScanInputPane* GetScanInput() override { return this; }
    void ShowFileInViewer(const CString& path, CObject*) override { shown.push_back(L"viewer " + path); }
    void ShowInBrowser(const CString&) override {}
    void ReleaseImage() override {}
    void ClearPreviewMark() override {}
    void Show() override { shown.push_back(L"show scan input"); }
    void ShowNewScanInputFile(const CString& path) override { shown.push_back(L"scan input " + path); }
    std::vector<CString> shown;
};

class ScanIntakeTest : public ScanningTest
{
protected:
    void SetUp() override
    {
        ScanningTest::SetUp();
        std::filesystem::create_directories(Native("in"));
        // g_Options outlives the test, so the folder and the formats are kept for TearDown. Both
        // automatic steps are switched off below; a test that needs recognition turns it on
        // itself.
        m_savedInput = g_Options.GetEingangsverzeichnis();
        m_savedFormats[0] = g_Options.GetSpeichern_als();
        m_savedFormats[1] = g_Options.GetGraustufen_Speichern_als();
        m_savedFormats[2] = g_Options.GetFarbe_Speichern_als();
        g_Options.SetEingangsverzeichnis(At("in/"));
        g_Options.SetOcrAutoNachScan(0);
        g_Options.SetKiAutoNachScan(0);
        SetFormats(0, 0, 0);
        SetMarkedRecord(nullptr);
        RescanRequest::Pending = false;
        SetMainWindowReports(&m_mainWindow);
    }
    void TearDown() override
    {
        // A test may have registered a local pane object, which is already destroyed here, so the
        // pointer has to be dropped.
        SetShellPanes(nullptr);
        RescanRequest::Pending = false;
        RescanRequest::Path.Empty();
        // Undoes the limit of 2 set by NoFreeNameLeftWritesNothing, which would leave later tests
        // short of names.
        SetLastScanFileNumber(0);
        g_Options.SetEingangsverzeichnis(m_savedInput);
        SetFormats(m_savedFormats[0], m_savedFormats[1], m_savedFormats[2]);
        ScanningTest::TearDown();
    }
    // The depth of a page selects one of the three values: 1 bit the first, 8 bits gray the
    // second, 24 bits the third. The same number can mean different formats: 1 gives PDF for black
    // and white but TIFF for the other two.
    static void SetFormats(int blackAndWhite, int gray, int colour)
    {
        g_Options.SetSpeichern_als(blackAndWhite);
        g_Options.SetGraustufen_Speichern_als(gray);
        g_Options.SetFarbe_Speichern_als(colour);
    }
    std::vector<std::string> InputFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Native("in")))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted before a comparison. Sorting
        // goes by character code: .TIF comes before .jpg.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Magic(const std::string& name) const
    {
        std::ifstream file(Native(name), std::ios::binary);
        // Filled with zeros first: a missing or shorter file leaves them in place, and the
        // comparison fails without an exception.
        std::string bytes(4, '\0');
        file.read(bytes.data(), 4);
        return bytes;
    }
    // Makes a temporary name only to learn its folder. Thanks to the error code a missing folder
    // gives an empty list and no exception. Callers compare the list from before a step with the
    // one after it.
    static std::vector<std::string> TemporaryFiles()
    {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(ToUTF8(GetFolderPart(MakeTempFileName(L"jpg"))), error))
            names.push_back(entry.path().string());
        return names;
    }

    ScopedMessageBoxScript m_messages;

private:
    CString m_savedInput;
    int m_savedFormats[3] = {};
};

// File signatures. Two have three characters and two have four, so the tests cut the four bytes
// from Magic to the length of the expected one. The TIFF signature matches little-endian files
// only.
const std::string kTiff = "II*";
const std::string kJpeg = "\xFF\xD8\xFF";
const std::string kPng = "\x89PNG";
const std::string kPdf = "%PDF";

TEST_F(ScanIntakeTest, PagesTakeTheLowestFreeNameOfTheirFormat)
{
    struct Case
    {
        std::vector<std::string> present;
        bool oneBit;
        std::string stored;
    };
    // Names are searched per format, ignoring case. In the second case 1 and 3 are taken, so the
    // gap 2 is filled; in the third a TIFF does not block number 1 for a JPEG; in the fourth .TIF
    // does block .tif.
    const Case cases[] = {
        {{}, false, "B000001.jpg"},
        {{"B000001.TIF", "B000003.TIF"}, true, "B000002.tif"},
        {{"B000001.TIF"}, false, "B000001.jpg"},
        {{"B000001.TIF"}, true, "B000002.tif"},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove_all(Native("in"));
        for (const std::string& name : c.present)
            WriteFile("in/" + name);
        // In the first case no WriteFile call brings the removed folder back, so it is created
        // here.
        std::filesystem::create_directories(Native("in"));
        auto pPage = c.oneBit ? OneBitPage() : ColourPage();
        ASSERT_EQ(ScanIntake::StoreScannedPage(*pPage, c.oneBit ? 1 : 24), 1) << c.stored;
        std::vector<std::string> expected = c.present;
        expected.push_back(c.stored);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(InputFiles(), expected);
    }
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(ScanIntakeTest, NoFreeNameLeftWritesNothing)
{
    // Limits the search to the numbers 1 and 2. Both are taken, the second by an upper-case
    // extension, so the page gets no name, the call returns 0 and the user sees a message.
    SetLastScanFileNumber(2);
    WriteFile("in/B000001.jpg");
    WriteFile("in/B000002.JPG");
    auto pPage = ColourPage();
    EXPECT_EQ(ScanIntake::StoreScannedPage(*pPage, 24), 0);
    EXPECT_EQ(m_messages.Shown(),
              std::vector<CString>{L"Im Scaneingangsverzeichnis sind keine freien Dateinamen mehr verfügbar."});
    EXPECT_EQ(InputFiles(), (std::vector<std::string>{"B000001.jpg", "B000002.JPG"}));
}

TEST_F(ScanIntakeTest, FormatTableWithTheImageTesseractReads)
{
    // The stub leaves the arguments it was started with in log/argv, which shows what recognition
    // was given to read.
    InstallStubTesseract();
    g_Options.SetOcrAutoNachScan(1);
    enum Kind
    {
        BlackAndWhite,
        Gray,
        Colour
    };
    struct Case
    {
        Kind kind;
        int value;
        std::string name;
        std::string magic;
        // Empty: tesseract reads the page itself; else the extension of the temporary image.
        std::string temporary;
    };
    // Values beyond the usual ones still give a file: 4 acts like 0 for black and white, 9 and -1
    // act like 3 for gray and colour. A PDF page needs a separate image for recognition, a TIFF
    // for one-bit pages and a JPEG for the others.
    const Case cases[] = {
        {BlackAndWhite, 0, "B000001.tif", kTiff, ""}, {BlackAndWhite, 1, "B000001.pdf", kPdf, ".tif"},
        {BlackAndWhite, 4, "B000001.tif", kTiff, ""}, {Gray, 0, "B000001.jpg", kJpeg, ""},
        {Gray, 1, "B000001.tif", kTiff, ""},          {Gray, 2, "B000001.pdf", kPdf, ".jpg"},
        {Gray, 3, "B000001.png", kPng, ""},           {Gray, 9, "B000001.png", kPng, ""},
        {Colour, 0, "B000001.jpg", kJpeg, ""},        {Colour, 1, "B000001.tif", kTiff, ""},
        {Colour, 2, "B000001.pdf", kPdf, ".jpg"},     {Colour, 3, "B000001.png", kPng, ""},
        {Colour, -1, "B000001.png", kPng, ""},
    };
    for (const Case& c : cases)
    {
        const std::string label = c.name + " " + std::to_string(c.kind) + "/" + std::to_string(c.value);
        std::filesystem::remove_all(Native("in"));
        std::filesystem::create_directories(Native("in"));
        // If it stayed, the log of the previous case could satisfy the checks below although
        // recognition never started.
        std::filesystem::remove(Native("log/argv"));
        SetFormats(c.kind == BlackAndWhite ? c.value : 0, c.kind == Gray ? c.value : 0,
                   c.kind == Colour ? c.value : 0);
        auto pPage = c.kind == BlackAndWhite ? OneBitPage() : c.kind == Gray ? GrayPage() : ColourPage();
        ASSERT_EQ(ScanIntake::StoreScannedPage(*pPage, c.kind == BlackAndWhite ? 1 : c.kind == Gray ? 8 : 24), 1)
            << label;
        // The text file, the log and the removal of the temporary image come from the queued job,
        // so none of them may be checked earlier.
        ASSERT_TRUE(WaitForOcrQueue(kDrainMs));
        // The first seven characters are the name without extension: B000001.tif gives
        // B000001.txt.
        std::vector<std::string> expected{c.name.substr(0, 7) + ".txt", c.name};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(InputFiles(), expected) << label;
        EXPECT_EQ(Magic("in/" + c.name).substr(0, c.magic.size()), c.magic) << label;
        const std::vector<std::string> argv = Lines("log/argv");
        ASSERT_GE(argv.size(), 3u) << label;
        // Tesseract appends .txt to the output name itself, so it is given the name without an
        // extension.
        EXPECT_EQ(argv[2], Native("in/B000001")) << label;
        if (c.temporary.empty())
            EXPECT_EQ(argv[1], Native("in/" + c.name)) << label;
        else
        {
            EXPECT_EQ(std::filesystem::path(argv[1]).extension().string(), c.temporary) << label;
            // The temporary image must be gone once its recognition job has finished.
            EXPECT_FALSE(std::filesystem::exists(argv[1])) << label;
            // The signature alone does not prove a readable PDF, so pdfinfo has to parse the file
            // and exit with 0. The quotes keep the shell from splitting the path.
            const std::string check = "pdfinfo '" + Native("in/" + c.name) + "' >/dev/null 2>&1";
            EXPECT_EQ(std::system(check.c_str()), 0) << label;
        }
    }
    EXPECT_TRUE(m_messages.Shown().empty());
}

// Calls WriteScannedImage directly with a wished name. The number at the end of the name rises
// until it is free: Bild0009.png becomes Bild0010.png, still with four digits, and Brief.pdf,
// which has no number, becomes Brief002.pdf.
TEST_F(ScanIntakeTest, ANewPageNeverReplacesAFileButTakesTheNextNumber)
{
    struct Case
    {
        std::vector<std::string> present;
        int value;
        std::string target;
        std::string written;
        std::string magic;
    };
    // A name counts as taken in any case of letters.
    const Case cases[] = {
        {{}, 0, "Bild0001.jpg", "Bild0001.jpg", kJpeg},
        {{"Bild0001.jpg"}, 0, "Bild0001.jpg", "Bild0002.jpg", kJpeg},
        {{"Bild0001.JPG", "bild0002.jpg"}, 0, "Bild0001.jpg", "Bild0003.jpg", kJpeg},
        {{"Bild0009.png"}, 3, "Bild0009.png", "Bild0010.png", kPng},
        {{"Brief.pdf"}, 2, "Brief.pdf", "Brief002.pdf", kPdf},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove_all(Native("docs"));
        std::filesystem::create_directories(Native("docs"));
        for (const std::string& name : c.present)
            WriteFile("docs/" + name, "alt");
        auto pPage = ColourPage();
        ScanIntake::ScanStore store;
        // The store holds a plain pointer, so pPage has to stay alive through the call. The format
        // values mean the same as in the colour rows of the format table.
        store.pBitmap = pPage.get();
        store.Target = At("docs/" + c.target);
        ScanIntake::WriteScannedImage(store, c.value, false);
        EXPECT_TRUE(store.Success) << c.written;
        // Target is both input and output: it now names the file really written, which may differ
        // from the wished one.
        EXPECT_EQ(store.Target, At("docs/" + c.written));
        EXPECT_EQ(Magic("docs/" + c.written).substr(0, c.magic.size()), c.magic) << c.written;
        for (const std::string& name : c.present)
            EXPECT_EQ(Lines("docs/" + name), std::vector<std::string>{"alt"}) << name;
        // No recognition job takes over the image here, so the test deletes it when the store
        // marks it as temporary.
        if (store.DeleteAfter)
            std::filesystem::remove(ToUTF8(store.RecognitionImage));
    }
}

// A PDF page brings a temporary image for recognition. When no recognition starts, no job will
// delete it, so storing has to do so. The test covers two reasons: the program is missing, and
// recognition is switched off.
TEST_F(ScanIntakeTest, PdfPagesTemporaryImageGoesAtOnceWithoutRecognition)
{
    SetFormats(0, 0, 2);
    // Tesseract not found.
    g_Options.Settesseract(At("ocr/missing"));
    g_Options.SetOcrAutoNachScan(1);
    const std::vector<std::string> before = TemporaryFiles();
    auto pPage = ColourPage();
    ASSERT_EQ(ScanIntake::StoreScannedPage(*pPage, 24), 1);
    EXPECT_EQ(TemporaryFiles(), before);
    EXPECT_EQ(InputFiles(), std::vector<std::string>{"B000001.pdf"});
    // Neither recognition nor AI asked for.
    InstallStubTesseract();
    g_Options.SetOcrAutoNachScan(0);
    ASSERT_EQ(ScanIntake::StoreScannedPage(*pPage, 24), 1);
    // A job queued by mistake would have run by the end of this wait, so the missing log shows
    // that none was started.
    ASSERT_TRUE(WaitForOcrQueue(kDrainMs));
    EXPECT_EQ(TemporaryFiles(), before);
    EXPECT_FALSE(Exists("log/argv"));
    EXPECT_EQ(InputFiles(), (std::vector<std::string>{"B000001.pdf", "B000002.pdf"}));
}

// A pending rescan overrides the options: with all formats at 0 this one-bit page would become a
// TIFF, yet the extension of the old file decides, in any case of letters. Storing uses up the
// request but leaves its path set. The old file is overwritten where it lies, so the input folder
// stays empty and no page is reported to the main window.
TEST_F(ScanIntakeTest, RescanKeepsTheNameAndTakesItsFormat)
{
    struct Case
    {
        std::string target;
        std::string magic;
    };
    const Case cases[] = {{"Brief.jpg", kJpeg}, {"Brief.PDF", kPdf}, {"Brief.TIFF", kTiff}, {"Brief.png", kPng}};
    for (const Case& c : cases)
    {
        WriteFile("docs/" + c.target, "alt");
        RescanRequest::Pending = true;
        RescanRequest::Path = At("docs/" + c.target);
        auto pPage = OneBitPage();
        ASSERT_EQ(ScanIntake::StoreScannedPage(*pPage, 1), 1) << c.target;
        EXPECT_FALSE(RescanRequest::Pending);
        EXPECT_EQ(RescanRequest::Path, At("docs/" + c.target));
        EXPECT_EQ(Magic("docs/" + c.target).substr(0, c.magic.size()), c.magic) << c.target;
    }
    EXPECT_TRUE(InputFiles().empty());
    EXPECT_EQ(m_mainWindow.m_lastScanned.size(), 0u);
}

TEST_F(ScanIntakeTest, RescanOfAnotherFormatIsRefused)
{
    // The format must be refused before the old file is opened for writing; its unchanged content
    // proves that.
    WriteFile("docs/Brief.gif", "alt");
    RescanRequest::Pending = true;
    RescanRequest::Path = At("docs/Brief.gif");
    auto pPage = OneBitPage();
    EXPECT_EQ(ScanIntake::StoreScannedPage(*pPage, 1), 0);
    EXPECT_EQ(m_messages.Shown(), std::vector<CString>{L"Die Seite kann nicht erneut gescannt werden: das Format "
                                                       L"».gif« wird vom Scanvorgang nicht geschrieben."});
    EXPECT_EQ(Lines("docs/Brief.gif"), std::vector<std::string>{"alt"});
}

TEST_F(ScanIntakeTest, FailuresAreShownAndWriteNothing)
{
    // Loading a file that does not exist throws nothing, so StoreScannedPage has to notice the
    // invalid bitmap itself.
    Gdiplus::Bitmap missing(At("nothing.png").GetString());
    EXPECT_EQ(ScanIntake::StoreScannedPage(missing, 24), 0);
    // A missing input folder is reported to the user and not created.
    g_Options.SetEingangsverzeichnis(At("gone/"));
    auto pPage = ColourPage();
    EXPECT_EQ(ScanIntake::StoreScannedPage(*pPage, 24), 0);
    EXPECT_EQ(m_messages.Shown(),
              (std::vector<CString>{L"Das gescannte Bild ist ungültig oder konnte nicht verarbeitet werden.",
                                    L"Fehler beim Speichern des Dokumentes " + At("gone/") + L"."}));
    EXPECT_FALSE(Exists("gone"));
}

TEST_F(ScanIntakeTest, StoredPageIsAnnouncedInOrder)
{
    RecordingPanes panes;
    SetShellPanes(&panes);
    auto pPage = ColourPage();
    ASSERT_EQ(ScanIntake::StoreScannedPage(*pPage, 24), 1);
    // The viewer gets the page first; the scan input is then made visible before it receives the
    // path.
    EXPECT_EQ(panes.shown, (std::vector<CString>{L"viewer " + At("in/B000001.jpg"), L"show scan input",
                                                 L"scan input " + At("in/B000001.jpg")}));
    ASSERT_EQ(m_mainWindow.m_lastScanned.size(), 1u);
    // No record is marked, and the report carries the path alone, without a document and not as a
    // follow page.
    EXPECT_EQ(m_mainWindow.m_lastScanned[0].pDocument, nullptr);
    EXPECT_EQ(m_mainWindow.m_lastScanned[0].path, At("in/B000001.jpg"));
    EXPECT_EQ(m_mainWindow.m_lastScanned[0].followPage, FALSE);
}

TEST_F(ScanIntakeTest, TwainPageBlockIsStoredWithItsDepth)
{
    // Only gray is set to PNG, so the extension shows which option a block was stored under, and
    // with it that the depth was read from the block.
    SetFormats(0, 3, 0);
    const std::vector<BYTE> gray = MakeDibBlock(16, 8, 8, GrayTable(256));
    ScanIntake::OnImageReceived(gray.data());
    const std::vector<BYTE> oneBit = MakeDibBlock(16, 8, 1, {0x000000, 0xFFFFFF});
    ScanIntake::OnImageReceived(oneBit.data());
    // A null block adds no file.
    ScanIntake::OnImageReceived(nullptr);
    // The names are searched per format: the TIFF page takes number 1 as well.
    EXPECT_EQ(InputFiles(), (std::vector<std::string>{"B000001.png", "B000001.tif"}));
    Gdiplus::Bitmap stored(At("in/B000001.tif").GetString());
    EXPECT_EQ(stored.GetBitsPerPixel(), 1u);
}

TEST_F(ScanIntakeTest, RealTesseractReadsTheWordsOfAStoredColourPage)
{
    RegisterScanning();
    g_Options.Settesseract(CFilename());
    g_Options.SetParameter_tesseract(L"-l deu --tessdata-dir \"%OCRDIR%/tessdata\"");
    g_Options.SetOcrAutoNachScan(1);
    Gdiplus::Bitmap page(FromUTF8(std::string(ORVA_TEST_DATA) + "/scanning/printed-words.png").GetString());
    ASSERT_EQ(page.GetLastStatus(), Gdiplus::Ok);
    // Goes through the storer that RegisterScanning has put in place and not straight to
    // ScanIntake. The registration is global, so it is emptied right afterwards.
    ASSERT_TRUE(StoreScannedPage(page, static_cast<int>(page.GetBitsPerPixel())));
    RegisterScannedPageStorer({});
    // Tesseract runs at a lower priority: on a busy machine it may take until the queue's own
    // time-out, so the wait outlasts that.
    ASSERT_TRUE(WaitForOcrQueue(150000));
    EXPECT_EQ(InputFiles(), (std::vector<std::string>{"B000001.jpg", "B000001.txt"}));
    std::ifstream text(Native("in/B000001.txt"));
    const std::string words((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
    EXPECT_NE(words.find("Rechnung Nummer"), std::string::npos) << words;
    EXPECT_NE(words.find("Hamburg Oktober"), std::string::npos) << words;
    ASSERT_EQ(m_mainWindow.FinishedReports().size(), 1u);
    EXPECT_EQ(m_mainWindow.FinishedReports()[0].failed, 0);
}

// Takes the place of the dialogs. OpenScanDialog returns at once and keeps the request, whose
// onScan the test then calls in place of the user. PostToUi runs the work immediately on the
// calling thread, so no event loop is needed.
class StraightSaneDialogs : public ISaneDialogs
{
public:
    SaneScanDialogRequest request;
    bool ChooseDevice(const std::vector<SaneDeviceInfo>&, const std::string&, std::string&) override { return false; }
    void OpenScanDialog(SaneScanDialogRequest value) override { request = std::move(value); }
    void CloseScanDialog() override {}
    void PostToUi(std::function<void()> work) override { work(); }
    void Raise() override {}
};

TEST_F(ScanIntakeTest, PagesOfTheTestScannerAreStoredInTheirFormats)
{
    UseSaneTestBackend();
    StraightSaneDialogs dialogs;
    SetSaneDialogs(&dialogs);
    CMainWindowTwain twain;
    int window = 0;
    ASSERT_TRUE(twain.LoadSourceManager(&window));
    ASSERT_TRUE(twain.Acquire());
    for (const char* mode : {"Lineart", "Gray", "Color"})
    {
        dialogs.request.onScan({mode, 50, "Flatbed"});
        // The numbers depend on the order of storing, so each transfer ends before the next
        // begins: Gray takes B000001.jpg, and Color, also a JPEG with format 0, takes B000002.jpg.
        twain.WaitForTransfer();
    }
    // Each format takes its own lowest free number.
    EXPECT_EQ(InputFiles(), (std::vector<std::string>{"B000001.jpg", "B000001.tif", "B000002.jpg"}));
    Gdiplus::Bitmap stored(At("in/B000001.tif").GetString());
    EXPECT_EQ(stored.GetBitsPerPixel(), 1u);
    // Scanning is shut down while the dialogs are still registered; then the pointer is cleared,
    // because the object ends with this test.
    twain.Shutdown();
    SetSaneDialogs(nullptr);
}
} // namespace
