// The commands that write over or beside a document's own file ask first when the file
// lies outside its folder's directory or outside its archive: "Als PDF-Dokument
// speichern", "Neue Version erstellen", the replacement of the image by a dropped file
// and "Seite erneut scannen". No, and a run without a user, leave the files outside as
// they are; Yes does what the command always did.
#include "CopiesTestSupport.h"

#include "../OutsideFilesSupport.h"

#include "documents/DocumentMenuSeams.h"
#include "documents/RescanRequest.h"
#include "options/Options.h"

#include <filesystem>
#include <functional>
#include <map>

namespace
{
namespace fs = std::filesystem;

// A real image, because the PDF made from it is compared in full with a stored one.
const std::string PngFixture = std::string(ORVA_TEST_DATA) + "/documents/pdf/four_by_three.png";

// Runs each command over two places and three answers. AddOutside rebuilds the outside directory
// and adds a record, the test writes the files, Run gives the command and checks the question, and
// OutsideFiles shows what is left. No and Unattended must end alike. The replace option, the scan
// starter and the rescan request are shared by the whole process, so the destructor puts them
// back.
class OutsideWritesTest : public CopiesTest
{
protected:
    OutsideWritesTest()
    {
        // A second archive, whose folder's own name leads out of it.
        fs::create_directories(m_Folder / "Archiv");
        // The name is taken from the archive's directory, so "../outside" under "Archiv" is
        // m_Folder/outside. A file there lies inside its folder's directory but outside its
        // archive.
        m_pOutsideFolder = AddFolderIn(*AddArchiveAt(m_Folder / "Archiv"), L"../outside");
    }
    ~OutsideWritesTest() override
    {
        // m_Replace was read when the fixture was built, before a test body could change the
        // option.
        g_Options.SetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei(m_Replace);
        SetScanStarter(nullptr);
        RescanRequest::Pending = false;
        RescanRequest::Path.Empty();
    }

    // Both ways a document's file comes to lie in m_Folder/outside: its own name leads
    // there from "Post", or its folder's name leads there out of "Archiv".
    enum class Place
    {
        NameLeadsOut,
        FolderLeadsOut,
    };
    static const char* PlaceName(Place place)
    {
        return place == Place::NameLeadsOut ? "the name leads out" : "the folder leads out";
    }

    // The document of the file name in m_Folder/outside, made fresh for each case.
    CDokumentendatei* AddOutside(Place place, const std::string& name)
    {
        // The files of the case before must go, since the tests compare the whole directory.
        fs::remove_all(m_Folder / "outside");
        fs::create_directories(m_Folder / "outside");
        // "calls" is the trace of started programs. Left over from a Yes case it would make the
        // next No case look as if something had been opened.
        fs::remove_all(m_Folder / "calls");
        // From the directory of m_pOrdner the name itself climbs out, for example
        // "../outside/x.pdf". In the other place the name is plain and the folder leads out.
        if (place == Place::NameLeadsOut)
            return AddDocumentTo(*m_pOrdner, L"Akte", FromUTF8("../outside/" + name));
        return AddDocumentTo(*m_pOutsideFolder, L"Akte", FromUTF8(name));
    }

    std::string Outside(const std::string& name) const { return m_Folder / ("outside/" + name); }
    // Each file of the outside directory with its content.
    std::map<std::string, std::string> OutsideFiles() const
    {
        // Names and contents are compared as one map, so an extra file fails a test just as a
        // missing or changed one does.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(m_Folder / "outside"))
            files[entry.path().filename().string()] = CScratchFolder::Read(entry.path().string());
        return files;
    }

