// Moving the marked documents into the folder "Rechnungen" ("Rechnung", four digits,
// counter at 12) over real directories: image documents take the next free numbered
// name with their side files, other documents keep their names with their companions,
// and a taken name, a file that will not move or a name leading out of its directory
// stops the command after its message, while the folders still learn of what moved.
#include "FolderListFixture.h"

#include "foundation/system/jobs/JobList.h"
#include "model/ErrorWindow.h"
#include "panes/MoveMarkedDocuments.h"

#include <fstream>
#include <iterator>

namespace
{
// The fields stand in the order of the shower's arguments, since the hook fills them with
// {message, title}; swapping them would exchange the two texts without a compile error, both being
// CString.
struct ShownError
{
    CString Message;
    CString Title;
};

// Each test marks documents in the fixture's folder m_pOrdner, runs OnMoveMarkedDocumentsHere once
// or more and then compares three things: the records (parent, file name, mark), the real
// directories, and the errors collected in place of a window. What the command leaves to the job
// list only shows after the clock is advanced and RunDueJobs is called.
class MoveMarkedDocumentsTest : public FolderListFixture
{
protected:
    MoveMarkedDocumentsTest()
    {
        m_pRechnungen->SetDateibezeichnung(L"Rechnung");
        m_pRechnungen->SetAnzahl_Stellen(4);
        // The counter holds the last number given, not the next one: from 12 the first image
        // becomes 13, filled up to four digits, hence "Rechnung0013".
        m_pRechnungen->Setnachste_ID(12);
        // The shower is set outside this object and captures this, so it has to be taken back
        // before the object goes.
        SetErrorWindowShower(
            [this](const CString& message, const CString& title)
            {
                Errors.push_back({message, title});
                return 1;
            });
    }
    // The destructor body runs while Errors still exists, so the shower is gone before the vector
    // it writes to.
    ~MoveMarkedDocumentsTest() override { SetErrorWindowShower({}); }

    // With withFile false the record is made without a file on disk; the tests use that for a
    // missing file and for a name outside the folder.
    CDokumentendatei* AddMarked(const wchar_t* bezeichnung, const wchar_t* dateiname, bool withFile = true)
    {
        CDokumentendatei* pDocument = AddDocument(bezeichnung, dateiname, withFile);
        pDocument->SetMarked(1);
        return pDocument;
    }
    std::filesystem::path Target(const std::string& name) const { return DirectoryOf(m_pRechnungen) / name; }
    bool InTarget(const std::string& name) const { return std::filesystem::exists(Target(name)); }
    void MakeInTarget(const std::string& name) { CScratchFolder::Write(Target(name).string(), "there"); }
    // The info file's image holds the name, in one byte or two per character.
    static bool Holds(const std::filesystem::path& file, const std::string& name)
    {
        // Binary mode keeps the bytes as they are, so zero bytes and line ends do not disturb the
        // comparison.
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened gives no bytes, and Holds then answers false.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string wide;
        // Puts a zero byte behind each character, so "ab" becomes a, 0, b, 0, the two-byte form
        // with the low byte first. This fits plain ASCII names only.
        for (char c : name)
            wide += std::string{c, '\0'};
        return !bytes.empty() && (bytes.find(name) != std::string::npos || bytes.find(wide) != std::string::npos);
    }
    static void RunDueJobs()
    {
        // A fixed number of rounds, so a job that queues itself again cannot keep the test
        // running. The loop does not move the clock; a test has to advance m_Clock first.
        for (int i = 0; i < 20; ++i)
            GetJobList().ProcessNextJob();
    }

