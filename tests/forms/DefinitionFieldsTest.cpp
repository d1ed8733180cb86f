// The kit's fields by name: the flag words, decimals under the option, the XML names, the
// field list and the placeholders.
#include "KitFixtures.h"

#include "forms/DefinitionField.h"

#include <string>
#include <vector>

namespace
{
struct FlagCase
{
    const wchar_t* text;
    int flag;
};

// Covers three ways to an answer. Known words are found regardless of case. Otherwise the leading
// number decides, and it has to be positive: "7 Tage" reads as 7 and gives 1, while "-1" gives 0.
// "0x1" stops after its 0, and "abc" has no number at all, so both give 0.
const FlagCase kFlagWords[] = {
    {L"FALSE", 0}, {L"FALSCH", 0}, {L"0", 0},   {L"", 0},       {L"N", 0},    {L"NO", 0},   {L"NEIN", 0},
    {L"nein", 0},  {L"-1", 0},     {L"abc", 0}, {L"TRUE", 1},   {L"WAHR", 1}, {L"1", 1},    {L"X", 1},
    {L"J", 1},     {L"Y", 1},      {L"YES", 1}, {L"JA", 1},     {L"ja", 1},   {L"Wahr", 1}, {L"x", 1},
    {L"2", 1},     {L"7 Tage", 1}, {L"y", 1},   {L"falsch", 0}, {L"0x1", 0},
};

// Copies the names into standard strings, which the test framework can compare and print. The
// order is kept because it is part of what is tested.
std::vector<std::wstring> Names(CDefinitionRecord& record)
{
    CStringArray names;
    record.GetFieldNames(names);
    std::vector<std::wstring> result;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        result.push_back(names[i].str());
    return result;
}
} // namespace

TEST(DefinitionField, FlagWordsAreUpperCasedThenLookedUpElseTheLeadingNumberDecides)
{
    for (const FlagCase& c : kFlagWords)
        EXPECT_EQ(FlagFromText(c.text), c.flag) << CString(c.text).str();
}

TEST(DefinitionField, XmlNamesFoldUmlautsAndBlanks)
{
    // Each letter is replaced by exactly one: ß becomes a single s and not ss, ö becomes o and not
    // oe. Blanks turn into underscores and the case stays, so "Schriftgröße Überschrift" gives
    // "Schriftgrose_Uberschrift".
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Schriftgröße Überschrift", L"Schriftgrose_Uberschrift"},
        {L"Höhe", L"Hohe"},
        {L"Strichstärke", L"Strichstarke"},
        {L"Textfelder mit Anführungsstrichen", L"Textfelder_mit_Anfuhrungsstrichen"},
        {L"ÄÖÜ äöü ß", L"AOU_aou_s"},
    };
    for (const auto& [display, xml] : cases)
        EXPECT_EQ(FoldXmlName(display), CString(xml)) << CString(display).str();
}

TEST(DefinitionField, DecimalsUseACommaOnlyWhenTheOptionIsExactlyComma)
{
    // The option is global and other tests read decimals through it, so it is put back at the end.
    const CString saved = g_Options.GetDezimaltrennzeichen();
    // The text always has two decimals here, 12.5 becoming 12,50 or 12.50. The last case shows
    // that the option is not trimmed: a comma with a blank behind it counts as no comma.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L",", L"12,50"}, {L".", L"12.50"}, {L";", L"12.50"}, {L"", L"12.50"}, {L", ", L"12.50"}};
    for (const auto& [option, text] : cases)
    {
        g_Options.SetDezimaltrennzeichen(option);
        EXPECT_EQ(DecimalFieldText(12.5), CString(text)) << CString(option).str();
    }
    g_Options.SetDezimaltrennzeichen(saved);
}

TEST_F(KitTest, FieldTextsFollowTheFieldKinds)
{
    std::unique_ptr<CKitLeaf> pLeaf = GoldenLeaf();
    // The comma in 12,50 depends on the decimal option being set to a comma. DataNoteId answers
    // "-" as long as the record has no note, and a name that is no field gives an empty text, not
    // an error.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Bezeichnung", L"Kopf & Fuß"},
        {L"Key Bezeichnung", L"Kopf & Fuß"},
        {L"Höhe", L"12,50"},
        {L"Anzahl Zeichen", L"12"},
        {L"fett", L"Ja"},
        {L"DataNoteId", L"-"},
        // Names are exact, and only fields with a key name answer one.
        {L"bezeichnung", L""},
        {L"Key Höhe", L""},
        {L"Hohe", L""},
        {L"StoreVersion_WebUser", L""},
        {L"CurrentVersion_WebUser", L""},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(pLeaf->GetFieldText(name), CString(text)) << CString(name).str();
    pLeaf->m_fett = 0;
    EXPECT_EQ(pLeaf->GetFieldText(L"fett"), CString(L"Nein"));
}

