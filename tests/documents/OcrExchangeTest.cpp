// The exchange folder of an outside text recognition: which images are copied out under
// which names, which texts come back, and which documents a reset takes back.
#include "DocumentFolderFixture.h"

#include "model/DocumentVisitors.h"
#include "model/IProgressWindow.h"
#include "options/Options.h"

#include <filesystem>
#include <set>
#include <vector>

namespace
{
// Stands in for the progress window: it keeps the last position and every text, and answers the
// question about cancelling from a flag the test sets beforehand.
class CRecordingProgress : public IProgressWindow
{
public:
    void SetRange(int, int) override {}
    int SetStep(int) override { return 0; }
    int SetPos(int nPos) override
    {
        Position = nPos;
        return 0;
    }
    int StepIt() override { return 0; }
    void SetText(const CString& text) override { Texts.push_back(text); }
    void PumpMessages() override {}
    BOOL Cancelled() const override { return Cancel; }

    int Position = 0;
    BOOL Cancel = FALSE;
    std::vector<CString> Texts;
};

// Points the global exchange folder option at a scratch directory and runs one visitor over the
// folder. The visitor is a member, so its running number and counters carry on when a test calls
// Run twice: the first pass copies images out, the second looks for their texts.
class OcrExchangeTest : public DocumentFolderTest
{
protected:
    OcrExchangeTest()
    {
        std::filesystem::create_directories(m_Exchange);
        g_Options.SetTexterkennungs_Verzeichnis(CDirectory(CString(m_Exchange.c_str())));
        m_Visitor.TargetName = L"01_03_2024_09_15_";
        m_Visitor.SetProgress(&m_Progress);
    }
    // The option is global and would otherwise leak into the tests that follow.
    ~OcrExchangeTest() override { g_Options.SetTexterkennungs_Verzeichnis(m_Saved); }

    void Run()
    {
        m_Clock.Advance(1000);
        m_pOrdner->Accept(&m_Visitor);
    }

    std::set<std::string> FilesInExchange() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Exchange))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The path as a record keeps it, without extension, because the image and the text that
    // answers it differ only there.
    CString ExchangeBase(const std::string& name) const { return CString((m_Exchange / name).c_str()); }

    // Initialised before the constructor body replaces the option, so it holds the value from
    // before the test.
    const CDirectory m_Saved = g_Options.GetTexterkennungs_Verzeichnis();
    const std::filesystem::path m_Exchange = m_Folder / "Austausch";
    CspStartPrepareOcr m_Visitor;
    CRecordingProgress m_Progress;
};
} // namespace

// Five documents cover the choices: A.tif and C.PNG go out as numbers 0 and 1, B.jpg already has
// its text, and the PDF and the GIF are left alone. The numbers count the images sent, not the
// documents examined, so C.PNG gets 1 although it is third. The extension keeps its case.
TEST_F(OcrExchangeTest, UnrecognisedImagesAreCopiedUnderNumberedNamesAndMarked)
{
    CDokumentendatei* pTif = AddDocument(L"A", L"A.tif");
    CDokumentendatei* pWithText = AddDocument(L"B", L"B.jpg");
    MakeFile("B.txt");
    CDokumentendatei* pPng = AddDocument(L"C", L"C.PNG");
    CDokumentendatei* pPdf = AddDocument(L"D", L"D.pdf");
    CDokumentendatei* pGif = AddDocument(L"E", L"E.gif");
    Run();
    EXPECT_EQ(FilesInExchange(), (std::set<std::string>{"01_03_2024_09_15_00000000.tif",
                                                        "01_03_2024_09_15_00000001.PNG"}));
    EXPECT_EQ(CScratchFolder::Read(m_Exchange / "01_03_2024_09_15_00000000.tif"), "A.tif");
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"A.tif", "B.jpg", "B.txt", "C.PNG", "D.pdf", "E.gif"}));
    EXPECT_EQ(pTif->GetWurdeMitTexterkennungBearbeitet(), 1);
    EXPECT_EQ(pTif->GetTexterkennungsdatei(), ExchangeBase("01_03_2024_09_15_00000000"));
    // The text beside the image counts as recognised; no number goes to it.
    EXPECT_EQ(pWithText->GetWurdeMitTexterkennungBearbeitet(), 1);
    EXPECT_EQ(pWithText->GetTexterkennungsdatei(), L"");
    EXPECT_EQ(pPng->GetTexterkennungsdatei(), ExchangeBase("01_03_2024_09_15_00000001"));
    EXPECT_EQ(pPdf->GetWurdeMitTexterkennungBearbeitet(), 0);
    EXPECT_EQ(pGif->GetWurdeMitTexterkennungBearbeitet(), 0);
    EXPECT_EQ(m_Visitor.RunningNumber, 2);
    EXPECT_EQ(m_Visitor.ImagesCopied, 2);
    EXPECT_EQ(m_Visitor.Examined, 5);
    EXPECT_EQ(m_Progress.Position, 5);
    // The first text was written after the first document, hence one examined and one copied,
    // while the final counts are 5 and 2.
    EXPECT_EQ(m_Progress.Texts.front(),
              L"1 untersuchte Dokumente\n 1 Bilddateien für Texterkennung kopiert\n0 erkannte Texte kopiert");
}

