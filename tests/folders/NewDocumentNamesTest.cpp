// Scanned pages named by the folder's and the archive's numbering rules, their records,
// connected scanning into follow pages, the rules of the nearest folder and the archive
// without a directory.

#include "ReconcileTestSupport.h"

#include "folders/NewDocumentNames.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ErrorWindow.h"
#include "model/UpWalkVisitors.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"
#include "project/NewDocumentFiles.h"
#include "shell/AppStartup.h"
#include "shell/ScanGroup.h"

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Scans pages by sending a file name visitor up the tree from an entry, then checks both the path
// that comes back and the record left in the folder or archive. The naming rules depend on global
// options and on the static ScanGroup fields, so the fixture fixes these before each test and puts
// them back or clears them after it. Tests write the page files themselves, in place of the scan
// intake, where a later step relies on them. Folders and archives differ in numbering and in how
// follow pages count, so they are checked separately.
constexpr int ColourPage = 24;
constexpr int OneBitPage = 1;
constexpr int GreyPage = 8;

class NewDocumentTest : public ReconcileTest
{
protected:
    // The initialisers read the options before the body overwrites them, so the destructor can put
    // back what was set before the test.
    NewDocumentTest()
        : m_SaveAs(g_Options.GetSpeichern_als()), m_GreySaveAs(g_Options.GetGraustufen_Speichern_als()),
          m_ColourSaveAs(g_Options.GetFarbe_Speichern_als()), m_SetDate(g_Options.GetBeim_Erfassen_Datum_setzen()),
          m_RemoveMissing(g_Options.GetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen())
    {
        g_Options.SetSpeichern_als(0);
        g_Options.SetGraustufen_Speichern_als(0);
        // With colour at 1 a 24-bit page is named .tif. This is why the tests that call Scan with
        // its default depth expect that extension.
        g_Options.SetFarbe_Speichern_als(1);
        g_Options.SetBeim_Erfassen_Datum_setzen(0);
        g_Options.SetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen(1);
        // These fields are static and outlive a test. A group left open would turn the next
        // connected page into a follow page.
        ScanGroup::ConnectedScanning = 0;
        ScanGroup::CurrentMainDocument = nullptr;
        ScanGroup::PageCounter = 0;
    }
    ~NewDocumentTest() override
    {
        g_Options.SetSpeichern_als(m_SaveAs);
        g_Options.SetGraustufen_Speichern_als(m_GreySaveAs);
        g_Options.SetFarbe_Speichern_als(m_ColourSaveAs);
        g_Options.SetBeim_Erfassen_Datum_setzen(m_SetDate);
        g_Options.SetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen(m_RemoveMissing);
        ScanGroup::ConnectedScanning = 0;
        // The pointer can refer to a record in this test's tree. It is cleared here, before the
        // base fixture's destructor runs.
        ScanGroup::CurrentMainDocument = nullptr;
        ScanGroup::PageCounter = 0;
    }

    // The page's file name as the nearest container answers it.
    static CString Scan(CTreeEntry* pFrom, int bitsPerPixel = ColourPage, int grey = 0)
    {
        // The visitor carries the page's depth and grey flag up the tree and brings the name back.
        // Both must be set before the walk because they decide the extension.
        CGetNextFilename visitor;
        visitor.SetMode(bitsPerPixel);
        visitor.SetFlag(grey);
        pFrom->AcceptToTop(&visitor);
        return visitor.GetFileName();
    }
    CString PathIn(const std::string& relative) const { return FromUTF8(m_Folder / relative); }
    // The cast is unchecked and the index must exist, so callers assert the list size first.
    static CTreeEntry* At(CObArray* pList, INT_PTR index) { return static_cast<CTreeEntry*>(pList->GetAt(index)); }

    int m_SaveAs, m_GreySaveAs, m_ColourSaveAs, m_SetDate, m_RemoveMissing;
};
} // namespace