    std::vector<ShownError> Errors;
};

TEST_F(MoveMarkedDocumentsTest, AnImageTakesTheNextNumberWithItsSideFiles)
{
    CDokumentendatei* pScan = AddMarked(L"Scan", L"scan.TIF");
    MakeFile("scan.txt");
    MakeFile("scan.doc");
    MakeFile("scan.ki");
    // The three side files share the stem "scan" and must come out under the new stem with their
    // own endings; the image keeps its capital ".TIF".
    OnMoveMarkedDocumentsHere(m_pRechnungen);
    EXPECT_EQ(pScan->GetDateiname(), CString(L"Rechnung0013.TIF"));
    EXPECT_EQ(pScan->GetParent(), m_pRechnungen);
    EXPECT_EQ(pScan->GetMarked(), 0);
    EXPECT_EQ(m_pRechnungen->Getnachste_ID(), 13);
    for (const char* name : {"Rechnung0013.TIF", "Rechnung0013.txt", "Rechnung0013.doc", "Rechnung0013.ki"})
        EXPECT_TRUE(InTarget(name)) << name;
    // An empty source folder shows that the files were moved and not copied.
    EXPECT_TRUE(FilesInFolder().empty());
    EXPECT_TRUE(Errors.empty());
}

TEST_F(MoveMarkedDocumentsTest, ATakenNumberOrItsTwinWithAIsPassedOver)
{
    // The first round occupies the number itself, the second only its twin with an "a"; in both 13
    // has to be skipped and 14 used.
    for (const char* taken : {"Rechnung0013.TIF", "Rechnung0013a.TIF"})
    {
        // The round before left the counter at 14 and its files in the target, so both are put
        // back first. Removing a file that is not there is no error for std::filesystem::remove.
        m_pRechnungen->Setnachste_ID(12);
        std::filesystem::remove(Target("Rechnung0013.TIF"));
        std::filesystem::remove(Target("Rechnung0013a.TIF"));
        std::filesystem::remove(Target("Rechnung0014.TIF"));
        MakeInTarget(taken);
        CDokumentendatei* pScan = AddMarked(L"Scan", L"scan.TIF");
        OnMoveMarkedDocumentsHere(m_pRechnungen);
        EXPECT_EQ(pScan->GetDateiname(), CString(L"Rechnung0014.TIF")) << taken;
        // The counter ends on the number really used, so the skipped 13 is not tried again by the
        // next move.
        EXPECT_EQ(m_pRechnungen->Getnachste_ID(), 14) << taken;
        EXPECT_TRUE(InTarget("Rechnung0014.TIF")) << taken;
    }
}

TEST_F(MoveMarkedDocumentsTest, AFollowPageMovesUnderTheFoldersNextNameAndStaysWithItsDocument)
{
    CDokumentendatei* pScan = AddMarked(L"Scan", L"scan.TIF");
    // The test marks only the document, not the page; the page moves because its document does.
    CDokumentendatei* pPage = AddFollowPage(*pScan, L"Seite 2", L"scan2.TIF");
    OnMoveMarkedDocumentsHere(m_pRechnungen);
    EXPECT_EQ(pScan->GetDateiname(), CString(L"Rechnung0013.TIF"));
    // The page stays below its document and does not become an entry of the target folder itself,
    // yet it uses up a number of that folder: 13 for the document, 14 for the page.
    EXPECT_EQ(pPage->GetParent(), pScan);
    EXPECT_EQ(pPage->GetDateiname(), CString(L"Rechnung0014.TIF"));
    EXPECT_TRUE(InTarget("Rechnung0014.TIF"));
    EXPECT_FALSE(FileThere("scan2.TIF"));
}

TEST_F(MoveMarkedDocumentsTest, AnotherDocumentKeepsItsNameAndTakesItsCompanionsAlong)
{
    CDokumentendatei* pLetter = AddMarked(L"Brief", L"letter.pdf");
    for (const char* name : {"letter.pdf_000", "letter.pdf_098", "letter.pdf_099", "Preview_letter.pdf", "letter.ki"})
        MakeFile(name);
    OnMoveMarkedDocumentsHere(m_pRechnungen);
    EXPECT_EQ(pLetter->GetParent(), m_pRechnungen);
    EXPECT_EQ(pLetter->GetDateiname(), CString(L"letter.pdf"));
    // A document that keeps its name uses no number, so the counter stays at 12.
    EXPECT_EQ(m_pRechnungen->Getnachste_ID(), 12);
    for (const char* name : {"letter.pdf", "letter.pdf_000", "letter.pdf_098", "Preview_letter.pdf", "letter.ki"})
        EXPECT_TRUE(InTarget(name)) << name;
    // Comparing the whole set shows two things at once: everything else has left, and "_099" is
    // not taken as a companion while "_098" still is.
    EXPECT_EQ(FilesInFolder(), std::set<std::string>{"letter.pdf_099"});
}

TEST_F(MoveMarkedDocumentsTest, ATakenNameStopsAfterItsMessageAndTheFoldersAreStillTold)
{
    // The order of adding matters: the image moves before the stop, the letter causes it, and the
    // note is never reached.
    CDokumentendatei* pScan = AddMarked(L"Scan", L"scan.TIF");
    CDokumentendatei* pLetter = AddMarked(L"Brief", L"letter.pdf");
    CDokumentendatei* pLater = AddMarked(L"Notiz", L"note.pdf");
    MakeInTarget("letter.pdf");
    SetMarkedRecord(m_pRechnungen);
    OnMoveMarkedDocumentsHere(m_pRechnungen);

    ASSERT_EQ(Errors.size(), 1U);
    // The whole text arrives as the title; the message itself is empty.
    EXPECT_EQ(Errors[0].Message, CString());
    const CString expected = L"Datei " + CString(Target("letter.pdf").c_str()) + L" existiert bereits. Verschiebevorgang abgebrochen.";
    EXPECT_EQ(Errors[0].Title, expected);
    EXPECT_EQ(pScan->GetParent(), m_pRechnungen);
    EXPECT_EQ(pLetter->GetParent(), m_pOrdner);
    // The document stopped by a taken name loses its mark although it stays, while the one behind
    // it keeps its mark. A file that fails to move leaves the mark standing, as the next test
    // shows.
    EXPECT_EQ(pLetter->GetMarked(), 0);
    EXPECT_EQ(pLater->GetParent(), m_pOrdner);
    EXPECT_EQ(pLater->GetMarked(), 1);
    EXPECT_TRUE(FileThere("letter.pdf"));
    // The marked record is the target folder and no moved document, so no other record has to be
    // chosen.
    EXPECT_TRUE(HintsOf(kHintEntryMarked).empty());

    // Half a second later the target and the folder the image left are changed, and
    // the save job writes both info files two seconds after that.
    m_Clock.Advance(499);
    RunDueJobs();
    // At 499 milliseconds the notice is not yet due; the one millisecond that follows makes it
    // 500.
    EXPECT_EQ(m_pRechnungen->GetModified(), 0);
    m_Clock.Advance(1);
    RunDueJobs();
    EXPECT_EQ(m_pRechnungen->GetModified(), 1);
    EXPECT_EQ(m_pOrdner->GetModified(), 1);
    m_Clock.Advance(2000);
    RunDueJobs();
    EXPECT_TRUE(Holds(Target("Ordner.inf"), "Rechnung0013.TIF"));
    EXPECT_FALSE(Holds(PathInFolder("Ordner.inf"), "scan.TIF"));
    // This also gives the check before it its weight: Holds answers false for a missing file too,
    // but here the same info file is proved to be there and filled.
    EXPECT_TRUE(Holds(PathInFolder("Ordner.inf"), "letter.pdf"));
}

TEST_F(MoveMarkedDocumentsTest, AFileThatWillNotMoveKeepsItsDocumentWithPlaceNameAndMark)
{
    // A file where the target's directory should be: nothing can be written below it.
    COrdner* pBlocked = AddFolder(m_pArchive, L"Blocked");
    // The new folder's directory is still empty, which remove needs, and it must go before a file
    // can take its name.
    std::filesystem::remove(DirectoryOf(pBlocked));
    CScratchFolder::Write(DirectoryOf(pBlocked).string(), "a file");
    CDokumentendatei* pLetter = AddMarked(L"Brief", L"letter.pdf");
    CDokumentendatei* pLater = AddMarked(L"Notiz", L"note.pdf");
    OnMoveMarkedDocumentsHere(pBlocked);
    ASSERT_EQ(Errors.size(), 1U);
    // This message names the source path, whereas the one for a taken name gives the target path.
    EXPECT_EQ(Errors[0].Title, L"Datei " + CString(PathInFolder("letter.pdf").c_str()) +
                                   L" konnte nicht verschoben werden. Verschiebevorgang abgebrochen.");
    EXPECT_EQ(pLetter->GetParent(), m_pOrdner);
    EXPECT_EQ(pLetter->GetDateiname(), CString(L"letter.pdf"));
    EXPECT_EQ(pLetter->GetMarked(), 1);
    EXPECT_EQ(pLater->GetParent(), m_pOrdner);
    EXPECT_TRUE(FileThere("letter.pdf"));
}

TEST_F(MoveMarkedDocumentsTest, ANameLeadingOutOfItsDirectoryIsNamedAndStops)
{
    // The file really exists one level up, so the move is stopped by the name and not by a missing
    // file.
    CScratchFolder::Write(m_Folder / "outside.pdf", "outside");
    CDokumentendatei* pOutside = AddMarked(L"Fremd", L"../outside.pdf", false);
    OnMoveMarkedDocumentsHere(m_pRechnungen);
    ASSERT_EQ(Errors.size(), 1U);
    EXPECT_NE(Errors[0].Title.Find(L"../outside.pdf"), -1);
    EXPECT_EQ(pOutside->GetParent(), m_pOrdner);
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "outside.pdf"));
    EXPECT_FALSE(InTarget("outside.pdf"));
}

