/*
 * Runs the path self tests that the program carries with it and checks that they can fail as well
 * as pass. The case tables go directly through BuildFilename, then the registered tests go through
 * the runner. Tables with a deliberate mistake show how a failure is reported. A message box
 * script records the boxes, so the tests can check which texts were shown.
 */
#include "foundation/system/paths/PathSelfTests.h"
#include "foundation/system/paths/PathCases.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathSelfTestRegistration.h"
#include "foundation/text/selftest/SelfTestRunner.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTempFolder.h"

#include "../CStringPrinter.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(BuildFilename, JoinsAndNormalisesTheSelfTestCases)
{
    for (auto cases : {TestBuildFilenameCases(), BuildFilenameCases()})
        for (const BuildFilenameCase& c : cases)
            EXPECT_EQ(BuildFilename(c.folder, c.name), CString(c.expected)) << c.folder << L" + " << c.name;
}

TEST(PathSelfTests, AllThreeAreRegisteredOnceAndPass)
{
    RegisterPathSelfTests();
    // The second call must add nothing; the count of three below would otherwise be six.
    RegisterPathSelfTests();
    std::vector<SelfTestEntry> own;
    // Other self tests may be registered in the same list, so only the three path tests are picked
    // out by name.
    for (const SelfTestEntry& entry : GetRegisteredSelfTests())
        if (entry.name == L"Test_TestBuildFilename" || entry.name == L"Test_BuildFilename" ||
            entry.name == L"Test_WriteDir")
            own.push_back(entry);
    ASSERT_EQ(own.size(), 3u);
    ScopedMessageBoxScript script;
    EXPECT_EQ(RunSelfTests(own), 0);
    for (const CString& shown : script.Shown())
        ADD_FAILURE() << ToUTF8(shown);
}

TEST(PathSelfTests, AWrongJoinIsStoredAsTheFailureText)
{
    // The second case is wrong on purpose: the parent step removes "a", so the join gives "/c" and
    // not "/a/c". The text counts cases from 1 and therefore names case 2.
    const BuildFilenameCase wrong[] = {{L"/a", L"b", L"/a/b"}, {L"/a", L"../c", L"/a/c"}};
    CTest_BuildFilename test;
    EXPECT_FALSE(CheckBuildFilenameCases(test, wrong));
    EXPECT_EQ(test.GetErrorText(), CString(L"Testfall 2 fehlgeschlagen: Erwartet /a/c, Erhalten /c"));
}

TEST(PathSelfTests, AFailedFolderCaseShowsItsTextAndStopsTheRun)
{
    // The cases are copied so that the changed answer does not reach the shared table, which the
    // next test uses.
    std::vector<WriteDirCase> cases(WriteDirCases().begin(), WriteDirCases().end());
    ASSERT_EQ(cases.size(), 8u);
    cases[0].expected = FALSE; // TC1 now expects the wrong answer
    ScopedMessageBoxScript script;
    EXPECT_FALSE(CheckWriteDirCases(cases));
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0],
              CString(L"TestWriteDir TC1 fehlgeschlagen: Pfad mit Forward Slashes und isPath = TRUE"));
}

// The test folder and every folder the cases made are gone afterwards.
TEST(PathSelfTests, WriteDirCasesLeaveNothingBehind)
{
    ScopedMessageBoxScript script;
    ASSERT_TRUE(CheckWriteDirCases(WriteDirCases()));
    CTest_WriteDir test;
    EXPECT_TRUE(test.Test());
    EXPECT_TRUE(script.Shown().empty());
    // rfind with position 0 looks only at the start of the name, so it gives 0 exactly when the
    // name begins with the prefix.
    for (const auto& entry : std::filesystem::directory_iterator(ToUTF8(GetPrivateTempFolder())))
        EXPECT_NE(entry.path().filename().string().rfind("TestWriteDir-", 0), 0u) << entry.path();
}