TEST_F(OcrExchangeTest, AnExistingTargetIsSkippedAndItsNumberStaysUsed)
{
    // The file takes the very name that number 0 would give. Its different content shows
    // afterwards that it was not overwritten.
    CScratchFolder::Write(m_Exchange / "01_03_2024_09_15_00000000.tif", "fremd");
    CDokumentendatei* pDocument = AddDocument(L"A", L"A.tif");
    Run();
    // Number 0 is used up although nothing was copied, so a later image would get 1.
    EXPECT_EQ(m_Visitor.RunningNumber, 1);
    EXPECT_EQ(m_Visitor.ImagesCopied, 0);
    EXPECT_EQ(pDocument->GetWurdeMitTexterkennungBearbeitet(), 0);
    EXPECT_EQ(CScratchFolder::Read(m_Exchange / "01_03_2024_09_15_00000000.tif"), "fremd");
}

TEST_F(OcrExchangeTest, AFailedCopyLeavesTheDocumentUnmarked)
{
    // This directory is never created, so the copy has nowhere to go. The document must stay
    // unmarked, as the mark would keep it from being sent in a later run.
    g_Options.SetTexterkennungs_Verzeichnis(CDirectory(CString((m_Folder / "fehlt").c_str())));
    CDokumentendatei* pDocument = AddDocument(L"A", L"A.tif");
    Run();
    EXPECT_EQ(pDocument->GetWurdeMitTexterkennungBearbeitet(), 0);
    EXPECT_EQ(pDocument->GetTexterkennungsdatei(), L"");
    EXPECT_EQ(m_Visitor.ImagesCopied, 0);
}

TEST_F(OcrExchangeTest, ARecognisedTextComesBackAndBothExchangeFilesGo)
{
    CDokumentendatei* pDocument = AddDocument(L"A", L"A.tif");
    Run();
    // Plays the outside program: the text appears under the base name that the first run gave the
    // image.
    CScratchFolder::Write(m_Exchange / "01_03_2024_09_15_00000000.txt", "erkannt");
    Run();
    // Once the text stands beside the document as A.txt, both the image copy and the text leave
    // the exchange folder, and the record forgets the base name but keeps its mark.
    EXPECT_EQ(FilesInExchange(), std::set<std::string>{});
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"A.tif", "A.txt"}));
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("A.txt")), "erkannt");
    EXPECT_EQ(pDocument->GetTexterkennungsdatei(), L"");
    EXPECT_EQ(pDocument->GetWurdeMitTexterkennungBearbeitet(), 1);
    EXPECT_EQ(m_Visitor.TextsCopied, 1);
}

