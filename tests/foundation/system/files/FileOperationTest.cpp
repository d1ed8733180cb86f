/*
 * Exercises CFileOperation on real files and folders: copy, replace, rename and delete, with
 * links, read-only files and failing system calls. The tests build a small tree, run one or more
 * operations and compare the resulting listing, file contents and error state. A BOOL result alone
 * does not tell everything: a deletion that the user stopped still returns TRUE, and only
 * IsAborted shows it. The error code and text belong to the operation object and outlive later
 * successes, which is why tables of failures use a fresh object for each case. Answers to message
 * boxes come from a ScopedMessageBoxScript.
 */
#include "foundation/system/files/FileOperation.h"

#include "platform/MessageBox.h"

#include "../CStringPrinter.h"
#include "TestFolder.h"
#include "support/core/ReadOnlyDirectory.h"
#include "support/core/ScopedUserLanguage.h"

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

namespace
{
// At() supplies the path handed to the operation, Native() the one used for direct file system
// calls that prepare or inspect the tree.
class FileOperationTest : public TestFolder
{
protected:
    // Lists everything below a folder as sorted relative paths, with "/" after folders and "@"
    // after links. Sorting is needed because directory iteration has no fixed order.
    std::vector<std::string> Tree(const std::string& below = "") const
    {
        std::vector<std::string> entries;
        const std::filesystem::path base = Native(below);
        for (auto it = std::filesystem::recursive_directory_iterator(base); it != std::filesystem::end(it);
             ++it)
        {
            std::string name = it->path().lexically_relative(base).string();
            // Links are tested first, since is_directory follows them and would mark a link to a
            // folder as a folder.
            if (it->is_symlink())
                name += "@";
            else if (it->is_directory())
                name += "/";
            entries.push_back(name);
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }
    // Takes away the write permission for everyone, which is what makes Delete ask.
    void MakeReadOnly(const std::string& below) const { chmod(Native(below).c_str(), 0444); }
};
} // namespace

TEST_F(FileOperationTest, StartsWithoutError)
{
    CFileOperation operation;
    EXPECT_EQ(operation.GetErrorString(), CString(L"No error"));
    EXPECT_EQ(operation.GetErrorCode(), 0u);
    EXPECT_FALSE(operation.IsAborted());
}

TEST_F(FileOperationTest, CopiesOntoExistingNamesGetNumberedCopyNames)
{
    MakeFolder("quelle");
    Write("quelle/bericht.txt", "inhalt");
    MakeFolder("ziel");
    Write("ziel/bericht.txt", "alt");
    CFileOperation operation;
    // The first copy finds "bericht.txt" taken and becomes "Copy of", the second "Copy (1) of",
    // the third "Copy (2) of". In the sorted list below "(" comes before "o", so the numbered
    // names stand first.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(operation.Copy(At("quelle/bericht.txt"), At("ziel/bericht.txt")));
    EXPECT_EQ(Tree("ziel"), (std::vector<std::string>{"Copy (1) of bericht.txt", "Copy (2) of bericht.txt",
                                                      "Copy of bericht.txt", "bericht.txt"}));
    // The existing file is never overwritten by Copy; CopyReplace is the call for that.
    EXPECT_EQ(Read("ziel/bericht.txt"), "alt");
    EXPECT_EQ(Read("ziel/Copy (2) of bericht.txt"), "inhalt");

    // A copy onto itself makes a copy name as well.
    ASSERT_TRUE(operation.Copy(At("quelle/bericht.txt"), At("quelle/bericht.txt")));
    EXPECT_EQ(Read("quelle/Copy of bericht.txt"), "inhalt");
}

TEST_F(FileOperationTest, CopiesAFileToANewNameOrIntoAFolder)
{
    Write("a.txt", "a");
    MakeFolder("ordner");
    // The first entry is the access time, the second the modification time. A fixed time in the
    // past tells a preserved time stamp from one set by the copy itself.
    const timespec times[2] = {{1000000000, 0}, {1111111111, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Native("a.txt").c_str(), times, 0), 0);
    CFileOperation operation;
    ASSERT_TRUE(operation.Copy(At("a.txt"), At("ordner/neu.txt")));
    // An existing folder as target receives the file under its own name.
    ASSERT_TRUE(operation.Copy(At("a.txt"), At("ordner")));
    EXPECT_EQ(Tree("ordner"), (std::vector<std::string>{"a.txt", "neu.txt"}));
    struct stat status;
    ASSERT_EQ(stat(Native("ordner/a.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mtim.tv_sec, 1111111111);
}

TEST_F(FileOperationTest, CopyFailuresSayWhatIsMissingOrWrong)
{
    Write("datei.txt", "x");
    MakeFolder("ordner");
    struct Case
    {
        std::string source;
        std::string target;
        CString text;
    };
    // These failures are found by the operation's own checks, so they carry a text but leave the
    // code at 0. A missing target folder is reported with its trailing separator, and a folder can
    // be copied only into an existing folder.
    const Case cases[] = {
        {"fehlt.txt", "ordner", At("fehlt.txt") + L" not found"},
        {"ordner", "datei.txt", L"Wrong operation"},
        {"ordner", "neu", L"Wrong operation"},
        {"datei.txt", "kein/ziel.txt", At("kein/") + L" not found"},
    };
    for (const Case& c : cases)
    {
        CFileOperation operation;
        EXPECT_FALSE(operation.Copy(At(c.source), At(c.target))) << c.source;
        EXPECT_EQ(operation.GetErrorString(), c.text) << c.source;
        EXPECT_EQ(operation.GetErrorCode(), 0u) << c.source;
    }
    // A link that points to itself makes the path unresolvable. That is not the same as missing,
    // so here the system's ELOOP has to come through as the code.
    std::filesystem::create_symlink(Native("schleife"), Native("schleife"));
    CFileOperation operation;
    EXPECT_FALSE(operation.Copy(At("schleife/x"), At("ordner")));
    EXPECT_EQ(operation.GetErrorCode(), static_cast<DWORD>(ELOOP));
    EXPECT_EQ(Tree("ordner"), std::vector<std::string>{});
}

TEST_F(FileOperationTest, AFolderIsCopiedWithItsWholeTreeEmptyOrNot)
{
    MakeFolder("a/b/c");
    Write("a/eins.txt", "1");
    Write("a/b/zwei.txt", "2");
    MakeFolder("leer");
    MakeFolder("x");
    CFileOperation operation;
    // The target exists, so the source folder is created inside it as "x/a" rather than having its
    // contents poured into "x".
    ASSERT_TRUE(operation.Copy(At("a"), At("x")));
    ASSERT_TRUE(operation.Copy(At("leer"), At("x")));
    EXPECT_EQ(Tree("x"),
              (std::vector<std::string>{"a/", "a/b/", "a/b/c/", "a/b/zwei.txt", "a/eins.txt", "leer/"}));

    // Into its own parent there is nothing to do.
    ASSERT_TRUE(operation.Copy(At("a/b"), At("a")));
    ASSERT_TRUE(operation.Copy(At("a/b"), At("a/")));
    EXPECT_EQ(Tree("a"), (std::vector<std::string>{"b/", "b/c/", "b/zwei.txt", "eins.txt"}));
}

TEST_F(FileOperationTest, AFolderCopiedIntoItsOwnSubFolderEndsWithoutCopyingItself)
{
    MakeFolder("a/x");
    Write("a/eins.txt", "1");
    Write("a/x/zwei.txt", "2");
    CFileOperation operation;
    // The target lies inside the source, so the tree grows while it is copied. The result must
    // hold "x/zwei.txt" but no "x/a" within the copy, or the operation would descend into its own
    // output.
    ASSERT_TRUE(operation.Copy(At("a"), At("a/x")));
    EXPECT_EQ(Tree("a/x/a"), (std::vector<std::string>{"eins.txt", "x/", "x/zwei.txt"}));

    // A sibling whose name only begins like the source's is no sub-folder of it.
    MakeFolder("ab");
    MakeFolder("a/y/z");
    ASSERT_TRUE(operation.Copy(At("a"), At("ab")));
    EXPECT_TRUE(Exists("ab/a/y/z"));
}

TEST_F(FileOperationTest, LinksInATreeAreCopiedAsLinks)
{
    MakeFolder("aussen");
    Write("aussen/geheim.txt", "g");
    MakeFolder("baum");
    std::filesystem::create_directory_symlink(Native("aussen"), Native("baum/verweis"));
    std::filesystem::create_symlink(Native("aussen/geheim.txt"), Native("baum/dateiverweis"));
    MakeFolder("ziel");
    CFileOperation operation;
    ASSERT_TRUE(operation.Copy(At("baum"), At("ziel")));
    EXPECT_EQ(Tree("ziel"), (std::vector<std::string>{"baum/", "baum/dateiverweis@", "baum/verweis@"}));
    // The copied link keeps the stored target path, still pointing to the original folder.
    EXPECT_EQ(std::filesystem::read_symlink(Native("ziel/baum/verweis")), Native("aussen"));
}

TEST_F(FileOperationTest, DeletingATreeLeavesWhatItsLinksLeadTo)
{
    MakeFolder("aussen/tief");
    Write("aussen/geheim.txt", "g");
    Write("aussen/tief/mehr.txt", "m");
    MakeFolder("baum/unter");
    Write("baum/unter/datei.txt", "d");
    // One link lies directly in the deleted folder and one a level deeper, so the rule is checked
    // at the top and in the recursion.
    std::filesystem::create_directory_symlink(Native("aussen"), Native("baum/verweis"));
    std::filesystem::create_directory_symlink(Native("aussen"), Native("baum/unter/noch ein verweis"));
    CFileOperation operation;
    ASSERT_TRUE(operation.Delete(At("baum")));
    EXPECT_FALSE(Exists("baum"));
    EXPECT_EQ(Tree("aussen"), (std::vector<std::string>{"geheim.txt", "tief/", "tief/mehr.txt"}));

    // A link given itself is deleted as a link.
    std::filesystem::create_directory_symlink(Native("aussen"), Native("verweis"));
    ASSERT_TRUE(operation.Delete(At("verweis")));
    EXPECT_FALSE(Exists("verweis"));
    EXPECT_EQ(Read("aussen/geheim.txt"), "g");
}

TEST_F(FileOperationTest, DeletingWhatIsMissingFailsWithTheSystemsMessage)
{
    const CScopedUserLanguage german("de_DE.UTF-8");
    CFileOperation operation;
    EXPECT_FALSE(operation.Delete(At("fehlt")));
    // 2 is the system's number for a file or directory that does not exist.
    EXPECT_EQ(operation.GetErrorCode(), 2u);
    EXPECT_EQ(operation.GetErrorString(), CString(L"Datei oder Verzeichnis nicht gefunden"));
}

// The system's reason of a failed operation reaches its message in the session's
// language. A directory that refuses writes does so as a read-only file system for the
// superuser and by its permissions for anyone else.
TEST_F(FileOperationTest, TheSystemsReasonIsInTheSessionsLanguage)
{
    const CScopedUserLanguage german("de_DE.UTF-8");
    Write("datei.txt", "x");
    MakeFolder("gesperrt");
    CReadOnlyDirectory locked(Native("gesperrt"));
    // Without this check the case below would fail for the wrong reason on a system where the
    // folder stays writable.
    ASSERT_TRUE(locked.Stops()) << "the directory still takes files";
    const CString lockedReason =
        locked.ProbeError() == EROFS ? L"Das Dateisystem ist nur lesbar" : L"Keine Berechtigung";
    struct Case
    {
        const char* name;
        std::function<BOOL(CFileOperation&)> run;
        CString reason;
    };
    // A name of 300 characters exceeds the usual limit of 255 bytes for one path component. The
    // expected texts are the German system messages.
    const Case cases[] = {
        {"a name too long",
         [this](CFileOperation& op) { return op.Rename(At("datei.txt"), At(std::string(300, 'n'))); },
         L"Der Dateiname ist zu lang"},
        {"a file that is not there",
         [this](CFileOperation& op) { return op.Rename(At("fehlt.txt"), At("neu.txt")); },
         L"Datei oder Verzeichnis nicht gefunden"},
        {"a directory that refuses writes",
         [this](CFileOperation& op) { return op.Rename(At("datei.txt"), At("gesperrt/datei.txt")); },
         lockedReason},
    };
    for (const Case& c : cases)
    {
        CFileOperation operation;
        EXPECT_FALSE(c.run(operation)) << c.name;
        EXPECT_EQ(operation.GetErrorString(), c.reason) << c.name;
    }
    // None of the failed renames may have moved or changed the source.
    EXPECT_EQ(Read("datei.txt"), "x");
}

TEST_F(FileOperationTest, AReadOnlyFileKeptByNoStaysWithItsFolder)
{
    MakeFolder("ordner/unter");
    Write("ordner/a.txt", "a");
    Write("ordner/fest.txt", "f");
    Write("ordner/z.txt", "z");
    Write("ordner/unter/b.txt", "b");
    MakeReadOnly("ordner/fest.txt");
    CFileOperation operation;
    // The script holds a single answer, matching the single read-only file in the tree.
    ScopedMessageBoxScript script({IDNO});
    EXPECT_TRUE(operation.Delete(At("ordner")));
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"fest.txt is read olny. Do you want delete it?"));
    EXPECT_EQ(script.ShownCaptions()[0], CString(L"Warning"));
    // No spares only the file asked about: "z.txt" and the sub-folder, which come later, are still
    // deleted. "ordner" itself has to stay because it is not empty.
    EXPECT_EQ(Tree("ordner"), std::vector<std::string>{"fest.txt"});
    EXPECT_EQ(operation.GetErrorCode(), 0u);
    // A file that was kept counts as an abort, though the return value is TRUE and no error code
    // is set.
    EXPECT_TRUE(operation.IsAborted());
}

TEST_F(FileOperationTest, CancelStopsTheDeletionAtTheReadOnlyFile)
{
    MakeFolder("ordner");
    Write("ordner/a.txt", "a");
    Write("ordner/fest.txt", "f");
    Write("ordner/z.txt", "z");
    MakeReadOnly("ordner/fest.txt");
    CFileOperation operation;
    ScopedMessageBoxScript script({IDCANCEL});
    EXPECT_TRUE(operation.Delete(At("ordner")));
    // The entries are handled in name order: "a.txt" is already gone when the question comes up,
    // and "z.txt" is never reached. With No instead of Cancel it would have been deleted.
    EXPECT_EQ(Tree("ordner"), (std::vector<std::string>{"fest.txt", "z.txt"}));
    EXPECT_EQ(operation.GetErrorCode(), 0u);
    EXPECT_TRUE(operation.IsAborted());
}

TEST_F(FileOperationTest, YesOrNotAskingDeletesTheReadOnlyFile)
{
    MakeFolder("ordner");
    Write("ordner/fest.txt", "f");
    MakeReadOnly("ordner/fest.txt");
    {
        // The block ends the first script before the second one is set up.
        CFileOperation operation;
        ScopedMessageBoxScript script({IDYES});
        EXPECT_TRUE(operation.Delete(At("ordner")));
        EXPECT_FALSE(Exists("ordner"));
        EXPECT_FALSE(operation.IsAborted());
    }
    Write("fest.txt", "f");
    MakeReadOnly("fest.txt");
    CFileOperation operation;
    operation.SetAskIfReadOnly(FALSE);
    // An empty script offers no answer and records whatever box appears, so the check on Shown()
    // proves that nothing was asked.
    ScopedMessageBoxScript script;
    EXPECT_TRUE(operation.Delete(At("fest.txt")));
    EXPECT_FALSE(Exists("fest.txt"));
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(FileOperationTest, CopyReplaceLeavesExactlyOneFileUnderTheTargetName)
{
    Write("neu.txt", "neu");
    Write("ziel.txt", "alt");
    CFileOperation operation;
    ASSERT_TRUE(operation.CopyReplace(At("neu.txt"), At("ziel.txt")));
    // The full listing shows that neither a numbered copy nor a helper file is left beside the two
    // names.
    EXPECT_EQ(Tree(), (std::vector<std::string>{"neu.txt", "ziel.txt"}));
    EXPECT_EQ(Read("ziel.txt"), "neu");

    // A copy that fails keeps the old target.
    MakeFolder("ordner");
    // A folder cannot take the place of a file. The old target must survive this as well as a
    // missing source, so it may not be deleted before the copy has succeeded.
    EXPECT_FALSE(operation.CopyReplace(At("ordner"), At("ziel.txt")));
    EXPECT_EQ(Read("ziel.txt"), "neu");
    EXPECT_FALSE(operation.CopyReplace(At("fehlt.txt"), At("ziel.txt")));
    EXPECT_EQ(Read("ziel.txt"), "neu");
    EXPECT_EQ(Tree(), (std::vector<std::string>{"neu.txt", "ordner/", "ziel.txt"}));
}

TEST_F(FileOperationTest, RenameRefusesAnExistingTarget)
{
    Write("a.txt", "a");
    Write("b.txt", "b");
    CFileOperation operation;
    const CScopedUserLanguage german("de_DE.UTF-8");
    EXPECT_FALSE(operation.Rename(At("a.txt"), At("b.txt")));
    // 183 is the Windows code ERROR_ALREADY_EXISTS, not the errno value EEXIST, so callers have to
    // compare with the Windows number.
    EXPECT_EQ(operation.GetErrorCode(), 183u);
    EXPECT_EQ(operation.GetErrorString(), CString(L"Die Datei existiert bereits"));
    EXPECT_EQ(Read("b.txt"), "b");
    EXPECT_TRUE(operation.Rename(At("a.txt"), At("c.txt")));
    EXPECT_EQ(Tree(), (std::vector<std::string>{"b.txt", "c.txt"}));
    // A success leaves the last failure in place.
    EXPECT_EQ(operation.GetErrorCode(), 183u);
}
