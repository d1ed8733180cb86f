// The XML elements of the import definition, the import field and the extra column.
#include "ImportTestSupport.h"
#include "support/core/RecordXml.h"

#include "model/DataNote.h"

#include <tinyxml.h>

#include <memory>
#include <string>

namespace
{
using ImportXmlTest = ImportTest;

TEST_F(ImportXmlTest, NewRecordsWriteOnlyTheirType)
{
    CImport_aus_Textdatei definition;
    EXPECT_EQ(PrintedElement(definition, L"Import_aus_Textdatei"),
              "<Import_aus_Textdatei TypeOf=\"Import_aus_Textdatei\" />");
    CImport_Feld field;
    EXPECT_EQ(PrintedElement(field, L"Import_Feld"), "<Import_Feld TypeOf=\"Import_Feld\" />");
    CZusatzspalte extra;
    EXPECT_EQ(PrintedElement(extra, L"Zusatzspalte"), "<Zusatzspalte TypeOf=\"Zusatzspalte\" />");
}

TEST_F(ImportXmlTest, ADefinitionWritesItsValuesAndItsFieldsWithTheirExtraColumns)
{
    // Each value set here differs from the one on creation, otherwise its attribute or element
    // would be missing from the expected text. That is why the wait is set to 0 while the other
    // flags are set to 1.
    CImport_aus_Textdatei definition;
    definition.SetDateiname(L"a&b.txt");
    definition.SetTrennzeichen(L"Komma");
    definition.SetKopfzeile(1);
    definition.SetImportBeimOeffnen(1);
    definition.SetProgrammVorImport(1);
    definition.SetProgramm(L"prog");
    definition.SetWartenNachProgramm(0);
    definition.SetDateiLoeschen(1);
    definition.SetObenEinfuegen(1);
    CImport_Feld* pField = NewField(L"Name", 2);
    pField->SetSpaltenname(L"Spalte B");
    AddField(definition, pField);
    // The field already belongs to the definition here; the extra column still shows up, because
    // the tree is walked only when it is saved.
    AddExtraColumn(*pField, NewExtraColumn(3, L"Ort: "));
    // Has neither a column nor extra columns, so only its name is written.
    AddField(definition, NewField(L"Leer"));
    // Texts stand in their escaped form ("&" as "#38;", a trailing blank as "#20;").
    EXPECT_EQ(
        PrintedElement(definition, L"I"),
        "<I TypeOf=\"Import_aus_Textdatei\" Textdatei_enthalt_eine_Kopfzeile=\"Y\" "
        "immer_beim_Offnen_des_Projektes_importieren=\"Y\" Programm_vor_Import_starten=\"Y\" "
        "Warten_nach_Programmausfuhrung=\"N\" Datei_nach_Import_loschen=\"Y\" Oben_einfugen=\"Y\">"
        "<Dateiname>a&amp;#38;b.txt</Dateiname><Trennzeichen>Komma</Trennzeichen><Programm>prog</Programm>"
        "<Import_Feld TypeOf=\"Import_Feld\" Spalte_in_Textdatei=\"2\"><Importname>Name</Importname>"
        "<Spaltenname_in_Textdatei>Spalte B</Spaltenname_in_Textdatei>"
        "<Zusatzspalte TypeOf=\"Zusatzspalte\" Spalte_in_Textdatei=\"3\"><Prefix>Ort:#20;</Prefix>"
        "</Zusatzspalte></Import_Feld>"
        "<Import_Feld TypeOf=\"Import_Feld\"><Importname>Leer</Importname></Import_Feld></I>");

    // SaveToXML adds its element below the one it is given, so the root serves as a holder and its
    // first child is the definition.
    TiXmlElement root("Root");
    definition.SaveToXML(&root, L"I");
    CImport_aus_Textdatei read;
    // Returns 1 when an element was read.
    ASSERT_EQ(read.LoadFromXML(root.FirstChildElement(), nullptr), 1);
    EXPECT_EQ(PrintedElement(read, L"I"), PrintedElement(definition, L"I")) << "reads back the same";
    ASSERT_EQ(Count(read.GetImportFelder()), 2);
    auto* pReadField = DYNAMIC_DOWNCAST(CImport_Feld, read.GetImportFelder()->GetAt(0));
    ASSERT_NE(pReadField, nullptr);
    // The printed text can't show parent links, so they are checked separately on both levels: the
    // field must point to the new definition, and the extra column to the new field.
    EXPECT_EQ(pReadField->GetParent(), &read);
    ASSERT_EQ(Count(pReadField->GetZusatzspalten()), 1);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CTreeEntry, pReadField->GetZusatzspalten()->GetAt(0))->GetParent(),
              pReadField);
}

