#include "foundation/text/splitting/CsvRecord.h"

#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "platform/StdioFile.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace
{
// The fixtures were written by hand: csv_multiline.txt with LF line ends holds a record
// whose quoted field spans two lines, a record with a doubled quote and an empty line;
// csv_unclosed.txt with CR LF line ends opens a quote on its last line.
CString Fixture(const char* name)
{
    return FromUTF8(std::string(ORVA_TEST_DATA "/text/") + name);
}

// Lines handed out one by one, as a derived line reader would.
class LinesFile : public CStdioFile
{
public:
    explicit LinesFile(std::deque<CString> lines) : m_lines(std::move(lines)) {}
    using CStdioFile::ReadString;
    BOOL ReadString(CString& line) override
    {
        if (m_lines.empty())
            return FALSE;
        line = m_lines.front();
        m_lines.pop_front();
        return TRUE;
    }

private:
    std::deque<CString> m_lines;
};
} // namespace

TEST(CsvRecord, JoinsTheLinesOfAnOpenQuoteAndLeavesTheNextLine)
{
    CStdioFile file(Fixture("csv_multiline.txt"), CFile::modeRead);
    CString record;
    EXPECT_TRUE(ReadCsvRecord(file, record));
    EXPECT_EQ(record, CString(L"1;\"zwei\nZeilen\";3"));
    EXPECT_TRUE(ReadCsvRecord(file, record));
    EXPECT_EQ(record, CString(L"x;\"a\"\"b\";z")) << "doubled quotes keep the balance";
    EXPECT_TRUE(ReadCsvRecord(file, record));
    EXPECT_EQ(record, CString(L"")) << "an empty line is a record";
    EXPECT_FALSE(ReadCsvRecord(file, record)) << "end of the file";
}

TEST(CsvRecord, EndOfFileInsideAnOpenQuoteKeepsThePartialRecord)
{
    CStdioFile file(Fixture("csv_unclosed.txt"), CFile::modeRead);
    CString record;
    EXPECT_TRUE(ReadCsvRecord(file, record));
    EXPECT_EQ(record, CString(L"a;b"));
    EXPECT_FALSE(ReadCsvRecord(file, record));
    EXPECT_EQ(record, CString(L"c;\"offen"));
    EXPECT_FALSE(ReadCsvRecord(file, record));
}

TEST(CsvRecord, ReadsThroughTheLineReadingOfDerivedFiles)
{
    LinesFile file({L"\"a", L"b", L"c\";d", L"\"offen", L"x"});
    CString record;
    EXPECT_TRUE(ReadCsvRecord(file, record));
    EXPECT_EQ(record, CString(L"\"a\nb\nc\";d"));
    EXPECT_FALSE(ReadCsvRecord(file, record));
    EXPECT_EQ(record, CString(L"\"offen\nx")) << "what was gathered stays";
}

// The import reads its source files through a loading archive, as UTF-16LE units.
TEST(CsvRecord, ReadsThroughALoadingArchive)
{
    const std::u16string units = u"1;\"zwei\r\nZeilen\";3\r\nx;\"offen";
    std::vector<BYTE> bytes;
    for (char16_t unit : units)
    {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive archive(&file, CArchive::load);
    CString record;
    EXPECT_TRUE(ReadCsvRecord(archive, record));
    EXPECT_EQ(record, CString(L"1;\"zwei\nZeilen\";3"));
    EXPECT_FALSE(ReadCsvRecord(archive, record));
    EXPECT_EQ(record, CString(L"x;\"offen"));
    EXPECT_FALSE(ReadCsvRecord(archive, record));
}
