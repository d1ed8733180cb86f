// Where a document's file and side files lie, and what the record knows about the file.
#include "DocumentTestSupport.h"
#include "TestTiff.h"

#include "documents/DocumentServices.h"
#include "documents/RecognizedText.h"
#include "documents/SideFiles.h"
#include "model/DocumentVisitors.h"
#include "project/Verzeichnis.h"

// The search ignores case and looks past the end of the name, so "a.PDF.txt" counts with its match
// at position 1. ".pdf" matches at position 0, which is taken as no match, and "PDF-Liste.txt" has
// no dot before its letters.
TEST_F(DocumentTest, DateinameContainsCountsNoMatchAtTheVeryStart)
{
    const struct
    {
        const wchar_t* name;
        bool contains;
    } cases[] = {{L"PDF-Liste.txt", false}, {L".pdf", false}, {L"a.pdf", true}, {L"a.PDF.txt", true}};
    for (const auto& c : cases)
    {
        CDokumentendatei record;
        record.SetDateiname(c.name);
        EXPECT_EQ(record.DateinameContains(L".PDF") != FALSE, c.contains) << CStringA(c.name).GetString();
    }
}

TEST_F(DocumentTest, TheFilePathComesFromTheArchiveAboveAndAbsoluteNamesStay)
{
    CVerzeichnis archive;
    archive.Set_Verzeichnis(L"/daten/post");
    auto* pRecord = new CDokumentendatei; // owned by the archive's list
    CObArray* pList = archive.GetDokumente();
    // The name is relative, so the record must hang under the archive before a path is asked for;
    // the directory is taken from there.
    CTreeEntry::AttachAsChild(pRecord, pList, &archive, 0);
    pRecord->SetDateiname(L"Scan vom 3.5.(Kopie).jpg");
    EXPECT_EQ(pRecord->GetFilePath(), L"/daten/post/Scan vom 3.5.(Kopie).jpg");
    // Only the stem is rewritten: each blank, dot and bracket becomes one underscore, so ".("
    // gives two. The directory and the extension's dot stay.
    EXPECT_EQ(pRecord->GetSanitizedFilePath(), L"/daten/post/Scan_vom_3_5__Kopie_.jpg");
    // The recognized text has two places, first beside the real name and then beside the sanitised
    // one. The KiAnswer file takes the sanitised stem, while the preview copy keeps the real stem
    // behind its prefix.
    EXPECT_EQ(SideFilePath(*pRecord, SideFile::RecognizedText), L"/daten/post/Scan vom 3.5.(Kopie).txt");
    EXPECT_EQ(*SecondSideFilePath(*pRecord, SideFile::RecognizedText), L"/daten/post/Scan_vom_3_5__Kopie_.txt");
    EXPECT_EQ(SideFilePath(*pRecord, SideFile::KiAnswer), L"/daten/post/Scan_vom_3_5__Kopie_.ki");
    EXPECT_EQ(SideFilePath(*pRecord, SideFile::PreviewCopy), L"/daten/post/Preview_Scan vom 3.5.(Kopie).pdf");

    // A page lies under its record, not directly under the archive, yet its name resolves against
    // the same directory.
    CDokumentendatei* pPage = AddPage(*pRecord, L"Scan_02.jpg");
    EXPECT_EQ(pPage->GetFilePath(), L"/daten/post/Scan_02.jpg");

    // A leading slash, a drive letter and a server share each mark a name as absolute. It comes
    // back unchanged although the archive is still above the record.
    for (const wchar_t* absolute : {L"/anderswo/B000001.tif", L"D:\\Archiv\\2024\\Rechnung.pdf",
                                    L"\\\\server\\scan\\a.tif"})
    {
        pRecord->SetDateiname(absolute);
        EXPECT_EQ(pRecord->GetFilePath(), absolute);
    }
    EXPECT_FALSE(pRecord->HasFile());
}

TEST_F(DocumentTest, OnlyATiffOfSeveralPagesIsAMultiPageTiff)
{
    WriteTiff(m_Folder / "one.tif", 1);
    WriteTiff(m_Folder / "two.tif", 2);
    CScratchFolder::Write(m_Folder / "photo.jpg", "\xFF\xD8\xFF\xE0 not more");
    const struct
    {
        std::string name;
        bool multiPage;
    } cases[] = {{"one.tif", false}, {"two.tif", true}, {"photo.jpg", false}, {"missing.tif", false}};
    for (const auto& c : cases)
    {
        // No archive stands above this record, so the name carries the whole path of the scratch
        // folder.
        CDokumentendatei record;
        record.SetDateiname(CString((m_Folder / c.name).c_str()));
        EXPECT_EQ(record.IsMultiPageTiff() != FALSE, c.multiPage) << c.name;
    }
}