TEST_F(MoveMarkedDocumentsTest, AMissingFileStillMovesItsRecord)
{
    // Unlike a file that will not move, a file that is not there raises no message, and the record
    // changes folder alone.
    CDokumentendatei* pGone = AddMarked(L"Weg", L"gone.pdf", false);
    OnMoveMarkedDocumentsHere(m_pRechnungen);
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(pGone->GetParent(), m_pRechnungen);
}

TEST_F(MoveMarkedDocumentsTest, AMarkedFolderIsNeitherMovedNorUnmarked)
{
    m_pAerzte->Setmarkiert(1);
    CDokumentendatei* pLetter = AddMarked(L"Brief", L"letter.pdf");
    OnMoveMarkedDocumentsHere(m_pRechnungen);
    EXPECT_EQ(pLetter->GetParent(), m_pRechnungen);
    EXPECT_EQ(m_pAerzte->GetParent(), m_pArchive);
    EXPECT_EQ(m_pAerzte->Getmarkiert(), 1);
}

TEST_F(MoveMarkedDocumentsTest, ADocumentOfAnotherProjectIsNotMoved)
{
    // A second project with its own archive and one marked document, while the fixture's project
    // stays the active one. The mark is set, so only belonging to another project can keep the
    // document in place.
    CORVA_Dokument other;
    ASSERT_TRUE(other.OnNewDocument());
    auto* pArchive = new CVerzeichnis; // owned by the project's list
    CTreeEntry::AttachAsChild(pArchive, *other.GetProjekt()->GetVerzeichnisseMember(), other.GetProjekt(), 0);
    pArchive->SetDocument(&other);
    auto* pForeign = new CDokumentendatei; // owned by the archive's list
    pForeign->SetDateiname(L"foreign.pdf");
    CObArray* pList = pArchive->GetDokumente();
    CTreeEntry::AttachAsChild(pForeign, pList, pArchive, 0);
    pForeign->SetDocument(&other);
    pForeign->SetMarked(1);
    OnMoveMarkedDocumentsHere(m_pRechnungen);
    EXPECT_EQ(pForeign->GetParent(), pArchive);
    EXPECT_EQ(pForeign->GetMarked(), 1);
}

