// The tool bar file: its exact bytes, reading its text back, and the file operations.
#include "ToolbarTestTexts.h"

#include "foundation/system/files/ScratchFolder.h"
#include "look/ToolbarFile.h"
#include "support/core/ReadOnlyDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace
{
// Tests the tool bar file in two layers. FormatToolbarFile and ParseToolbarFile turn bars and an
// icon size into text and back, while WriteToolbarFileText and ReadToolbarFileText carry that text
// to and from UTF-8 bytes behind a byte-order mark. Write tests compare raw bytes in a scratch
// folder, also after writes that are made to fail; read tests start from raw bytes. Outputs are
// preset to a known value before a call, so a refused read or parse can be seen to have left them
// alone.
const std::string Bom = "\xEF\xBB\xBF";

std::string FixturePath(const std::string& name)
{
    return std::string(ORVA_TEST_DATA) + "/look/" + name;
}

// These bars and icon size 24 must match example.orvabar, as one test writes them against its
// bytes and another reads them from it.
std::vector<ToolbarConfig> ExampleBars()
{
    return {Bar(L"", L"6001,6004,0,6013"), Bar(L"Scan", L"6028", false)};
}

// tests/data/look/example.orvabar was made with
//   printf
//   '\xef\xbb\xbf[ORVA-Symbolleisten]\r\nVersion=1\r\nIconSize=24\r\n[Leiste]\r\nName=\r\nVisible=1\r\n'
//   printf 'Buttons=6001,6004,0,6013\r\n[Leiste]\r\nName=Scan\r\nVisible=0\r\nButtons=6028\r\n'
// (both into the file), the eleven lines of the format's example.
TEST(ToolbarFile, TheExampleIsWrittenByteForByte)
{
    CScratchFolder folder;
    const std::string path = folder / "Symbolleisten.orvabar";
    ASSERT_TRUE(WriteToolbarFileText(FromUTF8(path), FormatToolbarFile(ExampleBars(), 24)));
    // Comparing raw bytes also pins the mark, the CR LF line ends and the order of the keys.
    EXPECT_EQ(CScratchFolder::Read(path), CScratchFolder::Read(FixturePath("example.orvabar")));
}

TEST(ToolbarFile, TheExampleReadsBack)
{
    CString text;
    ASSERT_TRUE(ReadToolbarFileText(FromUTF8(FixturePath("example.orvabar")), text));
    EXPECT_EQ(text.Left(1), L"[") << "the byte-order mark is no part of the text";
    std::vector<ToolbarConfig> configs;
    // Starts at a value other than the file's 24, so the size must really have been read.
    int nIconSize = 16;
    ASSERT_TRUE(ParseToolbarFile(text, IsToolbarCommand, configs, nIconSize));
    EXPECT_EQ(Describe(configs, nIconSize), Describe(ExampleBars(), 24));
}

TEST(ToolbarFile, AnEmptyTextIsTheByteOrderMarkAlone)
{
    CScratchFolder folder;
    const std::string path = folder / "leer.orvabar";
    ASSERT_TRUE(WriteToolbarFileText(FromUTF8(path), L""));
    EXPECT_EQ(CScratchFolder::Read(path), Bom);
    // Preset so that reading a file with no text must clear the string; leaving it untouched would
    // fail.
    CString text = L"vorher";
    ASSERT_TRUE(ReadToolbarFileText(FromUTF8(path), text));
    EXPECT_EQ(text, L"");
}

TEST(ToolbarFile, SavingAndLoadingGiveTheSameConfiguration)
{
    // The names cover outer blanks, an equals sign and letters outside ASCII, the lists an empty
    // one and an empty group. The first bar has no name because the parser gives that one back
    // empty, and five bars are as many as it keeps, so more would not compare equal.
    const std::vector<ToolbarConfig> saved = {Bar(L"", L"6001,gScan%2C 100%25,6028,0,6062,e,0,6013"),
                                              Bar(L" Ablage = Post ", L"6011", false), Bar(L"Größe", L""),
                                              Bar(L"Ansicht", L"6014,6022", false), Bar(L"日本", L"gA,e")};
    CScratchFolder folder;
    const CString path = FromUTF8(folder / "alle.orvabar");
    ASSERT_TRUE(WriteToolbarFileText(path, FormatToolbarFile(saved, 48)));
    CString text;
    ASSERT_TRUE(ReadToolbarFileText(path, text));
    std::vector<ToolbarConfig> loaded;
    int nIconSize = 16;
    ASSERT_TRUE(ParseToolbarFile(text, IsToolbarCommand, loaded, nIconSize));
    EXPECT_EQ(Describe(loaded, nIconSize), Describe(saved, 48));
    EXPECT_EQ(loaded, saved);
}

TEST(ToolbarFile, WritingReplacesTheOldFile)
{
    CScratchFolder folder;
    const std::string path = folder / "alt.orvabar";
    // Longer than the five bytes written next, so a write that did not shorten the file would
    // leave a tail of old text.
    CScratchFolder::Write(path, "eine alte und lange Datei, länger als die neue");
    ASSERT_TRUE(WriteToolbarFileText(FromUTF8(path), L"ä"));
    EXPECT_EQ(CScratchFolder::Read(path), Bom + "\xC3\xA4");
}

TEST(ToolbarFile, AWriteIntoAFolderThatRefusesFilesKeepsTheOldOne)
{
    CScratchFolder folder;
    const std::string path = folder / "alt.orvabar";
    const std::string old = Bom + "[ORVA-Symbolleisten]\r\n";
    CScratchFolder::Write(path, old);
    CReadOnlyDirectory readOnly(folder.Path());
    // If the folder still accepted files, the write could succeed and the test would say nothing
    // about a refused one.
    ASSERT_TRUE(readOnly.Stops()) << "the folder still takes files";
    EXPECT_FALSE(WriteToolbarFileText(FromUTF8(path), FormatToolbarFile(ExampleBars(), 24)));
    readOnly.Release();
    EXPECT_EQ(CScratchFolder::Read(path), old);
}

// A write that stops half way, here at a file size limit, must not have cut the old file
// short first.
TEST(ToolbarFile, AWriteThatFailsHalfWayKeepsTheOldFile)
{
    CScratchFolder folder;
    const std::string path = folder / "alt.orvabar";
    const std::string old = Bom + "[ORVA-Symbolleisten]\r\nVersion=1\r\nIconSize=16\r\n";
    CScratchFolder::Write(path, old);
    // The 4096 extra characters push the text well past the 1024 byte limit set below, so the
    // write starts and then breaks off.
    const CString longer = FormatToolbarFile(ExampleBars(), 24) + CString(L'x', 4096);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the function can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Copies the old limits so that the hard limit stays as it was; a lowered hard limit could not
    // be raised again without privileges.
    rlimit small = previous;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit is lifted, because the limit holds for the
    // whole process and would also hit files the test framework writes.
    const bool written = WriteToolbarFileText(FromUTF8(path), longer);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // Comes after the limit is restored, so that no write can meet the small limit with the
    // default signal action in place.
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(CScratchFolder::Read(path), old);
}

TEST(ToolbarFile, ReadingTakesTheTextWithOrWithoutMarkAndReplacesBadBytes)
{
    // Only the first mark is taken off; a second one stays as U+FEFF. Each broken sequence gives
    // one U+FFFD: in A, FF, B, C3 the stray FF and the unfinished C3 give one each, and the two
    // bytes of a cut mark count together as one.
    const struct
    {
        const char* name;
        // The literals are split after \x9F and \xFF because the next letters, e and B, are hex
        // digits and would be taken into the escape.
        std::string bytes;
        std::wstring text;
    } cases[] = {
        {"with mark",
         Bom + "Name=Gr\xC3\xB6\xC3\x9F"
               "e",
         L"Name=Größe"},
        {"without mark",
         "Name=Gr\xC3\xB6\xC3\x9F"
         "e",
         L"Name=Größe"},
        {"a broken sequence",
         "A\xFF"
         "B\xC3",
         L"A\uFFFDB\uFFFD"},
        {"the mark twice", Bom + Bom + "A", L"\uFEFFA"},
        {"a cut mark", "\xEF\xBB", L"\uFFFD"},
        {"only the mark", Bom, L""},
        {"nothing", "", L""},
        {"a line beyond the BMP", "\xF0\x9F\x93\x81", L"\U0001F4C1"},
    };
    CScratchFolder folder;
    for (const auto& c : cases)
    {
        const std::string path = folder / "datei.orvabar";
        CScratchFolder::Write(path, c.bytes);
        CString text = L"vorher";
        ASSERT_TRUE(ReadToolbarFileText(FromUTF8(path), text)) << c.name;
        EXPECT_EQ(text.str(), c.text) << c.name;
    }
}

TEST(ToolbarFile, WhatCannotBeReadLeavesTheTextAlone)
{
    CScratchFolder folder;
    CString text = L"vorher";
    EXPECT_FALSE(ReadToolbarFileText(FromUTF8(folder / "fehlt.orvabar"), text));
    // POSIX systems let a folder be opened for reading and fail at the read itself, so a
    // successful open must not count as success.
    EXPECT_FALSE(ReadToolbarFileText(FromUTF8(folder.Path()), text));
    EXPECT_EQ(text, L"vorher");
}

// The file's bytes, mark included, make up exactly the size.
std::string GeneratedFile(long long size)
{
    std::string bytes = Bom + "[ORVA-Symbolleisten]\r\n[Leiste]\r\nName=";
    // The fixed start is 40 bytes and the closing CR LF 2, so size 1048576 takes 1048534 letters.
    // A size below 42 would wrap the unsigned subtraction to a huge count.
    bytes += std::string(static_cast<size_t>(size) - bytes.size() - 2, 'x');
    return bytes + "\r\n";
}

TEST(ToolbarFile, OneMebibyteIsReadOneByteMoreIsRefused)
{
    CScratchFolder folder;
    const std::string path = folder / "gross.orvabar";
    CScratchFolder::Write(path, GeneratedFile(1048576));
    CString text;
    ASSERT_TRUE(ReadToolbarFileText(FromUTF8(path), text));
    // The mark's 3 bytes count towards the size limit but not towards the text; the rest is ASCII,
    // one character per byte.
    EXPECT_EQ(text.GetLength(), 1048576 - 3);
    std::vector<ToolbarConfig> configs;
    int nIconSize = 16;
    EXPECT_TRUE(ParseToolbarFile(text, IsToolbarCommand, configs, nIconSize));

    CScratchFolder::Write(path, GeneratedFile(1048577));
    text = L"vorher";
    EXPECT_FALSE(ReadToolbarFileText(FromUTF8(path), text));
    EXPECT_EQ(text, L"vorher");
}

struct ParseCase
{
    const char* name;
    const wchar_t* text;
    // Describe() of the result, or null when the text is refused.
    const char* read;
};

// Found by the test framework through the argument's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

// The caller passes its bars (one named "Vorher") and icon size 32.
const ParseCase parseCases[] = {
    {"CR LF", L"[ORVA-Symbolleisten]\r\nIconSize=24\r\n[Leiste]\r\nButtons=6001\r\n",
     "icon size 24\n[] visible 6001\n"},
    {"LF only", L"[ORVA-Symbolleisten]\nIconSize=24\n[Leiste]\nButtons=6001\n",
     "icon size 24\n[] visible 6001\n"},
    {"blank lines and stray CRs",
     L"\n\n[ORVA-Symbolleisten]\r\r\n\r\n\nIconSize=24\r\n\n[Leiste]\r\n\r\nButtons=6001",
     "icon size 24\n[] visible 6001\n"},
    {"a leading blank in the header", L" [ORVA-Symbolleisten]\n[Leiste]\n", nullptr},
    {"the header in other case", L"[ORVA-SYMBOLLEISTEN]\n[Leiste]\n", nullptr},
    {"no header", L"[Leiste]\nButtons=6001\n", nullptr},
    {"nothing", L"", nullptr},
    {"no bar", L"[ORVA-Symbolleisten]\nVersion=1\nIconSize=24\n", nullptr},
    {"a bar spelled in other case", L"[ORVA-Symbolleisten]\nIconSize=24\n[leiste]\nButtons=6001\n", nullptr},
    {"seven bars read five; icon size in the sixth block counts",
     L"[ORVA-Symbolleisten]\n[Leiste]\nName=A\n[Leiste]\nName=B\n[Leiste]\nName=C\n[Leiste]\nName=D\n[Leiste]"
     L"\n"
     L"Name=E\n[Leiste]\nName=F\nIconSize=48\n[Leiste]\nName=G\nButtons=6001\n",
     "icon size 48\n[] visible \n[B] visible \n[C] visible \n[D] visible \n[E] visible \n"},
    {"icon size in the seventh block counts",
     L"[ORVA-Symbolleisten]\n[Leiste]\n[Leiste]\n[Leiste]\n[Leiste]\n[Leiste]\n[Leiste]\n[Leiste]\nIconSize="
     L"24\n",
     "icon size 24\n[] visible \n[] visible \n[] visible \n[] visible \n[] visible \n"},
    {"icon size after the first bar does not count",
     L"[ORVA-Symbolleisten]\n[Leiste]\nIconSize=24\nButtons=6001\n", "icon size 32\n[] visible 6001\n"},
    {"icon size read as the C run-time reads it", L"[ORVA-Symbolleisten]\nIconSize= +20px\n[Leiste]\n",
     "icon size 20\n[] visible \n"},
    {"an icon size without digits is 0", L"[ORVA-Symbolleisten]\nIconSize=groß\n[Leiste]\n",
     "icon size 0\n[] visible \n"},
    {"visibility: only 0 hides",
     L"[ORVA-Symbolleisten]\n[Leiste]\n[Leiste]\nVisible=\n[Leiste]\nVisible=nein\n[Leiste]\nVisible=01\n"
     L"[Leiste]\nVisible=0\n",
     "icon size 32\n[] visible \n[] visible \n[] visible \n[] visible \n[] hidden \n"},
    {"names keep their blanks and further equals signs",
     L"[ORVA-Symbolleisten]\n[Leiste]\n[Leiste]\nName= a=b\n[Leiste]\nName=x \n",
     "icon size 32\n[] visible \n[ a=b] visible \n[x ] visible \n"},
    {"the first bar's name comes back empty", L"[ORVA-Symbolleisten]\n[Leiste]\nName=Meine\nButtons=6013\n",
     "icon size 32\n[] visible 6013\n"},
    {"a second Buttons line replaces the first; keys in any order",
     L"[ORVA-Symbolleisten]\n[Leiste]\n[Leiste]\nButtons=6001,6004\nVisible=0\nName=Zwei\nButtons=6013\n",
     "icon size 32\n[] visible \n[Zwei] hidden 6013\n"},
    {"keys compare exactly and unknown keys count for nothing",
     L"[ORVA-Symbolleisten]\nVersion=7\n[Leiste]\n[Leiste]\nname=klein\nName =blank\nFarbe=rot\nohne "
     L"Gleichheitszeichen\n"
     L"Buttons=6001,9999,gA%2CB,6028,e\n",
     "icon size 32\n[] visible \n[] visible 6001,gA%2CB,6028,e\n"},
};

class ToolbarFileParse : public testing::TestWithParam<ParseCase>
{
};

// In the case with seven bars, A to E are kept, with A's name coming back empty, and F and G are
// dropped. Their blocks are still looked through for IconSize, so the 48 under F counts, whereas
// an IconSize under the first bar is ignored.
TEST_P(ToolbarFileParse, ReadsTheBarsOrLeavesTheCallersAlone)
{
    const ParseCase& c = GetParam();
    // An accepted text replaces this bar, so Vorher appears in no accepted result. Where such a
    // text has no IconSize that counts, the 32 below stays.
    std::vector<ToolbarConfig> configs = {Bar(L"Vorher", L"6042")};
    int nIconSize = 32;
    const bool read = ParseToolbarFile(c.text, IsToolbarCommand, configs, nIconSize);
    if (c.read == nullptr)
    {
        EXPECT_FALSE(read);
        EXPECT_EQ(Describe(configs, nIconSize), "icon size 32\n[Vorher] visible 6042\n");
        return;
    }
    EXPECT_TRUE(read);
    EXPECT_EQ(Describe(configs, nIconSize), c.read);
}

// The framework takes only letters, digits and underscores in these names and wants them distinct,
// so the free wording goes through CaseName, and two cases must not end up with the same name.
INSTANTIATE_TEST_SUITE_P(Cases, ToolbarFileParse, testing::ValuesIn(parseCases),
                         [](const testing::TestParamInfo<ParseCase>& info)
                         { return CaseName(info.param.name); });

TEST(ToolbarFile, ParsedWithTheCallersValidator)
{
    std::vector<ToolbarConfig> configs;
    int nIconSize = 16;
    // This validator refuses 6001, a catalogue command, and would refuse 0 too, yet the separator
    // stays because 0 is kept without its consent.
    ASSERT_TRUE(ParseToolbarFile(
        L"[ORVA-Symbolleisten]\n[Leiste]\nButtons=6001,6004,0\n",
        [](UINT commandId) { return commandId == 6004; }, configs, nIconSize));
    EXPECT_EQ(Describe(configs, nIconSize), "icon size 16\n[] visible 6004,0\n");
}
} // namespace
