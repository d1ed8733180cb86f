/*
 * Pins the table of record clipboard formats: names, order, the flag for registration at static
 * initialisation, and the numbers behind the names. One test compares the table with the literal
 * copy kept here; the other runs the start-up registration and checks each number against the
 * registered names.
 */
#include "shell/RecordClipboardFormats.h"

#include "platform/RegisteredNames.h"

#include <gtest/gtest.h>

#include <set>

namespace clipboardformats
{
struct FormatRow
{
    const wchar_t* name;
    bool atStaticInitialisation;
};

// Compared index by index, so a row added or moved in the program's table needs the same change
// here. The first twenty rows are flagged true, the last twelve false.
constexpr FormatRow expectedFormats[] = {
    {L"Bericht_Vorschau_xml", true},
    {L"Formularlayout_xml", true},
    {L"Rahmenelement_xml", true},
    {L"Formular_Linie_xml", true},
    {L"Formular_Text_xml", true},
    {L"Formular_Bitmap_xml", true},
    {L"Formular_Zeichenelementgruppe_xml", true},
    {L"Formularbedingung_xml", true},
    {L"Layouteinstellungen_xml", true},
    {L"Export_Textaustausch_xml", true},
    {L"Bedingung_xml", true},
    {L"Export_Feld_xml", true},
    {L"Export_xml", true},
    {L"Import_aus_Textdatei_xml", true},
    {L"Zusatzspalte_xml", true},
    {L"Vorzeichen_xml", true},
    {L"Suchtext_xml", true},
    {L"Nummernkreis_xml", true},
    {L"Importfelderganzung_xml", true},
    {L"Import_Feld_xml", true},
    {L"WebUser_xml", false},
    {L"WebUsers_xml", false},
    {L"WebSessions_xml", false},
    {L"WebSession_xml", false},
    {L"SessionServer_xml", false},
    {L"Dokumentendatei_xml", false},
    {L"Wiedervorlage_xml", false},
    {L"Mappe_xml", false},
    {L"Mappeneintrag_xml", false},
    {L"Ordner_xml", false},
    {L"Projekt_xml", false},
    {L"Verzeichnis_xml", false},
};
} // namespace clipboardformats

using namespace clipboardformats;

TEST(RecordClipboardFormats, TheThirtyTwoNamesInOrderAndWhenEachIsRegistered)
{
    const auto table = RecordClipboardFormatTable();
    // Stops on a different size, because the loop uses one index for both tables.
    ASSERT_EQ(table.size(), std::size(expectedFormats));
    for (size_t i = 0; i < table.size(); ++i)
    {
        EXPECT_EQ(CString(table[i].name), CString(expectedFormats[i].name)) << i;
        EXPECT_EQ(table[i].atStaticInitialisation, expectedFormats[i].atStaticInitialisation)
            << ToUTF8(table[i].name);
    }
}

TEST(RecordClipboardFormats, AfterStartUpEachHoldsTheDistinctNumberOfItsName)
{
    // Has to come first, so that the rows flagged false hold their numbers too when the loop reads
    // them.
    RegisterStartupClipboardFormats();
    std::set<UINT> numbers;
    for (const RecordClipboardFormat& format : RecordClipboardFormatTable())
    {
        EXPECT_GE(*format.pNumber, 0xC000u) << ToUTF8(format.name);
        // Registering a known name again returns its existing number, so the call serves as a
        // lookup.
        EXPECT_EQ(*format.pNumber, RegisterClipboardFormatW(format.name)) << ToUTF8(format.name);
        EXPECT_EQ(GetRegisteredName(*format.pNumber), CString(format.name));
        numbers.insert(*format.pNumber);
    }
    // The set drops duplicates, so equal sizes mean that no two formats share a number.
    EXPECT_EQ(numbers.size(), RecordClipboardFormatTable().size());
    // Registering again changes nothing.
    const CLIPFORMAT mappe = g_cfMappe;
    RegisterStartupClipboardFormats();
    EXPECT_EQ(g_cfMappe, mappe);
    // Case does not count in the lookup: the capitals find the number of "Mappe_xml".
    EXPECT_EQ(RegisterClipboardFormatW(L"MAPPE_XML"), g_cfMappe);
}