TEST_F(MoveMarkedDocumentsTest, TheRecordChosenForMarkingIsTheNextUnmarkedDocumentOfItsList)
{
    // The search runs forward from the chosen record: the third document is marked as well and
    // skipped, the fourth is taken, and the unmarked first one lies behind and is not considered.
    AddDocument(L"Erster", L"first.pdf");
    CDokumentendatei* pMarked = AddMarked(L"Zweiter", L"second.pdf");
    AddMarked(L"Dritter", L"third.pdf");
    CDokumentendatei* pNext = AddDocument(L"Vierter", L"fourth.pdf");
    SetMarkedRecord(pMarked);
    OnMoveMarkedDocumentsHere(m_pRechnungen);
    const std::vector<RecordedHint> marks = HintsOf(kHintEntryMarked);
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_EQ(marks[0].entry, pNext);
}

TEST_F(MoveMarkedDocumentsTest, AMarkedDocumentFirstInItsListStaysTheChosenRecord)
{
    // The chosen record is the first and only document of its list, so the hint names the document
    // itself, even after its move.
    CDokumentendatei* pMarked = AddMarked(L"Erster", L"first.pdf");
    SetMarkedRecord(pMarked);
    OnMoveMarkedDocumentsHere(m_pRechnungen);
    const std::vector<RecordedHint> marks = HintsOf(kHintEntryMarked);
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_EQ(marks[0].entry, pMarked);
}

TEST_F(MoveMarkedDocumentsTest, WithoutActiveProjectOrTargetNothingMoves)
{
    CDokumentendatei* pLetter = AddMarked(L"Brief", L"letter.pdf");
    // Both refusals use the same document: first no target with an active project, then a target
    // without one. Neither may move it or clear its mark.
    OnMoveMarkedDocumentsHere(nullptr);
    ActiveDocument = false;
    OnMoveMarkedDocumentsHere(m_pRechnungen);
    EXPECT_EQ(pLetter->GetParent(), m_pOrdner);
    EXPECT_EQ(pLetter->GetMarked(), 1);
}

TEST_F(MoveMarkedDocumentsTest, AFolderDeletedBeforeTheNoticeIsNotReached)
{
    COrdner* pTarget = AddFolder(m_pArchive, L"Kurz");
    AddMarked(L"Brief", L"letter.pdf");
    OnMoveMarkedDocumentsHere(pTarget);
    // The folder is deleted while the notice about the move is still waiting for its half second.
    // When it comes due, it must pass over the deleted target and still reach the folder the
    // document left.
    ASSERT_EQ(pTarget->Delete(), 1);
    m_Clock.Advance(500);
    RunDueJobs();
    EXPECT_EQ(m_pOrdner->GetModified(), 1);
}
} // namespace