    // Runs the command under the answer; an attended run sees exactly the question about
    // the file, with No as its default, naming the file's resolved path and the action.
    void Run(Answer answer, const std::string& file, const CString& action, const std::function<void()>& command)
    {
        // The path is resolved before the command runs, because the command may rename the file,
        // as "x y.png" becomes "x_y.png". canonical throws for a missing file, so the file has to
        // be written before Run is called.
        const CString resolved = FromUTF8(fs::canonical(Outside(file)).string());
        if (answer == Answer::Unattended)
        {
            // Without a user there is no question to check. The scope ends with this block, so the
            // next case is attended again.
            CBatchModeScope batch;
            command();
            return;
        }
        ScopedMessageBoxScript script({answer == Answer::Yes ? IDYES : IDNO});
        command();
        // A failed ASSERT leaves only Run, not the test that called it. It is needed here because
        // the next lines read the first entry.
        ASSERT_EQ(script.Shown().size(), 1u);
        // Find gives -1 when the text is missing. The line breaks around the path make sure that
        // it stands whole on a line of its own.
        EXPECT_GE(script.Shown()[0].Find(L"\n" + resolved + L"\n"), 0) << ToUTF8(script.Shown()[0]);
        EXPECT_GE(script.Shown()[0].Find(L"trotzdem " + action + L" werden?"), 0) << ToUTF8(script.Shown()[0]);
        EXPECT_EQ(script.ShownTypes()[0], OutsideQuestionType);
    }

    static std::string Trace(Place place, Answer answer)
    {
        return std::string(PlaceName(place)) + ", " + AnswerName(answer);
    }

    // Two places and three answers make six cases for each command. Yes comes last for a place, so
    // what it leaves behind meets the No of the next place.
    static constexpr Place Places[] = {Place::NameLeadsOut, Place::FolderLeadsOut};
    static constexpr Answer Answers[] = {Answer::No, Answer::Unattended, Answer::Yes};

    COrdner* m_pOutsideFolder = nullptr;
    const int m_Replace = g_Options.GetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei();
};
} // namespace

TEST_F(OutsideWritesTest, SavingAsPdfRenamesAndWritesBesideOnlyAfterYes)
{
    const std::string pdf = CScratchFolder::Read(std::string(ORVA_TEST_DATA) + "/documents/pdf/four_by_three.pdf");
    for (const Place place : Places)
        for (const Answer answer : Answers)
        {
            SCOPED_TRACE(Trace(place, answer));
            CDokumentendatei* pImage = AddOutside(place, "x y.png");
            // The file comes after AddOutside, which empties the directory.
            fs::copy_file(PngFixture, Outside("x y.png"));
            // The text beside the image shares its stem and has to follow when the image is
            // renamed.
            CScratchFolder::Write(Outside("x y.txt"), "Text");
            const CString dateiname = pImage->GetDateiname();
            COrdner* pFolder = DYNAMIC_DOWNCAST(COrdner, pImage->GetParent());
            // The records of earlier cases stay in the folder, so the count is compared with this
            // start value and not with a fixed number.
            const INT_PTR records = pFolder->GetDokumente()->GetSize();
            Run(answer, "x y.png", L"als PDF-Dokument gespeichert", [&] { pImage->OnCommand(12540); });
            const std::string png = CScratchFolder::Read(PngFixture);
            if (answer == Answer::Yes)
            {
                // After Yes the blank in the name becomes an underscore for the image and its text
                // alike, and the PDF is written beside them under the same stem.
                EXPECT_EQ(OutsideFiles(), (std::map<std::string, std::string>{
                                              {"x_y.png", png}, {"x_y.txt", "Text"}, {"x_y.pdf", pdf}}));
                ASSERT_EQ(pFolder->GetDokumente()->GetSize(), records + 1);
                // Both records name their files where they are.
                auto* pPdf = static_cast<CDokumentendatei*>(pFolder->GetDokumente()->GetAt(0));
                // The record's path may lead through "..", so both sides are resolved before they
                // are compared.
                EXPECT_EQ(fs::weakly_canonical(ToUTF8(pImage->GetFilePath())), fs::canonical(Outside("x_y.png")));
                EXPECT_EQ(fs::weakly_canonical(ToUTF8(pPdf->GetFilePath())), fs::canonical(Outside("x_y.pdf")));
            }
            else
            {
                // Without Yes even the renaming must not have happened: files, record name and
                // record count are as before.
                EXPECT_EQ(OutsideFiles(), (std::map<std::string, std::string>{{"x y.png", png}, {"x y.txt", "Text"}}));
                EXPECT_EQ(pImage->GetDateiname(), dateiname);
                EXPECT_EQ(pFolder->GetDokumente()->GetSize(), records);
            }
        }
}

