// The info file "Ordner.inf": written two seconds after the last change, read only
// when it changed, left whole by a failed write, which the save and the delayed write
// report, and a damaged file leaves the folder as it was.
#include "FolderTestSupport.h"

#include "documents/Dokumentendatei.h"
#include "folders/JbSaveOrdner.h"
#include "folders/Mappe.h"
#include "folders/OrdnerInfoFile.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/program/Log.h"
#include "platform/MessageBox.h"
#include "platform/SystemError.h"
#include "project/ProjectVisitors.h"
#include "support/core/ReadOnlyDirectory.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Counts by walking the list with RemoveFirstWhere. The predicate returns false for each job, so
// nothing is removed and the walk does not stop at the first match.
int CountJobs(const CString& prefix)
{
    int count = 0;
    GetJobList().RemoveFirstWhere(
        [&](const CvgJob& job)
        {
            count += job.GetName().Left(prefix.GetLength()) == prefix ? 1 : 0;
            return false;
        });
    return count;
}

// Twenty passes are a fixed bound, so a job that is not due yet stays queued instead of keeping
// the loop waiting. Callers advance m_Clock first to make a job due.
void RunDueJobs()
{
    CUiThreadScope uiThread;
    for (int i = 0; i < 20; ++i)
        GetJobList().ProcessNextJob();
}

class InfoFileTest : public FolderTreeTest
{
protected:
    InfoFileTest()
    {
        // Taken out so that RunDueJobs does not process it among the save jobs under test.
        RemoveJobByName(L"jbAktualisieren");
        LogEnabled = TRUE;
        // Starts from an empty log, so what LogText finds was written by the running test.
        std::filesystem::remove_all(LogFolder());
    }
    ~InfoFileTest() override
    {
        LogEnabled = FALSE;
        // The job list is reached through a global function and outlives the test's folders. A
        // save job left queued here would run during a later test. The prefix "SAVE " is five
        // characters long, hence Left(5).
        GetJobList().RemoveAllWhere([](const CvgJob& job) { return job.GetName().Left(5) == L"SAVE "; });
    }
    // XDG_DATA_HOME must be set for these tests, since a std::string cannot be built from a null
    // pointer.
    static std::string LogFolder() { return std::string(std::getenv("XDG_DATA_HOME")) + "/orva"; }
    static std::string LogText() { return CScratchFolder::Read(LogFolder() + "/log2024_03_01.txt"); }
    // `folder` is relative to the archive's directory and may be nested, as in "Post/Alt/Tief".
    std::string InfPath(const std::string& folder) const { return m_Folder / (folder + "/Ordner.inf"); }
};
} // namespace

TEST_F(InfoFileTest, TheInfoFileIsOneImageWithoutHeader)
{
    COrdner* pFolder = AddFolder(L"akte_17");
    // The golden bytes go in through ReadImage and have to come out of the save unchanged, so a
    // single byte written before the image would fail the comparison.
    ReadImage(*pFolder, FolderGolden("Ordner_empty.inf"));
    pFolder->SetDocument(m_Document.get());
    pFolder->EnsureDirectoryAndSaveInf();
    EXPECT_EQ(CScratchFolder::Read(InfPath("akte_17")), FolderGolden("Ordner_empty.inf"));
    EXPECT_EQ(pFolder->GetModified(), 0);
}

