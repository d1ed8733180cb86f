// "Als PDF-Dokument speichern": when it applies, the safe file name first, then the PDF
// as a new document first in the list.
#include "CopiesTestSupport.h"

#include "platform/CmdUI.h"

#include <filesystem>

namespace
{
using DocumentPdfTest = CopiesTest;

// A real image, needed wherever the conversion has to succeed. The expected PDF lies beside it
// under the same title.
const std::string PngFixture = std::string(ORVA_TEST_DATA) + "/documents/pdf/four_by_three.png";

// The flag starts at -1, which is neither TRUE nor FALSE, so a handler that never calls Enable
// fails in every case.
class CRecordingCmdUI : public CCmdUI
{
public:
    void Enable(BOOL on) override { enabled = on; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    BOOL enabled = -1;
};
} // namespace

TEST_F(DocumentPdfTest, OnlyImagesWhosePdfNamesAreFreeCanBeSavedAsPdf)
{
    // The cases share one folder and their files stay there, so the order matters: "Rechnung.pdf"
    // has to come after the two "Rechnung" images, whose PDF name it would take. The extension is
    // compared without regard to case, but ".jpeg" and ".tiff" are not accepted.
    const struct
    {
        const wchar_t* dateiname;
        const char* besides;
        BOOL can;
    } cases[] = {
        {L"Rechnung.tif", nullptr, TRUE},
        {L"Rechnung.TIF", nullptr, TRUE},
        {L"Foto.png", nullptr, TRUE},
        {L"Foto.JPG", nullptr, TRUE},
        {L"Foto.jpeg", nullptr, FALSE},
        {L"Rechnung.tiff", nullptr, FALSE},
        {L"Rechnung.pdf", nullptr, FALSE},
        {L"Brief.tif", "Brief.pdf", FALSE},
        // The PDF is written under the sanitised title, which another document has taken.
        {L"Scan vom 3.5.jpg", "Scan_vom_3_5.pdf", FALSE},
        {L"Scan vom 4.5.jpg", "Scan vom 4.pdf", TRUE},
    };
    // In the last case only the final ".jpg" is the extension: the title "Scan vom 4.5" leads to
    // "Scan_vom_4_5.pdf", so "Scan vom 4.pdf" is not in the way.
    for (const auto& c : cases)
    {
        CScratchFolder::Write(PathInFolder(CStringA(c.dateiname).GetString()), "x");
        if (c.besides != nullptr)
            MakeFile(c.besides);
        CDokumentendatei* pDocument = AddDocument(L"Dokument", c.dateiname, false);
        EXPECT_EQ(pDocument->CanSaveAsPdf(), c.can) << CStringA(c.dateiname).GetString();
        CRecordingCmdUI state;
        // The menu state has to agree with CanSaveAsPdf, and the command counts as handled even
        // when it is disabled.
        EXPECT_EQ(pDocument->OnUpdateCommand(12540, &state), 1);
        EXPECT_EQ(state.enabled, c.can) << CStringA(c.dateiname).GetString();
    }
}

TEST_F(DocumentPdfTest, AnImageIsRenamedWithItsSideFilesAndItsPdfStandsFirst)
{
    // A second document gives the list an order, so that "first" means something for the new
    // record.
    AddDocument(L"Anderes", L"Anderes.pdf");
    // The record is added without a file, because the real image is copied in by the next line.
    CDokumentendatei* pImage = AddDocument(L"Scan vom 3.5", L"Scan vom 3.5.png", false);
    std::filesystem::copy_file(PngFixture, PathInFolder("Scan vom 3.5.png"));
    MakeFile("Scan vom 3.5.txt");
    MakeFile("Preview_Scan vom 3.5.pdf");
    pImage->SetKeywort(L"Post");
    pImage->SetKommentar(L"vom Amt");
    pImage->SetDatum(COleDateTime(2024, 5, 3, 0, 0, 0));
    pImage->SetZeit(L"10:30");
    ScopedMessageBoxScript boxes;
    pImage->SaveAsPdf();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Anderes.pdf", "Scan_vom_3_5.png", "Scan_vom_3_5.txt",
                                                      "Preview_Scan_vom_3_5.pdf", "Scan_vom_3_5.pdf"}));
    // The two files are compared byte for byte, so the PDF must not contain anything that changes
    // from run to run, such as a creation time.
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("Scan_vom_3_5.pdf")),
              CScratchFolder::Read(std::string(ORVA_TEST_DATA) + "/documents/pdf/four_by_three.pdf"));
    EXPECT_EQ(pImage->GetDateiname(), CString(L"Scan_vom_3_5.png"));
    // The viewer is asked exactly once to let go of its image during the whole command.
    EXPECT_EQ(m_Viewer.releases, 1);

    CObArray* pList = m_pOrdner->GetDokumente();
    ASSERT_EQ(pList->GetSize(), 3);
    auto* pPdf = static_cast<CDokumentendatei*>(pList->GetAt(0));
    // The image was second of two and has moved to index 2, because the PDF was inserted at 0 and
    // not appended.
    EXPECT_EQ(pList->GetAt(2), pImage);
    // The name alone: the folder finds the file under it at the next reconciliation.
    EXPECT_EQ(pPdf->GetDateiname(), CString(L"Scan_vom_3_5.pdf"));
    EXPECT_EQ(pPdf->GetFilePath(), CString(FromUTF8(PathInFolder("Scan_vom_3_5.pdf"))));
    EXPECT_EQ(pPdf->GetBezeichnung(), CString(L"Scan vom 3.5"));
    EXPECT_EQ(pPdf->GetKeywort(), CString(L"Post"));
    EXPECT_EQ(pPdf->GetKommentar(), CString(L"vom Amt"));
    EXPECT_EQ(pPdf->GetDatum(), COleDateTime(2024, 5, 3, 0, 0, 0));
    EXPECT_EQ(pPdf->GetZeit(), CString(L"10:30"));
    const std::vector<RecordedHint> marks = HintsOf(kHintEntryMarked);
    ASSERT_FALSE(marks.empty());
    // The last mark belongs to the new PDF and not to the image the command was called on.
    EXPECT_EQ(marks.back().entry, pPdf);
}

