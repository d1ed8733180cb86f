/*
 * Checks the profile functions from both sides: what they return to a caller, and what arrives
 * beneath them in the user's CProfileStore, read by key path or as the text of its file. Each test
 * starts with the program's key tree deleted, so a value it has not written gives the default.
 * Inside a CAppProfileBatch a written value can be read back before the file holds it; the end of
 * the batch brings it into the file.
 */
#include "platform/AppProfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{
const CString g_sectionPath = L"HKEY_CURRENT_USER\\Software\\ORVA 1.9\\orva\\Settings";

// Reads the file itself and not the store, since only the file shows whether a value has been
// saved.
std::string ProfileFileText()
{
    std::ifstream file(CProfileStore::User().GetFilePath(), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

class AppProfileTest : public testing::Test
{
protected:
    void SetUp() override { CProfileStore::User().DeleteKeyTree(GetAppProfileKeyPath()); }
};
} // namespace

TEST_F(AppProfileTest, KeyIsTheRegistryKeyThenTheProgramName)
{
    EXPECT_EQ(GetAppProfileKeyPath(), L"HKEY_CURRENT_USER\\Software\\ORVA 1.9\\orva");
}

TEST_F(AppProfileTest, MissingValuesGiveTheDefaults)
{
    EXPECT_EQ(static_cast<int>(GetProfileInt(L"Settings", L"X", -1)), -1);
    EXPECT_EQ(GetProfileString(L"Settings", L"Name", L"standard"), L"standard");
    EXPECT_EQ(GetProfileString(L"Settings", L"Name"), L"");
}

TEST_F(AppProfileTest, WrittenValuesAreReadBackFromTheirSection)
{
    ASSERT_TRUE(WriteProfileInt(L"Settings", L"X", -17));
    ASSERT_TRUE(WriteProfileString(L"Settings", L"Name", L"Grüße \"Ä\""));
    // The names differ in case from the written ones: section and value names are matched without
    // regard to case.
    EXPECT_EQ(static_cast<int>(GetProfileInt(L"Settings", L"x", 0)), -17);
    EXPECT_EQ(GetProfileString(L"SETTINGS", L"name", L"standard"), L"Grüße \"Ä\"");

    DWORD number = 0;
    ASSERT_EQ(CProfileStore::User().QueryDWord(g_sectionPath, L"X", number), ERROR_SUCCESS);
    // A negative number is kept as its 32-bit pattern: 0x100000000 - 17 = 0xFFFFFFEF.
    EXPECT_EQ(number, 0xFFFFFFEFu);
    CString text;
    ASSERT_EQ(CProfileStore::User().QueryString(g_sectionPath, L"Name", text), ERROR_SUCCESS);
    EXPECT_EQ(text, L"Grüße \"Ä\"");
}

TEST_F(AppProfileTest, ValueOfTheOtherKindGivesTheDefault)
{
    ASSERT_TRUE(WriteProfileString(L"Settings", L"X", L"12"));
    ASSERT_TRUE(WriteProfileInt(L"Settings", L"Name", 12));
    EXPECT_EQ(static_cast<int>(GetProfileInt(L"Settings", L"X", -1)), -1);
    EXPECT_EQ(GetProfileString(L"Settings", L"Name", L"standard"), L"standard");
}

TEST_F(AppProfileTest, NullTextDeletesTheValue)
{
    ASSERT_TRUE(WriteProfileString(L"Settings", L"Name", L"weg"));
    EXPECT_TRUE(WriteProfileString(L"Settings", L"Name", nullptr));
    EXPECT_EQ(GetProfileString(L"Settings", L"Name", L"standard"), L"standard");
    // Deleting a value that is already gone counts as success.
    EXPECT_TRUE(WriteProfileString(L"Settings", L"Name", nullptr));
}

TEST_F(AppProfileTest, BatchSavesTheFileOnceAtItsEnd)
{
    {
        CAppProfileBatch batch;
        WriteProfileInt(L"Settings", L"X", 5);
        WriteProfileString(L"Settings", L"Name", L"im Stapel");
        EXPECT_EQ(GetProfileString(L"Settings", L"Name"), L"im Stapel");
        EXPECT_EQ(ProfileFileText().find("im Stapel"), std::string::npos);
    }
    EXPECT_NE(ProfileFileText().find("\"Name\"=sz:\"im Stapel\""), std::string::npos);
    EXPECT_NE(ProfileFileText().find("\"X\"=dword:00000005"), std::string::npos);
}
