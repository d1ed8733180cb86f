// The scan-input pane's rules without a window: which files it lists, what a selection
// previews, and taking files over as documents and as follow pages on real folders.

#include "documents/DocumentFolderFixture.h"

#include "model/ErrorWindow.h"
#include "options/Options.h"
#include "scanning/ScanInputFiles.h"
#include "scanning/ScanInputTakeOver.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <vector>

namespace
{
TEST(ScanInputFiles, TheListedFilesFollowTheExtensionsOption)
{
    // Taken from a fresh COptions, not from g_Options, which another test in this program changes.
    const CString extensions = COptions().GetErweiterungen();
    struct Case
    {
        const wchar_t* path;
        bool listed;
    };
    // Case does not matter for the extension, and a file without one is listed. The marker is
    // looked for in the whole path, so a folder called Preview_ hides the files inside it as well.
    const Case cases[] = {
        {L"/in/B000001.TIF", true},
        {L"/in/Brief.docx", true},
        {L"/in/notes.xyz", false},
        {L"/in/LIESMICH", true},
        {L"/in/Preview_B000001.pdf", false},
        {L"/in/Preview_/B000001.tif", false},
        // Only "Preview_" as written hides a file.
        {L"/in/preview_B000001.pdf", true},
        {L"/in/Scan.tiff", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncludeScanInputFile(c.path, extensions), c.listed) << CStringA(c.path).GetString();
    // The file's extension only has to occur within the option's text, in any case: ".tif" is
    // found inside ".TIFF". The reverse fails, which is why Scan.tiff is left out above.
    EXPECT_TRUE(IncludeScanInputFile(L"/in/Scan.tif", L".TIFF"));
}

TEST(ScanInputFiles, TheMarkerComesOffEveryWhere)
{
    EXPECT_EQ(WithoutPreviewMarker(L"B000002.TIF (Preview)"), CString(L"B000002.TIF"));
    // Taking off just one marker would leave "a (Preview)". The space before each marker goes with
    // it.
    EXPECT_EQ(WithoutPreviewMarker(L"a (Preview) (Preview)"), CString(L"a"));
    EXPECT_EQ(WithoutPreviewMarker(L"Brief.pdf"), CString(L"Brief.pdf"));
}

// Adds an input folder "in" inside the scratch folder and collects error messages instead of
// showing them, so a test can check both what was moved and what the user would have been told.
class ScanInputTest : public DocumentFolderTest
{
protected:
    ScanInputTest()
    {
        std::filesystem::create_directories(m_Folder / "in");
        // The handler stores this, so it must not outlive the fixture. It answers 1 at once,
        // without waiting for anybody.
        SetErrorWindowShower(
            [this](const CString& message, const CString&)
            {
                m_Errors.push_back(message);
                return 1;
            });
    }
    // Takes the handler away before m_Errors is destroyed; a later error would otherwise write
    // into a dead object.
    ~ScanInputTest() override { SetErrorWindowShower(nullptr); }

    CString InPath(const std::string& name) const { return FromUTF8(m_Folder / ("in/" + name)); }
    void MakeInput(const std::string& name, const std::string& content) { CScratchFolder::Write(m_Folder / ("in/" + name), content); }
    // A set makes the comparison independent of the order in which the directory is read, and also
    // shows files that should not be there.
    std::set<std::string> InputFiles() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder / "in"))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::vector<CString> m_Errors;
};

TEST_F(ScanInputTest, SelectingAFilePreviewsItAsItsKindAsks)
{
    MakeInput("B000002.TIF", "tiff");
    MakeInput("B000002.txt", "Rechnung Nr. 4711");
    MakeInput("Foto.jpeg", "jpeg");
    MakeInput("Foto.TXT", "Urlaub");
    MakeInput("Foto2.png", "png");
    MakeInput("Angebot.docx", "docx");
    MakeInput("Preview_Angebot.pdf", "pdf");
    MakeInput("Notiz.doc", "doc");

    // The text comes from the side file with the same stem, B000002.txt. The lookup for Foto.jpeg
    // below has to find Foto.TXT, so the side file's extension may be in capitals.
    ScanInputPreview tif = PreviewOfScanInputFile(InPath("B000002.TIF"));
    EXPECT_TRUE(tif.ShowInViewer && tif.IsImage);
    EXPECT_EQ(tif.Text, CString(L"Rechnung Nr. 4711"));
    EXPECT_EQ(PreviewOfScanInputFile(InPath("Foto.jpeg")).Text, CString(L"Urlaub"));
    ScanInputPreview png = PreviewOfScanInputFile(InPath("Foto2.png"));
    EXPECT_TRUE(png.IsImage);
    // No Foto2.txt exists, and the text of the similarly named Foto must not be picked up.
    EXPECT_TRUE(png.Text.IsEmpty());
    // Angebot.docx has Preview_Angebot.pdf beside it and goes to the viewer, but not as an image.
    // Notiz.doc below has no such file and gets neither.
    ScanInputPreview office = PreviewOfScanInputFile(InPath("Angebot.docx"));
    EXPECT_TRUE(office.ShowInViewer);
    EXPECT_FALSE(office.IsImage);
    ScanInputPreview other = PreviewOfScanInputFile(InPath("Notiz.doc"));
    EXPECT_FALSE(other.ShowInViewer || other.IsImage);
}

