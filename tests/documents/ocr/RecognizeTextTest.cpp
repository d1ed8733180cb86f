/*
 * Checks the recognition of a single document and the copying of recognised text to the clipboard.
 * Most tests let UseStub install a small shell script as tesseract, call RecognizeText and compare
 * three results: the text file beside the image, the message boxes and the mark on the document.
 * The stub runs through the real script starter, so exit codes, error output and time-outs are
 * those of a process. Clipboard, settings and time-out are set globally, so a test that changes
 * them must put them back or leave that to the fixture.
 */
#include "OcrFixture.h"

#include "foundation/system/desktop/Clipboard.h"
#include "options/Options.h"
#include "platform/MessageBox.h"

#include <filesystem>

namespace
{
class CFakeClipboard : public IClipboard
{
public:
    // Keeps every text instead of only the last, so that a test also notices if the clipboard is
    // filled more than once.
    BOOL PlaceText(const CString& text) override
    {
        Placed.push_back(text);
        return TRUE;
    }
    BOOL ReadText(CString& text) override
    {
        text.Empty();
        return FALSE;
    }
    std::vector<CString> Placed;
};

// The reason given when a run leaves neither a text file nor any error output to quote.
const CString kNoTextFile =
    L"Tesseract hat keine Textdatei erzeugt (bitte Tesseract-Pfad und Parameter '-l deu' in den Optionen prüfen).";
} // namespace