TEST_F(NewDocumentTest, DefaultsGiveTheFirstNumberAndARecordOfThatName)
{
    COrdner* pFolder = AddFolder(L"Akten");
    EXPECT_EQ(Scan(pFolder), PathIn("Akten/Bild0001.tif"));
    // The counter holds the number just given, not the next free one: after Bild0001 it is 1.
    EXPECT_EQ(pFolder->Getnachste_ID(), 1);
    ASSERT_EQ(pFolder->GetDokumente()->GetSize(), 1);
    CTreeEntry* pRecord = At(pFolder->GetDokumente(), 0);
    EXPECT_EQ(pRecord->GetFieldText(L"Dateiname"), L"Bild0001.tif");
    EXPECT_EQ(pRecord->GetFieldText(L"Bezeichnung"), L"Bild0001");
    CObject* pKnown = nullptr;
    // The map is keyed by the upper-case file name, while the record keeps the name as it was
    // given.
    EXPECT_TRUE(pFolder->GetDocumentMap().Lookup(L"BILD0001.TIF", pKnown));
    EXPECT_EQ(pKnown, pRecord);
    // The option is back once the record is made.
    EXPECT_EQ(g_Options.GetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen(), 1);
}

TEST_F(NewDocumentTest, FolderNumbersSkipTheNameAndTheNameWithA)
{
    // Only the name with "a" exists, and its extension is in another case. Number 1 still counts
    // as taken, so the page becomes Bild0002.
    MakeFile("Akten/Bild0001a.TIF");
    COrdner* pFolder = AddFolder(L"Akten");
    EXPECT_EQ(Scan(pFolder), PathIn("Akten/Bild0002.tif"));
    EXPECT_EQ(pFolder->Getnachste_ID(), 2);
}

TEST_F(NewDocumentTest, ALongerNumberIsWrittenInFull)
{
    COrdner* pFolder = AddFolder(L"Akten");
    // The digit count is a minimum width: 99 + 1 gives 100, which keeps its three digits instead
    // of being cut to two.
    pFolder->SetAnzahl_Stellen(2);
    pFolder->Setnachste_ID(99);
    EXPECT_EQ(Scan(pFolder), PathIn("Akten/Bild100.tif"));
}

TEST_F(NewDocumentTest, FolderAndArchiveNameAPageWithTheExtensionItIsWrittenWith)
{
    struct Case
    {
        int bitsPerPixel;
        int grey;
        int option;
        const wchar_t* extension;
    };
    // Black and white only at 1 bit; every value the writer turns into TIFF or PNG is
    // named so, in the writer's lower case.
    const Case cases[] = {
        {OneBitPage, 0, -1, L".tif"}, {OneBitPage, 0, 0, L".tif"}, {OneBitPage, 0, 1, L".pdf"},
        {OneBitPage, 0, 2, L".tif"},  {OneBitPage, 0, 3, L".tif"}, {2, 1, 0, L".jpg"},
        {GreyPage, 1, 0, L".jpg"},    {GreyPage, 1, 1, L".tif"},   {GreyPage, 1, 3, L".png"},
        {GreyPage, 1, -1, L".png"},   {ColourPage, 0, 2, L".pdf"}, {ColourPage, 0, 7, L".png"},
    };
    // Each row puts its value into all three options, so the depth and the grey flag alone decide
    // how it is read. Value 0, for example, gives .tif at 1 bit but .jpg for grey, and the 2-bit
    // row with the grey flag already counts as grey.
    for (const Case& c : cases)
    {
        g_Options.SetSpeichern_als(c.option);
        g_Options.SetGraustufen_Speichern_als(c.option);
        g_Options.SetFarbe_Speichern_als(c.option);
        // No walk is needed here: the extension follows from the visitor's two inputs and the
        // options.
        CGetNextFilename visitor;
        visitor.SetMode(c.bitsPerPixel);
        visitor.SetFlag(c.grey);
        EXPECT_EQ(ChooseScanExtension(visitor), c.extension) << c.bitsPerPixel << " " << c.option;
        // The archive's own function must agree with the folder's, otherwise the same page would
        // get another extension depending on where it is scanned.
        EXPECT_EQ(CVerzeichnis::ChooseScanExtension(visitor), c.extension)
            << c.bitsPerPixel << " " << c.option;
    }
}