TEST_F(OcrExchangeTest, WithoutTextYetTheCopyIsForgottenAndTheMarkKept)
{
    CDokumentendatei* pDocument = AddDocument(L"A", L"A.tif");
    Run();
    // The second run finds no text under the recorded name and clears that name. The mark stays at
    // 1, so the image is not sent again: the exchange folder still holds only the copy numbered 0.
    Run();
    EXPECT_EQ(pDocument->GetTexterkennungsdatei(), L"");
    EXPECT_EQ(pDocument->GetWurdeMitTexterkennungBearbeitet(), 1);
    EXPECT_EQ(m_Visitor.TextsCopied, 0);
    EXPECT_EQ(FilesInExchange(), (std::set<std::string>{"01_03_2024_09_15_00000000.tif"}));
}

TEST_F(OcrExchangeTest, ATextThatCannotBeCopiedStaysForTheNextRun)
{
    // The document's folder is gone, so its text file cannot be written.
    CDokumentendatei* pDocument = AddDocument(L"A", L"Weg/A.tif", false);
    // The state an earlier run would have left, set by hand because there is no image here that a
    // run could copy.
    pDocument->SetWurdeMitTexterkennungBearbeitet(1);
    pDocument->SetTexterkennungsdatei(ExchangeBase("01_03_2024_09_15_00000000"));
    CScratchFolder::Write(m_Exchange / "01_03_2024_09_15_00000000.tif", "A.tif");
    CScratchFolder::Write(m_Exchange / "01_03_2024_09_15_00000000.txt", "erkannt");
    Run();
    // The name must outlive the failed copy, as it is the record's only link to the waiting text.
    // Both exchange files stay for the same reason.
    EXPECT_EQ(pDocument->GetTexterkennungsdatei(), ExchangeBase("01_03_2024_09_15_00000000"));
    EXPECT_EQ(FilesInExchange(), (std::set<std::string>{"01_03_2024_09_15_00000000.tif",
                                                        "01_03_2024_09_15_00000000.txt"}));
    EXPECT_EQ(m_Visitor.TextsCopied, 0);
}

TEST_F(OcrExchangeTest, ACancelledRunLeavesTheDocumentsAlone)
{
    CDokumentendatei* pDocument = AddDocument(L"A", L"A.tif");
    // Set before the run starts, so not even the first document is examined.
    m_Progress.Cancel = TRUE;
    Run();
    EXPECT_EQ(pDocument->GetWurdeMitTexterkennungBearbeitet(), 0);
    EXPECT_EQ(m_Visitor.Examined, 0);
    EXPECT_EQ(FilesInExchange(), std::set<std::string>{});
}

TEST_F(OcrExchangeTest, TheResetCountsAndClearsImagesWithoutText)
{
    struct Case
    {
        const wchar_t* File;
        bool WithText;
        int Counted;
    };
    const Case cases[] = {
        {L"A.tif", false, 1},
        {L"B.JPG", false, 1},
        {L"C.png", true, 0},
        {L"D.pdf", false, 0},
    };
    // One visitor serves all the cases and its count adds up, so each case compares the
    // difference: A.tif takes it from 0 to 1, B.JPG from 1 to 2, and the other two leave it at 2.
    CspSelectBitmapsWithoutOcrAsOcrReady reset;
    for (const Case& test : cases)
    {
        CDokumentendatei* pDocument = AddDocument(L"X", test.File);
        // The fixed name fits because C.png is the only case with a text.
        if (test.WithText)
            MakeFile("C.txt");
        // Each document starts out marked and with a recorded name, so that a cleared field can be
        // told from one that was never set.
        pDocument->SetWurdeMitTexterkennungBearbeitet(1);
        pDocument->SetTexterkennungsdatei(L"/irgendwo/alt");
        const int before = reset.Count;
        pDocument->Accept(&reset);
        EXPECT_EQ(reset.Count - before, test.Counted) << CStringA(test.File);
        // Counting and clearing go together: a counted image loses both its mark and its exchange
        // name, and a document that is not counted keeps both.
        EXPECT_EQ(pDocument->GetWurdeMitTexterkennungBearbeitet(), test.Counted == 1 ? 0 : 1);
        EXPECT_EQ(pDocument->GetTexterkennungsdatei().IsEmpty(), test.Counted == 1);
    }
}