// Because a missing wait reads as 1, only other values need writing. A 2 becomes "Y", so the
// number itself is lost but the meaning stays.
TEST_F(ImportXmlTest, TheWaitIsWrittenOnlyWhenItIsNotOneAndAnEmptyOrMissingValueReadsOne)
{
    const struct
    {
        int value;
        const char* expected;
    } written[] = {
        {0, "<I TypeOf=\"Import_aus_Textdatei\" Warten_nach_Programmausfuhrung=\"N\" />"},
        {1, "<I TypeOf=\"Import_aus_Textdatei\" />"},
        // Any other set value waits too, and must not come back as no wait.
        {2, "<I TypeOf=\"Import_aus_Textdatei\" Warten_nach_Programmausfuhrung=\"Y\" />"},
    };
    for (const auto& c : written)
    {
        CImport_aus_Textdatei definition;
        definition.SetWartenNachProgramm(c.value);
        EXPECT_EQ(PrintedElement(definition, L"I"), c.expected) << c.value;
    }
    // A flag has three outcomes. Missing or empty gives the value on creation, which is 1 for the
    // wait and 0 for the header. Exactly "Y" gives 1. Any other text gives 0, even "y" or "1", so
    // a wait of "1" switches the waiting off.
    const struct
    {
        const char* attributes;
        int wait;
        int header;
    } read[] = {
        {"", 1, 0},
        {"Warten_nach_Programmausfuhrung=\"\" Textdatei_enthalt_eine_Kopfzeile=\"\"", 1, 0},
        {"Warten_nach_Programmausfuhrung=\"y\" Textdatei_enthalt_eine_Kopfzeile=\"y\"", 0, 0},
        {"Warten_nach_Programmausfuhrung=\"N\" Textdatei_enthalt_eine_Kopfzeile=\"Y\"", 0, 1},
        {"Warten_nach_Programmausfuhrung=\"1\" Textdatei_enthalt_eine_Kopfzeile=\"1\"", 0, 0},
    };
    for (const auto& c : read)
    {
        auto pDefinition = ReadElement<CImport_aus_Textdatei>(std::string("<I ") + c.attributes + " />");
        EXPECT_EQ(pDefinition->GetWartenNachProgramm(), c.wait) << c.attributes;
        EXPECT_EQ(pDefinition->GetKopfzeile(), c.header) << c.attributes;
    }
}

// An empty separator is written as an empty element, since leaving it out would bring back the
// semicolon word on reading. Each expected text is therefore also read again and compared with the
// word that was set.
TEST_F(ImportXmlTest, TheSeparatorIsWrittenOnlyWhenItIsNotTheSemicolonText)
{
    const struct
    {
        const wchar_t* separator;
        const char* expected;
    } cases[] = {
        {L"Semikolon", "<I TypeOf=\"Import_aus_Textdatei\" />"},
        {L"Tabulator", "<I TypeOf=\"Import_aus_Textdatei\"><Trennzeichen>Tabulator</Trennzeichen></I>"},
        {L"", "<I TypeOf=\"Import_aus_Textdatei\"><Trennzeichen /></I>"},
    };
    for (const auto& c : cases)
    {
        CImport_aus_Textdatei definition;
        definition.SetTrennzeichen(c.separator);
        EXPECT_EQ(PrintedElement(definition, L"I"), c.expected);
        EXPECT_EQ(ReadElement<CImport_aus_Textdatei>(c.expected)->GetTrennzeichen(), CString(c.separator));
    }
}

