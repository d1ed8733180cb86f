// A save that succeeds removes what earlier saves of the same target left beside it
// when they were killed, and nothing else. Both of the program's writers, the atomic
// file writer and a document's save, name their temporary files ".name.XXXXXX".
#include "platform/Archive.h"
#include "platform/AtomicFile.h"
#include "platform/Document.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A document with just enough content to be saved; loading reads nothing.
class CTextDocument : public CDocument
{
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << CString(L"neu");
    }
};

// Brings both ways of saving to one form, true for success, although one reports 0 and the other
// TRUE.
struct Writer
{
    const char* name;
    std::function<bool(const std::string& target)> save;
};

std::vector<Writer> Writers()
{
    return {
        {"the atomic file writer",
         [](const std::string& target) { return WriteFileAtomically(target, std::string("neu")) == 0; }},
        {"a document's save",
         [](const std::string& target)
         {
             CTextDocument document;
             return document.OnSaveDocument(CString(target.c_str())) == TRUE;
         }},
    };
}

enum class Kind
{
    file,
    folder,
    link,
};

// One thing put beside the target before the save, and whether the save has to remove it.
struct Entry
{
    const char* name;
    Kind kind;
    // Last changed an hour before the save, else an hour after it (a save still running
    // on a machine whose clock is ahead).
    bool before;
    bool otherOwner;
    bool removed;
};

std::vector<Entry> Entries()
{
    // The first two rows fit the pattern: a dot, the target's name, a dot and six letters or
    // digits. The next seven each break it in the name: five or seven characters, a hyphen, an X
    // for the second dot, no leading dot, only three characters, another target's name. The last
    // three have a fitting name and stay because they are a folder, a link, or newer than the
    // save.
    std::vector<Entry> entries = {
        {".akte.orp.a1B2c3", Kind::file, true, false, true},
        {".akte.orp.ZZ9900", Kind::file, true, false, true},
        {".akte.orp.a1B2c", Kind::file, true, false, false},
        {".akte.orp.a1B2c3d", Kind::file, true, false, false},
        {".akte.orp.a1-2c3", Kind::file, true, false, false},
        {".akte.orpXa1B2c3", Kind::file, true, false, false},
        {"akte.orp.a1B2c3", Kind::file, true, false, false},
        {".akte.orp.bak", Kind::file, true, false, false},
        {".andere.orp.a1B2c3", Kind::file, true, false, false},
        {".akte.orp.Ordner", Kind::folder, true, false, false},
        {".akte.orp.Link00", Kind::link, true, false, false},
        {".akte.orp.Neu000", Kind::file, false, false, false},
    };
    // Only the superuser can give a file to another user; there the row shows that
    // another user's file is left alone.
    if (::geteuid() == 0)
        entries.push_back({".akte.orp.Fremd0", Kind::file, true, true, false});
    return entries;
}

// Has to return void, as the ASSERT macros leave it with a plain return; they end this function,
// not the calling test.
void Make(const std::string& folder, const Entry& entry)
{
    const std::string path = folder + "/" + entry.name;
    switch (entry.kind)
    {
    case Kind::file:
        std::ofstream(path) << "alt";
        break;
    case Kind::folder:
        std::filesystem::create_directory(path);
        break;
    case Kind::link:
        // The link names its target relative to its own folder. The target has to survive as well,
        // which the test checks at the end.
        std::ofstream(folder + "/ziel") << "ziel";
        std::filesystem::create_symlink("ziel", path);
        break;
    }
    const timespec now{std::time(nullptr), 0};
    const timespec when{entry.before ? now.tv_sec - 3600 : now.tv_sec + 3600, 0};
    const timespec times[2] = {when, when};
    // The time is set after the content, since writing would renew it. Without AT_SYMLINK_NOFOLLOW
    // the link's target would be aged and the link itself would stay new, so its row would no
    // longer show that links are spared for being links.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << entry.name;
    if (entry.otherOwner)
    {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0) << entry.name;
    }
}

class StaleTemporariesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/orva-stale-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string m_folder;
};
} // namespace

TEST_F(StaleTemporariesTest, ASaveRemovesOnlyItsTargetsOwnOlderTemporaryFiles)
{
    const std::vector<Writer> writers = Writers();
    for (size_t i = 0; i < writers.size(); ++i)
    {
        const Writer& writer = writers[i];
        SCOPED_TRACE(writer.name);
        const std::string folder = m_folder + "/" + std::to_string(i);
        // Each writer gets a folder of its own, so the second one does not start with what the
        // first has already cleared away.
        std::filesystem::create_directory(folder);
        std::ofstream(folder + "/akte.orp") << "alt";
        for (const Entry& entry : Entries())
            Make(folder, entry);
        ASSERT_TRUE(writer.save(folder + "/akte.orp"));
        // symlink_status looks at the link itself; a plain exists would follow it and answer for
        // its target.
        for (const Entry& entry : Entries())
            EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(folder + "/" + entry.name)),
                      !entry.removed)
                << entry.name;
        EXPECT_TRUE(std::filesystem::exists(folder + "/ziel"));
    }
}

TEST_F(StaleTemporariesTest, AFailedSaveRemovesNothing)
{
    const std::string target = m_folder + "/akte.orp";
    // The first row is one that a successful save removes, so its survival here is due to the
    // failure alone.
    const Entry stale = Entries()[0];
    Make(m_folder, stale);
    // The function that should write the content reports failure, which makes the whole save fail
    // with a result other than 0.
    EXPECT_NE(WriteFileAtomically(target, [](int) { return false; }), 0);
    EXPECT_TRUE(std::filesystem::exists(m_folder + "/" + stale.name));
}