TEST_F(InfoFileTest, TwoChangesOneSecondApartGiveOneJobAndOneWrite)
{
    // Made beforehand, because a folder without a directory queues no job.
    std::filesystem::create_directory(m_Folder / "Rechnungen");
    COrdner* pFolder = AddFolder(L"Rechnungen");
    pFolder->NotifyChanged(nullptr);
    m_Clock.Advance(1000);
    pFolder->SetMemo(L"geändert");
    pFolder->NotifyChanged(nullptr);
    EXPECT_EQ(CountJobs(L"SAVE "), 1);
    // The job is named after the info file's full path, so each folder has a job name of its own.
    EXPECT_TRUE(GetJobList().HasJob(CString(L"SAVE ") + CString(InfPath("Rechnungen").c_str())));
    // The delay counts from the last change. This is 1000 + 1999 = 2999 ms after the first change
    // but only 1999 ms after the second, so there must be no file yet; the next millisecond makes
    // the job due.
    m_Clock.Advance(1999);
    RunDueJobs();
    EXPECT_FALSE(std::filesystem::exists(InfPath("Rechnungen")));
    m_Clock.Advance(1);
    RunDueJobs();
    ASSERT_TRUE(std::filesystem::exists(InfPath("Rechnungen")));
    EXPECT_EQ(CountJobs(L"SAVE "), 0);
    EXPECT_EQ(pFolder->GetModified(), 0);
    // A second, unattached folder reads the file back, which shows that the one write carries the
    // later change.
    COrdner read;
    ReadImage(read, CScratchFolder::Read(InfPath("Rechnungen")));
    EXPECT_EQ(read.GetMemo(), CString(L"geändert"));
}

TEST_F(InfoFileTest, AFolderWithoutDirectoryQueuesNothingAndTheNextWalkWritesIt)
{
    COrdner* pFolder = AddFolder(L"Neu");
    pFolder->NotifyChanged(nullptr);
    EXPECT_EQ(CountJobs(L"SAVE "), 0);
    // The flag stays set although no job was queued. It is what lets the walk below find the
    // folder and write it.
    EXPECT_EQ(pFolder->GetModified(), 1);
    CspWriteInf walk;
    m_Document->GetProjekt()->Accept(&walk);
    EXPECT_TRUE(std::filesystem::exists(InfPath("Neu")));
    EXPECT_EQ(pFolder->GetModified(), 0);
}

TEST_F(InfoFileTest, ReadingRightAfterWritingReadsNothingButAFileTimeHalfASecondOffReads)
{
    COrdner* pFolder = AddFolder(L"Post");
    pFolder->SetMemo(L"geschrieben");
    pFolder->EnsureDirectoryAndSaveInf();
    // Changed in memory only, so that a read would betray itself by bringing back "geschrieben".
    pFolder->SetMemo(L"im Speicher");
    EXPECT_FALSE(LoadInfData(pFolder, L"Post"));
    EXPECT_EQ(pFolder->GetMemo(), CString(L"im Speicher"));

    struct stat status
    {
    };
    ASSERT_EQ(::stat(InfPath("Post").c_str(), &status), 0);
    timespec times[2] = {status.st_atim, status.st_mtim};
    times[1].tv_nsec += 600000000;
    // utimensat refuses nanoseconds of a full second or more, so the overflow is carried. With
    // 700000000 at the start the sum is 1300000000, which becomes 300000000 and one second more.
    if (times[1].tv_nsec >= 1000000000)
    {
        times[1].tv_nsec -= 1000000000;
        ++times[1].tv_sec;
    }
    ASSERT_EQ(::utimensat(AT_FDCWD, InfPath("Post").c_str(), times, 0), 0);
    // The contents are the same as before; the shifted file time alone makes the folder read
    // again.
    EXPECT_TRUE(LoadInfData(pFolder, L"Post"));
    EXPECT_EQ(pFolder->GetMemo(), CString(L"geschrieben"));
}

TEST_F(InfoFileTest, ADamagedInfoFileLeavesTheFolderAsItWasAndALogLine)
{
    COrdner* pFolder = AddFolder(L"Akte");
    // The child is there to be lost: a read that emptied the folder's list before it failed would
    // show in the size below.
    AddFolder(L"Unterakte", pFolder);
    pFolder->SetMemo(L"vorher");
    std::filesystem::create_directory(m_Folder / "Akte");
    std::string image = FolderGolden("Ordner_empty.inf");
    // Without its last five bytes the image ends too early, so the read fails after it has already
    // begun.
    CScratchFolder::Write(InfPath("Akte"), image.substr(0, image.size() - 5));
    EXPECT_FALSE(LoadInfData(pFolder, L"Akte"));
    EXPECT_EQ(pFolder->GetMemo(), CString(L"vorher"));
    EXPECT_EQ(pFolder->GetOrdnerList()->GetSize(), 1);
    // Compared only up to "Fehler: "; the reason that follows in the log is left open.
    const std::string expected = "LoadInfData: Archiv-Fehler beim Lesen von '" + InfPath("Akte") + "'. Fehler: ";
    EXPECT_NE(LogText().find(expected), std::string::npos) << LogText();
}