TEST_F(ScanInputTest, AFollowPageTakesTheNextNumberWithItsSideFiles)
{
    CDokumentendatei* pRechnung = AddDocument(L"Rechnung", L"Rechnung.tif");
    CDokumentendatei* pPage = AddFollowPage(*pRechnung, L"Rechnung-02", L"Rechnung-02.tif");
    MakeInput("B000003.tif", "page three");
    MakeInput("B000003.txt", "text three");
    MakeInput("B000003.ki", "answer three");
    MakeInput("Preview_B000003.PDF", "preview three");
    MakeInput("B000004.tif", "stays");

    // The target is itself a follow page. The new page must hang under the main document beside
    // it, not one level deeper, which the parent check below confirms.
    CDokumentendatei* pNew = TakeOverScanInputAsFollowPage(InPath("B000003.tif"), pPage);
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetParent(), pRechnung);
    EXPECT_EQ(pRechnung->GetFolgeseiten()->GetSize(), 2);
    // The main document has no number and 02 is taken, so the page becomes 03. File name and label
    // both get the number.
    EXPECT_EQ(pNew->GetDateiname(), CString(L"Rechnung-03.tif"));
    EXPECT_EQ(pNew->GetBezeichnung(), CString(L"Rechnung-03"));
    // Side files take over the new stem, Preview_ stays in front of it, and the capital .PDF is
    // written in small letters.
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Rechnung.tif", "Rechnung-02.tif", "Rechnung-03.tif",
                                                       "Rechnung-03.txt", "Rechnung-03.ki",
                                                       "Preview_Rechnung-03.pdf"}));
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("Rechnung-03.tif")), "page three");
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("Rechnung-03.ki")), "answer three");
    // The scan and its three side files have left the input folder; the neighbouring scan
    // B000004.tif is not touched.
    EXPECT_EQ(InputFiles(), (std::set<std::string>{"B000004.tif"}));
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(ScanInputTest, AFollowPageKeepsItsOwnExtensionAndSkipsTakenNamesInAnyCase)
{
    CDokumentendatei* pRechnung = AddDocument(L"Rechnung", L"Rechnung.pdf");
    MakeInput("B000001.tif", "tiff page");
    CDokumentendatei* pNew = TakeOverScanInputAsFollowPage(InPath("B000001.tif"), pRechnung);
    ASSERT_NE(pNew, nullptr);
    // Only the stem comes from Rechnung.pdf; the extension is that of the scan. Numbering starts
    // at 02 because the main document counts as the first page.
    EXPECT_EQ(pNew->GetDateiname(), CString(L"Rechnung-02.tif"));

    // This file is on disk but not in the document tree, and differs in case from the name wanted.
    // With 02 taken by the page above and 03 by this file, 04 is the first free number.
    MakeFile("Rechnung-03.TIF");
    MakeInput("B000002.tif", "tiff page 2");
    EXPECT_EQ(NextFollowPagePath(pRechnung, L".tif"), FromUTF8(PathInFolder("Rechnung-04.tif")));
    // Another extension is numbered on its own.
    EXPECT_EQ(NextFollowPagePath(pRechnung, L".jpg"), FromUTF8(PathInFolder("Rechnung-02.jpg")));
}