TEST_F(NewDocumentTest, ArchiveNumbering)
{
    struct Case
    {
        const wchar_t* prefix;
        int digits;
        int next;
        // A file put into the directory before the scan, or null for none.
        const char* present;
        int bitsPerPixel;
        const char* expected;
        // The archive's counter after the scan, which equals the number in the expected name.
        int nextAfter;
    };
    // In the first row 7 + 1 gives 8, but Scan0008.JPG is there and case does not count, so the
    // page gets 9. In the third, 101 is wider than the two digits asked for and is written in
    // full.
    const Case cases[] = {
        {L"Scan", 4, 7, "Scan0008.JPG", ColourPage, "Scan0009.jpg", 9},
        {L"", 4, 0, nullptr, OneBitPage, "0001.tif", 1},
        {L"Scan", 2, 100, nullptr, OneBitPage, "Scan101.tif", 101},
        // The archive does not skip a name with "a".
        {L"Scan", 4, 0, "Scan0001a.TIF", OneBitPage, "Scan0001.tif", 1},
    };
    // Value 0 names a colour page .jpg, so the first row's existing file really competes for the
    // name.
    g_Options.SetFarbe_Speichern_als(0);
    for (const Case& c : cases)
    {
        // Removes the scratch directory itself as well, so that no file of an earlier row takes a
        // number. Rows without a present file start with no directory.
        std::filesystem::remove_all(m_Folder.Path());
        if (c.present != nullptr)
            MakeFile(c.present);
        m_pArchive->SetDateibezeichnung(c.prefix);
        m_pArchive->SetAnzahl_Stellen(c.digits);
        m_pArchive->Setnachste_ID(c.next);
        // The archive and its records stay from row to row, so the size is compared with this
        // count, and the new record is expected at the end of the list.
        const INT_PTR before = m_pArchive->GetDokumente()->GetSize();
        EXPECT_EQ(Scan(m_pArchive, c.bitsPerPixel), PathIn(c.expected)) << c.expected;
        EXPECT_EQ(m_pArchive->Getnachste_ID(), c.nextAfter) << c.expected;
        ASSERT_EQ(m_pArchive->GetDokumente()->GetSize(), before + 1);
        EXPECT_EQ(At(m_pArchive->GetDokumente(), before)->GetFieldText(L"Dateiname"), FromUTF8(c.expected));
    }
}