// What stands under the info file's name decides between reading it, passing it by
// quietly and a log line, as for a plain file beside it.
TEST_F(InfoFileTest, WhatStandsUnderTheInfoFilesNameIsReadPassedOrLogged)
{
    struct Case
    {
        // Also used as the folder's Pfad and its directory on disk, so the names must differ from
        // row to row.
        const char* name;
        // Puts something under the path `inf`; `plain` is the path of a valid info file to link to
        // or copy.
        std::function<void(const std::string& inf, const std::string& plain)> make;
        bool read;
        const char* logged; // null: no line names the file
    };
    // Kept open beyond the row's own lambda, because closing the descriptor would drop the lock
    // before LoadInfData meets it.
    int heldOpen = -1;
    // An absent file is passed by quietly, but a link to nowhere is logged: there the name exists
    // in the directory and only its target does not. A link to a valid file reads like the file
    // itself.
    const Case cases[] = {
        {"Fehlt", [](const std::string&, const std::string&) {}, false, nullptr},
        {"Verweis",
         [](const std::string& inf, const std::string& plain)
         { std::filesystem::create_symlink(plain, inf); },
         true, nullptr},
        {"Verweis_ins_Leere",
         [](const std::string& inf, const std::string&)
         { std::filesystem::create_symlink(inf + ".weg", inf); },
         false, "LoadInfData: Dateifehler beim Öffnen/Lesen von '"},
        {"Verzeichnis",
         [](const std::string& inf, const std::string&) { std::filesystem::create_directory(inf); }, false,
         "LoadInfData: Dateifehler beim Öffnen/Lesen von '"},
        {"Gesperrt",
         [&heldOpen](const std::string& inf, const std::string& plain)
         {
             std::filesystem::copy_file(plain, inf);
             heldOpen = ::open(inf.c_str(), O_RDONLY | O_CLOEXEC);
             // flock belongs to the open file description, so this lock also stands against a
             // second open within the same process. LOCK_NB makes a refusal return at once instead
             // of blocking the test. A failing ASSERT leaves only the lambda, not the test.
             ASSERT_EQ(::flock(heldOpen, LOCK_EX | LOCK_NB), 0);
         },
         false, "LoadInfData: Dateifehler beim Öffnen/Lesen von '"},
        {"Datei",
         [](const std::string& inf, const std::string& plain) { std::filesystem::copy_file(plain, inf); },
         true, nullptr},
    };
    // Writes the valid file that the rows link to or copy. Its memo differs from the one set in
    // memory, so the memo tells which of the two won.
    COrdner* pWritten = AddFolder(L"Vorlage");
    pWritten->SetMemo(L"aus der Datei");
    ASSERT_TRUE(pWritten->EnsureDirectoryAndSaveInf());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        COrdner* pFolder = AddFolder(CString(FromUTF8(c.name)));
        pFolder->SetMemo(L"im Speicher");
        std::filesystem::create_directory(m_Folder / c.name);
        c.make(InfPath(c.name), InfPath("Vorlage"));
        EXPECT_EQ(LoadInfData(pFolder, FromUTF8(c.name)), c.read);
        EXPECT_EQ(pFolder->GetMemo(), CString(c.read ? L"aus der Datei" : L"im Speicher"));
        // The log grows from row to row, so the searches below include the row's own path and are
        // not misled by earlier lines.
        const std::string log = LogText();
        if (c.logged != nullptr)
            EXPECT_NE(log.find(c.logged + InfPath(c.name) + "'"), std::string::npos) << log;
        else
            EXPECT_EQ(log.find(InfPath(c.name)), std::string::npos) << log;
    }
    if (heldOpen >= 0)
        ::close(heldOpen);
}

