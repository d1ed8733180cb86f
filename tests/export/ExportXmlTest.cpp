// The XML elements of the export definition, the export field, the condition and the
// replace rule.
#include "ExportTestSupport.h"
#include "support/core/RecordXml.h"

#include "export/Export.h"
#include "foundation/text/stringtables/StringTable.h"

#include <tinyxml.h>

#include <memory>
#include <string>

namespace
{
using ExportXmlTest = ExportTest;

// Pins the XML form of the definition, field, condition and replace rule by comparing printed
// elements with exact strings and reading elements back. PrintedElement turns a record into text
// under the tag name it is given, and ReadElement builds a record of the template type from such
// text; round-trip tests feed the first into the second. The rule behind the cases is that a
// default value is left out when writing, so a missing attribute or element has to read back as
// that same default. Changing a default, a name or the order of output on one side alone breaks
// the pair.
TEST_F(ExportXmlTest, ANewRecordWritesOnlyItsType)
{
    CExport_Feld field;
    EXPECT_EQ(PrintedElement(field, L"Export_Feld"), "<Export_Feld TypeOf=\"Export_Feld\" />");
    CBedingung condition;
    EXPECT_EQ(PrintedElement(condition, L"Bedingung"), "<Bedingung TypeOf=\"Bedingung\" />");
    CExport_Textaustausch rule;
    EXPECT_EQ(PrintedElement(rule, L"Export_Textaustausch"),
              "<Export_Textaustausch TypeOf=\"Export_Textaustausch\" />");
}

TEST_F(ExportXmlTest, ReadingAnEmptyElementGivesTheDefaults)
{
    // The values checked here are the ones the writer leaves out: a new field prints no
    // attributes, so reading such an element has to give 1, 30 and 0 again.
    auto pField = ReadElement<CExport_Feld>("<Export_Feld TypeOf=\"Export_Feld\" />");
    EXPECT_EQ(pField->GetExportieren(), 1);
    EXPECT_EQ(pField->GetAnzahlZeichen(), 30);
    EXPECT_EQ(pField->GetZeichenanzahlBegrenzen(), 0);
    auto pCondition = ReadElement<CBedingung>("<Bedingung TypeOf=\"Bedingung\" />");
    EXPECT_EQ(pCondition->GetBeziehung(), CString(L"="));
    EXPECT_EQ(pCondition->GetWert(), CString());
    // This element carries no TypeOf; the record type comes from the template argument. The absent
    // ersetzen_mit reads as empty text, which makes the rule a deletion of its search text.
    auto pRule = ReadElement<CExport_Textaustausch>(
        "<Export_Textaustausch><suchen_nach>a</suchen_nach></Export_Textaustausch>");
    EXPECT_EQ(pRule->GetSuchenNach(), CString(L"a"));
    EXPECT_EQ(pRule->GetErsetzenMit(), CString());
}

TEST_F(ExportXmlTest, ExportierenIsWrittenOnlyWhenItIsNotOne)
{
    // Only the exact value 1 is left out. A 2 is written as Y, and Y reads back as 1, so the
    // difference between 1 and 2 does not survive a round trip.
    const struct
    {
        int value;
        const char* expected;
    } cases[] = {
        {0, "<F TypeOf=\"Export_Feld\" exportieren=\"N\" />"},
        {1, "<F TypeOf=\"Export_Feld\" />"},
        {2, "<F TypeOf=\"Export_Feld\" exportieren=\"Y\" />"},
    };
    for (const auto& c : cases)
    {
        CExport_Feld field;
        field.SetExportieren(c.value);
        EXPECT_EQ(PrintedElement(field, L"F"), c.expected) << c.value;
    }
}

TEST_F(ExportXmlTest, ExportierenIsSetOnlyByY)
{
    // An empty attribute counts as a missing one and keeps the default 1. Any other text in these
    // cases that is not a capital Y clears the flag, so y and 1 both give 0.
    const struct
    {
        const char* attribute;
        int expected;
    } cases[] = {{" exportieren=\"Y\"", 1}, {" exportieren=\"y\"", 0}, {" exportieren=\"1\"", 0},
                 {" exportieren=\"N\"", 0}, {" exportieren=\"\"", 1},  {"", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadElement<CExport_Feld>(std::string("<F") + c.attribute + " />")->GetExportieren(), c.expected)
            << c.attribute;
}

TEST_F(ExportXmlTest, TheLimitIsWrittenOnlyWhenItIsNotThirty)
{
    CExport_Feld field;
    // The count and the two flags are independent attributes: 12 is written because it is not 30,
    // and each flag because it is set while its default is unset.
    field.SetAnzahlZeichen(12);
    field.SetZeichenanzahlBegrenzen(1);
    field.SetExportinhaltVorgeben(1);
    EXPECT_EQ(PrintedElement(field, L"F"),
              "<F TypeOf=\"Export_Feld\" Zeichenanzahl_begrenzen=\"Y\" Anzahl_Zeichen=\"12\" "
              "Exportinhalt_vorgeben=\"Y\" />");
    // Leading digits are taken and the rest is dropped, so 12ab gives 12. Text without leading
    // digits gives 0, not the default 30; the default applies only when the attribute is absent.
    EXPECT_EQ(ReadElement<CExport_Feld>("<F Anzahl_Zeichen=\"12ab\" />")->GetAnzahlZeichen(), 12);
    EXPECT_EQ(ReadElement<CExport_Feld>("<F Anzahl_Zeichen=\"ab\" />")->GetAnzahlZeichen(), 0);
    EXPECT_EQ(ReadElement<CExport_Feld>("<F><Anzahl_Zeichen>5</Anzahl_Zeichen></F>")->GetAnzahlZeichen(), 30)
        << "never read from a child element";
}

TEST_F(ExportXmlTest, TheRelationIsWrittenOnlyWhenItIsNotEquals)
{
    CBedingung condition;
    condition.SetBeziehung(L"<>");
    // The expected text has two layers of escaping: each angle bracket stands as a numeric
    // reference, and the ampersand of that reference is itself written as an entity. A change to
    // either layer alters this string.
    EXPECT_EQ(PrintedElement(condition, L"Bedingung"),
              "<Bedingung TypeOf=\"Bedingung\"><Beziehung>&amp;#60;&amp;#62;</Beziehung></Bedingung>");
    // Setting the relation back to the equals sign makes its element vanish again, so the writer
    // goes by the current value and not by whether a setter was ever called.
    condition.SetBeziehung(L"=");
    condition.SetWert(L"abc");
    EXPECT_EQ(PrintedElement(condition, L"Bedingung"),
              "<Bedingung TypeOf=\"Bedingung\"><Wert>abc</Wert></Bedingung>");

    auto pRead = ReadElement<CBedingung>("<Bedingung><Beziehung>&gt;</Beziehung><Wert>x</Wert></Bedingung>");
    EXPECT_EQ(pRead->GetBeziehung(), CString(L">"));
    EXPECT_EQ(pRead->GetWert(), CString(L"x"));
    // Unlike the exportieren attribute, where empty means the default, an empty Beziehung element
    // replaces the default equals sign with empty text. Presence of the element is what counts
    // here.
    EXPECT_EQ(ReadElement<CBedingung>("<Bedingung><Beziehung /></Bedingung>")->GetBeziehung(), CString())
        << "an element without text is an empty relation";
    EXPECT_EQ(ReadElement<CBedingung>("<Bedingung Beziehung=\"&lt;\" />")->GetBeziehung(), CString(L"="))
        << "never read from an attribute";
}

TEST_F(ExportXmlTest, AFieldWritesItsConditionsThenItsRules)
{
    std::unique_ptr<CExport_Feld> pField(NewField(L"Name"));
    pField->SetExportname(L"Kunde");
    pField->SetExporttext(L"fest");
    // The rule is added before the conditions on purpose: the output groups children by kind,
    // conditions first, and keeps the order of adding only within a kind, as the values 1 and 2
    // show.
    AddChild(*pField, L"Export Textaustausch", NewRule(L"a", L"b"));
    AddChild(*pField, L"Bedingung", NewCondition(L"=", L"1"));
    AddChild(*pField, L"Bedingung", NewCondition(L"=", L"2"));
    const std::string xml = PrintedElement(*pField, L"Export_Feld");
    EXPECT_EQ(xml,
              "<Export_Feld TypeOf=\"Export_Feld\"><Feldname>Name</Feldname><Exportname>Kunde</Exportname>"
              "<Exporttext>fest</Exporttext>"
              "<Bedingung TypeOf=\"Bedingung\"><Wert>1</Wert></Bedingung>"
              "<Bedingung TypeOf=\"Bedingung\"><Wert>2</Wert></Bedingung>"
              "<Export_Textaustausch TypeOf=\"Export_Textaustausch\"><suchen_nach>a</suchen_nach>"
              "<ersetzen_mit>b</ersetzen_mit></Export_Textaustausch></Export_Feld>");

    auto pRead = ReadElement<CExport_Feld>(xml);
    EXPECT_EQ(pRead->GetFeldname(), CString(L"Name"));
    EXPECT_EQ(pRead->GetExporttext(), CString(L"fest"));
    ASSERT_NE(pRead->GetBedingungen(), nullptr);
    EXPECT_EQ(pRead->GetBedingungen()->GetSize(), 2);
    ASSERT_NE(pRead->GetTextaustausch(), nullptr);
    EXPECT_EQ(pRead->GetTextaustausch()->GetSize(), 1);
    // Printing the record that was read covers what is not compared one by one above, such as
    // Exportname and the texts inside the conditions and the rule.
    EXPECT_EQ(PrintedElement(*pRead, L"Export_Feld"), xml);
}

TEST_F(ExportXmlTest, ANewDefinitionWritesOnlyItsTypeAndReadsBackTheDefaults)
{
    CExport definition;
    const std::string xml = PrintedElement(definition, L"Export");
    EXPECT_EQ(xml, "<Export TypeOf=\"Export\" />");
    auto pRead = ReadElement<CExport>(xml);
    EXPECT_EQ(pRead->GetWarten(), 1);
    // The default separator is looked up as string 10092 and is not a fixed literal. The first
    // check ties it to that id, the second to the text the id gives in this test.
    EXPECT_EQ(pRead->GetTrennzeichen(), LoadResString(10092));
    EXPECT_EQ(pRead->GetTrennzeichen(), CString(L"Semikolon"));
    EXPECT_EQ(pRead->GetKopfzeileErstellen(), 0);
    EXPECT_EQ(pRead->GetDateiname(), CString());
    EXPECT_EQ(pRead->GetProgramm(), CString());
    // A definition without fields may hold no list at all or an empty one; both count as 0 here,
    // so callers have to check the pointer before using it.
    EXPECT_EQ(pRead->GetFieldList() != nullptr ? pRead->GetFieldList()->GetSize() : 0, 0);
}

TEST_F(ExportXmlTest, ADefinitionWritesItsElementsAttributesAndFieldsInOrder)
{
    CExport definition;
    ReadInto(definition, ExportGolden("export_v8.bin")); // its archive holds the wait as 2
    ASSERT_EQ(definition.GetWarten(), 2);
    const std::string xml = PrintedElement(definition, L"Export");
    // Attributes come first, then file name, separator and program, then the fields. Extra2 is not
    // set and so has no attribute, which the check for 0 after reading confirms.
    EXPECT_EQ(xml, "<Export TypeOf=\"Export\" Kopfzeile_erstellen=\"Y\" "
                   "bei_jedem_Speichern_des_Projektes_exportieren=\"Y\" Textfelder_mit_Anfuhrungsstrichen=\"Y\" "
                   "Programm_nach_Export_starten=\"Y\" Warten_nach_Programmausfuhrung=\"Y\" Extra1=\"Y\" "
                   "Extra3=\"Y\"><Dateiname>out.txt</Dateiname><Trennzeichen>Tabulator</Trennzeichen>"
                   "<Programm>prog a</Programm>"
                   "<Export_Feld TypeOf=\"Export_Feld\"><Feldname>Name</Feldname></Export_Feld></Export>");

    auto pRead = ReadElement<CExport>(xml);
    EXPECT_EQ(pRead->GetWarten(), 1) << "any set wait reads back as 1";
    EXPECT_EQ(pRead->GetTrennzeichen(), CString(L"Tabulator"));
    EXPECT_EQ(pRead->GetExtra2(), 0);
    EXPECT_EQ(pRead->GetExtra3(), 1);
    ASSERT_NE(pRead->GetFieldList(), nullptr);
    ASSERT_EQ(pRead->GetFieldList()->GetSize(), 1);
    // DYNAMIC_DOWNCAST gives null when the list entry is of another class, so the pointer is
    // asserted before it is used.
    auto* pField = DYNAMIC_DOWNCAST(CExport_Feld, pRead->GetFieldList()->GetAt(0));
    ASSERT_NE(pField, nullptr);
    EXPECT_EQ(pField->GetFeldname(), CString(L"Name"));
    // Reading also links the child to its owner: the field's parent is the very definition that
    // was read.
    EXPECT_EQ(pField->GetParent(), pRead.get());
    // The wait came back as 1, which the writer would leave out. Restoring 2 brings the attribute
    // back, so the whole string can be compared with the first output.
    pRead->SetWarten(2);
    EXPECT_EQ(PrintedElement(*pRead, L"Export"), xml);
}

TEST_F(ExportXmlTest, TheWaitIsWrittenOnlyWhenItIsNotOne)
{
    // The wait follows the same three-way pattern as exportieren: 0 gives N, 1 gives nothing, 2
    // gives Y. A new definition already waits, so the value that switches waiting off has to be
    // written out.
    const struct
    {
        int value;
        const char* expected;
    } cases[] = {
        {0, "<E TypeOf=\"Export\" Warten_nach_Programmausfuhrung=\"N\" />"},
        {1, "<E TypeOf=\"Export\" />"},
        {2, "<E TypeOf=\"Export\" Warten_nach_Programmausfuhrung=\"Y\" />"},
    };
    for (const auto& c : cases)
    {
        CExport definition;
        definition.SetWarten(c.value);
        EXPECT_EQ(PrintedElement(definition, L"E"), c.expected) << c.value;
    }
}

TEST_F(ExportXmlTest, OnlyYSetsAFlagWhileTheWaitIsClearedOnlyByAnotherValue)
{
    // The same text goes into both attributes to set their defaults apart: the header starts at 0
    // and the wait at 1. Empty text and an absent attribute leave both as they were, giving 0 and
    // 1, while y, 1 and N give 0 for both.
    const struct
    {
        const char* value;
        int header;
        int wait;
    } cases[] = {{"Y", 1, 1}, {"y", 0, 0}, {"1", 0, 0}, {"N", 0, 0}, {"", 0, 1}, {nullptr, 0, 1}};
    for (const auto& c : cases)
    {
        // A null value leaves both attributes out altogether, while empty text writes them with
        // nothing between the quotes. Keeping the two apart lets the table test absence as well as
        // emptiness.
        const std::string attributes =
            c.value == nullptr ? std::string()
                               : std::string(" Kopfzeile_erstellen=\"") + c.value +
                                     "\" Warten_nach_Programmausfuhrung=\"" + c.value + "\"";
        auto pRead = ReadElement<CExport>("<E" + attributes + " />");
        EXPECT_EQ(pRead->GetKopfzeileErstellen(), c.header) << attributes;
        EXPECT_EQ(pRead->GetWarten(), c.wait) << attributes;
    }
    CExport definition;
    // The flag is set here through its field name with a blank, not an underscore, and the word ja
    // is accepted, though the XML reader takes nothing but Y. The result 1 reports that the field
    // was written.
    EXPECT_EQ(definition.SetFieldText(L"Kopfzeile erstellen", L"ja"), 1);
    EXPECT_EQ(definition.GetKopfzeileErstellen(), 1) << "the field texts read flags more freely";
}

TEST_F(ExportXmlTest, TheSeparatorIsWrittenOnlyWhenItDiffersFromTheCurrentSemicolonText)
{
    const struct
    {
        const wchar_t* separator;
        const char* expected;
    } cases[] = {
        {L"Semikolon", "<E TypeOf=\"Export\" />"},
        {L"Tabulator", "<E TypeOf=\"Export\"><Trennzeichen>Tabulator</Trennzeichen></E>"},
        {L"|", "<E TypeOf=\"Export\"><Trennzeichen>|</Trennzeichen></E>"},
        {L"", "<E TypeOf=\"Export\"><Trennzeichen /></E>"},
    };
    for (const auto& c : cases)
    {
        CExport definition;
        definition.SetTrennzeichen(c.separator);
        const std::string xml = PrintedElement(definition, L"E");
        EXPECT_EQ(xml, c.expected);
        EXPECT_EQ(ReadElement<CExport>(xml)->GetTrennzeichen(), CString(c.separator)) << xml;
        EXPECT_EQ(definition.GetTrennzeichen(), CString(c.separator)) << "writing leaves the record alone";
    }
}

TEST_F(ExportXmlTest, AnEmptySeparatorStandsBetweenFileNameAndProgram)
{
    CExport definition;
    definition.SetTrennzeichen(L"");
    definition.SetProgramm(L"p");
    // Empty file name and program texts produce no element, while the empty separator does. It
    // therefore comes first here, and moves behind Dateiname once a file name is set.
    EXPECT_EQ(PrintedElement(definition, L"E"), "<E TypeOf=\"Export\"><Trennzeichen /><Programm>p</Programm></E>");
    definition.SetDateiname(L"f");
    EXPECT_EQ(PrintedElement(definition, L"E"),
              "<E TypeOf=\"Export\"><Dateiname>f</Dateiname><Trennzeichen /><Programm>p</Programm></E>");
}

// Answers only the id of the default separator with an English word, which changes that default
// for as long as the table is installed.
class EnglishSemicolonTable : public IStringTable
{
public:
    BOOL Lookup(UINT id, CString& text) const override
    {
        // Other ids are reported as not found and leave the caller's text untouched.
        if (id != 10092)
            return FALSE;
        text = L"Semicolon";
        return TRUE;
    }
};

TEST_F(ExportXmlTest, UnderAnotherLanguageAStoredSemikolonIsWrittenAndAMissingElementReadsTheNewText)
{
    // The table has to be installed before the definition is made and stay until the last check,
    // as writing and reading both compare with the text it supplies.
    const ScopedStringTable english(std::make_shared<EnglishSemicolonTable>());
    CExport definition;
    EXPECT_EQ(definition.GetTrennzeichen(), CString(L"Semicolon"));
    // Semicolon is the current default and so is left out. Such an element names no separator, and
    // whoever reads it gets the default word of the language in force at that time.
    EXPECT_EQ(PrintedElement(definition, L"E"), "<E TypeOf=\"Export\" />");
    // The German word now differs from the current default Semicolon, so it is written out and
    // keeps its meaning.
    definition.SetTrennzeichen(L"Semikolon");
    EXPECT_EQ(PrintedElement(definition, L"E"), "<E TypeOf=\"Export\"><Trennzeichen>Semikolon</Trennzeichen></E>");
    EXPECT_EQ(ReadElement<CExport>("<E />")->GetTrennzeichen(), CString(L"Semicolon"));
}

TEST_F(ExportXmlTest, TheSeparatorPlaceholderGivesTheStoredWord)
{
    CExport definition;
    definition.SetDateiname(L"out.txt");
    definition.SetProgramm(L"p");
    // The separator placeholder yields the word Semikolon and not the character it stands for. The
    // flag's name in brackets is not replaced and stays as literal text.
    CString text = L"[Trennzeichen] [Dateiname] [Programm] [Kopfzeile erstellen]";
    definition.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"Semikolon out.txt p [Kopfzeile erstellen]"));
}
} // namespace
