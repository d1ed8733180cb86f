/*
 * Draws names in a row and takes each apart into folder, number and extension. The names are not
 * created on disk, so a repeat shows up only in the set.
 */
#include "foundation/system/files/TempFileNames.h"

#include "platform/PrivateTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

TEST(MakeTempFileName, FreeNamesInThePrivateFolderWithTheExtension)
{
    const CString folder = GetPrivateTempFolder();
    ASSERT_FALSE(folder.IsEmpty());
    std::set<std::wstring> names;
    // Both spellings must end in a single ".txt", so their names share one set: 2 * 50 = 100.
    for (const wchar_t* extension : {L"txt", L".txt"})
        for (int i = 0; i < 50; ++i)
        {
            const CString name = MakeTempFileName(extension);
            ASSERT_EQ(name.Left(folder.GetLength()), folder);
            EXPECT_EQ(name.Right(4), CString(L".txt"));
            // What remains between the folder prefix and the four characters of ".txt".
            const CString number = name.Mid(folder.GetLength(), name.GetLength() - folder.GetLength() - 4);
            EXPECT_FALSE(number.IsEmpty());
            EXPECT_EQ(number.SpanIncluding(L"0123456789"), number);
            EXPECT_FALSE(std::filesystem::exists(ToUTF8(name)));
            names.insert(name.str());
        }
    // Seeded: a hundred draws do not repeat, unlike an unseeded sequence that every run repeats.
    EXPECT_EQ(names.size(), 100u);
}