TEST_F(InfoFileTest, CheckDirectoryNameKeepsAPfadThatNamesTheDirectoryInAnyCase)
{
    // The second spelling differs from the directory only in case and must be kept as it is. On
    // that pass the directory already exists, which create_directories accepts.
    for (const wchar_t* pfad : {L"Rechnungen_2024", L"rechnungen_2024"})
    {
        COrdner* pFolder = AddFolder(pfad);
        pFolder->SetBezeichner(L"Rechnungen");
        std::filesystem::create_directories(m_Folder / "Rechnungen_2024");
        pFolder->CheckDirectoryName(CString(InfPath("Rechnungen_2024").c_str()));
        EXPECT_EQ(pFolder->GetPfad(), CString(pfad));
        EXPECT_EQ(pFolder->GetBezeichner(), CString(L"Rechnungen"));
        // A name that already matches is no change, so nothing is written.
        EXPECT_FALSE(std::filesystem::exists(InfPath("Rechnungen_2024")));
    }
}

TEST_F(InfoFileTest, AFailedWriteLeavesTheOldFileAndModifiedSet)
{
    COrdner* pFolder = AddFolder(L"Fest");
    pFolder->EnsureDirectoryAndSaveInf();
    // Serves twice: as the bytes that must survive the failed write and as the measure for the
    // size limit.
    const std::string old = CScratchFolder::Read(InfPath("Fest"));
    ::chmod((m_Folder / "Fest").c_str(), 0555);
    // The superuser writes into read-only directories; a file size limit just above the
    // old file stops the longer new one, and leaves room for the log line.
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    const bool root = ::geteuid() == 0;
    if (root)
    {
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // leaves the write to fail with an error the code can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = previous;
        // Only the soft limit is lowered; a lowered hard limit could not be raised again without
        // privilege. The new memo alone is longer than the ten spare bytes.
        tiny.rlim_cur = old.size() + 10;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    pFolder->SetMemo(L"neu und länger als vorher");
    pFolder->SetModifiedFlag(1);
    CspWriteInf walk;
    m_Document->GetProjekt()->Accept(&walk);
    // The limit holds for the whole process, so it is lifted before the checks, and the directory
    // is made writable again right after.
    if (root)
        ::setrlimit(RLIMIT_FSIZE, &previous);
    ::chmod((m_Folder / "Fest").c_str(), 0755);
    EXPECT_EQ(CScratchFolder::Read(InfPath("Fest")), old);
    EXPECT_EQ(pFolder->GetModified(), 1);
    EXPECT_NE(LogText().find("WriteInfData: Datei-Fehler beim Schreiben von '" + InfPath("Fest") + "'."),
              std::string::npos);
}

TEST_F(InfoFileTest, APfadThatLeavesTheParentsDirectoryGivesNoInfoFile)
{
    // The parent itself, a nested path with either kind of slash, and a sibling of the archive's
    // directory: none of them is a single name below the parent.
    for (const wchar_t* pfad : {L"..", L"a/b", L"a\\b", L"../draussen"})
    {
        COrdner* pFolder = AddFolder(pfad);
        EXPECT_TRUE(pFolder->GetInfFilePath().IsEmpty());
        pFolder->SetModifiedFlag(1);
        pFolder->EnsureDirectoryAndSaveInf();
        // Nothing was written, so the change must stay marked.
        EXPECT_EQ(pFolder->GetModified(), 1);
        EXPECT_FALSE(LoadInfData(pFolder, pfad));
    }
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "../draussen"));
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "a"));
    EXPECT_NE(LogText().find("WriteInfData: Konnte keinen gültigen Info-Dateinamen ermitteln."), std::string::npos);
    EXPECT_NE(LogText().find("LoadInfData: Konnte keinen gültigen Info-Dateinamen ermitteln."), std::string::npos);
}

