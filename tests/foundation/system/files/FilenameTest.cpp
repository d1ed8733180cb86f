/*
 * Tests CFilename, a path string that can take itself apart, check itself and act on the file it
 * names. The path tests need no disk, while the fixture tests create files in a scratch folder and
 * look at the result. Deletion comes in two forms: at once, or through a "JobRemoveFile" entry in
 * the global job list that runs when its time has come. That list is shared by the whole program,
 * so the fixture empties it around each test, and the timing test drives it with a fake clock.
 */
#include "foundation/system/files/Filename.h"
#include "foundation/system/jobs/JobList.h"

#include "../CStringPrinter.h"
#include "../jobs/FakeTime.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class FilenameTest : public ::testing::Test
{
protected:
    // Tests that delete with a delay may leave a job behind. Clearing on both sides keeps old jobs
    // out of the HasJob checks and stops a job from running after its folder is gone.
    void SetUp() override { GetJobList().RemoveAllJobs(); }
    void TearDown() override { GetJobList().RemoveAllJobs(); }

    CFilename File(const std::string& name) const { return CFilename(FromUTF8(folder / name)); }
    static void MakeReadOnly(const std::string& path)
    {
        std::filesystem::permissions(path,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    }

    CScratchFolder folder;
};
} // namespace

TEST(Filename, PartsOfThePath)
{
    const CFilename file(L"/a/Scan.PDF");
    // The extension comes back in lower case with its dot, while GetFileName and GetTitle keep the
    // spelling of the path.
    EXPECT_EQ(file.GetExtension(), CString(L".pdf"));
    EXPECT_EQ(file.GetFileName(), CString(L"Scan.PDF"));
    EXPECT_EQ(file.GetTitle(), CString(L"Scan"));
    EXPECT_EQ(file.GetFolder(), CString(L"/a/"));
    EXPECT_TRUE(file.HasExtension(L".pdf"));
    // The extension may be given with or without the dot and in either case.
    EXPECT_TRUE(file.HasExtension(L"PDF"));
    EXPECT_EQ(CFilename(L"/a/Liesmich").GetExtension(), CString());

    CFilename letter(L"/a/Brief.DOCX");
    letter.SetTitle(L"Antwort");
    // SetTitle rebuilds the name from its parts, and since the extension is read in lower case,
    // ".DOCX" turns into ".docx".
    EXPECT_EQ(letter, CString(L"/a/Antwort.docx"));
    letter.SetExtension(L"pdf");
    EXPECT_EQ(letter, CString(L"/a/Antwort.pdf"));
    letter.SetCombined(L"/b/", L"../c/d.txt");
    // The relative part is resolved against the folder: "/b/" plus "../c/d.txt" goes up one level
    // and gives "/c/d.txt".
    EXPECT_EQ(letter, CString(L"/c/d.txt"));
}