TEST_F(NewDocumentTest, ConnectedScanningInAFolderMakesFollowPages)
{
    RunBeforeMainWindow(this);
    IContiguousScanSwitch* pSwitch = GetContiguousScanSwitch();
    // After the startup step the registered switch must be the one scan group object, so that
    // switching through the interface acts on the state the naming uses.
    ASSERT_EQ(pSwitch, &GetScanGroup());
    pSwitch->SetContiguousScan(true);
    // Turning connected scanning on opens no group. The first page scanned does that.
    EXPECT_FALSE(pSwitch->IsScanGroupOpen());

    COrdner* pFolder = AddFolder(L"Akten");
    // The scan intake writes each page under the name it was given.
    EXPECT_EQ(Scan(pFolder), PathIn("Akten/Bild0001.tif"));
    MakeFile("Akten/Bild0001.tif");
    EXPECT_TRUE(pSwitch->IsScanGroupOpen());
    // The follow page takes the main name plus its page number in three digits. The main document
    // counts as page 1, so the first follow page is 002.
    EXPECT_EQ(Scan(pFolder), PathIn("Akten/Bild0001002.tif"));
    // Still one record in the folder: the second page hangs below the first one and not beside it.
    ASSERT_EQ(pFolder->GetDokumente()->GetSize(), 1);
    CTreeEntry* pMain = At(pFolder->GetDokumente(), 0);
    EXPECT_EQ(ScanGroup::CurrentMainDocument, pMain);
    // This is the address of the list pointer, so it is checked before it is dereferenced.
    CObArray** ppPages = FollowPageListOf(pMain);
    ASSERT_NE(ppPages, nullptr);
    ASSERT_EQ((*ppPages)->GetSize(), 1);
    CTreeEntry* pPage = At(*ppPages, 0);
    EXPECT_EQ(pPage->GetFieldText(L"Bezeichnung"), L"2");
    EXPECT_EQ(pPage->GetFieldText(L"Dateiname"), L"Bild0001002.tif");
    EXPECT_EQ(pPage->GetParent(), pMain);

    // Selecting the folder ends the group.
    pFolder->NotifyContentChanged();
    EXPECT_FALSE(pSwitch->IsScanGroupOpen());
    EXPECT_EQ(ScanGroup::PageCounter, 0);
    // The registration is global, so it is taken back for the tests that follow.
    SetContiguousScanSwitch(nullptr);
}

TEST_F(NewDocumentTest, ConnectedScanningInAnArchiveCountsFromTheFirstFollowPage)
{
    ScanGroup::ConnectedScanning = 1;
    m_pArchive->SetDateibezeichnung(L"Scan");
    // The first pass makes the main document, the other two make its follow pages. No files are
    // written in between, yet the numbers move on, because the counter rises with each page.
    for (int page = 0; page < 3; ++page)
        Scan(m_pArchive);
    ASSERT_EQ(m_pArchive->GetDokumente()->GetSize(), 1);
    CTreeEntry* pMain = At(m_pArchive->GetDokumente(), 0);
    EXPECT_EQ(pMain->GetFieldText(L"Dateiname"), L"Scan0001.tif");
    CObArray* pPages = *FollowPageListOf(pMain);
    ASSERT_EQ(pPages->GetSize(), 2);
    // An archive labels its first follow page 1, where a folder starts at 2.
    EXPECT_EQ(At(pPages, 0)->GetFieldText(L"Bezeichnung"), L"1");
    EXPECT_EQ(At(pPages, 1)->GetFieldText(L"Bezeichnung"), L"2");
    // Follow pages in an archive use up ordinary numbers: 0001 is the main document and 0003 the
    // third page, with no suffix on the main name.
    EXPECT_EQ(At(pPages, 1)->GetFieldText(L"Dateiname"), L"Scan0003.tif");
}

TEST_F(NewDocumentTest, TheNearestFolderWithOwnRulesSetsTheScanDate)
{
    // The returned text may be overwritten by the next setlocale call, so it is copied into a
    // string.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The machine needs this locale. Without it the test stops here, before anything is scanned.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    COrdner* pOuter = AddFolder(L"Akten");
    // Only the outer folder has its own rules. The inner one has none, so the walk must go on
    // upwards to find the date setting.
    pOuter->SetErfassen_mit___(1);
    pOuter->SetScan_Datum_ubernehmen(1);
    COrdner* pInner = AddFolder(L"Innen", pOuter);
    Scan(pInner);
    // Restored before the first assertion on the result, since a failing ASSERT leaves the
    // function at once and would keep the German locale.
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_EQ(pInner->GetDokumente()->GetSize(), 1);
    CTreeEntry* pRecord = At(pInner->GetDokumente(), 0);
    EXPECT_EQ(pRecord->GetFieldText(L"Datumsangabe"), L"1");
    const std::string time = ToUTF8(pRecord->GetFieldText(L"Zeit"));
    // The German time of day: hours, minutes and seconds with colons.
    ASSERT_EQ(time.size(), 8u) << time;
    EXPECT_EQ(time[2], ':');
    EXPECT_EQ(time[5], ':');
}

