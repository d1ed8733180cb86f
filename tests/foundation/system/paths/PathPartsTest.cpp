/*
 * Checks how a path is cut into folder, title and extension and how new paths are put together
 * from the pieces. Two splitters are compared by one helper: SplitPath takes ".txt" as a bare
 * extension, SplitPathParts takes it as a title. The functions that replace an extension differ on
 * the same point, and also in how they treat points in the new extension. The tables therefore
 * repeat the same paths on purpose.
 */
#include "foundation/system/paths/PathParts.h"

#include "../CStringPrinter.h"

#include <gtest/gtest.h>

namespace
{
struct SplitCase
{
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* title;
    const wchar_t* extension;
};

void ExpectSplit(void (*split)(const CString&, CString&, CString&, CString&, CString&), const SplitCase& c)
{
    // The drive starts with text in it so that the check below shows the splitter clears it.
    CString drive = L"x", folder, title, extension;
    split(c.path, drive, folder, title, extension);
    EXPECT_EQ(drive, CString()) << c.path;
    EXPECT_EQ(folder, CString(c.folder)) << c.path;
    EXPECT_EQ(title, CString(c.title)) << c.path;
    EXPECT_EQ(extension, CString(c.extension)) << c.path;
}
} // namespace

TEST(SplitPath, FolderTitleAndExtension)
{
    // The last point of the file name starts the extension, so "b.tar.gz" gives ".gz". A point in
    // a folder name does not count, as "/a.b/c" shows. The folder keeps its final separator in the
    // form it was written.
    const SplitCase cases[] = {
        {L"/a/b.txt", L"/a/", L"b", L".txt"},
        {L"/a/.txt", L"/a/", L"", L".txt"},
        {L"a\\b.tar.gz", L"a\\", L"b.tar", L".gz"},
        {L"/a.b/c", L"/a.b/", L"c", L""},
        {L"/a/", L"/a/", L"", L""},
        {L"", L"", L"", L""},
    };
    for (const SplitCase& c : cases)
        ExpectSplit(SplitPath, c);
    // No length limit: long parts stay whole, so derived paths stay absolute.
    const CString longFolder = L"/" + CString(L'o', 300) + L"/";
    const CString longTitle(L't', 300);
    // SplitCase holds bare pointers. The joined string is a temporary that lives until the end of
    // this statement, so the case must be passed directly and not stored first.
    ExpectSplit(SplitPath, {longFolder + longTitle + L".txt", longFolder, longTitle, L".txt"});
    EXPECT_EQ(ReplaceExtension(longFolder + longTitle + L".txt", L"pdf"), longFolder + longTitle + L".pdf");
}

TEST(SplitPathParts, ANameBeginningWithItsOnlyPointIsATitle)
{
    const SplitCase cases[] = {
        {L"/a/b.txt", L"/a/", L"b", L".txt"},
        {L"/a/.bashrc", L"/a/", L".bashrc", L""},
        {L"b.tar.gz", L"", L"b.tar", L".gz"},
    };
    for (const SplitCase& c : cases)
        ExpectSplit(SplitPathParts, c);
    EXPECT_EQ(GetExtension(L"/a/.bashrc"), CString());
    // The name ".txt" is all title here, so it has no extension to compare.
    EXPECT_FALSE(HasExtension(L"/a/.txt", L"txt"));
    EXPECT_EQ(GetFolderPart(L"b.txt"), CString());
    EXPECT_EQ(GetFolderPart(L"/a/b.txt"), CString(L"/a/"));
    EXPECT_EQ(GetFileNamePart(L"/a/b.txt"), CString(L"b.txt"));
    EXPECT_EQ(GetFileNamePart(L""), CString());
    EXPECT_EQ(GetTitlePart(L"/a/b.txt"), CString(L"b"));
}

TEST(PathParts, ExtensionsCompareLowerCasedWithoutPoints)
{
    // Case is ignored, umlauts included, and a point before the wanted extension makes no
    // difference. Only the last extension is compared, so "x.tar.gz" matches "gz" but not
    // "tar.gz".
    EXPECT_TRUE(HasExtension(L"/a/B.TXT", L"txt"));
    EXPECT_TRUE(HasExtension(L"/a/B.TXT", L".txt"));
    EXPECT_TRUE(HasExtension(L"/a/BILD.ÄÖ", L"äö"));
    EXPECT_TRUE(HasExtension(L"/a/x.tar.gz", L"gz"));
    EXPECT_FALSE(HasExtension(L"/a/x.tar.gz", L"tar.gz"));
}

TEST(PathParts, ExtensionAndTitleReplacement)
{
    // ChangeExtension ignores points around the new extension, so ".." counts as empty and removes
    // the old one. ".txt" is a title here, which is why "pdf" is added behind it.
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> changes[] = {
        {L"/a/b.txt", L"pdf", L"/a/b.pdf"}, {L"/a/b.txt", L".pdf", L"/a/b.pdf"},  {L"/a/b.txt", L"", L"/a/b"},
        {L"/a/b.txt", L"..", L"/a/b"},      {L"/a/.txt", L"pdf", L"/a/.txt.pdf"}, {L"", L"pdf", L".pdf"},
    };
    for (const auto& [path, extension, expected] : changes)
        EXPECT_EQ(ChangeExtension(path, extension), CString(expected)) << path << L" " << extension;

    // ReplaceExtension sees ".txt" as an extension and replaces it, leaves an empty path empty,
    // and drops points inside the new extension as well: "p.d.f" becomes "pdf".
    EXPECT_EQ(ReplaceExtension(L"/a/.txt", L"pdf"), CString(L"/a/.pdf"));
    EXPECT_EQ(ReplaceExtension(L"", L"pdf"), CString());
    EXPECT_EQ(ReplaceExtension(L"/a/b.txt", L"p.d.f"), CString(L"/a/b.pdf"));
    // PathWithExtension puts its own point before the extension and takes the text as given, so
    // ".pdf" leads to "b..pdf". An empty path still gets the extension.
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> withExtension[] = {
        {L"/a/b.txt", L".pdf", L"/a/b..pdf"},
        {L"/a/b.txt", L"txt", L"/a/b.txt"},
        {L"/a.b/c", L"pdf", L"/a.b/c.pdf"},
        {L"/a/.txt", L"pdf", L"/a/.pdf"},
        {L"/a/b.", L"TXT", L"/a/b.TXT"},
        {L"x\\y.z\\w.tif", L"txt", L"x\\y.z\\w.txt"},
        {L"", L"pdf", L".pdf"},
        {L"name", L"ki", L"name.ki"},
        {L"a.tar.gz", L"txt", L"a.tar.txt"},
    };
    for (const auto& [path, extension, expected] : withExtension)
        EXPECT_EQ(PathWithExtension(path, extension), CString(expected)) << path << L" " << extension;
    EXPECT_EQ(ReplaceFileTitle(L"/a/b.txt", L"c"), CString(L"/a/c.txt"));
    // Without a title there is no file name to build, so the whole answer is empty rather than
    // "/a/.txt".
    EXPECT_EQ(ReplaceFileTitle(L"/a/b.txt", L""), CString());
    EXPECT_EQ(GetTitleOfPath(L""), CString());
    EXPECT_EQ(GetTitleOfPath(L"/a/.txt"), CString());
}
