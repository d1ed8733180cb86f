/*
 * Checks how the result window's placement is kept in the profile and how its page is written to a
 * file. Saving and reading go through profile values shared by the tests, so each placement test
 * first calls ForgetPlacement. The monitor check is passed in as a function, which lets Anywhere
 * and Nowhere replace real screens.
 */
#include "ai/OllamaResultPlacement.h"
#include "platform/AppProfile.h"
#include "platform/FileSystemCalls.h"
#include "platform/PrivateTempFolder.h"

#include "../../foundation/system/files/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{
bool Anywhere(const ResultWindowRect&)
{
    return true;
}

bool Nowhere(const ResultWindowRect&)
{
    return false;
}

void ForgetPlacement()
{
    // Only the flag is reset. Coordinates of an earlier test may remain, so reading has to look at
    // the flag before them.
    WriteProfileInt(L"COllamaResultFrame", L"HasSaved", 0);
}
} // namespace

TEST(ResultPlacementTest, WithoutASavedPlacementTheDefaultRectangleIsUsed)
{
    ForgetPlacement();
    const ResultWindowPlacement placement = ReadResultWindowPlacement(Anywhere);
    EXPECT_FALSE(placement.Valid);
    EXPECT_EQ(placement.Rect.Left, 120);
    EXPECT_EQ(placement.Rect.Top, 120);
    EXPECT_EQ(placement.Rect.Right, 900);
    EXPECT_EQ(placement.Rect.Bottom, 660);
}

TEST(ResultPlacementTest, ASavedMaximisedWindowComesBackWithItsNormalRectangle)
{
    ForgetPlacement();
    // The rectangle is 500 by 400 and must come back unchanged beside the maximised flag.
    ASSERT_TRUE(SaveResultWindowPlacement({30, 40, 530, 440}, true));
    const ResultWindowPlacement placement = ReadResultWindowPlacement(Anywhere);
    EXPECT_TRUE(placement.Valid);
    EXPECT_TRUE(placement.Maximized);
    EXPECT_EQ(placement.Rect.Left, 30);
    EXPECT_EQ(placement.Rect.Top, 40);
    EXPECT_EQ(placement.Rect.Right, 530);
    EXPECT_EQ(placement.Rect.Bottom, 440);
    EXPECT_EQ(GetProfileInt(L"COllamaResultFrame", L"HasSaved", 0), 1u);
}

TEST(ResultPlacementTest, RectanglesOnNoMonitorOrTooSmallAreIgnoredAndNotSaved)
{
    ForgetPlacement();
    // Exactly 240 by 180 is still accepted; the refused sizes below are 239 wide and 179 high.
    ASSERT_TRUE(SaveResultWindowPlacement({0, 0, 240, 180}, false));
    EXPECT_TRUE(ReadResultWindowPlacement(Anywhere).Valid);
    EXPECT_FALSE(ReadResultWindowPlacement(Nowhere).Valid);
    // A window shrunk below the least size leaves the saved placement.
    EXPECT_FALSE(SaveResultWindowPlacement({10, 10, 249, 400}, true));
    EXPECT_FALSE(SaveResultWindowPlacement({10, 10, 400, 189}, true));
    // Both refused calls passed true and other edges, so 240 and not maximised prove that nothing
    // was written.
    EXPECT_EQ(ReadResultWindowPlacement(Anywhere).Rect.Right, 240);
    EXPECT_FALSE(ReadResultWindowPlacement(Anywhere).Maximized);
    // One saved below the least size by another hand is not used.
    WriteProfileInt(L"COllamaResultFrame", L"Right", 100);
    // With Left at 0 the width is now 100, too small even though Anywhere accepts it.
    EXPECT_FALSE(ReadResultWindowPlacement(Anywhere).Valid);
}

TEST(ResultPageFileTest, WritesUtf8WithoutMarkInAFileOfItsOwn)
{
    CScratchFolder scratch;
    const std::string path = scratch / "a.html";
    // The 26 old bytes outnumber the 11 new ones, so a write that did not truncate would leave a
    // tail.
    CScratchFolder::Write(path, "old content that is longer");
    ASSERT_TRUE(WriteUtf8TextFile(CString(path.c_str()), L"€ „x“"));
    EXPECT_EQ(CScratchFolder::Read(path), "\xE2\x82\xAC \xE2\x80\x9Ex\xE2\x80\x9C");
    // The folder "fehlt" does not exist and is not created for the caller.
    EXPECT_FALSE(WriteUtf8TextFile(CString((scratch / "fehlt/a.html").c_str()), L"x"));

    const CString first = WriteResultPageFile(L"<p>€</p>");
    const CString second = WriteResultPageFile(L"<p>€</p>");
    ASSERT_FALSE(first.IsEmpty());
    EXPECT_NE(first, second);
    EXPECT_EQ(first.Left(GetPrivateTempFolder().GetLength()), GetPrivateTempFolder());
    EXPECT_EQ(first.Right(5), CString(L".html"));
    EXPECT_EQ(CScratchFolder::Read(ToUTF8(first)), "<p>\xE2\x82\xAC</p>");
    // These files lie in the private temp folder, outside the scratch folder, so the test removes
    // them itself.
    DeleteFileEntry(first);
    DeleteFileEntry(second);
}