TEST_F(OutsideWritesTest, ANewVersionIsCopiedAndOpenedOnlyAfterYes)
{
    for (const Place place : Places)
        for (const Answer answer : Answers)
        {
            SCOPED_TRACE(Trace(place, answer));
            CDokumentendatei* pDocument = AddOutside(place, "x.pdf");
            CScratchFolder::Write(Outside("x.pdf"), "Inhalt");
            // The viewer's counter runs on over all cases, so only its change within this case
            // tells something.
            const int releases = m_Viewer.releases;
            Run(answer, "x.pdf", L"für eine neue Version kopiert und geöffnet", [&] { pDocument->OnCommand(12544); });
            if (answer == Answer::Yes)
            {
                // The directory is fresh for each case, so the first free number is 0001 every
                // time.
                EXPECT_EQ(OutsideFiles(),
                          (std::map<std::string, std::string>{{"x.pdf", "Inhalt"}, {"x.pdf_0001", "Inhalt"}}));
                EXPECT_EQ(WaitForOpenCalls(), std::vector<std::string>{ToUTF8(pDocument->GetFilePath()) + "\n"});
            }
            else
            {
                EXPECT_EQ(OutsideFiles(), (std::map<std::string, std::string>{{"x.pdf", "Inhalt"}}));
                // Nothing was started that could still write.
                EXPECT_FALSE(fs::exists(m_Folder / "calls"));
                EXPECT_EQ(m_Viewer.releases, releases);
            }
        }
}

TEST_F(OutsideWritesTest, ADroppedFileReplacesTheImageOnlyAfterYes)
{
    // At 1 the option lets a dropped file replace the image. The destructor sets the old value
    // again.
    g_Options.SetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei(1);
    // The source lies beside the outside directory, so AddOutside leaves it alone and one file
    // serves all six cases.
    const std::string source = m_Folder / "Neuer Scan.pdf";
    CScratchFolder::Write(source, "neu");
    for (const Place place : Places)
        for (const Answer answer : Answers)
        {
            SCOPED_TRACE(Trace(place, answer));
            CDokumentendatei* pDocument = AddOutside(place, "x.pdf");
            CScratchFolder::Write(Outside("x.pdf"), "Inhalt");
            CScratchFolder::Write(Outside("x.txt"), "Text");
            // A backup from an earlier replacement, there to show what happens when its name is
            // already taken.
            CScratchFolder::Write(Outside("XXx.pdf"), "älter");
            COrdner* pFolder = DYNAMIC_DOWNCAST(COrdner, pDocument->GetParent());
            const INT_PTR records = pFolder->GetDokumente()->GetSize();
            CStringArray dropped;
            dropped.Add(FromUTF8(source));
            // -1 can only remain if the command never ran, so it cannot be mistaken for the
            // expected 0.
            int made = -1;
            Run(answer, "x.pdf", L"ersetzt", [&] { made = pDocument->OnDropFiles(dropped); });
            EXPECT_EQ(made, 0);
            EXPECT_EQ(pFolder->GetDokumente()->GetSize(), records) << "no new document instead";
            if (answer == Answer::Yes)
            {
                // After Yes the former content moves to "XXx.pdf" and overwrites the older backup
                // there, so just one former state is kept. The text goes along to "XXx.txt", and
                // no "x.txt" remains.
                EXPECT_EQ(OutsideFiles(), (std::map<std::string, std::string>{
                                              {"x.pdf", "neu"}, {"XXx.pdf", "Inhalt"}, {"XXx.txt", "Text"}}));
                // The description is taken from the dropped file's name without its extension.
                EXPECT_EQ(pDocument->GetBezeichnung(), CString(L"Neuer Scan"));
            }
            else
            {
                EXPECT_EQ(OutsideFiles(), (std::map<std::string, std::string>{
                                              {"x.pdf", "Inhalt"}, {"x.txt", "Text"}, {"XXx.pdf", "älter"}}));
                EXPECT_EQ(pDocument->GetBezeichnung(), CString(L"Akte"));
            }
            // The dropped file is copied, not moved.
            EXPECT_EQ(CScratchFolder::Read(source), "neu");
        }
}

