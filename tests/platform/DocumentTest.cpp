/*
 * Exercises the document base class with two small helpers, a view that logs each update it is
 * told and a document that serializes lines of text. The view tests check whom an update reaches
 * while views leave, are destroyed or change their document. The file tests save and open through
 * Serialize in a temporary folder, then look at the content, the modified flag, the path, the
 * permission bits and the number of files left. Failures are reported by message box, so a test
 * that expects one sets up a script before the failing call.
 */
#include "platform/Document.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "platform/FileSystemCalls.h"
#include "platform/MemFile.h"
#include "platform/MessageBox.h"
#include "platform/SecretFileWatch.h"
#include "platform/View.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// One call of OnUpdate as the view received it. The pointers are compared by identity, and the
// defaulted comparison lets a test check a whole log at once, order included.
struct Update
{
    CView* view;
    CView* sender;
    LPARAM hint;
    CObject* object;
    bool operator==(const Update&) const = default;
};

class CLogView : public CView
{
public:
    // The view joins the document while it is constructed, so the order of construction is the
    // order in which views are told. The log is held by reference and must outlive the view.
    CLogView(std::vector<Update>& log, CDocument* document) : m_log(log) { document->AddView(this); }
    bool leaveOnUpdate = false;
    // Deleted when this view is told, as a form is replaced while its tree answers.
    CView* pDeleteOnUpdate = nullptr;

protected:
    // Logs first and acts afterwards, so a view that leaves during the update still has its own
    // entry. The two actions change the document's list of views while UpdateAllViews is going
    // through it.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        m_log.push_back({this, pSender, lHint, pHint});
        if (leaveOnUpdate)
            GetDocument()->RemoveView(this);
        // Deleting a null pointer does nothing, so views without a target need no check. Clearing
        // the pointer keeps a second update from deleting the same view again.
        delete pDeleteOnUpdate;
        pDeleteOnUpdate = nullptr;
    }

private:
    std::vector<Update>& m_log;
};

// A document of text lines; the archive holds the count, then each line.
class CLinesDocument : public CDocument
{
public:
    // The tests keep these documents on the stack or in a unique_ptr, so closing one must not
    // delete it.
    CLinesDocument() { m_bAutoDelete = FALSE; }
    // The counter shows how often the framework empties the document, which a failed read has to
    // do a second time.
    void DeleteContents() override
    {
        lines.clear();
        ++deleteContentsCalls;
    }
    // Both directions must keep the same order, the count and then that many lines. Storing also
    // offers the points where a test can make the save fail or mark the file as secret.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            // Thrown before the first byte is written, from inside the save, which has to catch it
            // and clean up.
            if (failWhileWriting)
                AfxThrowFileException(CFileException::diskFull, -1, ar.m_strFileName);
            if (holdsSecret)
                MarkArchiveHoldsSecret(ar);
            // Asks for the path of the archive's own file, since the save may be writing to
            // another file than the one it was called for. The mask 07777 drops the file type and
            // keeps the permission bits. If stat fails, the mode stays as it was.
            struct stat status = {};
            if (::stat(NativePath(ar.GetFile()->GetFilePath()).c_str(), &status) == 0)
                modeWhileWritten = status.st_mode & 07777;
            ar << static_cast<int>(lines.size());
            for (const CString& line : lines)
                ar << line;
            return;
        }
        // Lines are appended, so the document has to be emptied before loading. If the data end
        // before the count is reached, the read throws and the lines read so far stay in the
        // vector until the caller empties it.
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i)
        {
            CString line;
            ar >> line;
            lines.push_back(line);
        }
    }

    std::vector<CString> lines;
    int deleteContentsCalls = 0;
    bool failWhileWriting = false;
    // As a record that writes a password marks the archive.
    bool holdsSecret = false;
    mode_t modeWhileWritten = 0;
};

// A folder of its own for each test. mkdtemp replaces the X characters in the pattern with a
// unique name, and the destructor removes the folder with everything in it.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        char pattern[] = "/tmp/orva-document-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }
    CString File(const char* name) const { return CString((m_path + "/" + name).c_str()); }
    // Counts whatever lies in the folder, so a temporary file left beside the saved one shows up
    // as a second entry.
    size_t EntryCount() const
    {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(m_path),
                                                 std::filesystem::directory_iterator()));
    }