TEST_F(DocumentPdfTest, AnExistingPdfIsNeverReplaced)
{
    CDokumentendatei* pImage = AddDocument(L"Rechnung", L"Rechnung.png", false);
    // The image itself could be converted, so the existing PDF is the only thing that can stop the
    // command.
    std::filesystem::copy_file(PngFixture, PathInFolder("Rechnung.png"));
    MakeFile("Rechnung.pdf");
    ScopedMessageBoxScript boxes;
    pImage->SaveAsPdf();
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{L"Die Datei " + FromUTF8(PathInFolder("Rechnung.pdf")) +
                                                  L" existiert bereits."});
    // The file still holds its own name as content, so it was not rewritten, and no second record
    // has joined the list.
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("Rechnung.pdf")), "Rechnung.pdf");
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 1);
}

TEST_F(DocumentPdfTest, ATakenSafeNameLeavesTheFileWhereItIs)
{
    CDokumentendatei* pImage = AddDocument(L"Scan vom 3.5", L"Scan vom 3.5.png");
    // The name for this text file is free, and yet it must not be renamed: when the image cannot
    // move, its side files stay with it.
    MakeFile("Scan vom 3.5.txt");
    MakeFile("Scan_vom_3_5.png");
    ScopedMessageBoxScript boxes;
    pImage->MakeFileNameSafe();
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{L"Die Datei " + FromUTF8(PathInFolder("Scan_vom_3_5.png")) +
                                                  L" existiert bereits."});
    EXPECT_EQ(pImage->GetDateiname(), CString(L"Scan vom 3.5.png"));
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Scan vom 3.5.png", "Scan vom 3.5.txt", "Scan_vom_3_5.png"}));
}

TEST_F(DocumentPdfTest, AnImageThatCannotBeConvertedAddsNoRecordAndSaysNothing)
{
    // The file carries an image extension but no image data, so the attempt gets as far as the
    // conversion and fails there. No partial PDF may be left in the folder.
    CDokumentendatei* pImage = AddDocument(L"Kaputt", L"Kaputt.png");
    ScopedMessageBoxScript boxes;
    pImage->SaveAsPdf();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(m_Errors.empty());
    EXPECT_EQ(FilesInFolder(), std::set<std::string>{"Kaputt.png"});
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 1);
}
