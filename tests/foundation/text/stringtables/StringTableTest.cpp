/*
 * Checks the string table from its text form up to the message boxes that show its entries.
 * Parsing gives the entries and the numbers of faulty lines. Lookup by id uses the built-in German
 * table unless a scoped table replaces it, and that table applies until its block ends.
 */
#include "foundation/text/stringtables/BuiltInStringTable.h"
#include "foundation/text/stringtables/StringTable.h"
#include "foundation/text/stringtables/StringTableFile.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
std::string ReadFile(const std::string& path)
{
    // Binary mode hands the line ends to the parser unchanged, which the CRLF line of the fixture
    // relies on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

// tests/data/text/strings_fixture.txt was written by hand (printf) to hold each kind of
// line: comments, an empty line, escapes, an empty text, a CRLF end and four faulty lines.
TEST(StringTableFile, FixtureParsesToItsEntries)
{
    const ParsedStringTable table = ParseStringTableText(ReadFile(ORVA_TEST_DATA "/text/strings_fixture.txt"));
    const std::map<UINT, CString> expected = {
        {100, L"Keine OLE-Initialisierung möglich."},
        {19025, L"Abbrechen"},
        {200, L"Zeile eins\nZeile zwei\tmit Tab und \\ Rückstrich"},
        {300, L""},
        {600, L"Ende mit CRLF"},
    };
    EXPECT_EQ(table.entries, expected);
    EXPECT_EQ(table.badLines, (std::vector<int>{8, 9, 10, 11}));
}

TEST(StringTableFile, InvalidUtf8AndOverlongIdsAreFaults)
{
    // The byte C3 begins a two-byte UTF-8 character but a line feed follows, and the second id
    // does not fit into 32 bits. Both lines are listed, counted from 1, and the good third line is
    // still read.
    const ParsedStringTable table = ParseStringTableText("1\t\xC3\n99999999999\tzu gross\n2\tgut\n");
    EXPECT_EQ(table.badLines, (std::vector<int>{1, 2}));
    EXPECT_EQ(table.entries.size(), 1u);
}

TEST(StringTable, TheBuiltInResourceFileHasNoFaults)
{
    const ParsedStringTable table = ParseStringTableText(BuiltInStringTableText());
    EXPECT_TRUE(table.badLines.empty());
    EXPECT_EQ(table.entries.at(19077), CString(L"Datumsformat"));
}

TEST(StringTable, GermanTextsAreBuiltIn)
{
    EXPECT_EQ(LoadResString(19077), CString(L"Datumsformat"));
    EXPECT_TRUE(IsGermanLanguage());
    // An id without an entry gives the empty text.
    EXPECT_EQ(LoadResString(4000000000u), CString());
}

TEST(StringTable, AnInstalledTableReplacesTheBuiltInOne)
{
    {
        // An empty table hides the built-in texts completely; lookup does not fall back to them,
        // and the language no longer counts as German.
        ScopedStringTable empty(std::make_shared<CMapStringTable>());
        EXPECT_EQ(LoadResString(19077), CString());
        EXPECT_FALSE(IsGermanLanguage());
    }
    {
        ScopedStringTable english(std::make_shared<CMapStringTable>(std::map<UINT, CString>{{19077, L"Date format"}}));
        EXPECT_EQ(LoadResString(19077), CString(L"Date format"));
        EXPECT_FALSE(IsGermanLanguage());
    }
    EXPECT_TRUE(IsGermanLanguage());
}

TEST(StringTable, MessageBoxesByIdShowStringTableTexts)
{
    ConnectMessageBoxToStringTable();
    ScopedMessageBoxScript script;
    // The unsigned suffix selects the overload that takes an id.
    AfxMessageBox(19077u);
    // The resolver is taken away before the ASSERT, which may leave the test early, so that it
    // does not stay connected for later tests.
    SetMessageBoxStringResolver(nullptr);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"Datumsformat"));
}