TEST_F(NewDocumentTest, AnArchiveWithoutDirectoryRefusesThePageInTheErrorWindow)
{
    m_pArchive->Set_Verzeichnis(CString());
    const CString text = LoadResString(13004);
    // An empty text would make the comparisons below prove nothing.
    ASSERT_FALSE(text.IsEmpty());
    // Succeeds only when the scan throws CUserException. Getting past Scan is recorded as a
    // failure.
    auto scanExpectingRefusal = [&]
    {
        try
        {
            Scan(m_pArchive);
            ADD_FAILURE() << "the page was not refused";
        }
        catch (CUserException* pException)
        {
            // The exception is thrown by pointer, so whoever catches it has to delete it.
            pException->Delete();
        }
    };
    {
        // With no error window registered the text must appear in a message box.
        SetErrorWindowShower(nullptr);
        ScopedMessageBoxScript script;
        scanExpectingRefusal();
        EXPECT_EQ(script.Shown(), std::vector<CString>{text});
    }
    {
        std::vector<CString> recorded;
        // With an error window registered the text goes there, and the message box must stay
        // silent.
        SetErrorWindowShower(
            [&](const CString& message, const CString&)
            {
                recorded.push_back(message);
                return 1;
            });
        ScopedMessageBoxScript script;
        scanExpectingRefusal();
        // The callback holds a reference to recorded, so it is removed before that vector goes out
        // of scope.
        SetErrorWindowShower(nullptr);
        EXPECT_EQ(recorded, std::vector<CString>{text});
        EXPECT_TRUE(script.Shown().empty());
    }
    // Neither refused scan may leave a record behind.
    EXPECT_EQ(m_pArchive->GetDokumente()->GetSize(), 0);
}