TEST_F(ScanInputTest, WithEveryNumberTakenTheFollowPageIsRefused)
{
    CDokumentendatei* pRechnung = AddDocument(L"Rechnung", L"Rechnung.tif");
    // Occupies all 97 numbers from 02 to 98 on disk only; the tree has no follow pages, so the
    // refusal rests on the file names alone.
    for (int n = 2; n <= 98; ++n)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "Rechnung-%02d.tif", n);
        MakeFile(name);
    }
    MakeInput("B000001.tif", "page");
    EXPECT_EQ(TakeOverScanInputAsFollowPage(InPath("B000001.tif"), pRechnung), nullptr);
    // The refusal gives exactly one message and happens before anything is moved: the scan stays
    // in the input folder and no page is added to the tree.
    EXPECT_EQ(m_Errors, (std::vector<CString>{L"Keine freie Folgeseitennummer (02 bis 98) für Rechnung.tif."}));
    EXPECT_EQ(InputFiles(), (std::set<std::string>{"B000001.tif"}));
    EXPECT_EQ(pRechnung->GetFolgeseiten()->GetSize(), 0);
}

TEST_F(ScanInputTest, AFailedOrShortCopyKeepsTheScan)
{
    CDokumentendatei* pRechnung = AddDocument(L"Rechnung", L"Rechnung.tif");
    CDokumentendatei* pElsewhere = AddDocument(L"Woanders", L"Fehlt/Woanders.tif", false);
    MakeInput("B000001.tif", "a page of some length");
    MakeInput("B000001.txt", "text");

    // The main document's folder does not exist: nothing can be copied.
    EXPECT_EQ(TakeOverScanInputAsFollowPage(InPath("B000001.tif"), pElsewhere), nullptr);
    ASSERT_EQ(m_Errors.size(), 1u);

    // A file-size limit cuts the copy short: it does not count and is removed.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the copy can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // The page is 21 bytes long, so the copy breaks off after 8. Only the soft limit is lowered,
    // because an unprivileged process could not raise the hard limit again.
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    CDokumentendatei* pResult = TakeOverScanInputAsFollowPage(InPath("B000001.tif"), pRechnung);
    // The limit applies to the whole process, so it is lifted before the checks; any file the test
    // program writes would be cut off too.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(pResult, nullptr);
    EXPECT_EQ(m_Errors.size(), 2u);
    EXPECT_EQ(InputFiles(), (std::set<std::string>{"B000001.tif", "B000001.txt"}));
    // Neither a partial Rechnung-02.tif nor a copied text file may stay behind, while both
    // originals are still in the input folder.
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Rechnung.tif"}));
    EXPECT_EQ(pRechnung->GetFolgeseiten()->GetSize(), 0);
}

TEST_F(ScanInputTest, OnlyADocumentTakesAFollowPage)
{
    MakeInput("B000001.tif", "page");
    // A folder is a valid tree entry but has no follow pages, so it is refused just like a null
    // target, and the scan is not moved.
    EXPECT_EQ(TakeOverScanInputAsFollowPage(InPath("B000001.tif"), m_pOrdner), nullptr);
    EXPECT_EQ(TakeOverScanInputAsFollowPage(InPath("B000001.tif"), nullptr), nullptr);
    EXPECT_EQ(InputFiles(), (std::set<std::string>{"B000001.tif"}));
}

TEST_F(ScanInputTest, TheFolderTakesAFileOverAsADocumentAndTheOptionStays)
{
    MakeInput("B000001.tif", "page");
    MakeInput("B000001.txt", "text");
    // Runs with the option on and then off. The first pass moves B000001.tif away, so the second
    // needs a scan of its own.
    for (int newFirst : {1, 0})
    {
        g_Options.SetNeue_Dokumente_vorne_einfugen(newFirst);
        // An entry must already be in the list: in an empty one, front and end would be the same
        // place and the position check would prove nothing.
        AddDocument(L"Alt", newFirst ? L"Alt1.tif" : L"Alt2.tif");
        CString name = newFirst ? L"B000001.tif" : L"B000002.tif";
        if (!newFirst)
            MakeInput("B000002.tif", "page 2");
        CTreeEntry* pCreated = TakeOverScanInputAsDocument(InPath(CStringA(name).GetString()), false, m_pOrdner);
        ASSERT_NE(pCreated, nullptr);
        // Appended at the end of the folder's list, whatever the option says.
        CObArray* pList = m_pOrdner->GetDokumente();
        EXPECT_EQ(pList->GetAt(pList->GetUpperBound()), pCreated);
        EXPECT_EQ(g_Options.GetNeue_Dokumente_vorne_einfugen(), newFirst);
        EXPECT_FALSE(std::filesystem::exists(m_Folder / ("in/" + std::string(CStringA(name).GetString()))));
    }
    EXPECT_EQ(TakeOverScanInputAsDocument(InPath("B000001.tif"), false, nullptr), nullptr);
}
} // namespace
