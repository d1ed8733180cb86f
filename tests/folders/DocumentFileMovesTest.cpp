// The shared file moves: how a side file that cannot be made in the target ends the
// steps or is passed over, and that a document file which stays takes no side file
// along. A target name as long as a directory entry may be gives side files with a
// longer ending no room there, while shorter endings still fit.
#include "../foundation/system/files/ScratchFolder.h"

#include "folders/DocumentFileMoves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace
{
constexpr std::size_t LongestEntryName = 255;

class DocumentFileMovesTest : public ::testing::Test
{
protected:
    DocumentFileMovesTest()
    {
        std::filesystem::create_directory(m_Folder / "from");
        std::filesystem::create_directory(m_Folder / "to");
    }

    void MakeSource(const std::string& name) { CScratchFolder::Write(m_Folder / ("from/" + name), name); }
    CString Source(const std::string& name) const { return CString((m_Folder / ("from/" + name)).c_str()); }
    CString Target(const std::string& name) const { return CString((m_Folder / ("to/" + name)).c_str()); }

    std::set<std::string> FilesIn(const std::string& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder / folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    CScratchFolder m_Folder;
};

TEST_F(DocumentFileMovesTest, ASideFileWithoutRoomEndsTheStepsOrIsPassedOver)
{
    // "<base>.ab" and "<base>.ki" just fit, "<base>.txt" and "<base>.doc" do not.
    const std::string base(LongestEntryName - 3, 'n');
    struct Case
    {
        SideFileFailure onFailure;
        std::set<std::string> leftInSource;
    };
    for (const Case& test : {Case{SideFileFailure::Stop, {"s.txt", "s.doc", "s.ki"}},
                             Case{SideFileFailure::PassOver, {"s.txt", "s.doc"}}})
    {
        for (const char* name : {"s.ab", "s.txt", "s.doc", "s.ki"})
            MakeSource(name);
        const FileMoveOutcome outcome =
            MoveFileWithTextAndDoc(Source("s.ab"), Target(base + ".ab"), test.onFailure);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_FALSE(outcome->ownFile);
        EXPECT_EQ(outcome->source, Source("s.txt"));
        EXPECT_EQ(outcome->target, Target(base + ".txt"));
        EXPECT_EQ(FilesIn("from"), test.leftInSource);
        EXPECT_TRUE(std::filesystem::exists(m_Folder / ("to/" + base + ".ab")));
        EXPECT_EQ(std::filesystem::exists(m_Folder / ("to/" + base + ".ki")),
                  test.onFailure == SideFileFailure::PassOver);
        std::filesystem::remove_all(m_Folder / "from");
        std::filesystem::remove_all(m_Folder / "to");
        std::filesystem::create_directory(m_Folder / "from");
        std::filesystem::create_directory(m_Folder / "to");
    }
}

TEST_F(DocumentFileMovesTest, ADocumentFileThatStaysKeepsItsSideFilesWithIt)
{
    // "<base>.abc" has no room, "<base>.ki" would have.
    const std::string base(LongestEntryName - 3, 'n');
    for (const char* name : {"s.abc", "s.ki", "s.abc_000"})
        MakeSource(name);
    const FileMoveOutcome withText =
        MoveFileWithTextAndDoc(Source("s.abc"), Target(base + ".abc"), SideFileFailure::PassOver);
    ASSERT_TRUE(withText.has_value());
    EXPECT_TRUE(withText->ownFile);
    EXPECT_EQ(withText->source, Source("s.abc"));
    const FileMoveOutcome withCompanions =
        MoveFileAndNumberedCompanions(Source("s.abc"), Target("short.abc"), SideFileFailure::PassOver);
    EXPECT_FALSE(withCompanions.has_value());
    EXPECT_EQ(FilesIn("from"), (std::set<std::string>{"s.ki"}));
    EXPECT_EQ(FilesIn("to"), (std::set<std::string>{"short.abc", "short.abc_000"}));
}

TEST_F(DocumentFileMovesTest, AMissingDocumentFileStillLetsItsSideFilesMove)
{
    MakeSource("s.TIF_000");
    MakeSource("s.txt");
    EXPECT_FALSE(
        MoveFileAndNumberedCompanions(Source("s.TIF"), Target("t.TIF"), SideFileFailure::Stop).has_value());
    EXPECT_FALSE(MoveFileWithTextAndDoc(Source("s.TIF"), Target("t.TIF"), SideFileFailure::Stop).has_value());
    EXPECT_TRUE(FilesIn("from").empty());
    EXPECT_EQ(FilesIn("to"), (std::set<std::string>{"t.TIF_000", "t.txt"}));
}
} // namespace
