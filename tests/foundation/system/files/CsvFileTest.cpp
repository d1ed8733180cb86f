/*
 * Tests CCsvFile from raw bytes to single fields. Each file test puts a file into a scratch
 * folder, or leaves it missing, opens it, selects a line and then reads that line's fields by
 * index or by callback. The selected line is state inside the object, so GetField and ForEachField
 * answer for the last SelectLine. The table from CsvFileCases is checked here and also handed to
 * CheckCsvFileCase, and the last test runs the registered self-test.
 */
#include "foundation/system/files/CsvFile.h"
#include "foundation/system/files/CsvFileCases.h"
#include "foundation/system/files/CsvFileSelfTestRegistration.h"
#include "foundation/system/files/CsvFileSelfTests.h"

#include "platform/SelfTestRegistry.h"

#include "../CStringPrinter.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Collects the whole file by selecting one line after another, which leaves the last line selected
// in the caller's object.
std::vector<std::vector<CString>> ReadBack(CCsvFile& csv)
{
    std::vector<std::vector<CString>> lines;
    for (int line = 0; line < csv.GetLineCount(); ++line)
    {
        csv.SelectLine(line);
        std::vector<CString> fields;
        csv.ForEachField(
            [&](int index, const CString& field)
            {
                // Field indexes must start at 0 and rise without gaps, so the index equals the
                // number of fields collected so far.
                EXPECT_EQ(index, static_cast<int>(fields.size()));
                fields.push_back(field);
            });
        lines.push_back(fields);
    }
    return lines;
}
} // namespace

TEST(CsvFile, ReadsTheLinesAndFieldsOfEveryCase)
{
    for (const CsvFileCase& c : CsvFileCases())
    {
        CScratchFolder folder;
        const CFilename file(FromUTF8(folder / "daten.csv"));
        ASSERT_TRUE(file.WriteText(c.text));
        CCsvFile csv(file);
        EXPECT_EQ(ReadBack(csv), c.lines) << ToUTF8(c.description);
        EXPECT_TRUE(CheckCsvFileCase(c)) << ToUTF8(c.description);
    }
}

TEST(CsvFile, ReadsFilesAsOtherProgramsWriteThem)
{
    using namespace std::string_literals;
    // The literals are split where a following "e" or "a" would be read as one more hex digit of
    // the escape, and the s suffix keeps the zero bytes of the UTF-16 text. In the first case the
    // blank line at the end yields no line, whereas the one inside "a\n\nb" counts. A line break
    // inside quotes stays in the field as a plain "\n".
    const struct
    {
        std::string bytes;
        std::vector<std::vector<CString>> lines;
    } cases[] = {
        {"1;2;3\r\nA;B;C\r\n\r\n"s, {{L"1", L"2", L"3"}, {L"A", L"B", L"C"}}},
        {"Gr\xFC\xDF"
         "e;\x80\n"s,
         {{L"Gr\u00fc\u00dfe", L"\u20ac"}}}, // Windows-1252
        {"\xEF\xBB\xBF"
         "Gr\xC3\xBC\xC3\x9F"
         "e;x"s,
         {{L"Gr\u00fc\u00dfe", L"x"}}},
        {"\xFF\xFE"
         "a\0;\0b\0"s,
         {{L"a", L"b"}}},                  // UTF-16
        {"a\n\nb"s, {{L"a"}, {}, {L"b"}}}, // an empty line has no fields
        {"\"zwei\r\nZeilen\";x\r\ny"s, {{L"zwei\nZeilen", L"x"}, {L"y"}}},
    };
    for (const auto& c : cases)
    {
        CScratchFolder folder;
        const std::string path = folder / "daten.csv";
        // The bytes are written raw, because WriteText adds a UTF-8 mark and would hide the
        // encoding under test.
        CScratchFolder::Write(path, c.bytes);
        CCsvFile csv(FromUTF8(path));
        EXPECT_EQ(ReadBack(csv), c.lines) << c.bytes;
    }
}

TEST(CsvFile, AMissingFileHasNoLinesAndNoFields)
{
    CScratchFolder folder;
    CCsvFile csv(FromUTF8(folder / "fehlt.csv"));
    EXPECT_EQ(csv.GetLineCount(), 0);
    // Selecting a line of an empty file is allowed and leaves nothing to read.
    csv.SelectLine(0);
    EXPECT_EQ(csv.GetField(0), CString());
    int calls = 0;
    csv.ForEachField([&](int, const CString&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(CsvFile, FieldsOutsideTheLineAndLinesOutsideTheFileAreEmpty)
{
    CScratchFolder folder;
    const CFilename file(FromUTF8(folder / "daten.csv"));
    ASSERT_TRUE(file.WriteText(L"a;b"));
    CCsvFile csv(file);
    csv.SelectLine(0);
    EXPECT_EQ(csv.GetField(1), CString(L"b"));
    EXPECT_EQ(csv.GetField(2), CString());
    EXPECT_EQ(csv.GetField(-1), CString());
    csv.SelectLine(1);
    EXPECT_EQ(csv.GetField(0), CString());
    csv.SelectLine(-1);
    EXPECT_EQ(csv.GetField(0), CString());
}

TEST(CsvFile, TheOwnerMayChooseAnotherSeparatorAndAnotherName)
{
    CScratchFolder folder;
    const CFilename file(FromUTF8(folder / "daten.csv"));
    ASSERT_TRUE(file.WriteText(L"a,b;c"));
    CCsvFile csv(file);
    // The separator is changed after the file was opened but before the line is selected. With ','
    // the text "a,b;c" splits into "a" and "b;c".
    csv.SetSeparator(',');
    csv.SelectLine(0);
    EXPECT_EQ(csv.GetField(0), CString(L"a"));
    EXPECT_EQ(csv.GetField(1), CString(L"b;c"));

    csv.SetFilename(FromUTF8(folder / "anders.csv"));
    EXPECT_EQ(csv.GetFilename(), FromUTF8(folder / "anders.csv"));
    // No file "anders.csv" exists, yet the one line is still there: SetFilename changes the name
    // only and keeps the lines already read.
    EXPECT_EQ(csv.GetLineCount(), 1);
}

TEST(CsvFile, TheSelfTestIsRegisteredAndPasses)
{
    EXPECT_TRUE(CTest_TestCSV().Test());
    RegisterCsvFileSelfTests();
    // The second call must not add a second entry, as the count below proves.
    RegisterCsvFileSelfTests();
    const auto& entries = GetRegisteredSelfTests();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const SelfTestEntry& entry) { return entry.name == L"Test_TestCSV"; }),
              1);
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [](const SelfTestEntry& e) { return e.name == L"Test_TestCSV"; });
    ASSERT_NE(entry, entries.end());
    CString failureText;
    EXPECT_TRUE(entry->run(failureText));
    EXPECT_TRUE(failureText.IsEmpty());
}