private:
    std::string m_path;
};

// Reads the bytes unchanged, so two states of a file can be compared exactly. A file that cannot
// be opened gives an empty string.
std::string ContentOf(const CString& path)
{
    std::ifstream in(ToUTF8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(Document, UpdateAllViewsTellsEveryViewButTheSenderInOrder)
{
    std::vector<Update> log;
    CLinesDocument document;
    CLogView first(log, &document);
    CLogView second(log, &document);
    CLogView third(log, &document);
    // The hint can be any CObject, and only its address is checked.
    CLinesDocument hintObject;
    document.UpdateAllViews(&second, 5, &hintObject);
    EXPECT_EQ(log,
              (std::vector<Update>{{&first, &second, 5, &hintObject}, {&third, &second, 5, &hintObject}}));
}

TEST(Document, AViewMayLeaveWhileItIsTold)
{
    std::vector<Update> log;
    CLinesDocument document;
    CLogView leaving(log, &document);
    CLogView staying(log, &document);
    leaving.leaveOnUpdate = true;
    // A null sender leaves no view out. The first view takes itself off the list during its own
    // call, and the second must still be reached, which makes two entries.
    document.UpdateAllViews(nullptr, 1);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(leaving.GetDocument(), nullptr);
    log.clear();
    document.UpdateAllViews(nullptr, 2);
    EXPECT_EQ(log, (std::vector<Update>{{&staying, nullptr, 2, nullptr}}));
}

TEST(Document, AViewDestroyedWhileAnotherIsToldIsNotTold)
{
    std::vector<Update> log;
    CLinesDocument document;
    CLogView first(log, &document);
    auto* pDoomed = new CLogView(log, &document); // deleted by the first view's answer
    CLogView third(log, &document);
    first.pDeleteOnUpdate = pDoomed;
    // The first view's answer frees the second before its turn. The document must notice this
    // without touching the freed view and still go on to the third.
    document.UpdateAllViews(nullptr, 3);
    EXPECT_EQ(log, (std::vector<Update>{{&first, nullptr, 3, nullptr}, {&third, nullptr, 3, nullptr}}));
}

TEST(Document, ViewsAndDocumentsLetGoOfEachOther)
{
    std::vector<Update> log;
    auto document = std::make_unique<CLinesDocument>();
    CLogView kept(log, document.get());
    {
        // The end of this block destroys the view, which has to take itself off the document's
        // list.
        CLogView gone(log, document.get());
    }
    // GetNextView returns the view at the position and moves the position on. It is null after the
    // last view, so this proves that one view is left.
    POSITION position = document->GetFirstViewPosition();
    EXPECT_EQ(document->GetNextView(position), &kept);
    EXPECT_EQ(position, nullptr);
    // The document goes first here. It must clear the view's pointer, or the view would later
    // reach for a document that no longer exists.
    document.reset();
    EXPECT_EQ(kept.GetDocument(), nullptr);
}

TEST(Document, AddingAViewToAnotherDocumentMovesIt)
{
    std::vector<Update> log;
    CLinesDocument first;
    CLinesDocument second;
    CLogView view(log, &first);
    // A view belongs to one document at a time, so adding it here also removes it from the first,
    // whose updates no longer reach it.
    second.AddView(&view);
    EXPECT_EQ(view.GetDocument(), &second);
    EXPECT_EQ(first.GetFirstViewPosition(), nullptr);
    first.UpdateAllViews(nullptr, 1);
    EXPECT_TRUE(log.empty());
}

TEST(Document, TheInitialUpdateIsAnUpdateOfEverything)
{
    std::vector<Update> log;
    CLinesDocument document;
    CLogView view(log, &document);
    // The first update carries no sender, a hint of 0 and no object, so a view has nothing to
    // narrow it down by.
    view.OnInitialUpdate();
    EXPECT_EQ(log, (std::vector<Update>{{&view, nullptr, 0, nullptr}}));
}

TEST(Document, ThePathGivesTheTitle)
{
    CLinesDocument document;
    // The title is the last part of the path with its extension. Setting another title later
    // leaves the path alone.
    document.SetPathName(L"/home/anna/Akten/Steuer 2024.orva");
    EXPECT_EQ(document.GetTitle(), CString(L"Steuer 2024.orva"));
    document.SetTitle(L"Anderes");
    EXPECT_EQ(document.GetPathName(), CString(L"/home/anna/Akten/Steuer 2024.orva"));
}

TEST(Document, SaveAndOpenGoThroughSerialize)
{
    TemporaryFolder folder;
    const CString path = folder.File("akte.orva");
    CLinesDocument writer;
    writer.lines = {L"Grüße", L"zwei"};
    writer.SetModifiedFlag(TRUE);
    ASSERT_TRUE(writer.DoSave(path));
    EXPECT_FALSE(writer.IsModified());
    EXPECT_EQ(writer.GetPathName(), path);
    EXPECT_EQ(folder.EntryCount(), 1u); // no temporary file left behind

    CLinesDocument reader;
    // Old lines and a set flag go in on purpose. Opening must replace the lines instead of adding
    // to them, and must clear the flag.
    reader.lines = {L"alt"};
    reader.SetModifiedFlag(TRUE);
    ASSERT_TRUE(reader.OnOpenDocument(path));
    EXPECT_EQ(reader.lines, (std::vector<CString>{L"Grüße", L"zwei"}));
    EXPECT_FALSE(reader.IsModified());
}

TEST(Document, AFailedSaveLeavesTheOldFileWholeAndNamesIt)
{
    TemporaryFolder folder;
    const CString path = folder.File("akte.orva");
    CLinesDocument document;
    document.lines = {L"alt"};
    // A good save first, so that there is an old file which the failing save could damage.
    ASSERT_TRUE(document.OnSaveDocument(path));
    const std::string before = ContentOf(path);

    document.lines = {L"neu"};
    // Serialize now throws in the middle of the save. The old bytes, the single entry in the
    // folder and the flag that is still set show that the target is untouched and the changes
    // still count as unsaved.
    document.failWhileWriting = true;
    document.SetModifiedFlag(TRUE);
    ScopedMessageBoxScript script;
    EXPECT_FALSE(document.OnSaveDocument(path));
    EXPECT_EQ(ContentOf(path), before);
    EXPECT_EQ(folder.EntryCount(), 1u);
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_NE(script.Shown()[0].Find(path), -1);
}

TEST(Document, AFileThatHoldsASecretIsItsOwnersAloneAndEveryFileIsWhileItIsWritten)
{
    // Without a secret, an existing file keeps its mode, even an unusual one such as 0604. With a
    // secret, only the owner's bits stay: 0644 becomes 0600, and 0755 becomes 0700 with the
    // owner's right to execute.
    const struct
    {
        bool secret;
        mode_t before; // 0: no file yet
        mode_t after;
    } cases[] = {
        {false, 0, 0644}, {false, 0640, 0640}, {false, 0604, 0604},
        {true, 0, 0600},  {true, 0644, 0600},  {true, 0755, 0700},
    };
    for (const auto& c : cases)
    {
        TemporaryFolder folder;
        const CString path = folder.File("akte.orva");
        if (c.before != 0)
        {
            // The stream is a temporary and closes at the end of this statement, so the file
            // exists in full when its mode is set.
            std::ofstream(ToUTF8(path)) << "alt";
            ::chmod(ToUTF8(path).c_str(), c.before);
        }
        CLinesDocument document;
        document.lines = {L"neu"};
        document.holdsSecret = c.secret;
        ASSERT_TRUE(document.OnSaveDocument(path));
        struct stat status = {};
        ASSERT_EQ(::stat(ToUTF8(path).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.after) << c.secret << " " << c.before;
        // The file is closed to others during each save, with or without a secret. The mark comes
        // from within Serialize, when the file already exists, so waiting for it would leave a
        // moment with wider rights.
        EXPECT_EQ(document.modeWhileWritten, 0600u) << c.secret << " " << c.before;
        EXPECT_EQ(folder.EntryCount(), 1u);
    }
}

TEST(Document, AMarkOnAnArchiveNoSaveWatchesChangesNothing)
{
    TemporaryFolder folder;
    const CString path = folder.File("akte.orva");
    CLinesDocument document;
    document.lines = {L"neu"};
    // A copy in memory written during the save marks its own archive, not the file's.
    CMemFile copy;
    CArchive other(&copy, CArchive::store);
    // The watch is tied to this one archive. The mark below must reach it and must not reach the
    // save of the document, which writes through an archive of its own.
    const CSecretFileWatch outer(other);
    MarkArchiveHoldsSecret(other);
    ASSERT_TRUE(document.OnSaveDocument(path));
    struct stat status = {};
    ASSERT_EQ(::stat(ToUTF8(path).c_str(), &status), 0);
    // The saved file has the mode of a new file without a secret, and the outer watch still holds
    // its mark after the save has come and gone.
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_TRUE(outer.HoldsSecret());
    other.Close();
}

TEST(Document, SavingIntoAMissingFolderFailsWithAMessage)
{
    TemporaryFolder folder;
    CLinesDocument document;
    ScopedMessageBoxScript script;
    // The folder in this path does not exist, so no file can be created. The document must not
    // take over a path it was not saved to.
    EXPECT_FALSE(document.DoSave(folder.File("fehlt/akte.orva")));
    EXPECT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(document.GetPathName(), CString());
}

TEST(Document, OpeningAMissingFileIsReportedAndKeepsTheDocument)
{
    TemporaryFolder folder;
    CLinesDocument document;
    document.lines = {L"offen"};
    ScopedMessageBoxScript script;
    // The file cannot be opened, and that has to be found out before the document is emptied, or
    // the open lines would be lost.
    EXPECT_FALSE(document.OnOpenDocument(folder.File("fehlt.orva")));
    EXPECT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(document.lines, std::vector<CString>{L"offen"});
}

// A file that breaks off mid-way: the error is shown and nothing half-read stays.
TEST(Document, AReadThatThrowsLeavesTheDocumentEmpty)
{
    TemporaryFolder folder;
    const CString path = folder.File("kaputt.orva");
    {
        std::ofstream out(ToUTF8(path), std::ios::binary);
        const char bytes[] = {3, 0, 0, 0, '\xff', '\xfe', '\xff', 1, 'a', 0}; // 3 lines, only one there
        out.write(bytes, sizeof bytes);
    }
    CLinesDocument document;
    ScopedMessageBoxScript script;
    // The second line is missing, so Serialize throws with the first already in the vector. The
    // document is emptied once before reading and once after the failure, which makes the two
    // calls counted below.
    EXPECT_FALSE(document.OnOpenDocument(path));
    EXPECT_TRUE(document.lines.empty());
    EXPECT_EQ(document.deleteContentsCalls, 2);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_NE(script.Shown()[0].Find(path), -1);
}

TEST(Document, TheBaseKeepsAModifiedDocumentOpen)
{
    CLinesDocument document;
    EXPECT_TRUE(document.SaveModified());
    EXPECT_TRUE(document.CanCloseFrame(nullptr));
    document.SetModifiedFlag();
    // The base class does not ask the user. It refuses as long as the flag is set, and
    // CanCloseFrame gives the same answer.
    EXPECT_FALSE(document.SaveModified());
    EXPECT_FALSE(document.CanCloseFrame(nullptr));
    EXPECT_FALSE(document.DoFileSave()); // no path to save to
}

TEST(Document, NewEmptiesTheDocumentAndForgetsItsPath)
{
    CLinesDocument document;
    document.lines = {L"x"};
    document.SetPathName(L"/tmp/x.orva");
    document.SetModifiedFlag();
    // A new document drops all three at once: the content, the path and the modified flag. With
    // the old path left, the next plain save would overwrite the earlier file.
    EXPECT_TRUE(document.OnNewDocument());
    EXPECT_TRUE(document.lines.empty());
    EXPECT_EQ(document.GetPathName(), CString());
    EXPECT_FALSE(document.IsModified());
}

TEST(Document, ClosingAnAutoDeleteDocumentDeletesIt)
{
    // A class declared inside a function cannot use the function's automatic variables, so the
    // flag is static.
    static bool destroyed = false;
    class CClosingDocument : public CDocument
    {
    public:
        ~CClosingDocument() override { destroyed = true; }
    };
    // This class leaves the automatic deletion at its default, unlike CLinesDocument, so the
    // object has to come from new. After the close the pointer is dangling, and only the flag may
    // be read.
    auto* document = new CClosingDocument; // deleted by its close
    document->OnCloseDocument();
    EXPECT_TRUE(destroyed);
}