TEST_F(NewDocumentTest, AScriptedScanSequenceNamesEveryPageInsideTheFixture)
{
    // Akten with its own rules (new documents first), a sub-folder Eingang below it
    // with a document marked in the tree, and the archive itself.
    COrdner* pAkten = AddFolder(L"Akten");
    pAkten->SetErfassen_mit___(1);
    pAkten->Setoben_einfugen(1);
    COrdner* pEingang = AddFolder(L"Eingang", pAkten);
    Scan(pEingang);
    // The first page is written by hand, so the steps start with number 1 taken both on disk and
    // in the counter.
    MakeFile("Akten/Eingang/Bild0001.tif");
    // The steps scan from this document, not from the folder. The walk has to climb from it to
    // Eingang to find the directory and the counter.
    CTreeEntry* pMarked = At(pEingang->GetDokumente(), 0);

    struct Step
    {
        CTreeEntry* pFrom;
        int connected;
        // As the command "next document scan" does: a new group begins.
        bool newGroup;
        const char* expected;
    };
    // Number 2 is a single page. Number 3 opens a group, and the next two pages join it as 002 and
    // 003. The archive then starts at 1 with its own counter, untouched by Eingang's.
    const Step steps[] = {
        {pMarked, 0, false, "Akten/Eingang/Bild0002.tif"},
        {pMarked, 1, true, "Akten/Eingang/Bild0003.tif"},
        {pMarked, 1, false, "Akten/Eingang/Bild0003002.tif"},
        {pMarked, 1, false, "Akten/Eingang/Bild0003003.tif"},
        {m_pArchive, 0, true, "0001.tif"},
    };
    std::vector<std::string> written;
    for (const Step& step : steps)
    {
        ScanGroup::ConnectedScanning = step.connected;
        if (step.newGroup)
        {
            ScanGroup::CurrentMainDocument = nullptr;
            ScanGroup::PageCounter = 0;
        }
        const CString path = Scan(step.pFrom);
        EXPECT_EQ(path, PathIn(step.expected));
        // The scan intake writes the page where it was told.
        ASSERT_EQ(ToUTF8(path).rfind(m_Folder.Path(), 0), 0u) << ToUTF8(path);
        // Written at once, so the next step finds this name taken.
        CScratchFolder::Write(ToUTF8(path), "page");
        written.push_back(ToUTF8(path));
    }
    // Newest main documents first, follow pages under the third one.
    CObArray* pDocuments = pEingang->GetDokumente();
    ASSERT_EQ(pDocuments->GetSize(), 3);
    EXPECT_EQ(At(pDocuments, 0)->GetFieldText(L"Dateiname"), L"Bild0003.tif");
    EXPECT_EQ(At(pDocuments, 1)->GetFieldText(L"Dateiname"), L"Bild0002.tif");
    EXPECT_EQ(At(pDocuments, 2)->GetFieldText(L"Dateiname"), L"Bild0001.tif");
    CObArray* pPages = *FollowPageListOf(At(pDocuments, 0));
    ASSERT_EQ(pPages->GetSize(), 2);
    EXPECT_EQ(At(pPages, 0)->GetFieldText(L"Bezeichnung"), L"2");
    EXPECT_EQ(At(pPages, 1)->GetFieldText(L"Bezeichnung"), L"3");
    // Follow pages raise the counter too: three main documents and two follow pages make 5,
    // although the highest main name is Bild0003.
    EXPECT_EQ(pEingang->Getnachste_ID(), 5);
    EXPECT_EQ(m_pArchive->GetDokumente()->GetSize(), 1);
    // Nothing but the pages and their directories appeared.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder.Path()))
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    // The page made before the steps is not in the list yet.
    written.push_back(m_Folder / "Akten/Eingang/Bild0001.tif");
    // Directory iteration has no fixed order, so both lists are sorted before they are compared.
    std::sort(files.begin(), files.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(files, written);
}

TEST_F(NewDocumentTest, ATypedPageNameIsAnIdentifierInsideTheDirectory)
{
    COrdner* pFolder = AddFolder(L"Akten");
    pFolder->SetDateiname_manuell_vergeben(1);
    MakeFile("Akten/Vertrag.TIF");
    // The first answer collides with Vertrag.TIF despite the different case. The second would lead
    // out of the folder if it were used as typed.
    std::vector<CString> answers{L"Vertrag", L"../Brief an Müller"};
    SetFileNamePrompt(
        [&](CString& name)
        {
            name = answers.front();
            answers.erase(answers.begin());
            return true;
        });
    ScopedMessageBoxScript boxes;
    const CString path = Scan(pFolder);
    // The callback refers to the local answers, so it must not stay registered after this test.
    SetFileNamePrompt(nullptr);
    // Both answers were used: the first was turned down and asked for again, the second was taken.
    EXPECT_TRUE(answers.empty());
    // The name taken in another case is answered once; the identifier form keeps the
    // page in the folder.
    CString taken;
    taken.Format(L"Die Datei %s existiert bereits. Bitte einen anderen Namen eingeben.",
                 PathIn("Akten/Vertrag.tif").GetString());
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{taken});
    ASSERT_EQ(pFolder->GetDokumente()->GetSize(), 1);
    CTreeEntry* pRecord = At(pFolder->GetDokumente(), 0);
    // The record keeps the text as typed. Only the file name is changed into an identifier.
    EXPECT_EQ(pRecord->GetFieldText(L"Bezeichnung"), L"../Brief an Müller");
    const std::string fileName = ToUTF8(pRecord->GetFieldText(L"Dateiname"));
    EXPECT_EQ(path, PathIn("Akten/" + fileName));
    // Without a slash the name cannot climb to another directory.
    EXPECT_EQ(fileName.find_first_of("/ "), std::string::npos) << fileName;
    EXPECT_EQ(fileName.find("ü"), std::string::npos) << fileName;
}