class RecognizeTextTest : public OcrTest
{
protected:
    // The stub tesseract runs the body with the image in $1 and the output base in $2.
    void UseStub(const std::string& body)
    {
        const std::string stub = m_Folder / "bin/tesseract";
        std::filesystem::create_directories(m_Folder / "bin");
        CScratchFolder::Write(stub, "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(stub, std::filesystem::perms::owner_all);
        SetOcrSettingsSource([stub] { return OcrSettings{CString(stub.c_str()), CString(), CString()}; });
        // This replaces the fixture's recorder by the real starter. A test that wants both the
        // stub and a recorder must therefore set its recorder after calling UseStub.
        SetOcrScriptStarter({});
    }
    ScopedMessageBoxScript m_Boxes;
};

TEST_F(RecognizeTextTest, ASuccessfulRunWritesTheTextBesideTheImageAndSaysNothing)
{
    UseStub("echo Rechnung > \"$2.txt\"");
    m_Root.SetDateiname(CString((m_Folder / "Brief 1.tif").c_str()));

    RecognizeText(m_Root);

    EXPECT_TRUE(m_Boxes.Shown().empty());
    EXPECT_EQ(CScratchFolder::Read(m_Folder / "Brief 1.txt"), "Rechnung\n");
    EXPECT_EQ(m_Root.GetWurdeMitTexterkennungBearbeitet(), 1);
    EXPECT_EQ(m_Shell.Log.Titles, std::vector<CString>{L"Texterkennung Tesseract"});
}

// Tesseract tells what it estimated on its error output also when all went well.
TEST_F(RecognizeTextTest, MessagesOfASuccessfulRunAreNoFailure)
{
    // Error output alone does not make a failure; here the run ends with 0 and its text file
    // exists.
    UseStub(
        "echo 'Estimating resolution as 459' >&2; echo 'Detected 3 diacritics' >&2; echo Text > \"$2.txt\"");
    m_Root.SetDateiname(CString((m_Folder / "Brief.png").c_str()));

    RecognizeText(m_Root);

    EXPECT_TRUE(m_Boxes.Shown().empty());
    EXPECT_EQ(CScratchFolder::Read(m_Folder / "Brief.txt"), "Text\n");
}

TEST_F(RecognizeTextTest, AFailureNamesTheDocumentAndTesseractsLastLine)
{
    struct Case
    {
        const char* body;
        std::wstring reason;
    };
    // The first body ends its error output with an empty line, which must be passed over to reach
    // the last line that says something. The bodies without output show that the general reason
    // appears for exit code 3 as well as for 0.
    const Case cases[] = {
        {"echo 'Tesseract Open Source OCR Engine' >&2; echo 'Kann Bild nicht lesen' >&2; echo >&2; exit 1",
         L"Tesseract: Kann Bild nicht lesen"},
        // Ended with 0, yet without its text file.
        {"echo 'Estimating resolution as 459' >&2; exit 0", L"Tesseract: Estimating resolution as 459"},
        {"exit 3", kNoTextFile.GetString()},
        {"exit 0", kNoTextFile.GetString()},
    };
    const std::string image = m_Folder / "Brief.png";
    for (const Case& c : cases)
    {
        ScopedMessageBoxScript boxes;
        UseStub(c.body);
        m_Root.SetDateiname(CString(image.c_str()));
        // Cleared for each case, so that the check at the end of the loop sees a mark set by this
        // run. A failed run marks the document too.
        m_Root.SetWurdeMitTexterkennungBearbeitet(0);
        RecognizeText(m_Root);
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.body;
        EXPECT_EQ(boxes.Shown()[0], L"Die Texterkennung von „" + FromUTF8(image) +
                                        L"“ ist fehlgeschlagen.\n\n" + CString(c.reason.c_str()))
            << c.body;
        EXPECT_EQ(boxes.ShownTypes()[0] & MB_ICONMASK, UINT(MB_ICONERROR));
        EXPECT_EQ(m_Root.GetWurdeMitTexterkennungBearbeitet(), 1);
    }
}

// The progress window names the document, never the command line, and is gone when the
// message comes, so the message cannot hide behind it.
TEST_F(RecognizeTextTest, TheProgressWindowNamesTheDocumentAndClosesBeforeAnyMessage)
{
    // One body succeeds and one fails, since the window has to close before a message on both
    // paths.
    for (const char* body : {"echo Text > \"$2.txt\"", "echo 'Kann Bild nicht lesen' >&2; exit 1"})
    {
        ScopedMessageBoxScript boxes;
        m_Shell.Log = ProgressLog();
        size_t boxesAtClose = 99;
        m_Shell.Log.OnClose = [&] { boxesAtClose = boxes.Shown().size(); };
        UseStub(body);
        m_Root.SetDateiname(CString((m_Folder / "Brief 7.tif").c_str()));
        RecognizeText(m_Root);
        EXPECT_EQ(m_Shell.Log.Titles, std::vector<CString>{L"Texterkennung Tesseract"}) << body;
        // The window shows the file name without its folder, and nothing else.
        EXPECT_EQ(m_Shell.Log.Texts, std::vector<CString>{L"Brief 7.tif"}) << body;
        EXPECT_EQ(boxesAtClose, 0u) << body;
    }
}

TEST_F(RecognizeTextTest, ARunThatHangsIsEndedAtItsTimeOutAndToldWithItsDocument)
{
    // Because of exec the written process number stays that of the sleeping process, which has to
    // be gone after the time-out.
    UseStub("echo $$ > \"$2.pid\"; exec sleep 60");
    ReplaceOcrTimeoutPerDocumentForTests(700);
    const std::string image = m_Folder / "Brief.tif";
    m_Root.SetDateiname(CString(image.c_str()));

    RecognizeText(m_Root);
    // Put back before the checks, because a failing ASSERT leaves the test at once and the short
    // limit would stay for the tests that follow.
    ReplaceOcrTimeoutPerDocumentForTests(0);

    ASSERT_EQ(m_Boxes.Shown().size(), 1u);
    EXPECT_EQ(m_Boxes.Shown()[0], L"Die Texterkennung von „" + FromUTF8(image) +
                                      L"“ wurde nach 1 Sekunde ohne Ende abgebrochen.");
    EXPECT_TRUE(EndsSoon(std::stoi(CScratchFolder::Read(m_Folder / "Brief.pid"))));
}

TEST_F(RecognizeTextTest, AMissingProgramOrANonImageStopsBeforeAnyScript)
{
    // The fixture's recorder is still in place during this first run, so a script started in spite
    // of the missing program would show up in m_Started.
    SetOcrSettingsSource([this] { return OcrSettings{CString((m_Folder / "kein-tesseract").c_str()), {}, {}}; });
    m_Root.SetDateiname(CString((m_Folder / "Brief.tif").c_str()));
    RecognizeText(m_Root);
    // The program must exist now, so that the second run gets as far as the check of the file
    // type. The recorder comes after it, as UseStub has just installed the real starter.
    UseStub("exit 0");
    SetOcrScriptStarter([this](const CString&, bool, DWORD) {
        m_Started.push_back({});
        return DWORD(0);
    });
    m_Root.SetDateiname(CString((m_Folder / "Brief.pdf").c_str()));
    RecognizeText(m_Root);

    ASSERT_EQ(m_Boxes.Shown().size(), 2u);
    EXPECT_EQ(m_Boxes.Shown()[0], CString(L"Tesseract nicht gefunden. Bitte bei Extra/Parameter/Texterkennung den Pfad "
                                          L"zu tesseract.exe eingeben."));
    EXPECT_EQ(m_Boxes.Shown()[1], CString(L"Die Texterkennung funktioniert nur bei einem Bitmapformat. (tif, jpg, png)"));
    EXPECT_TRUE(m_Started.empty());
    // Unlike a run that failed, a refused one leaves the document unmarked, so it still counts as
    // unrecognised.
    EXPECT_EQ(m_Root.GetWurdeMitTexterkennungBearbeitet(), 0);
}

TEST_F(RecognizeTextTest, CopyingPutsTheTextsOfTheDocumentAndItsPagesInOrder)
{
    CFakeClipboard clipboard;
    SetClipboard(&clipboard);
    m_Root.SetDateiname(CString((m_Folder / "Akte.tif").c_str()));
    AddPageAt(m_Folder / "Seite 1.tif");
    AddPageAt(m_Folder / "Seite 2.tif");
    // With all three text files present nothing needs to be recognised, and the copy is built from
    // the files alone: the document first, then its pages, joined by line breaks.
    CScratchFolder::Write(m_Folder / "Akte.txt", "Erste");
    CScratchFolder::Write(m_Folder / "Seite 1.txt", "Zweite");
    CScratchFolder::Write(m_Folder / "Seite 2.txt", "Dritte");

    CopyRecognizedText(m_Root);
    // The clipboard object is local to the test, so the global pointer to it must be cleared
    // before the test ends.
    SetClipboard(nullptr);

    EXPECT_TRUE(m_Started.empty());
    EXPECT_EQ(clipboard.Placed, std::vector<CString>{L"Erste\r\nZweite\r\nDritte"});
}

TEST_F(RecognizeTextTest, CopyingAnUnrecognisedDocumentRecognisesItFirst)
{
    CFakeClipboard clipboard;
    SetClipboard(&clipboard);
    UseStub("echo Inhalt > \"$2.txt\"");
    m_Root.SetDateiname(CString((m_Folder / "Akte.tif").c_str()));

    CopyRecognizedText(m_Root);
    SetClipboard(nullptr);

    ASSERT_EQ(clipboard.Placed.size(), 1u);
    // The stub's echo ends the text with a line break; trimming keeps the test from depending on
    // how that is passed on.
    EXPECT_EQ(clipboard.Placed[0].Trim(), CString(L"Inhalt"));
}

// The installed tesseract found through the options, with the default parameters.
TEST_F(RecognizeTextTest, RealTesseractWritesThePrintedWordsBesideTheDocument)
{
    // Without a source of its own the recognition falls back on g_Options, which are filled in
    // just below.
    SetOcrSettingsSource({});
    SetOcrScriptStarter({});
    g_Options.Settesseract(CFilename());
    g_Options.SetParameter_tesseract(L"-l deu --tessdata-dir \"%OCRDIR%/tessdata\"");
    // The image is copied because the text file is written beside it and would otherwise land
    // among the test data.
    std::filesystem::copy_file(std::string(ORVA_TEST_DATA) + "/scanning/printed-words.png", m_Folder / "Rechnung.png");
    m_Root.SetDateiname(CString((m_Folder / "Rechnung.png").c_str()));

    RecognizeText(m_Root);

    const std::string words = CScratchFolder::Read(m_Folder / "Rechnung.txt");
    // Only two word pairs are looked for, so that differences in spacing or line breaks do not
    // fail the test.
    EXPECT_NE(words.find("Rechnung Nummer"), std::string::npos) << words;
    EXPECT_NE(words.find("Hamburg Oktober"), std::string::npos) << words;
    EXPECT_TRUE(m_Boxes.Shown().empty());
}
