// The copy parameters in the application profile: first use, the installer's program
// folder markers, the flag texts, and what is written back.
#include "panes/CopyParameter.h"

#include "foundation/system/processes/Exec.h"
#include "platform/AppProfile.h"

#include <gtest/gtest.h>

namespace
{
// Clears both profile entries before and after each test, since the tests share the profile and a
// value left by one would change what the next one loads.
class CopyParameterTest : public ::testing::Test
{
protected:
    CopyParameterTest() { Clear(); }
    ~CopyParameterTest() override { Clear(); }

    // A null value removes the entry instead of storing an empty text. The tests depend on the
    // difference: a missing flag loads as 0, an empty one as 1.
    static void Clear()
    {
        WriteProfileString(CCopyParameter::ProfileSection, CCopyParameter::DirectoryKey, nullptr);
        WriteProfileString(CCopyParameter::ProfileSection, CCopyParameter::CompletelyKey, nullptr);
    }
    // Reads the raw entry without going through CCopyParameter; the default text tells a missing
    // entry from an empty one.
    static CString Stored(const wchar_t* key)
    {
        return GetProfileString(CCopyParameter::ProfileSection, key, L"<none>");
    }
};
} // namespace

TEST_F(CopyParameterTest, NothingStoredGivesAnEmptyDirectoryAndNoFlag)
{
    CCopyParameter parameter;
    // Set beforehand, so that the 0 expected below shows that loading overwrites the flag.
    parameter.SetCopyRelatedDocumentsCompletely(1);
    parameter.LoadFromProfile();
    EXPECT_EQ(parameter.GetVerzeichnis(), CString());
    EXPECT_EQ(parameter.GetCopyRelatedDocumentsCompletely(), 0);
}

TEST_F(CopyParameterTest, OnlyAStoredCapitalNClearsTheFlag)
{
    const struct
    {
        const wchar_t* stored;
        int expected;
    } cases[] = {{L"Y", 1}, {L"", 1}, {L"N", 0}, {L"n", 1}, {L"ja", 1}};
    for (const auto& c : cases)
    {
        WriteProfileString(CCopyParameter::ProfileSection, CCopyParameter::CompletelyKey, c.stored);
        // A fresh object for each case, so no flag carries over from the one before.
        CCopyParameter parameter;
        parameter.LoadFromProfile();
        EXPECT_EQ(parameter.GetCopyRelatedDocumentsCompletely(), c.expected) << "\"" << ToUTF8(c.stored) << "\"";
    }
}

TEST_F(CopyParameterTest, TheProgramFolderMarkersAreReplacedAndStayReplacedWhenSaved)
{
    const CString programFolder = GetProgramFolder();
    const struct
    {
        const wchar_t* stored;
        CString expected;
    } cases[] = {
        {L"\"+TARGETDIR+\"Export/", programFolder + L"Export/"},
        {L"\" + pp + \"Kopien/", programFolder + L"Kopien/"},
        {L"/srv/kopien/", L"/srv/kopien/"},
    };
    for (const auto& c : cases)
    {
        WriteProfileString(CCopyParameter::ProfileSection, CCopyParameter::DirectoryKey, c.stored);
        CCopyParameter parameter;
        parameter.LoadFromProfile();
        EXPECT_EQ(parameter.GetVerzeichnis(), c.expected);
        // Saving straight after loading shows that the resolved path goes into the profile, not
        // the marker, so a later load has nothing left to replace.
        parameter.SaveToProfile();
        EXPECT_EQ(Stored(CCopyParameter::DirectoryKey), c.expected);
    }
}

TEST_F(CopyParameterTest, SavingWritesTheDirectoryAndTheFlagAsYOrN)
{
    CCopyParameter parameter;
    parameter.SetVerzeichnis(CDirectory(L"/srv/ziel/"));
    parameter.SetCopyRelatedDocumentsCompletely(1);
    parameter.SaveToProfile();
    EXPECT_EQ(Stored(CCopyParameter::DirectoryKey), CString(L"/srv/ziel/"));
    EXPECT_EQ(Stored(CCopyParameter::CompletelyKey), CString(L"Y"));
    // Clearing the flag must overwrite the stored Y with N; a removed entry would read as the
    // default text and fail.
    parameter.SetCopyRelatedDocumentsCompletely(0);
    parameter.SaveToProfile();
    EXPECT_EQ(Stored(CCopyParameter::CompletelyKey), CString(L"N"));
}

TEST_F(CopyParameterTest, ResetAndCloneKeepTheirValuesApart)
{
    CCopyParameter parameter;
    parameter.SetVerzeichnis(CDirectory(L"/srv/ziel/"));
    parameter.SetCopyRelatedDocumentsCompletely(1);
    // The caller owns the clone. It is taken before the Reset, so it must still hold the path and
    // the 1 after the original has gone back to empty and 0.
    std::unique_ptr<CCopyParameter> pCopy(parameter.Clone());
    parameter.Reset();
    EXPECT_EQ(parameter.GetVerzeichnis(), CString());
    EXPECT_EQ(parameter.GetCopyRelatedDocumentsCompletely(), 0);
    EXPECT_EQ(pCopy->GetVerzeichnis(), CString(L"/srv/ziel/"));
    EXPECT_EQ(pCopy->GetCopyRelatedDocumentsCompletely(), 1);
}