TEST_F(ImportXmlTest, ColumnsAreReadFromTheirAttributeOnlyAndTextsFromTheirElementOnly)
{
    // The name stands in both places with different texts, so the result shows which one is used.
    // The column is read up to the first character that isn't a digit: "12ab" gives 12.
    auto pField = ReadElement<CImport_Feld>(
        "<F Importname=\"attr\" Spalte_in_Textdatei=\"12ab\"><Importname>Name</Importname></F>");
    EXPECT_EQ(pField->GetImportname(), CString(L"Name"));
    EXPECT_EQ(pField->GetSpalte(), 12);
    // A column given as a child element is ignored and stays 0.
    EXPECT_EQ(ReadElement<CImport_Feld>("<F><Spalte_in_Textdatei>4</Spalte_in_Textdatei></F>")->GetSpalte(), 0);
    // Without a leading digit the column is 0, the same as no column.
    EXPECT_EQ(ReadElement<CImport_Feld>("<F Spalte_in_Textdatei=\"x\" />")->GetSpalte(), 0);

    auto pExtra =
        ReadElement<CZusatzspalte>("<Z Spalte_in_Textdatei=\"5\"><Prefix>P &amp; "
                            "Q</Prefix><Spaltenname_in_Textdatei>Ort</Spaltenname_in_Textdatei></Z>");
    EXPECT_EQ(pExtra->GetSpalte(), 5);
    EXPECT_EQ(pExtra->GetPrefix(), CString(L"P & Q"));
    EXPECT_EQ(pExtra->GetSpaltenname(), CString(L"Ort"));
    // Back at 0, the column drops out of the output. The output also puts the column name before
    // the prefix although the input had them the other way round: the order is the writer's, not
    // that of the element read.
    pExtra->SetSpalte(0);
    EXPECT_EQ(PrintedElement(*pExtra, L"Z"),
              "<Z TypeOf=\"Zusatzspalte\"><Spaltenname_in_Textdatei>Ort</Spaltenname_in_Textdatei>"
              "<Prefix>P &amp;#38; Q</Prefix></Z>");
}

// The note's id is taken in from the XML but never passed on, so saving a record again drops it.
// An empty attribute creates no note at all.
TEST_F(ImportXmlTest, AnIdAttributeGivesANewNoteAndIsNeverWritten)
{
    for (const char* element : {"<R iID=\"42\" />", "<R iID=\"\" />"})
    {
        SCOPED_TRACE(element);
        // Tells the two elements apart: only the one with 42 is expected to produce a note.
        const bool withId = std::string(element).find("42") != std::string::npos;
        auto pDefinition = ReadElement<CImport_aus_Textdatei>(element);
        auto pField = ReadElement<CImport_Feld>(element);
        auto pExtra = ReadElement<CZusatzspalte>(element);
        // The casts give the list one element type, so the same checks can run over three
        // different classes.
        for (CTreeEntry* pRecord :
             {static_cast<CTreeEntry*>(pDefinition.get()), static_cast<CTreeEntry*>(pField.get()),
              static_cast<CTreeEntry*>(pExtra.get())})
        {
            // Stops the test on a mismatch, because the checks below use the note without testing
            // it for null.
            ASSERT_EQ(pRecord->GetDataNote() != nullptr, withId);
            if (withId)
            {
                EXPECT_EQ(pRecord->GetDataNote()->GetId(), 42);
                EXPECT_EQ(pRecord->GetFieldText(L"DataNoteId"), CString(L"42"));
            }
            EXPECT_EQ(PrintedElement(*pRecord, L"R").find("iID"), std::string::npos);
        }
    }
}

// A null element is an ordinary case answered with 0, not an exception.
TEST_F(ImportXmlTest, NoDefinitionIsReadWithoutAnElement)
{
    CImport_aus_Textdatei definition;
    CImport_Feld field;
    CZusatzspalte extra;
    EXPECT_EQ(definition.LoadFromXML(nullptr, nullptr), 0);
    EXPECT_EQ(field.LoadFromXML(nullptr, nullptr), 0);
    EXPECT_EQ(extra.LoadFromXML(nullptr, nullptr), 0);
}
} // namespace
