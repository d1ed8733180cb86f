/*
 * Checks three ways of building a path from text, none of which needs a file on disk. CombinePaths
 * folds dots only when it really joins, and LexicallyNormalPath folds any path it is given.
 * CombineFolderAndFileName merely swaps the folder and leaves parent steps in place. The tables
 * pin down where the three differ, above all in how they treat backslashes.
 */
#include "foundation/system/paths/PathJoining.h"

#include "../CStringPrinter.h"

#include <gtest/gtest.h>

namespace
{
struct JoinCase
{
    const wchar_t* base;
    const wchar_t* relative;
    const wchar_t* expected;
};
} // namespace

TEST(CombinePaths, FoldsDotsAndParentStepsBelowTheBase)
{
    // An absolute name, a URL or an empty base returns the second path untouched, ".." included;
    // the colon in "Notiz: 1.txt" alone does not make a URL. In "/a/b" with "../../../c" two steps
    // use up "b" and "a", and the third stays as "/../c". A backslash is an ordinary character
    // here, so "b\..\c" is not folded.
    const JoinCase cases[] = {
        {L"/a", L"b/c", L"/a/b/c"},
        {L"/a/", L"../d", L"/d"},
        {L"/a", L"./e", L"/a/e"},
        {L"/a", L"/x/../y", L"/x/../y"},
        {L"", L"b/../c", L"b/../c"},
        {L"/a", L"http://host/x/../y", L"http://host/x/../y"},
        {L"/a", L"Notiz: 1.txt", L"/a/Notiz: 1.txt"},
        {L"/a//b", L"c//d/", L"/a/b/c/d/"},
        {L"/a/b", L"../../../c", L"/../c"},
        {L"/a/b", L"c/../../d", L"/a/d"},
        {L"a", L"..", L"."},
        {L"/a", L"b\\..\\c", L"/a/b\\..\\c"},
    };
    for (const JoinCase& c : cases)
        EXPECT_EQ(CombinePaths(c.base, c.relative), CString(c.expected)) << c.base << L" + " << c.relative;
}

TEST(LexicallyNormalPath, KeepsAFolderEndAndDropsParentStepsAboveTheRoot)
{
    // Unlike CombinePaths, this one turns backslashes into slashes and drops parent steps above
    // the root. A folder left by a parent step keeps its slash, as "a/b/.." gives "a/"; if nothing
    // is left the answer is ".". Leading parent steps of a relative path stay, but without a slash
    // at the end: "a/../../" gives "..".
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L""},           {L".", L"."},         {L"a/.", L"a/"},          {L"a/b/..", L"a/"},
        {L"../a/..", L".."},  {L"a/../../", L".."}, {L"/..", L"/"},           {L"//a\\\\b", L"/a/b"},
        {L"./a/./b", L"a/b"}, {L"a/..", L"."},      {L"/a/b/../../..", L"/"}, {L"..\\x", L"../x"},
        {L"/", L"/"},         {L"a//", L"a/"},      {L"/a/b/", L"/a/b/"},     {L".a/..b/...", L".a/..b/..."},
        {L"a/b/.", L"a/b/"},  {L"/x/..", L"/"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(LexicallyNormalPath(path), CString(expected)) << path;
}

// Paths that are normal already come back as they are; one step from it they are folded.
TEST(LexicallyNormalPath, LeavesANormalPathAsItIsAndFoldsEveryOther)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"/", L"/"},           {L"a", L"a"},           {L"a/", L"a/"},         {L"/a/b/", L"/a/b/"},
        {L"/a/.b", L"/a/.b"},   {L"a/..b/c.", L"a/..b/c."}, {L"a//b", L"a/b"},   {L"//", L"/"},
        {L"a/b//", L"a/b/"},    {L"/a/b\\c", L"/a/b/c"}, {L"./a", L"a"},       {L"a/b/.", L"a/b/"},
        {L"/a/../b", L"/b"},    {L"..", L".."},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(LexicallyNormalPath(path), CString(expected)) << path;
}

TEST(CombineFolderAndFileName, PutsTheNameIntoTheFolderWithoutNormalising)
{
    EXPECT_EQ(CombineFolderAndFileName(L"/a/b.txt", L"/x/../y"), CString(L"/x/../y/b.txt"));
    EXPECT_EQ(CombineFolderAndFileName(L"b.txt", L"/x/"), CString(L"/x/b.txt"));
    // The file name starts after the last slash or backslash, so a path with a drive letter works
    // too.
    EXPECT_EQ(CombineFolderAndFileName(L"c:\\a\\b.txt", L"/x"), CString(L"/x/b.txt"));
    // If either side is empty there is no usable path, and the answer is empty.
    EXPECT_EQ(CombineFolderAndFileName(L"/a/b.txt", L""), CString());
    EXPECT_EQ(CombineFolderAndFileName(L"", L"/x"), CString());
}