TEST_F(KitTest, SetFieldTextTakesEveryKindAndRefusesOtherNames)
{
    CKitLeaf leaf;
    struct SetCase
    {
        const wchar_t* name;
        const wchar_t* text;
        int result;
        const wchar_t* readBack;
    };
    // The cases run one after the other on the same leaf. The result says whether the name is a
    // field that can be set, not whether the text made sense: "abc" still returns 1 and stores 0.
    const SetCase cases[] = {
        {L"Bezeichnung", L" Text, roh ", 1, L" Text, roh "},
        {L"Höhe", L"12,50", 1, L"12,50"},
        {L"Höhe", L"12.50", 1, L"12,50"},
        {L"Höhe", L"1.234,5", 1, L"1,23"},
        {L"Höhe", L"abc", 1, L"0,00"},
        {L"Anzahl Zeichen", L"12abc", 1, L"12"},
        {L"Anzahl Zeichen", L"x", 1, L"0"},
        {L"fett", L"ja", 1, L"Ja"},
        {L"fett", L"nein", 1, L"Nein"},
        {L"fett", L"2", 1, L"Ja"},
        {L"fett", L"-1", 1, L"Nein"},
    };
    for (const SetCase& c : cases)
    {
        EXPECT_EQ(leaf.SetFieldText(c.name, c.text), c.result) << CString(c.name).str();
        EXPECT_EQ(leaf.GetFieldText(c.name), CString(c.readBack)) << CString(c.name).str() << " " << c.text;
    }
    // The last Höhe case was "abc", so the value left over is 0.
    EXPECT_DOUBLE_EQ(leaf.m_Hoehe, 0.0);
    leaf.SetFieldText(L"Höhe", L"1.234,5");
    // The text thus becomes "1.234.5", and reading stops at the second point. The field holds
    // 1.234 and shows 1,23; a thousands separator is not understood.
    EXPECT_DOUBLE_EQ(leaf.m_Hoehe, 1.234) << "every \",\" becomes \".\" before the number is read";

    // Names that can be read or that appear in the stored form are not necessarily writable. For
    // these the call returns 0 and changes nothing, which the two checks below confirm.
    for (const wchar_t* refused : {L"DataNoteId", L"Key Bezeichnung", L"StoreVersion_WebUser", L"Unbekannt"})
        EXPECT_EQ(leaf.SetFieldText(refused, L"1"), 0) << CString(refused).str();
    EXPECT_EQ(leaf.GetStoreVersion(), 2) << "the frame's version names are no fields";
    EXPECT_EQ(leaf.m_Bezeichnung, CString(L" Text, roh "));
}

TEST_F(KitTest, FieldNamesAreTheListedFieldsThenDataNoteId)
{
    CKitLeaf leaf;
    // Anzahl Zeichen is missing although it can be read and set by name, so this list is not the
    // full set of names the record accepts. DataNoteId is added behind the class's own fields.
    EXPECT_EQ(Names(leaf), (std::vector<std::wstring>{L"Bezeichnung", L"Höhe", L"fett", L"DataNoteId"}));
    CKitContainer container;
    EXPECT_EQ(Names(container),
              (std::vector<std::wstring>{L"Bezeichnung", L"Schriftgröße Überschrift", L"Anzahl",
                                         L"Warten nach Programmausführung", L"DataNoteId"}));
}

TEST_F(KitTest, PlaceholdersAreTheFieldsOfTheListExactlyAsWritten)
{
    CKitContainer container;
    container.m_Bezeichnung = L"Kopf";
    container.m_Anzahl = 4;
    CString text =
        L"[Bezeichnung] [bezeichnung] [Anzahl] [DataNoteId] [Warten nach Programmausführung] [Fremd]";
    container.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"Kopf [bezeichnung] 4 [DataNoteId] Ja [Fremd]"));

    CKitLeaf leaf;
    // The value itself contains a placeholder, and that one is replaced as well: "Nr. [Höhe]"
    // becomes "Nr. 2,50". The height and the 30 in the result are the defaults of a new leaf.
    leaf.m_Bezeichnung = L"Nr. [Höhe]";
    leaf.m_fett = 1;
    CString leafText = L"[Bezeichnung]/[fett]/[Anzahl Zeichen]";
    leaf.ReplacePlaceholders(leafText);
    EXPECT_EQ(leafText, CString(L"Nr. 2,50/[fett]/30")) << "fett is no placeholder; unlisted fields are";
}

TEST_F(KitTest, AClassWithTwoRoundsReplacesWhatTheFirstBroughtIn)
{
    CKitLeaf leaf;
    // A value that names itself would never come to an end, so the number of rounds is fixed. The
    // leaf has two: "[Bezeichnung]" becomes "a[Bezeichnung]", then "aa[Bezeichnung]", and the rest
    // stays.
    leaf.m_Bezeichnung = L"a[Bezeichnung]";
    CString twoRounds = L"[Bezeichnung]";
    leaf.ReplacePlaceholders(twoRounds);
    EXPECT_EQ(twoRounds, CString(L"aa[Bezeichnung]"));

    // The container has one round, so the same value leaves the placeholder it brought in
    // untouched.
    CKitContainer container;
    container.m_Bezeichnung = L"a[Bezeichnung]";
    CString oneRound = L"[Bezeichnung]";
    container.ReplacePlaceholders(oneRound);
    EXPECT_EQ(oneRound, CString(L"a[Bezeichnung]"));
}

TEST_F(KitTest, DataNoteIdIsTheNotesId)
{
    CKitLeaf leaf;
    // The leaf takes over the note with SetDataNote, so the test does not delete it.
    auto* pNote = new CDataNote; // the leaf's
    pNote->SetId(42);
    leaf.SetDataNote(pNote);
    EXPECT_EQ(leaf.GetFieldText(L"DataNoteId"), CString(L"42"));
}
