// The import records' fields by name: the texts they answer, the texts they take, the
// names the XML export lists and the placeholders they replace.
#include "ImportTestSupport.h"

#include <string>
#include <vector>

namespace
{
// Copies the listed names into UTF-8 strings in the order GetFieldNames gives them, so that a test
// compares names, count and order at once and a mismatch prints readably.
std::vector<std::string> FieldNames(CDefinitionRecord& record)
{
    CStringArray names;
    record.GetFieldNames(names);
    std::vector<std::string> listed;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        listed.push_back(ToUTF8(names[i]));
    return listed;
}

using ImportFieldsTest = ImportTest;

TEST_F(ImportFieldsTest, TheDefinitionsFlagsTakeTheYesAndNoWordsInAnyCase)
{
    // Besides the words, a text that begins with a number counts by that number: "2" and "12abc"
    // give 1, while "0" and "-1" give 0. Empty text and an unknown word such as "Wort" give 0 as
    // well.
    const struct
    {
        const wchar_t* value;
        int flag;
    } cases[] = {
        {L"ja", 1},   {L"Yes", 1},    {L"wahr", 1}, {L"x", 1},  {L"2", 1},     {L"1", 1},
        {L"nein", 0}, {L"falsch", 0}, {L"", 0},     {L"-1", 0}, {L"Wort", 0},  {L"0", 0},
        {L"n", 0},    {L"true", 1},   {L"j", 1},    {L"no", 0}, {L"12abc", 1}, {L"false", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.value));
        CImport_aus_Textdatei definition;
        // Starts from the opposite value, so a setter that changes nothing fails in both
        // directions: for "ja" the flag goes from 0 to 1, for "nein" from 1 to 0.
        definition.SetKopfzeile(1 - c.flag);
        // The result 1 says that the name was recognised, not that the value made sense; "Wort" is
        // taken too and clears the flag.
        ASSERT_EQ(definition.SetFieldText(L"Textdatei enthält eine Kopfzeile", c.value), 1);
        EXPECT_EQ(definition.GetKopfzeile(), c.flag);
        // Reading gives the flag's own word and not the text that was set: after "12abc" the
        // answer is "Ja".
        EXPECT_EQ(definition.GetFieldText(L"Textdatei enthält eine Kopfzeile"),
                  CString(c.flag ? L"Ja" : L"Nein"));
    }
}

TEST_F(ImportFieldsTest, TheDefinitionAnswersItsFieldsAndKeyNamesButTakesNoKeyName)
{
    CImport_aus_Textdatei definition;
    definition.SetDateiname(L"daten.txt");
    definition.SetProgramm(L"prog a");
    // The list leaves out the "Key ..." names although GetFieldText answers them below; the note's
    // id stands at its end.
    EXPECT_EQ(
        FieldNames(definition),
        (std::vector<std::string>{"Dateiname", "Trennzeichen", "Textdatei enthält eine Kopfzeile",
                                  "immer beim Öffnen des Projektes importieren",
                                  "Programm vor Import starten", "Programm", "Warten nach Programmausführung",
                                  "Datei nach Import löschen", "Oben einfügen", "DataNoteId"}));
    EXPECT_EQ(definition.GetFieldText(L"Key Dateiname"), CString(L"daten.txt"));
    // The separator, the wait and the place of insertion were not set above, so these lines also
    // fix what a new definition starts with: semicolon, wait on, insertion at the top off.
    EXPECT_EQ(definition.GetFieldText(L"Key Trennzeichen"), CString(L"Semikolon"));
    EXPECT_EQ(definition.GetFieldText(L"Key Programm"), CString(L"prog a"));
    EXPECT_EQ(definition.GetFieldText(L"Warten nach Programmausführung"), CString(L"Ja"));
    EXPECT_EQ(definition.GetFieldText(L"Oben einfügen"), CString(L"Nein"));
    // A definition without a note answers "-" here, which keeps it apart from the empty text of an
    // unknown name.
    EXPECT_EQ(definition.GetFieldText(L"DataNoteId"), CString(L"-"));
    EXPECT_EQ(definition.GetFieldText(L"dateiname"), CString()) << "names compare exactly";
    EXPECT_EQ(definition.GetFieldText(L"Key Oben einfügen"), CString());
    // These names can be read or differ only in case, and setting them must return 0. The file
    // name checked afterwards shows that "Key Dateiname" did not write through to the field.
    for (const wchar_t* name : {L"Key Dateiname", L"Key Programm", L"DataNoteId", L"dateiname"})
        EXPECT_EQ(definition.SetFieldText(name, L"neu"), 0) << ToUTF8(name);
    EXPECT_EQ(definition.GetDateiname(), CString(L"daten.txt"));
    EXPECT_EQ(definition.SetFieldText(L"Trennzeichen", L"Komma"), 1);
    EXPECT_EQ(definition.GetTrennzeichen(), CString(L"Komma"));
}