TEST_F(InfoFileTest, CheckDirectoryNameTakesTheDirectorysNameAndWrites)
{
    COrdner* pFolder = AddFolder(L"alt");
    std::filesystem::create_directory(m_Folder / "Rechnungen_2024");
    // The directory differs from the Pfad "alt", so the folder follows the disk. The Bezeichner is
    // derived from the new name with the underscore turned into a space.
    pFolder->CheckDirectoryName(CString(InfPath("Rechnungen_2024").c_str()));
    EXPECT_EQ(pFolder->GetPfad(), CString(L"Rechnungen_2024"));
    EXPECT_EQ(pFolder->GetBezeichner(), CString(L"Rechnungen 2024"));
    EXPECT_TRUE(std::filesystem::exists(InfPath("Rechnungen_2024")));
}

TEST_F(InfoFileTest, DeletingAFolderTakesOutOnlyItsOwnJobsAndAJobForAGoneFolderDoesNothing)
{
    std::filesystem::create_directory(m_Folder / "Weg");
    std::filesystem::create_directory(m_Folder / "Bleibt");
    COrdner* pGone = AddFolder(L"Weg");
    COrdner* pKept = AddFolder(L"Bleibt");
    pGone->NotifyChanged(nullptr);
    pKept->NotifyChanged(nullptr);
    // This job carries a name unrelated to the folder's path, so OnDeleted has to find it by the
    // folder it belongs to.
    auto* pOrphan = new CjbSaveOrdner(L"verwaist", pGone); // the job list's once added
    ASSERT_TRUE(AddJob(pOrphan));
    ASSERT_TRUE(GetJobList().HasJob(L"verwaist") == FALSE); // its name is "SAVE verwaist"
    pGone->OnDeleted();
    EXPECT_FALSE(GetJobList().HasJob(CString(L"SAVE ") + CString(InfPath("Weg").c_str())));
    EXPECT_FALSE(GetJobList().HasJob(L"SAVE verwaist"));
    EXPECT_TRUE(GetJobList().HasJob(CString(L"SAVE ") + CString(InfPath("Bleibt").c_str())));

    // Queued after OnDeleted has cleared the list, so that a job for the folder is still around
    // when the folder is deleted.
    auto* pLate = new CjbSaveOrdner(L"spaet", pGone); // the job list's once added
    ASSERT_TRUE(AddJob(pLate));
    ASSERT_EQ(pGone->Delete(), 1);
    // Both remaining jobs have their delay behind them now. The file written for "Bleibt" proves
    // that jobs did run, so the absence of the one for "Weg" means something.
    m_Clock.Advance(2000);
    RunDueJobs();
    EXPECT_FALSE(GetJobList().HasJob(L"SAVE spaet"));
    EXPECT_FALSE(std::filesystem::exists(InfPath("Weg")));
    EXPECT_TRUE(std::filesystem::exists(InfPath("Bleibt")));
}

// The save's walk goes through the folders alone, at every depth, beside the archive's
// binders and documents; it writes the changed folders and leaves the others.
TEST_F(InfoFileTest, ASaveWritesTheInfoFilesOfTheChangedFoldersAtEveryDepth)
{
    // The binder and the document put entries that are not folders in the walk's way.
    auto* pBinder = new CMappe; // owned by the archive's list
    CObArray* pBinders = m_pArchive->GetMappen();
    CTreeEntry::AttachAsChild(pBinder, pBinders, m_pArchive, 0);
    auto* pDocument = new CDokumentendatei; // owned by the archive's list
    CObArray* pDocuments = m_pArchive->GetDokumente();
    CTreeEntry::AttachAsChild(pDocument, pDocuments, m_pArchive, 0);
    COrdner* pPost = AddFolder(L"Post");
    COrdner* pAlt = AddFolder(L"Alt", pPost);
    COrdner* pTief = AddFolder(L"Tief", pAlt);
    COrdner* pRuhig = AddFolder(L"Ruhig");
    // Sets a known start, whatever attaching the folders did to their flags.
    for (COrdner* pFolder : {pPost, pAlt, pTief, pRuhig})
        pFolder->SetModifiedFlag(0);
    pPost->SetModifiedFlag(1);
    pTief->SetModifiedFlag(1);
    CScratchFolder projectFolder;
    EXPECT_TRUE(m_Document->OnSaveDocument(FromUTF8(projectFolder / "Akten.orp")));
    EXPECT_TRUE(std::filesystem::exists(InfPath("Post")));
    EXPECT_TRUE(std::filesystem::exists(InfPath("Post/Alt/Tief")));
    // The walk must pass through "Alt" to reach "Tief", yet leaves no file in an unchanged folder
    // on the way.
    EXPECT_FALSE(std::filesystem::exists(InfPath("Post/Alt")));
    EXPECT_FALSE(std::filesystem::exists(InfPath("Ruhig")));
    EXPECT_EQ(pPost->GetModified(), 0);
    EXPECT_EQ(pTief->GetModified(), 0);
}

