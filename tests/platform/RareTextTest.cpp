// A text kept in the room of one pointer: the archive holds it exactly as a CString,
// and it holds room of its own only while it is not empty.

#include "ArchiveBytes.h"
#include "platform/RareText.h"

#include <gtest/gtest.h>

#include <utility>

TEST(RareText, ArchivesExactlyAsACStringAndReadsBack)
{
    // The cases are an empty text, a single character, letters beyond ASCII, a character beyond
    // U+FFFF, and 300 characters, more than a length of one byte can count.
    const CString texts[] = {CString(), CString(L"x"), CString(L"Überprüft von Müller"), CString(L"\U0001F600 Scan"),
                             CString(300, L'a')};
    for (const CString& text : texts)
    {
        RareText rare;
        rare = text;
        // The number behind the text shows up a byte too many or too few: it would no longer be
        // read back as 7.
        const Bytes asRare = StoreBytes([&](CArchive& ar) { ar << rare << static_cast<LONG>(7); });
        const Bytes asText = StoreBytes([&](CArchive& ar) { ar << text << static_cast<LONG>(7); });
        EXPECT_EQ(asRare, asText) << text.GetLength();

        LoadingArchive in(asText);
        RareText read;
        // Filled beforehand, so that reading an empty text has to clear the old one.
        read = L"before";
        LONG after = 0;
        *in.ar >> read >> after;
        EXPECT_EQ(read.Get(), text) << text.GetLength();
        EXPECT_EQ(read.IsEmpty(), text.IsEmpty());
        EXPECT_EQ(after, 7);
    }
}

TEST(RareText, AnEmptyTextLetsGoOfItsRoomAndCopiesStandAlone)
{
    RareText rare;
    EXPECT_TRUE(rare.IsEmpty());
    EXPECT_EQ(rare.Get(), CString());
    rare = L"Zeit";
    const CString* held = &rare.Get();
    rare = CString(L"Später");
    EXPECT_EQ(&rare.Get(), held) << "a text replacing one keeps its room";
    EXPECT_EQ(rare.Get(), L"Später");

    RareText copy(rare);
    copy = L"anders";
    EXPECT_EQ(rare.Get(), L"Später");
    copy = rare;
    EXPECT_EQ(copy.Get(), L"Später");
    // Assigning a text to itself must not release the room it is about to copy from.
    copy = copy;
    EXPECT_EQ(copy.Get(), L"Später");

    RareText moved(std::move(copy));
    EXPECT_EQ(moved.Get(), L"Später");
    rare = CString();
    EXPECT_TRUE(rare.IsEmpty());
    EXPECT_EQ(rare.GetLength(), 0);
    moved.Empty();
    EXPECT_TRUE(moved.IsEmpty());
    // An empty text still gives a pointer to a terminated string, never null.
    EXPECT_STREQ(moved.GetString(), L"");
}
