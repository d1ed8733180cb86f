// What the import reads from a line and from its definition: the value of a field for
// the columns of one line, and the definition's answer to the request for its file.
#include "ImportTestSupport.h"

#include "export/ExportRequests.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/Exceptions.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// Checks two things an import works from: the value a field builds out of the columns of one line,
// and the definition's reply when a CDateiInfo request climbs the tree. The value tests build a
// field, attach extra columns and pass a CStringArray to ComputeValue. The definition tests send
// the request with AcceptToTop and read file name and separator back from it. The separator is
// stored as a word and turned into a character only in the answer, so the tests with another
// string table belong here too.
struct ExtraColumn
{
    // Counts from 1, like the field's own column; 0 or a negative number adds no line.
    int column;
    const wchar_t* prefix;
};

using ImportValueTest = ImportTest;

TEST_F(ImportValueTest, AFieldsValueIsItsColumnFollowedByTheLinesOfItsExtraColumns)
{
    // The own column and the extra columns differ when empty. In "empty own column" the field
    // takes column 2, which is empty, and still gets its line break before "x". In "no prefix and
    // an empty column" the extra line has no text at all, so it is dropped with its break and "A"
    // remains.
    const struct
    {
        const char* name;
        int column;
        std::vector<ExtraColumn> extras;
        std::vector<const wchar_t*> line;
        const wchar_t* value;
    } cases[] = {
        {"extra columns alone", 0, {{2, L"P"}, {3, L""}}, {L"A", L"B", L"C"}, L"PB\r\nC"},
        {"own column first", 1, {{2, L"P"}, {3, L""}}, {L"A", L"B", L"C"}, L"A\r\nPB\r\nC"},
        {"one extra column without prefix", 0, {{2, L""}}, {L"A", L"B", L"C"}, L"B"},
        {"empty own column", 2, {{1, L""}}, {L"x", L"", L"y"}, L"\r\nx"},
        {"extra column 0 adds nothing", 1, {{0, L"P"}}, {L"A"}, L"A"},
        {"a negative extra column adds nothing", 1, {{-2, L"P"}}, {L"A"}, L"A"},
        {"a prefix with an empty column", 1, {{2, L"P"}}, {L"A", L""}, L"A\r\nP"},
        {"no prefix and an empty column", 1, {{2, L""}}, {L"A", L""}, L"A"},
        {"nothing at all", 0, {}, {L"A"}, L""},
        {"own column only", 3, {}, {L"A", L"B", L"C"}, L"C"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CImport_Feld> pField(NewField(L"Ziel", c.column));
        for (const ExtraColumn& extra : c.extras)
            AddExtraColumn(*pField, NewExtraColumn(extra.column, extra.prefix));
        CStringArray columns;
        for (const wchar_t* text : c.line)
            columns.Add(text);
        EXPECT_EQ(pField->ComputeValue(columns), CString(c.value));
    }
}

TEST_F(ImportValueTest, AColumnBeyondTheLineEndsTheValue)
{
    // Each line has four columns, so 5 is the first number past the end. The pair 1 and 5 shows
    // that a valid own column doesn't save the value: the bad extra column throws instead of
    // leaving "A" as a partial result.
    const struct
    {
        int column;
        int extraColumn;
    } cases[] = {{1, 5}, {0, 5}, {5, 0}};
    for (const auto& c : cases)
    {
        std::unique_ptr<CImport_Feld> pField(NewField(L"Ziel", c.column));
        AddExtraColumn(*pField, NewExtraColumn(c.extraColumn, L"P"));
        CStringArray columns;
        for (const wchar_t* text : {L"A", L"B", L"C", L"D"})
            columns.Add(text);
        bool thrown = false;
        try
        {
            pField->ComputeValue(columns);
        }
        catch (CInvalidArgException* e)
        {
            thrown = true;
            // The exception is thrown as a pointer, so the handler has to delete it.
            e->Delete();
        }
        EXPECT_TRUE(thrown) << c.column << " " << c.extraColumn;
    }
}

// Returns the character the definition puts into the request for this word, or 0 for a word it
// doesn't know.
char SeparatorOf(const CString& word)
{
    CImport_aus_Textdatei definition;
    definition.SetDateiname(L"/tmp/daten.txt");
    definition.SetTrennzeichen(word);
    CDateiInfo info;
    definition.AcceptToTop(&info);
    EXPECT_EQ(info.GetDateiname(), CString(L"/tmp/daten.txt"));
    return info.GetTrennzeichen();
}

TEST_F(ImportValueTest, TheDefinitionAnswersItsFileAndTheCharacterOfItsSeparatorWord)
{
    // The match is exact: case counts, a trailing blank isn't trimmed, and the character itself is
    // no word.
    const struct
    {
        const wchar_t* word;
        char character;
    } cases[] = {
        {L"Semikolon", ';'},
        {L"Tabulator", '\t'},
        {L"Komma", ','},
        {L"semikolon", 0},
        {L"KOMMA", 0},
        {L";", 0},
        {L"", 0},
        {L"Semikolon ", 0},
        // The words of the language modules beside the program, so that a definition
        // saved under another language keeps its separator.
        {L"Semicolon", ';'},
        {L"Tab", '\t'},
        {L"Comma", ','},
        {L"Point-virgule", ';'},
        {L"Tabulation", '\t'},
        {L"Virgule", ','},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeparatorOf(c.word), c.character) << ToUTF8(c.word);
}

class EnglishSeparatorTable : public IStringTable
{
public:
    // Leaves text untouched for every other id.
    BOOL Lookup(UINT id, CString& text) const override
    {
        if (id != 10092)
            return FALSE;
        text = L"Semicolon";
        return TRUE;
    }
};

TEST_F(ImportValueTest, UnderAnotherLanguageTheStoredGermanWordKeepsItsSeparator)
{
    // Has to precede the definition below, whose initial separator comes from the current table.
    const ScopedStringTable english(std::make_shared<EnglishSeparatorTable>());
    EXPECT_EQ(SeparatorOf(L"Semikolon"), ';');
    EXPECT_EQ(SeparatorOf(L"Semicolon"), ';');
    CImport_aus_Textdatei definition;
    EXPECT_EQ(definition.GetTrennzeichen(), CString(L"Semicolon"))
        << "a new definition shows the current word";
}

// Answering doesn't stop the request: the root still receives it, exactly once.
TEST_F(ImportValueTest, TheRequestGoesOnUpPastTheDefinition)
{
    CRecordProcessingProject project;
    auto* pDefinition = project.Root().Add(new CImport_aus_Textdatei);
    CDateiInfo info;
    pDefinition->AcceptToTop(&info);
    ASSERT_EQ(project.Root().upwardRequests.size(), 1U);
    EXPECT_EQ(project.Root().upwardRequests[0], CDateiInfo::ClassTypeNumber());
}
} // namespace