TEST_F(InfoFileTest, ASaveIntoAReadOnlyArchiveFailsNamesEachInfoFileAndKeepsTheProjectModified)
{
    COrdner* pPost = AddFolder(L"Post");
    COrdner* pAkte = AddFolder(L"Akte");
    pPost->SetModifiedFlag(1);
    pAkte->SetModifiedFlag(1);
    CScratchFolder projectFolder;
    const std::string projectFile = projectFolder / "Akten.orp";
    // The first save succeeds and leaves info files whose contents the failed save must not touch.
    ASSERT_TRUE(m_Document->OnSaveDocument(FromUTF8(projectFile)));
    const std::string oldPost = CScratchFolder::Read(InfPath("Post"));
    ASSERT_FALSE(oldPost.empty());
    // Removed so that finding it again below proves the failing save wrote it.
    std::filesystem::remove(projectFile);
    for (COrdner* pFolder : {pPost, pAkte})
    {
        pFolder->SetMemo(L"nach dem ersten Speichern");
        pFolder->SetModifiedFlag(1);
    }
    m_Document->SetModifiedFlag(TRUE);

    CReadOnlyDirectory readOnly(m_Folder.Path());
    // Without an effective write stop the save would succeed and the checks below would mislead.
    ASSERT_TRUE(readOnly.Stops()) << "the archive's directory still takes files";
    ScopedMessageBoxScript script;
    EXPECT_FALSE(m_Document->OnSaveDocument(FromUTF8(projectFile)));
    // Released before the checks. The error number it met stays available and supplies the
    // expected reason.
    readOnly.Release();

    ASSERT_EQ(script.Shown().size(), 1u);
    const CString& message = script.Shown()[0];
    // The expected text takes the way from errno through the Windows error code to the message, so
    // no system wording is fixed here.
    const CString reason = SystemErrorText(WindowsErrorFromErrno(readOnly.ProbeError()));
    // One box names both files, each path followed by an indented line with the reason. Find
    // returns -1 when the text is absent.
    for (const char* folder : {"Post", "Akte"})
        EXPECT_GE(message.Find(FromUTF8(InfPath(folder)) + L"\n    " + reason), 0) << ToUTF8(message);
    EXPECT_TRUE(m_Document->IsModified());
    EXPECT_EQ(pPost->GetModified(), 1);
    EXPECT_EQ(pAkte->GetModified(), 1);
    EXPECT_EQ(CScratchFolder::Read(InfPath("Post")), oldPost);
    // The project file itself does not depend on the archive's directory.
    EXPECT_TRUE(std::filesystem::exists(projectFile));

    // With the directory writable again the next save writes what was kept.
    EXPECT_TRUE(m_Document->OnSaveDocument(FromUTF8(projectFile)));
    // The script has been collecting since before the failure, so a count still at one means the
    // good save showed no box.
    EXPECT_EQ(script.Shown().size(), 1u);
    EXPECT_FALSE(m_Document->IsModified());
    COrdner read;
    ReadImage(read, CScratchFolder::Read(InfPath("Post")));
    EXPECT_EQ(read.GetMemo(), CString(L"nach dem ersten Speichern"));
}