TEST(Filename, IsValidPathTable)
{
    struct Case
    {
        const wchar_t* path;
        BOOL valid;
    };
    // A colon is accepted only as the second character after a letter, so "C:Datei.txt" passes
    // while "1:/a" and "C:/a:b" fail. A name may not end with a dot or a blank, and the characters
    // | ? < > " * and control characters are refused.
    const Case cases[] = {
        {L"", FALSE},
        {L"/a|b.txt", FALSE},
        {L"/a/b?.txt", FALSE},
        {L"/a/<b>.txt", FALSE},
        {L"/a/\"b\".txt", FALSE},
        {L"/a/b*.txt", FALSE},
        {L"/a/b\tc.txt", FALSE},
        {L"1:/a", FALSE},
        {L"C:/a:b", FALSE},
        {L"/a:b", FALSE},
        {L"/a/b.", FALSE},
        {L"/a/b ", FALSE},
        {L"C:\\a\\b.", FALSE},
        {L"/", TRUE},
        {L"/Ordner/", TRUE},
        {L"/Ordner/Datei.txt", TRUE},
        {L"Ordner/Datei.txt", TRUE},
        {L"Datei", TRUE},
        {L"C:Datei.txt", TRUE},
        {L"C:\\Ordner\\", TRUE},
        {L"\\\\Server\\Freigabe\\", TRUE}, // every path ending with a separator is a valid folder
        {L"/Grüße/Übersicht €.pdf", TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFilename(c.path).IsValidPath(), c.valid) << ToUTF8(c.path);
}

TEST(Filename, IsUrlTable)
{
    struct Case
    {
        const wchar_t* path;
        BOOL url;
    };
    // The test looks at the beginning of the text without regard to case, so "http:x" passes even
    // without slashes. Only http, https and www count, hence FALSE for ftp.
    const Case cases[] = {
        {L"HTTP://example.org", TRUE},
        {L"HTTPS://example.org/a", TRUE},
        {L"WWW.example.org", TRUE},
        {L"http:x", TRUE},
        {L"/Daten/a.txt", FALSE},
        {L"ftp://example.org", FALSE},
        {L"", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFilename(c.path).IsUrl(), c.url) << ToUTF8(c.path);
}

TEST_F(FilenameTest, SourceDocumentOfAPdfInTheFixedOrderLowerCaseOnly)
{
    // The candidates are created from the lowest rank to the highest: prdx, odt, docx, doc. Each
    // new file must win over those already there, which proves the order without deleting
    // anything.
    CScratchFolder::Write(folder / "Brief.pdf", "%PDF");
    EXPECT_EQ(File("Brief.pdf").FindSourceDocumentOfPdf(), CString());
    // This step relies on a file system that distinguishes case.
    CScratchFolder::Write(folder / "Brief.PRDX", "x"); // other case: not found
    EXPECT_EQ(File("Brief.pdf").FindSourceDocumentOfPdf(), CString());
    CScratchFolder::Write(folder / "Brief.prdx", "x");
    EXPECT_EQ(File("Brief.pdf").FindSourceDocumentOfPdf(), File("Brief.prdx"));
    CScratchFolder::Write(folder / "Brief.odt", "x");
    EXPECT_EQ(File("Brief.pdf").FindSourceDocumentOfPdf(), File("Brief.odt"));
    CScratchFolder::Write(folder / "Brief.docx", "x");
    EXPECT_EQ(File("Brief.pdf").FindSourceDocumentOfPdf(), File("Brief.docx"));
    CScratchFolder::Write(folder / "Brief.doc", "x");
    EXPECT_EQ(File("Brief.pdf").FindSourceDocumentOfPdf(), File("Brief.doc"));

    EXPECT_EQ(File("Fehlt.pdf").FindSourceDocumentOfPdf(), CString());
    CScratchFolder::Write(folder / "Brief.txt", "x");
    // "Brief.doc" and the others are still there, but a name that does not end in ".pdf" has no
    // source document.
    EXPECT_EQ(File("Brief.txt").FindSourceDocumentOfPdf(), CString());
}

TEST_F(FilenameTest, WriteTextWritesUtf8WithMarkAndCrLf)
{
    // Expected bytes: the UTF-8 byte-order mark, then "a", CR LF, "b".
    ASSERT_TRUE(File("a.txt").WriteText(L"a\nb"));
    EXPECT_EQ(CScratchFolder::Read(folder / "a.txt"), std::string("\xEF\xBB\xBF"
                                                                  "a\r\nb"));

    ASSERT_TRUE(File("a.txt").WriteText(L"Grüße\nÜbersicht €"));
    CString text = L"alt";
    ASSERT_TRUE(File("a.txt").ReadText(text, 0));
    // Reading drops the mark but keeps CR LF, so a text with "\n" does not come back identical
    // after one round trip.
    EXPECT_EQ(text, CString(L"Grüße\r\nÜbersicht €"));

    EXPECT_FALSE(File("fehlt/a.txt").WriteText(L"x"));
    EXPECT_FALSE(File("fehlt.txt").ReadText(text, 0));
}

TEST_F(FilenameTest, WriteTextReplacesTheWholeFileAndKeepsItsPermissions)
{
    // The old content is longer than the new one, so leftovers at the end of the file would show
    // up.
    CScratchFolder::Write(folder / "a.txt", "eine viel längere alte Fassung");
    // Read permission for others but not for the group is an unlikely default, so finding it again
    // shows that it was carried over.
    std::filesystem::permissions(folder / "a.txt", std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_write |
                                                       std::filesystem::perms::others_read);
    ASSERT_TRUE(File("a.txt").WriteText(L"neu"));
    EXPECT_EQ(CScratchFolder::Read(folder / "a.txt"), std::string("\xEF\xBB\xBF"
                                                                  "neu"));
    EXPECT_EQ(std::filesystem::status(folder / "a.txt").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::others_read);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1); // no temporary left
}

TEST_F(FilenameTest, IsWritableOnlyForFilesThatAreNotReadOnly)
{
    CScratchFolder::Write(folder / "frei.txt", "x");
    CScratchFolder::Write(folder / "schreibgeschuetzt.txt", "x");
    MakeReadOnly(folder / "schreibgeschuetzt.txt");
    std::filesystem::create_directory(folder / "Ordner");
    EXPECT_TRUE(File("frei.txt").IsWritable());
    EXPECT_FALSE(File("schreibgeschuetzt.txt").IsWritable());
    // A folder exists but is not a writable file, so Exists and IsWritable differ for it.
    EXPECT_FALSE(File("Ordner").IsWritable());
    EXPECT_FALSE(File("fehlt.txt").IsWritable());
    EXPECT_TRUE(File("Ordner").Exists());
    EXPECT_FALSE(File("fehlt.txt").Exists());
}

TEST_F(FilenameTest, CopyAndMoveAnswerTheirSuccess)
{
    CScratchFolder::Write(folder / "a.txt", "Inhalt");
    CScratchFolder::Write(folder / "b.txt", "alt");
    // CopyTo and CopyFrom replace an existing target, whereas MoveTo below refuses one.
    EXPECT_TRUE(File("a.txt").CopyTo(File("b.txt")));
    EXPECT_EQ(CScratchFolder::Read(folder / "b.txt"), "Inhalt");
    EXPECT_TRUE(File("c.txt").CopyFrom(File("a.txt")));
    EXPECT_EQ(CScratchFolder::Read(folder / "c.txt"), "Inhalt");
    EXPECT_FALSE(File("fehlt.txt").CopyTo(File("d.txt")));
    EXPECT_FALSE(File("d.txt").CopyFrom(File("fehlt.txt")));

    CFilename moved = File("a.txt");
    // A successful move also changes the object to the new path; after a failure it keeps the old
    // one.
    EXPECT_TRUE(moved.MoveTo(File("e.txt")));
    EXPECT_EQ(moved, File("e.txt"));
    EXPECT_FALSE(moved.MoveTo(File("b.txt"))); // an existing target is not replaced
    EXPECT_EQ(moved, File("e.txt"));
    CFilename missing = File("fehlt.txt");
    EXPECT_FALSE(missing.MoveTo(File("f.txt")));
    EXPECT_EQ(missing, File("fehlt.txt"));
}

TEST_F(FilenameTest, ACopyOntoAnExistingFolderFailsAndLeavesTheFolderAlone)
{
    CScratchFolder::Write(folder / "a.txt", "Inhalt");
    std::filesystem::create_directories(folder / "Ziel");
    // Unlike CFileOperation::Copy, these calls do not put the file into a folder given as target.
    EXPECT_FALSE(File("a.txt").CopyTo(File("Ziel")));
    EXPECT_FALSE(File("Ziel").CopyFrom(File("a.txt")));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Ziel"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "Ziel"));
}

TEST_F(FilenameTest, DeleteAnswersWhetherTheFileIsGoneOrQueued)
{
    CScratchFolder::Write(folder / "frei.txt", "x");
    EXPECT_TRUE(File("frei.txt").Delete(0));
    EXPECT_FALSE(std::filesystem::exists(folder / "frei.txt"));
    // A file that is already missing counts as success, because the wanted state is reached.
    EXPECT_TRUE(File("fehlt.txt").Delete(0));

    CScratchFolder::Write(folder / "schreibgeschuetzt.txt", "x");
    MakeReadOnly(folder / "schreibgeschuetzt.txt");
    EXPECT_FALSE(File("schreibgeschuetzt.txt").Delete(0));
    // Read-only files are refused when Delete is called, with a delay as well, so no job is queued
    // that could not do its work.
    EXPECT_FALSE(File("schreibgeschuetzt.txt").Delete(3000));
    EXPECT_TRUE(std::filesystem::exists(folder / "schreibgeschuetzt.txt"));
    EXPECT_FALSE(GetJobList().HasJob(L"JobRemoveFile"));

    CScratchFolder::Write(folder / "spaeter.txt", "x");
    // With a delay TRUE means only that the deletion is queued; the file is still there.
    EXPECT_TRUE(File("spaeter.txt").Delete(3000));
    EXPECT_TRUE(std::filesystem::exists(folder / "spaeter.txt"));
    EXPECT_TRUE(GetJobList().HasJob(L"JobRemoveFile"));
}

TEST_F(FilenameTest, DeletedLaterOnceTheNotBeforeTickHasPassed)
{
    // The fake clock has to be in place before DeleteLater, which computes its time limit from the
    // current tick.
    CFakeClock clock;
    CUiThreadScope ui;
    CScratchFolder::Write(folder / "Seite.tif", "x");
    File("Seite.tif").DeleteLater(5000);
    clock.Advance(4000); // the job's own delay
    // At 4000 the job runs for the first time, but the limit of 5000 has not passed, so it leaves
    // the file and is queued again with the same delay of 4000.
    EXPECT_TRUE(GetJobList().ProcessNextJob());
    EXPECT_TRUE(std::filesystem::exists(folder / "Seite.tif"));
    EXPECT_TRUE(GetJobList().HasJob(L"JobRemoveFile"));
    // This reaches 7999, one short of the second run at 8000. The file therefore goes at 8000 and
    // not at 5000: the limit is a minimum, not an exact time.
    clock.Advance(3999);
    EXPECT_FALSE(GetJobList().ProcessNextJob());
    clock.Advance(1);
    EXPECT_TRUE(GetJobList().ProcessNextJob());
    EXPECT_FALSE(std::filesystem::exists(folder / "Seite.tif"));
    EXPECT_FALSE(GetJobList().HasJob(L"JobRemoveFile"));
}

TEST_F(FilenameTest, ModificationTimeAndTemporaryNames)
{
    // A missing file yields a null time, so callers have to look at the status before using the
    // value.
    EXPECT_EQ(File("fehlt.txt").GetModificationTime().GetStatus(), COleDateTime::null);
    CScratchFolder::Write(folder / "a.txt", "x");
    EXPECT_EQ(File("a.txt").GetModificationTime().GetStatus(), COleDateTime::valid);

    // "txt" and ".txt" must lead to the same extension with a single dot.
    const CFilename first = MakeTempFilename(L"txt");
    CFilename second;
    second.MakeTemp(L".txt");
    EXPECT_EQ(first.GetExtension(), CString(L".txt"));
    EXPECT_EQ(second.GetExtension(), CString(L".txt"));
    EXPECT_NE(first, second);
    // Only a name is made up; no file is created to reserve it.
    EXPECT_FALSE(first.Exists());
}