TEST_F(DocumentTest, TheScanDateIsTheFilesDayAndAMissingFileChangesNothing)
{
    CDokumentendatei record;
    const COleDateTime before(2001, 2, 3, 0, 0, 0);
    record.SetScandatum(before);
    record.SetDateiname(CString((m_Folder / "missing.tif").c_str()));
    record.SetScandatumFromFile();
    // The date set beforehand must survive, because a file that is not there has no day to offer.
    EXPECT_EQ(record.GetScandatum(), before);

    WriteTiff(m_Folder / "today.tif", 1);
    record.SetDateiname(CString((m_Folder / "today.tif").c_str()));
    // 1 January 1900 counts as a missing scan date, so FillMissingScanDate replaces it with the
    // day of the file.
    record.SetScandatum(COleDateTime(1900, 1, 1, 0, 0, 0));
    record.FillMissingScanDate();
    const COleDateTime now = COleDateTime(std::time(nullptr));
    // The time of day is dropped: the stored date is midnight of the file's day.
    EXPECT_EQ(record.GetScandatum(), COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0));
}

TEST_F(DocumentTest, TheRecognizedTextJoinsTheRecordsAndItsPagesTexts)
{
    const auto path = [&](const char* name) { return CString((m_Folder / name).c_str()); };
    CDokumentendatei record;
    record.SetDateiname(path("Seite 1.tif"));
    CScratchFolder::Write(m_Folder / "Seite 1.txt", "eins");
    // Only beside the sanitised path.
    AddPage(record, path("Seite 2.tif"));
    CScratchFolder::Write(m_Folder / "Seite_2.txt", "zwei");
    // This page has no text beside either of its paths. It adds neither text nor an empty line, so
    // four documents give three texts with two line breaks.
    AddPage(record, path("leer.tif"));
    AddPage(record, path("Seite 4.tif"));
    CScratchFolder::Write(m_Folder / "Seite 4.txt", "vier");
    EXPECT_EQ(GetRecognizedText(&record), L"eins\r\nzwei\r\nvier");
}

TEST_F(DocumentTest, MarkedSiblingsBecomeFollowPagesLastMarkedFirst)
{
    CVerzeichnis archive;
    CObArray* pList = archive.GetDokumente();
    const auto add = [&](const wchar_t* name, int marked)
    {
        auto* pDocument = new CDokumentendatei; // owned by the archive's list
        pDocument->SetDateiname(name);
        pDocument->SetMarkiert(marked);
        CTreeEntry::AttachAsChild(pDocument, pList, &archive, 0);
        return pDocument;
    };
    add(L"A", 1);
    CDokumentendatei* pRecord = add(L"B", 1);
    add(L"C", 1);
    add(L"D", 1);
    // A page already there keeps its place, and the marked siblings are put behind it.
    AddPage(*pRecord, L"B_02");
    AttachMarkedAsFollowPages(pRecord);
    ASSERT_EQ(pList->GetSize(), 1);
    // The record is marked too but is not attached to itself; it alone stays in the archive's
    // list.
    EXPECT_EQ(pList->GetAt(0), pRecord);
    ASSERT_EQ(pRecord->GetFolgeseiten()->GetSize(), 4);
    // The siblings are taken from the end of the list, so A, C and D arrive as D, C, A.
    const wchar_t* const expected[] = {L"B_02", L"D", L"C", L"A"};
    for (INT_PTR i = 0; i < 4; ++i)
    {
        CDokumentendatei* pPage = PageAt(*pRecord, i);
        EXPECT_EQ(pPage->GetDateiname(), expected[i]);
        EXPECT_EQ(pPage->GetMarkiert(), 0);
        EXPECT_EQ(pPage->GetParent(), pRecord);
    }
}

TEST_F(DocumentTest, TheFileNameMapKeepsTheFirstOfTwoNamesDifferingInCase)
{
    CDokumentendatei record;
    record.SetDateiname(L"Rechnung.pdf");
    CDokumentendatei* pPage = AddPage(record, L"RECHNUNG.PDF");
    CDokumentendatei* pOther = AddPage(record, L"Brief.tif");
    CMapStringToOb map;
    CspSetupDokumentendateiCache visitor;
    // The visitor fills the caller's map, so the pointer must be set before Accept runs.
    visitor.FileMap = &map;
    record.Accept(&visitor);
    CObject* pHolder = nullptr;
    // The lookup respects case, and the keys are stored in upper case. The record is visited
    // before its pages, so it holds the key and the page with the same name goes to Duplicates.
    ASSERT_TRUE(map.Lookup(L"RECHNUNG.PDF", pHolder));
    EXPECT_EQ(pHolder, &record);
    ASSERT_TRUE(map.Lookup(L"BRIEF.TIF", pHolder));
    EXPECT_EQ(pHolder, pOther);
    ASSERT_EQ(visitor.Duplicates.GetSize(), 1);
    EXPECT_EQ(visitor.Duplicates.GetAt(0), pPage);
}
