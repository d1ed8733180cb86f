// The cells an export field writes into the export file, as UTF-16LE byte tables: the
// expected bytes come from u"" literals, which the compiler encodes, and the cells from
// the header and row requests of the component's stand-in.
#include "ExportTestSupport.h"

namespace
{
// The members are filled by position in the table below, so their order has to match its columns;
// quote, limitOn and limit are all int, and swapping two of them would still compile.
struct RowCase
{
    const char* what;
    const wchar_t* value;
    const wchar_t* separator;
    int quote;
    // The limit counts only while limitOn is 1: "abcdef" with limit 3 stays whole when it is 0.
    int limitOn;
    int limit;
    std::u16string expected;
};

class ExportCellsTest : public ExportProjectTest
{
protected:
    // Sends one row whose entry knows a single field, "Wert", so the record passed in has to carry
    // that name to find its value. The component is new for each call, so nothing carries over
    // from an earlier row.
    Bytes Row(CTreeEntry& record, const CString& value, const CString& separator, int quote)
    {
        CExportedEntry entry{{L"Wert", value}};
        return CRecordProcessingStandIn().SendExportRow(record, &entry, separator, quote).bytes;
    }
    Bytes Header(CTreeEntry& record, const CString& separator, int quote)
    {
        return StoreBytes([&](CArchive& ar) { m_StandIn.WriteHeader(record, ar, separator, quote); });
    }
};

TEST_F(ExportCellsTest, RowCellsFlattenCutAndEscapeTheValue)
{
    // The expected cells fix the order of the steps. "ab\r\ncd" first becomes ab, a backslash, n,
    // a blank and cd, and limit 3 then keeps ab and the backslash. Quotes come after the cut, so
    // limit 2 turns "abcdef" into four characters, "ab" with its quotes. The limit counts UTF-16
    // units: U+1F600 takes two, so after "a" it fits into 3, while with 2 it is dropped whole
    // instead of being split.
    const RowCase cases[] = {
        {"a separator in a value without quotes", L"a;b", L";", 0, 0, 30, u"a b"},
        {"a tab under the tab separator", L"a\tb\tc", L"\t", 0, 0, 30, u"a b c"},
        {"a comma under the comma separator", L"1,5", L",", 0, 0, 30, u"1.5"},
        {"a comma and blank under the comma separator", L"a, b", L",", 0, 0, 30, u"a. b"},
        {"a comma under the semicolon", L"1,5", L";", 0, 0, 30, u"1,5"},
        {"an empty separator", L"a;b", L"", 0, 0, 30, u"a;b"},
        {"a separator in quotes", L"a;b", L";", 1, 0, 30, u"\"a;b\""},
        {"a double quote in quotes is doubled", L"a\"b", L";", 1, 0, 30, u"\"a\"\"b\""},
        {"an empty value in quotes", L"", L";", 1, 0, 30, u"\"\""},
        {"an empty value without quotes", L"", L";", 0, 0, 30, u""},
        {"a line break", L"ab\r\ncd", L";", 0, 0, 30, u"ab\\n cd"},
        {"a lone line feed and a lone return", L"a\nb\rc", L";", 0, 0, 30, u"a\\n bc"},
        {"the limit inside the flattened break", L"ab\r\ncd", L";", 0, 1, 3, u"ab\\"},
        {"limit 0", L"abc", L";", 0, 1, 0, u""},
        {"limit -1", L"abc", L";", 0, 1, -1, u""},
        {"the limit off", L"abcdef", L";", 0, 0, 3, u"abcdef"},
        {"a value as long as the limit", L"abc", L";", 0, 1, 3, u"abc"},
        {"a character beyond U+FFFF that does not fit", L"a\U0001F600b", L";", 0, 1, 2, u"a"},
        {"a character beyond U+FFFF that fits", L"a\U0001F600b", L";", 0, 1, 3, u"a\U0001F600"},
        {"the limit before the quotes", L"abcdef", L";", 1, 1, 2, u"\"ab\""},
    };
    for (const RowCase& c : cases)
    {
        // Each turn adds another field, but Row is given the field itself and not the container,
        // so the fields of earlier turns add no cells.
        CExport_Feld* pField = AddField(L"Wert");
        pField->SetZeichenanzahlBegrenzen(c.limitOn);
        pField->SetAnzahlZeichen(c.limit);
        EXPECT_EQ(Row(*pField, c.value, c.separator, c.quote), Utf16Le(c.expected)) << c.what;
    }
}

TEST_F(ExportCellsTest, AFixedTextStandsWholeAndTheRulesStillApply)
{
    // With a fixed text the entry's value "egal" does not appear, and limit 3, which would leave
    // "fes", has no effect.
    CExport_Feld* pField = AddField(L"Wert");
    pField->SetZeichenanzahlBegrenzen(1);
    pField->SetAnzahlZeichen(3);
    pField->SetExportinhaltVorgeben(1);
    pField->SetExporttext(L"fester Text [Feldname]\r\n");
    EXPECT_EQ(Row(*pField, L"egal", L";", 0), Utf16Le(u"fester Text [Feldname]\r\n"))
        << "no limit, no line-break handling, no placeholders";

    // The rule also matches inside a word, so "fester" becomes "FESTer".
    AddChild(*pField, L"Export Textaustausch", NewRule(L"fest", L"FEST"));
    EXPECT_EQ(Row(*pField, L"egal", L";", 0), Utf16Le(u"FESTer Text [Feldname]\r\n"));
}

TEST_F(ExportCellsTest, TheRulesRunAfterTheCutAndBeforeTheSeparators)
{
    CExport_Feld* pField = AddField(L"Wert");
    pField->SetZeichenanzahlBegrenzen(1);
    pField->SetAnzahlZeichen(2);
    // The limit cuts "abc" to "ab", and the rule makes "ab;bb" of it, which is longer than the
    // limit and is not cut again. The b's that the replacement brings in are not replaced a second
    // time. Only then does the separator inside the cell become a blank, or stay because of the
    // quotes.
    AddChild(*pField, L"Export Textaustausch", NewRule(L"b", L"b;bb"));
    EXPECT_EQ(Row(*pField, L"abc", L";", 0), Utf16Le(u"ab bb"));
    EXPECT_EQ(Row(*pField, L"abc", L";", 1), Utf16Le(u"\"ab;bb\""));
}

TEST_F(ExportCellsTest, HeaderCellsNameTheColumns)
{
    // Unlike a row cell, a header cell without quotes keeps a separator that is part of the name.
    const struct
    {
        const char* what;
        const wchar_t* exportName;
        int quote;
        std::u16string expected;
    } cases[] = {
        {"the field name when the export name is empty", L"", 0, u"Bezeichnung"},
        {"in quotes", L"", 1, u"\"Bezeichnung\""},
        {"the export name", L"Name", 0, u"Name"},
        {"without quotes the name stays as it is", L"a;\"b\"", 0, u"a;\"b\""},
        {"in quotes each double quote is doubled", L"a;\"b\"", 1, u"\"a;\"\"b\"\"\""},
    };
    for (const auto& c : cases)
    {
        CExport_Feld* pField = AddField(L"Bezeichnung");
        pField->SetExportname(c.exportName);
        EXPECT_EQ(Header(*pField, L";", c.quote), Utf16Le(c.expected)) << c.what;
    }
}

TEST_F(ExportCellsTest, OnlyExportedFieldsWriteAndSeparateTheirCells)
{
    // The field that is switched off comes first, so a separator written for it would show up in
    // front of B.
    AddField(L"A", 0);
    AddField(L"B");
    AddField(L"C");
    EXPECT_EQ(Header(*m_pContainer, L";", 0), Utf16Le(u"B;C"));

    CExportedEntry entry{{L"A", L"a"}, {L"B", L"b"}, {L"C", L"c"}};
    const ExportRowResult row = CRecordProcessingStandIn().SendExportRow(*m_pContainer, &entry, L";", 0);
    EXPECT_EQ(row.bytes, Utf16Le(u"b;c"));
    // The flag starts at 1 and drops to 0 once a cell is written; the next cell then knows that it
    // needs a separator.
    EXPECT_EQ(row.firstColumn, 0);

    // This field is never attached to the container, so the test has to delete it itself.
    CExport_Feld* pOff = NewField(L"A", 0);
    const ExportRowResult none = CRecordProcessingStandIn().SendExportRow(*pOff, &entry, L";", 0);
    EXPECT_TRUE(none.bytes.empty());
    EXPECT_EQ(none.firstColumn, 1) << "a field that is not exported leaves the flag alone";
    delete pOff;
}

TEST_F(ExportCellsTest, AFieldTheRecordDoesNotKnowGivesAnEmptyCell)
{
    AddField(L"B");
    AddField(L"Unbekannt");
    CExportedEntry entry{{L"B", L"b"}};
    // The unknown field still writes its separator and a pair of quotes, which keeps the columns
    // in step with the header.
    EXPECT_EQ(CRecordProcessingStandIn().SendExportRow(*m_pContainer, &entry, L";", 1).bytes,
              Utf16Le(u"\"b\";\"\""));
}

TEST_F(ExportCellsTest, ADisabledRequestWritesNothing)
{
    CExport_Feld* pField = AddField(L"Wert");
    CExportedEntry entry{{L"Wert", L"x"}};
    CRecordProcessingStandIn standIn;
    // The switch has to be set before the request, hence a named object here instead of a
    // temporary one.
    standIn.enabled = 0;
    EXPECT_TRUE(standIn.SendExportRow(*pField, &entry, L";", 0).bytes.empty());
}
} // namespace
