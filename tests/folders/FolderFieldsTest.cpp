// The folder's fields by name: the text of each of the 28 names on a new folder, the
// conversions when one is set, and placeholders in the order of the names.
#include "FolderTestSupport.h"

namespace
{
// Drives table-based checks of a folder's fields by name: the default texts, the conversions when
// a value is set, and the expansion of bracketed names in a text. Rows that set a value also carry
// the expected text, because what is read back can differ from what was given. Order matters
// twice: later rows overwrite earlier ones on the same folder, and placeholders are replaced name
// by name.
struct NewFolderText
{
    const wchar_t* name;
    const wchar_t* text;
};

// Every name a folder answers, with the text a new folder gives.
const NewFolderText newFolderTexts[] = {
    {L"Schnelltaste_Strg_", L"0"},
    {L"Schnelltaste_Strg_Str", L""},
    {L"Struktur_speichern", L"0"},
    {L"Verwende_Indexdatei", L"0"},
    {L"AllowDocumentsMoveFromThisFolder_DragDrop", L"0"},
    {L"CheckChildren_geschickt", L"0"},
    {L"modified", L"0"},
    {L"InfoReadTimeStamp", L"ää.ää.ääää"},
    {L"Bezeichner", L""},
    {L"_Verzeichnis", L""},
    {L"sofort_auf_Dokumente_untersuchen", L"0"},
    {L"Pfad", L""},
    {L"aktuell", L"1"},
    {L"markiert", L"0"},
    {L"Memo", L""},
    {L"Dateibezeichnung", L"Bild"},
    {L"Anzahl_Stellen", L"4"},
    {L"nachste_ID", L"0"},
    {L"Erfassen_mit___", L"0"},
    {L"Scan_Datum_ubernehmen", L"0"},
    {L"oben_einfugen", L"0"},
    {L"Dateiname_manuell_vergeben", L"0"},
    {L"Ordner_alphabetisch_sortieren", L"1"},
    {L"Nicht_bei_der_Suche_einbeziehen", L"0"},
    {L"Farbe", L"0"},
    {L"CurrentVersion_Ordner", L"0"},
    {L"StoreVersion_Ordner", L"17"},
    {L"DataNoteId", L"-"},
};

struct Setting
{
    const wchar_t* name;
    const wchar_t* value;
    const wchar_t* text; // the field text afterwards
};
} // namespace

TEST_F(FolderTest, ANewFolderAnswersEveryNameWithItsDefault)
{
    COrdner folder;
    for (const NewFolderText& row : newFolderTexts)
        EXPECT_EQ(folder.GetFieldText(row.name), CString(row.text)) << ToUTF8(CString(row.name));
    // A misspelt name gives an empty text, just as an empty field does, so the text alone does not
    // tell the two apart.
    EXPECT_EQ(folder.GetFieldText(L"aktuel"), CString());
    // Names are compared exactly.
    EXPECT_EQ(folder.GetFieldText(L"Aktuell"), CString());
}

TEST_F(FolderTest, SettingByNameConvertsLikeTheCLibraryAndIsYes)
{
    // Yes/no fields turn "ja", "yes" and "Y" into 1 and the other words here into 0. Numbers take
    // leading blanks, a sign and digits up to the first other character, so "12abc" gives 12 and
    // "abc12" gives 0.
    const Setting settings[] = {
        {L"aktuell", L"nein", L"0"},
        {L"aktuell", L"ja", L"1"},
        {L"markiert", L"Y", L"1"},
        {L"markiert", L"x", L"0"},
        {L"Struktur_speichern", L"yes", L"1"},
        {L"Anzahl_Stellen", L"12abc", L"12"},
        {L"Anzahl_Stellen", L"abc12", L"0"},
        {L"nachste_ID", L"  -7", L"-7"},
        {L"nachste_ID", L"+15", L"15"},
        {L"Farbe", L"3", L"3"},
        {L"Memo", L" bleibt wie es ist ", L" bleibt wie es ist "},
        {L"_Verzeichnis", L"/daten/akten", L"/daten/akten"},
        {L"InfoReadTimeStamp", L"keines", L"ää.ää.ääää"},
        {L"StoreVersion_Ordner", L"12", L"12"},
    };
    // One folder takes all the rows, so the checks after the loop see the last value set for each
    // field: "ja" for aktuell, "abc12" for Anzahl_Stellen.
    COrdner folder;
    for (const Setting& row : settings)
    {
        SCOPED_TRACE(ToUTF8(CString(row.name) + L" = " + row.value));
        // The 1 says that the name was accepted, not that the value was usable: "keines" also
        // returns 1 and leaves the placeholder date.
        EXPECT_EQ(folder.SetFieldText(row.name, row.value), 1);
        EXPECT_EQ(folder.GetFieldText(row.name), CString(row.text));
    }
    EXPECT_EQ(folder.Getaktuell(), 1);
    EXPECT_EQ(folder.GetAnzahl_Stellen(), 0);
    EXPECT_EQ(CString(folder.Get_Verzeichnis()), CString(L"/daten/akten"));
    EXPECT_EQ(folder.GetStoreVersion(), 12);
    EXPECT_EQ(folder.GetModified(), 0) << "setting by name marks nothing";
}

TEST_F(FolderTest, UnknownNamesAndTheNoteIdAreNotSet)
{
    COrdner folder;
    EXPECT_EQ(folder.SetFieldText(L"Unbekannt", L"1"), 0);
    // The note id can be read by name but not set; the refusal shows as 0 and the text stays "-".
    EXPECT_EQ(folder.SetFieldText(L"DataNoteId", L"5"), 0);
    EXPECT_EQ(folder.GetFieldText(L"DataNoteId"), CString(L"-"));
    EXPECT_EQ(folder.SetFieldText(L"pfad", L"klein"), 0);
    EXPECT_EQ(folder.GetPfad(), CString());
}

TEST_F(FolderTest, PlaceholdersAreReplacedInTheOrderOfTheNames)
{
    COrdner folder;
    folder.SetBezeichner(L"Rechnungen");
    folder.SetPfad(L"Rechnungen_2024");
    CString text = L"Ordner [Bezeichner] in [Pfad]";
    folder.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"Ordner Rechnungen in Rechnungen_2024"));

    // Names in brackets are matched with their case, and a name that does not match stays in the
    // text, brackets included.
    CString lower = L"[bezeichner] [PFAD] [Unbekannt]";
    folder.ReplacePlaceholders(lower);
    EXPECT_EQ(lower, CString(L"[bezeichner] [PFAD] [Unbekannt]"));

    // A value that holds a later name's placeholder is replaced in turn, an earlier
    // one's is not.
    folder.SetBezeichner(L"[Memo]/[Schnelltaste_Strg_]");
    folder.SetMemo(L"Notiz");
    // Bezeichner brings in "[Memo]/[Schnelltaste_Strg_]". Memo's turn is still to come, so it
    // becomes "Notiz"; Schnelltaste_Strg_ has had its turn and stays as text.
    CString chained = L"[Bezeichner] [StoreVersion_Ordner] [CurrentVersion_Ordner] [InfoReadTimeStamp]";
    folder.ReplacePlaceholders(chained);
    EXPECT_EQ(chained, CString(L"Notiz/[Schnelltaste_Strg_] 17 0 ää.ää.ääää"));
}
