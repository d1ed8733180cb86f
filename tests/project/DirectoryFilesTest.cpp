// The directory helpers that archives and folders share, on temporary trees.

#include "../foundation/system/files/ScratchFolder.h"

#include "project/DirectoryFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{
// The scratch folder hands out UTF-8 strings while the helpers take CString, so each path built
// here passes through this conversion, umlauts included.
CString W(const std::string& text)
{
    return FromUTF8(text);
}

// The list mixes every separator the helpers have to split at: a semicolon with and without a
// blank, a comma and a plain blank. It names *.txt on purpose: text files stay out of the results
// below even though the list allows them.
const CString Extensions = L"*.tif; *.pdf;*.doc,*.docx *.txt";

bool Contains(const std::vector<CString>& names, const CString& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

// The counter goes in as the last number used and comes back as the number found. From 7 the
// search tries 8, finds Bild0008.tif taken and settles on 9, which is also the return value. The
// file name comes back without extension, the full path with it.
TEST(DirectoryFilesTest, NextNumberedFileNameSkipsTakenNumbers)
{
    CScratchFolder folder;
    CScratchFolder::Write(folder / "Bild0008.tif", "x");
    CString fullPath, fileName;
    int counter = 7;
    EXPECT_EQ(NextNumberedFileName(W(folder.Path()), L"Bild", 4, counter, L".tif", fullPath, fileName), 9);
    EXPECT_EQ(counter, 9);
    EXPECT_EQ(fileName, L"Bild0009");
    EXPECT_EQ(fullPath, W(folder / "Bild0009.tif"));

    // The width is a minimum, not a limit: 99 is followed by 100, which keeps its three digits
    // although only two were asked for.
    counter = 99;
    NextNumberedFileName(W(folder.Path()), L"S", 2, counter, L".pdf", fullPath, fileName);
    EXPECT_EQ(fileName, L"S100");
}

TEST(DirectoryFilesTest, ANameIsTakenInAnyCaseOfLetters)
{
    CScratchFolder folder;
    CScratchFolder::Write(folder / "Bild0001.JPG", "x");
    CScratchFolder::Write(folder / "brief.pdf", "x");
    // A directory takes a name just as a file does, so "post" below counts as taken by "Post".
    std::filesystem::create_directories(folder / "Post");
    // Only the case of letters is forgiven. Bild0001.jpeg is free beside Bild0001.JPG because the
    // extension has to match in full.
    const std::pair<const char*, bool> cases[] = {
        {"Bild0001.JPG", true}, {"Bild0001.jpg", true},  {"BILD0001.jpg", true},   {"Brief.PDF", true},
        {"post", true},         {"Bild0002.jpg", false}, {"Bild0001.jpeg", false},
    };
    for (const auto& [name, taken] : cases)
        EXPECT_EQ(IsFileNameTaken(W(folder / name)), taken ? TRUE : FALSE) << name;
    // The numbering passes a number taken in another case.
    CString fullPath, fileName;
    // From 0 the first candidate is Bild0001.jpg, which Bild0001.JPG blocks, so the answer is 2.
    int counter = 0;
    EXPECT_EQ(NextNumberedFileName(W(folder.Path()), L"Bild", 4, counter, L".jpg", fullPath, fileName), 2);
}

TEST(DirectoryFilesTest, ProposeFileNameSpellsUmlautsInAscii)
{
    CScratchFolder folder;
    CString title, fullPath;
    // The directory goes in with its closing slash, unlike the one given to NextNumberedFileName.
    const CString directory = W(folder.Path()) + L"/";
    EXPECT_TRUE(ProposeFileName(L"Übersicht", L"", directory, L".pdf", title, fullPath));
    EXPECT_EQ(title, L"Uebersicht");
    // The result says whether the proposed path is free. Once Uebersicht.pdf exists, the same
    // title leads to the same path and the answer turns to false; no number is added to get round
    // it.
    CScratchFolder::Write(folder / "Uebersicht.pdf", "x");
    EXPECT_FALSE(ProposeFileName(L"Übersicht", L"", directory, L".pdf", title, fullPath));
}

TEST(DirectoryFilesTest, ExtensionList)
{
    struct Case
    {
        const wchar_t* extension;
        const wchar_t* list;
        BOOL expected;
    };
    // An entry matches whatever its case, the blanks or tabs before it and the number of its
    // stars, but only as a whole: ".pd" is no match for "*.pdf". An empty extension matches no
    // entry, and an empty list admits no extension.
    const Case cases[] = {
        {L".PDF", L"*.pdf; *.tif", TRUE},
        {L".tif", L"*.pdf;\t**.TIF", TRUE},
        {L".pd", L"*.pdf; *.tif", FALSE},
        {L"", L"*.pdf; *.tif", FALSE},
        {L".pdf", L"", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsExtensionInList(c.extension, c.list), c.expected) << ToUTF8(c.extension) << " in " << ToUTF8(c.list);
}

TEST(DirectoryFilesTest, FilesThatAreNoDocuments)
{
    CScratchFolder folder;
    // The whole set is written before the first check because neighbours count: Brief.doc is
    // refused for the picture Brief.doc.jpg beside it, while Akte.doc has no such picture and
    // passes. The prefixes "~$" and "Preview_" rule a file out although .docx and .pdf are listed.
    for (const char* name : {"~$Brief.docx", "Preview_Rechnung.pdf", "Rechnung.txt", "Brief.doc", "Brief.doc.jpg",
                             "Akte.doc", "Rechnung.pdf", "Bild.png"})
        CScratchFolder::Write(folder / name, "x");
    struct Case
    {
        const char* name;
        BOOL expected;
    };
    const Case cases[] = {{"~$Brief.docx", FALSE}, {"Preview_Rechnung.pdf", FALSE}, {"Rechnung.txt", FALSE},
                          {"Brief.doc", FALSE},    {"Akte.doc", TRUE},              {"Rechnung.pdf", TRUE},
                          {"Bild.png", FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(IsDocumentFile(W(folder / c.name), Extensions), c.expected) << c.name;
}

TEST(DirectoryFilesTest, ListDirectoryLevelKeepsNamesAsFoundAndSkipsSystemDirectories)
{
    CScratchFolder folder;
    CScratchFolder outside;
    // System directories are skipped by their exact spelling. The lower-case "system volume
    // information" is therefore an ordinary folder and is listed, which needs a file system that
    // tells the two apart.
    for (const char* name : {"$RECYCLE.BIN", ".git", "System Volume Information", "Briefe", "system volume information"})
        std::filesystem::create_directory(folder / name);
    std::filesystem::create_directory_symlink(outside.Path(), folder / "Verweis");
    CScratchFolder::Write(folder / "scan.pdf", "x");
    CScratchFolder::Write(folder / "notiz.txt", "x");
    // This file lies one level deeper and must not show up: the listing does not descend into
    // Briefe.
    CScratchFolder::Write(folder / "Briefe/innen.pdf", "x");

    const DirectoryLevel level = ListDirectoryLevel(W(folder.Path()), Extensions);
    EXPECT_EQ(level.SubDirectories.size(), 2u);
    EXPECT_TRUE(Contains(level.SubDirectories, L"Briefe"));
    EXPECT_TRUE(Contains(level.SubDirectories, L"system volume information"));
    EXPECT_FALSE(Contains(level.SubDirectories, L"Verweis"));
    ASSERT_EQ(level.Files.size(), 1u);
    EXPECT_EQ(level.Files[0], L"scan.pdf");
    EXPECT_EQ(DocumentTitle(level.Files[0]), L"scan");

    // A directory that does not exist gives an empty level instead of an exception, so callers
    // need no check beforehand.
    EXPECT_TRUE(ListDirectoryLevel(W(folder / "fehlt"), Extensions).SubDirectories.empty());
}

// The folders take their sub-folders and documents in this order, so it is the order of
// the names' characters, whatever order the directory holds them in.
TEST(DirectoryFilesTest, ListDirectoryLevelGivesNamesInTheOrderOfTheirCharacters)
{
    CScratchFolder folder;
    for (const char* name : {"b.pdf", "ä.pdf", "C.pdf", "a b.pdf", "a.pdf", "Z.tif", "x.doc", "x.doc.tif"})
        CScratchFolder::Write(folder / name, "x");
    for (const char* name : {"zweite", "Übersicht", "Akten", "akten 2"})
        std::filesystem::create_directory(folder / name);
    // A link is an entry of its own: to a file it counts by its name, to a directory not at all.
    std::filesystem::create_symlink(folder / "b.pdf", folder / "Verweis.pdf");
    std::filesystem::create_directory_symlink(folder / "Akten", folder / "Verweis");

    // The path ends in a slash here and has none in the other listing tests; both forms must work.
    const DirectoryLevel level = ListDirectoryLevel(W(folder.Path() + "/"), Extensions);
    std::vector<CString> titles;
    for (const CString& name : level.Files)
        titles.push_back(DocumentTitle(name));
    // Characters compare by their code: capitals come before small letters, and "ä" follows them
    // all. "a b.pdf" precedes "a.pdf" because a blank is smaller than a dot. x.doc is absent since
    // x.doc.tif stands for it.
    EXPECT_EQ(level.Files, (std::vector<CString>{L"C.pdf", L"Verweis.pdf", L"Z.tif", L"a b.pdf", L"a.pdf",
                                                 L"b.pdf", L"x.doc.tif", L"ä.pdf"}));
    // A title loses only its last extension, so x.doc.tif becomes "x.doc".
    EXPECT_EQ(titles, (std::vector<CString>{L"C", L"Verweis", L"Z", L"a b", L"a", L"b", L"x.doc", L"ä"}));
    EXPECT_EQ(level.SubDirectories, (std::vector<CString>{L"Akten", L"akten 2", L"zweite", L"Übersicht"}));
}

// The three calls build on one another: the first two must fail and leave Alt.tif in place, or the
// third would have no source to delete.
TEST(DirectoryFilesTest, MoveSideFileAfterCopyDeletesOnlyWhatWasCopied)
{
    CScratchFolder folder;
    const CString base = W(folder.Path()) + L"/";
    CScratchFolder::Write(folder / "Alt.tif", "image");
    CScratchFolder::Write(folder / "Alt.txt", "text");
    CString sidePath;

    // No copy yet: both sources stay.
    EXPECT_FALSE(MoveSideFileAfterCopy(base + L"Alt.tif", L"", base, L"Alt", base + L"Neu.tif", sidePath));
    EXPECT_TRUE(std::filesystem::exists(folder / "Alt.tif"));
    // A copy of another size is no copy.
    CScratchFolder::Write(folder / "Neu.tif", "ima");
    EXPECT_FALSE(MoveSideFileAfterCopy(base + L"Alt.tif", L"", base, L"Alt", base + L"Neu.tif", sidePath));
    EXPECT_TRUE(std::filesystem::exists(folder / "Alt.tif"));

    // Now both files have five bytes, and the equal size is what lets the sources go. The text
    // moves along under the new title, from Alt.txt to Neu.txt.
    CScratchFolder::Write(folder / "Neu.tif", "image");
    EXPECT_TRUE(MoveSideFileAfterCopy(base + L"Alt.tif", L"", base, L"Alt", base + L"Neu.tif", sidePath));
    // The path handed back is the side file's old one, which no longer exists by then.
    EXPECT_EQ(sidePath, base + L"Alt.txt");
    EXPECT_FALSE(std::filesystem::exists(folder / "Alt.tif"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Alt.txt"));
    EXPECT_EQ(CScratchFolder::Read(folder / "Neu.txt"), "text");
}

TEST(DirectoryFilesTest, MoveSideFileAfterCopyKeepsTheSideFileWhenItsCopyFails)
{
    CScratchFolder folder;
    const CString base = W(folder.Path()) + L"/";
    CScratchFolder::Write(folder / "Alt.tif", "image");
    CScratchFolder::Write(folder / "Alt.txt", "text");
    std::filesystem::create_directory(folder / "Ziel");
    // The main copy is complete and of equal size, so the failure below can come only from the
    // side file.
    CScratchFolder::Write(folder / "Ziel/Neu.tif", "image");
    // The target side file's place is taken by a directory, so its copy fails.
    std::filesystem::create_directory(folder / "Ziel/Neu.txt");
    CString sidePath;
    EXPECT_FALSE(MoveSideFileAfterCopy(base + L"Alt.tif", L"", base, L"Alt", base + L"Ziel/Neu.tif", sidePath));
    EXPECT_EQ(CScratchFolder::Read(folder / "Alt.txt"), "text");
}

// The listing keeps the split list between calls; another list must count at once.
TEST(DirectoryFilesTest, ListDirectoryLevelTakesEachCallsOwnExtensionList)
{
    CScratchFolder folder;
    for (const char* name : {"scan.pdf", "bild.TIF", "brief.odt"})
        CScratchFolder::Write(folder / name, "x");
    const auto files = [&folder](const wchar_t* extensions)
    {
        std::vector<CString> names;
        for (const CString& name : ListDirectoryLevel(W(folder.Path()), extensions).Files)
            names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    };
    // The order of the calls matters. The repeated list may use the kept split, the next two must
    // replace it, and the last must bring the first result back. A stale split would answer
    // scan.pdf for ".tif;.odt".
    EXPECT_EQ(files(L"*.pdf"), std::vector<CString>{L"scan.pdf"});
    EXPECT_EQ(files(L"*.pdf"), std::vector<CString>{L"scan.pdf"});
    EXPECT_EQ(files(L".tif;.odt"), (std::vector<CString>{L"bild.TIF", L"brief.odt"}));
    EXPECT_EQ(files(L""), std::vector<CString>{});
    EXPECT_EQ(files(L"*.pdf"), std::vector<CString>{L"scan.pdf"});
}

// The listing cuts each name as SplitPath cuts a path: after a backslash, at the last ".".
TEST(DirectoryFilesTest, ListDirectoryLevelJudgesEachNameAsItsPathWouldBeJudged)
{
    CScratchFolder folder;
    // A backslash is an ordinary character in these file names, yet the cut happens after it:
    // "a\~b.pdf" is judged as "~b.pdf" and refused, "a\b.pdf" as "b.pdf" and kept. "Preview.pdf"
    // passes because the refused prefix includes the underscore, and ".pdf" fails for want of a
    // title.
    const std::vector<std::string> names = {"scan.PDF", "~$temp.pdf", "Preview_1.pdf", "Preview.pdf", "notiz.txt",
                                            "a\\~b.pdf", "a\\b.pdf", "ohne", ".pdf", "Bericht.tar.pdf", "bild.tif.txt"};
    for (const std::string& name : names)
        CScratchFolder::Write(folder / name, "x");
    std::vector<CString> listed;
    for (const CString& name : ListDirectoryLevel(W(folder.Path()), Extensions).Files)
        listed.push_back(name);
    std::sort(listed.begin(), listed.end());
    std::vector<CString> judged;
    for (const std::string& name : names)
        if (IsDocumentFile(W(folder / name), Extensions))
            judged.push_back(W(name));
    std::sort(judged.begin(), judged.end());
    EXPECT_EQ(listed, judged);
    // The comparison above shows only that both functions agree; the written-out names catch an
    // error they might share.
    EXPECT_EQ(judged, (std::vector<CString>{L"Bericht.tar.pdf", L"Preview.pdf", L"a\\b.pdf", L"scan.PDF"}));
}