TEST_F(InfoFileTest, AFolderWhoseDirectoryCannotBeMadeFailsTheSaveWithTheSystemsReason)
{
    // A file where the folder's directory belongs: no user, not even root, makes it.
    CScratchFolder::Write(m_Folder / "Akte", "kein Verzeichnis");
    COrdner* pFolder = AddFolder(L"Akte");
    pFolder->SetModifiedFlag(1);
    // Can be written, and shows that one folder's failure does not keep the others from being
    // saved.
    COrdner* pFine = AddFolder(L"Post");
    pFine->SetModifiedFlag(1);
    CScratchFolder projectFolder;
    ScopedMessageBoxScript script;
    EXPECT_FALSE(m_Document->OnSaveDocument(FromUTF8(projectFolder / "Akten.orp")));
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.ShownTypes()[0], MB_OK | MB_ICONERROR);
    const CString& message = script.Shown()[0];
    EXPECT_GE(message.Find(FromUTF8(InfPath("Akte"))), 0) << ToUTF8(message);
    // EEXIST is what making a directory reports when a file already has the name. The reason names
    // the directory, not the info file inside it.
    EXPECT_GE(message.Find(L"Das Verzeichnis '" + FromUTF8(m_Folder / "Akte") + L"' konnte nicht angelegt werden: " +
                           SystemErrorText(WindowsErrorFromErrno(EEXIST))),
              0)
        << ToUTF8(message);
    EXPECT_LT(message.Find(FromUTF8(InfPath("Post"))), 0) << "a folder that was written is not named";
    EXPECT_TRUE(std::filesystem::exists(InfPath("Post")));
    // The flags part here: the folder that failed stays modified, the written one is cleared, and
    // the project stays modified as long as one folder is unsaved.
    EXPECT_EQ(pFolder->GetModified(), 1);
    EXPECT_EQ(pFine->GetModified(), 0);
    EXPECT_TRUE(m_Document->IsModified());
}

TEST_F(InfoFileTest, ADelayedWriteThatFailsKeepsFolderAndProjectModifiedAndSaysSoOnceUntilItWritesAgain)
{
    COrdner* pFolder = AddFolder(L"Post");
    pFolder->EnsureDirectoryAndSaveInf();
    const std::string old = CScratchFolder::Read(InfPath("Post"));
    // Cleared so that the flag found set below can only come from the failed delayed writes.
    m_Document->SetModifiedFlag(FALSE);
    // One full round: change the folder, see its job queued, let the two seconds pass and run it.
    // The job has to be gone afterwards even if the write failed, so the next attempt needs a new
    // change.
    auto changeAndWait = [&](const wchar_t* memo)
    {
        pFolder->SetMemo(memo);
        pFolder->NotifyChanged(nullptr);
        ASSERT_EQ(CountJobs(L"SAVE "), 1);
        m_Clock.Advance(2000);
        RunDueJobs();
        ASSERT_EQ(CountJobs(L"SAVE "), 0);
    };
    ScopedMessageBoxScript script;
    {
        // The scope decides how long the directory refuses files; its end makes the folder
        // writable for the next round.
        CReadOnlyDirectory readOnly(m_Folder / "Post");
        ASSERT_TRUE(readOnly.Stops());
        changeAndWait(L"erste");
        changeAndWait(L"zweite");
    }
    // Two writes failed, but only the first showed a box.
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_GE(script.Shown()[0].Find(FromUTF8(InfPath("Post"))), 0) << ToUTF8(script.Shown()[0]);
    EXPECT_EQ(pFolder->GetModified(), 1);
    EXPECT_TRUE(m_Document->IsModified()) << "closing the project must ask";
    EXPECT_EQ(CScratchFolder::Read(InfPath("Post")), old);

    // A successful write clears the flag and also ends the silence about this file, which the
    // fourth change relies on.
    changeAndWait(L"dritte");
    EXPECT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(pFolder->GetModified(), 0);
    {
        CReadOnlyDirectory readOnly(m_Folder / "Post");
        ASSERT_TRUE(readOnly.Stops());
        changeAndWait(L"vierte");
    }
    EXPECT_EQ(script.Shown().size(), 2u) << "a file written in between is named again";
}