TEST_F(OutsideWritesTest, ARescanIsRequestedOnlyAfterYes)
{
    // A starter that returns 1 reports a started scan, without which the request would not be
    // kept.
    SetScanStarter([] { return 1; });
    for (const Place place : Places)
        for (const Answer answer : Answers)
        {
            SCOPED_TRACE(Trace(place, answer));
            CDokumentendatei* pDocument = AddOutside(place, "x.tif");
            CScratchFolder::Write(Outside("x.tif"), "Inhalt");
            // The Yes case of the first place leaves the request set, and the No of the second
            // place would then seem to have made it.
            RescanRequest::Pending = false;
            RescanRequest::Path.Empty();
            Run(answer, "x.tif", L"durch einen neuen Scan ersetzt", [&] { pDocument->OnCommand(12547); });
            EXPECT_EQ(RescanRequest::Pending, answer == Answer::Yes);
            EXPECT_EQ(RescanRequest::Path, answer == Answer::Yes ? CString(pDocument->GetFilePath()) : CString());
            // The file keeps its content even after Yes, because the command only notes which file
            // the coming scan is for.
            EXPECT_EQ(OutsideFiles(), (std::map<std::string, std::string>{{"x.tif", "Inhalt"}}));
        }
}

TEST_F(OutsideWritesTest, AFileInsideItsFolderAndArchiveIsNeverAskedAbout)
{
    g_Options.SetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei(1);
    SetScanStarter([] { return 1; });
    // The test brings the image itself. copy_file fails when its target exists, so AddDocument
    // must not have made the file.
    CDokumentendatei* pImage = AddDocument(L"Bild", L"Bild.png", false);
    fs::copy_file(PngFixture, PathInFolder("Bild.png"));
    CDokumentendatei* pDocument = AddDocument(L"Akte", L"Akte.pdf");
    const std::string source = m_Folder / "Neu.pdf";
    CScratchFolder::Write(source, "neu");
    CStringArray dropped;
    dropped.Add(FromUTF8(source));
    // No answer is scripted, as no question is expected from the four commands below.
    ScopedMessageBoxScript script;
    pImage->OnCommand(12540);
    pDocument->OnCommand(12544);
    pDocument->OnDropFiles(dropped);
    pDocument->OnCommand(12547);
    // The streamed text is only evaluated when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(script.Shown().empty()) << ToUTF8(script.Shown().front());
    // "Bild.pdf" comes from saving as PDF, "Akte.pdf_0001" from the new version and "XXAkte.pdf"
    // from the drop that replaced the image.
    EXPECT_EQ(FilesInFolder(),
              (std::set<std::string>{"Bild.png", "Bild.pdf", "Akte.pdf", "Akte.pdf_0001", "XXAkte.pdf"}));
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("Akte.pdf")), "neu");
    EXPECT_TRUE(RescanRequest::Pending);
    // Of the four commands only the new version opens a file, hence a single call.
    EXPECT_EQ(WaitForOpenCalls(), std::vector<std::string>{PathInFolder("Akte.pdf") + "\n"});
}
