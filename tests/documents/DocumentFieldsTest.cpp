// The document's fields by name and its placeholders.
#include "DocumentTestSupport.h"

#include "foundation/system/dates/DateTexts.h"
#include "model/TreeDocument.h"

// Reads and writes a record's fields through their names as text, and fills placeholders in a text
// from the same fields. The tests work on records that stand alone, and one attaches a tree
// document to obtain a note id. SetFieldText answers 1 when it took the name and 0 when it did
// not, while GetFieldText gives an empty text for a name it does not know.
TEST_F(DocumentTest, EveryFieldNameAnswersAndNamesAreCaseSensitive)
{
    CDokumentendatei record;
    record.SetBezeichnung(L"Brief");
    record.SetMarkiert(1);
    // Covers the special answers of a nearly empty record: wrong case and unknown names give an
    // empty text, an unset date a fixed pattern, and the note id is "-" while no document is
    // attached.
    const struct
    {
        const wchar_t* name;
        CString text;
    } cases[] = {
        {L"Bezeichnung", L"Brief"},
        {L"bezeichnung", L""},
        {L"Datum", L"ää.ää.ääää"},
        {L"markiert", L"1"},
        {L"CurrentVersion_Dokumentendatei", L"0"},
        {L"StoreVersion_Dokumentendatei", L"13"},
        {L"DataNoteId", L"-"},
        {L"Unbekannt", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(record.GetFieldText(c.name), c.text) << CStringA(c.name).GetString();
}

TEST_F(DocumentTest, AllTwentyFourNamesRoundTripThroughTheirTextForms)
{
    // DataNoteId is left out because it can be read but not set.
    const wchar_t* const names[] = {L"Bezeichnung", L"Dateiname", L"Keywort", L"Datumsangabe", L"Datum", L"Zeit",
                                    L"Eingangsdatumsangabe", L"Eingangsdatum", L"Verfallsdatumsangabe",
                                    L"Verfallsdatum", L"markiert", L"Kommentar", L"Scandatum",
                                    L"nicht_automatisch_indizieren", L"noch_mal_uberprufen", L"uberpruft",
                                    L"Uberpruft_von", L"Loschen", L"ist_automatisch_indiziert_worden",
                                    L"wurde_mit_Texterkennung_bearbeitet", L"Texterkennungsdatei",
                                    L"CurrentVersion_Dokumentendatei", L"StoreVersion_Dokumentendatei"};
    const CString date = FormatDate(COleDateTime(2024, 5, 3, 0, 0, 0));
    // Compares whole names, since a search for "Datum" would also hit Datumsangabe, which is no
    // date.
    const auto isDate = [](const CString& name)
    { return name == L"Datum" || name == L"Eingangsdatum" || name == L"Verfallsdatum" || name == L"Scandatum"; };
    for (const wchar_t* name : names)
    {
        CDokumentendatei record;
        const CString before = record.GetFieldText(name);
        // Picks a value the field can hold, judged by its kind and its initial text. markiert
        // starts as "0" and gets "1"; StoreVersion_Dokumentendatei starts as "13" and needs the
        // check for "Version_", or it would be given "Wert".
        const CString text = isDate(name)                           ? date
                             : CString(name).Find(L"Version_") >= 0 ? CString(L"7")
                             : before == L"0"                       ? CString(L"1")
                                                                    : CString(L"Wert");
        EXPECT_EQ(record.SetFieldText(name, text), 1) << CStringA(name).GetString();
        EXPECT_EQ(record.GetFieldText(name), text) << CStringA(name).GetString();
    }
}

TEST_F(DocumentTest, FlagsTakeYesTextsAndTheNoteIdIsOnlyReported)
{
    CDokumentendatei record;
    EXPECT_EQ(record.SetFieldText(L"uberpruft", L"ja"), 1);
    EXPECT_EQ(record.GetUberpruft(), 1);
    // A text that does not mean yes is accepted all the same: the call returns 1 and the flag goes
    // back to 0.
    EXPECT_EQ(record.SetFieldText(L"uberpruft", L"vielleicht"), 1);
    EXPECT_EQ(record.GetUberpruft(), 0);
    CTreeDocument document;
    record.SetDocument(&document);
    const CString id = record.GetFieldText(L"DataNoteId");
    EXPECT_NE(id, L"-");
    // Refused although the name is known, and the id stays as it was.
    EXPECT_EQ(record.SetFieldText(L"DataNoteId", L"99"), 0);
    EXPECT_EQ(record.GetFieldText(L"DataNoteId"), id);
    EXPECT_EQ(record.SetFieldText(L"Unbekannt", L"x"), 0);
}

TEST_F(DocumentTest, PlaceholdersAreReplacedOneNameAfterTheOther)
{
    CDokumentendatei record;
    // The title itself contains a placeholder. It enters the text when [Bezeichnung] is replaced,
    // and the later pass for [Zeit] turns it into 10:30.
    record.SetBezeichnung(L"Brief um [Zeit]");
    record.SetZeit(L"10:30");
    record.SetDatum(COleDateTime(2024, 5, 3, 0, 0, 0));
    CString text = L"[Bezeichnung] vom [Datum], [DataNoteId] [Fremd]";
    record.ReplacePlaceholders(text);
    // [DataNoteId] and the unknown [Fremd] remain as written, brackets included.
    EXPECT_EQ(text, L"Brief um 10:30 vom " + FormatDate(COleDateTime(2024, 5, 3, 0, 0, 0)) + L", [DataNoteId] [Fremd]");
}

TEST_F(DocumentTest, TheDateTextIsEmptyWhileNoDateIsGiven)
{
    CDokumentendatei record;
    record.SetDatum(COleDateTime(2024, 5, 3, 0, 0, 0));
    // A stored date alone is not enough; Datumsangabe must be set before it appears as text.
    EXPECT_EQ(record.GetDateText(), L"");
    record.SetDatumsangabe(1);
    EXPECT_EQ(record.GetDateText(), FormatDate(COleDateTime(2024, 5, 3, 0, 0, 0)));
}