TEST_F(ImportFieldsTest, TheFieldsColumnTakesItsLeadingDigitsAndStaysOutOfTheExport)
{
    CImport_Feld field;
    // The column is taken from the digits at the front: "12ab" gives 12. A text without any, such
    // as "abc" below, is accepted as well and sets the column to 0 instead of keeping the old one.
    EXPECT_EQ(field.SetFieldText(L"Spalte in Textdatei", L"12ab"), 1);
    EXPECT_EQ(field.GetSpalte(), 12);
    EXPECT_EQ(field.SetFieldText(L"spalte in Textdatei", L"3"), 0) << "names compare exactly";
    // A refused name leaves the earlier 12 in place.
    EXPECT_EQ(field.GetSpalte(), 12);
    EXPECT_EQ(field.SetFieldText(L"Spalte in Textdatei", L"abc"), 1);
    EXPECT_EQ(field.GetSpalte(), 0);
    EXPECT_EQ(field.SetFieldText(L"Importname", L"Kunde"), 1);
    EXPECT_EQ(field.SetFieldText(L"Spaltenname in Textdatei", L"Name"), 1);
    EXPECT_EQ(field.SetFieldText(L"Key Importname", L"x"), 0);
    field.SetSpalte(7);
    EXPECT_EQ(field.GetFieldText(L"Spalte in Textdatei"), CString(L"7"));
    EXPECT_EQ(field.GetFieldText(L"Key Importname"), CString(L"Kunde"));
    EXPECT_EQ(field.GetFieldText(L"Key Spaltenname in Textdatei"), CString(L"Name"));
    EXPECT_EQ(field.GetFieldText(L"Key Spalte in Textdatei"), CString());
    EXPECT_EQ(field.GetFieldText(L"DataNoteId"), CString(L"-"));
    // The column answers by its name above but is missing from this list; only the two names and
    // the note's id are listed.
    EXPECT_EQ(FieldNames(field),
              (std::vector<std::string>{"Importname", "Spaltenname in Textdatei", "DataNoteId"}));

    CZusatzspalte extra;
    EXPECT_EQ(extra.SetFieldText(L"Spalte in Textdatei", L"4x"), 1);
    EXPECT_EQ(extra.SetFieldText(L"Prefix", L"P"), 1);
    EXPECT_EQ(extra.SetFieldText(L"Key Prefix", L"Q"), 0);
    EXPECT_EQ(extra.GetSpalte(), 4);
    EXPECT_EQ(extra.GetFieldText(L"Key Prefix"), CString(L"P"));
    EXPECT_EQ(extra.GetFieldText(L"DataNoteId"), CString(L"-"));
    EXPECT_EQ(FieldNames(extra),
              (std::vector<std::string>{"Spaltenname in Textdatei", "Prefix", "DataNoteId"}));
}

TEST_F(ImportFieldsTest, PlaceholdersAreReplacedInFieldOrder)
{
    CImport_aus_Textdatei definition;
    // Each value holds the placeholder of a later field, so the result depends on the order. The
    // file name first turns into "[Trennzeichen].txt", the separator then turns that into
    // "[Programm].txt", and the program makes it "prog.txt".
    definition.SetDateiname(L"[Trennzeichen].txt");
    definition.SetTrennzeichen(L"[Programm]");
    definition.SetProgramm(L"prog");
    CString text = L"[Dateiname] [Trennzeichen] [Programm] [Oben einfügen]";
    definition.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"prog.txt prog prog [Oben einfügen]")) << "each name once, in field order";

    // The field is attached to no definition, so the test owns it. Its import name becomes
    // "[Spalte in Textdatei]", and the column, replaced last, turns that into 42.
    std::unique_ptr<CImport_Feld> pField(NewField(L"[Spalte in Textdatei]", 42));
    pField->SetSpaltenname(L"Spalte");
    text = L"[Importname]/[Spaltenname in Textdatei]/[Spalte in Textdatei]";
    pField->ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"42/Spalte/42"));

    // For an extra column the heading is replaced first, then the column, then the prefix. The
    // heading therefore ends as 5, while the placeholder inside the prefix arrives too late and
    // stays as text.
    std::unique_ptr<CZusatzspalte> pExtra(NewExtraColumn(5, L"[Spaltenname in Textdatei]"));
    pExtra->SetSpaltenname(L"[Spalte in Textdatei]");
    text = L"[Prefix]|[Spaltenname in Textdatei]|[Spalte in Textdatei]";
    pExtra->ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"[Spaltenname in Textdatei]|5|5")) << "the prefix comes last";
}
} // namespace
