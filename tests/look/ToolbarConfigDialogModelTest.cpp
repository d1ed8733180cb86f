// The customise dialog's lines, texts and bar edits, without a window.
#include "ScopedLanguage.h"
#include "ToolbarTestTexts.h"

#include "look/ToolbarConfigDialogModel.h"
#include "look/ToolbarConfigDialogTexts.h"

#include <gtest/gtest.h>

namespace
{
// Checks what the customise dialog shows and how it edits its list of bars, with plain vectors in
// place of controls. Line parses a bar from the short text notation and returns the text of one
// row. A row is a pair of entry index and member index, where member -1 means the entry itself.
// The edit functions change the vector they are given and report the result, and the shown texts
// follow the global language option that ScopedLanguage sets.
std::string Line(const wchar_t* entries, ToolbarRowRef row)
{
    return ToUTF8(GetToolbarRowLine(Entries(entries), row));
}

TEST(ToolbarDialogLines, EntryRowsShowLabelsGroupTitlesAndIndentedMembers)
{
    ScopedLanguage german(0);
    // In this notation 0 is a separator, g opens a group and is followed by its title, e closes
    // it, and %2C is a comma inside the title. Since 9999 is dropped, the entries are 6001 at
    // index 0, the separator at 1 and the group at 2, so row 3 does not exist.
    const wchar_t* bar = L"6001,0,gScan%2C OCR,6028,0,e,9999";
    EXPECT_EQ(Line(bar, {0, -1}), "Neu");
    EXPECT_EQ(Line(bar, {1, -1}), "--- Trennlinie ---");
    EXPECT_EQ(Line(bar, {2, -1}), "[Gruppe] Scan, OCR");
    EXPECT_EQ(Line(bar, {2, 0}), "        Scannen");
    EXPECT_EQ(Line(bar, {2, 1}), "        --- Trennlinie ---");
    // The group has two members, 6028 at index 0 and the separator at 1, so member 2 is one past
    // the end.
    EXPECT_EQ(Line(bar, {2, 2}), "") << "no such member";
    EXPECT_EQ(Line(bar, {0, 0}), "") << "a plain entry has no members";
    EXPECT_EQ(Line(bar, {3, -1}), "") << "9999 was dropped as no command";
    {
        // The inner block ends this object's life, which puts the language back to 0 before
        // English is chosen. The separator line is the same German text in French, unlike the
        // group prefix and the command label.
        ScopedLanguage french(2);
        EXPECT_EQ(Line(bar, {2, -1}), "[Groupe] Scan, OCR");
        EXPECT_EQ(Line(bar, {1, -1}), "--- Trennlinie ---");
        EXPECT_EQ(Line(bar, {2, 0}), "        Numériser");
    }
    ScopedLanguage english(1);
    EXPECT_EQ(Line(bar, {2, -1}), "[Group] Scan, OCR");
    std::vector<ToolbarEntry> entries = {MakeToolbarCommandEntry(6013)};
    // The id is overwritten after the entry is made because the text notation would have dropped
    // an unknown command, leaving no row to ask for.
    entries[0].commandId = 1;
    EXPECT_EQ(ToUTF8(GetToolbarRowLine(entries, {0, -1})), "")
        << "a command outside the catalogue has no label";
}

TEST(ToolbarDialogLines, BarLinesShowTheDisplayNameAndMarkHiddenBars)
{
    // The bar's position matters when it has no name: position 0 gives "Standard", a later one the
    // general word. The mark for a hidden bar is added after either kind of name, and language 7
    // falls back to German for both parts.
    const struct
    {
        int language;
        ToolbarConfig bar;
        int nBar;
        const char* line;
    } cases[] = {
        {0, Bar(L"", L""), 0, "Standard"},
        {0, Bar(L"", L"", false), 0, "Standard (ausgeblendet)"},
        {0, Bar(L"", L""), 2, "Symbolleiste"},
        {1, Bar(L"Scan", L"", false), 1, "Scan (hidden)"},
        {2, Bar(L"", L"", false), 3, "Barre d'outils (masquée)"},
        {7, Bar(L"", L"", false), 1, "Symbolleiste (ausgeblendet)"},
    };
    for (const auto& c : cases)
    {
        ScopedLanguage language(c.language);
        EXPECT_EQ(ToUTF8(GetToolbarBarLine(c.bar, c.nBar)), c.line);
    }
}

TEST(ToolbarDialogLines, IconSizeLinesNameTheSizeTwiceAndItsWord)
{
    // The table covers the four sizes in each of the three languages, so a swapped word or size
    // shows up as one failing row.
    const struct
    {
        int language;
        int size;
        const char* line;
    } cases[] = {
        {0, 16, "16 x 16 (klein)"},     {0, 24, "24 x 24 (mittel)"},     {0, 32, "32 x 32 (groß)"},
        {0, 48, "48 x 48 (sehr groß)"}, {1, 16, "16 x 16 (small)"},      {1, 48, "48 x 48 (extra large)"},
        {2, 24, "24 x 24 (moyen)"},     {2, 48, "48 x 48 (très grand)"}, {1, 32, "32 x 32 (large)"},
        {2, 16, "16 x 16 (petit)"},     {1, 24, "24 x 24 (medium)"},     {2, 32, "32 x 32 (grand)"},
    };
    for (const auto& c : cases)
    {
        ScopedLanguage language(c.language);
        EXPECT_EQ(ToUTF8(GetToolbarIconSizeLine(c.size)), c.line);
    }
}

TEST(ToolbarDialogTexts, EachTextInEachLanguage)
{
    // The texts are expected as stored: NewBarName still holds its %d, which is filled in when a
    // bar is appended. FileFilter is a list of description and pattern pairs parted by | and
    // closed by ||, so a translation has to keep the patterns and the bars in place.
    const struct
    {
        ToolbarDialogText text;
        const char* german;
        const char* english;
        const char* french;
    } cases[] = {
        {ToolbarDialogText::Caption, "Symbolleisten anpassen", "Customize Toolbars",
         "Personnaliser les barres d'outils"},
        {ToolbarDialogText::BarsLabel, "Symbolleisten:", "Toolbars:", "Barres d'outils :"},
        {ToolbarDialogText::NewBar, "Neu", "New", "Nouvelle"},
        {ToolbarDialogText::DeleteBar, "Löschen", "Delete", "Supprimer"},
        {ToolbarDialogText::NameLabel, "Name:", "Name:", "Nom :"},
        {ToolbarDialogText::ShowBar, "Leiste anzeigen", "Show toolbar", "Afficher la barre"},
        {ToolbarDialogText::DefaultButtons, "Standardbelegung", "Default buttons", "Boutons par défaut"},
        {ToolbarDialogText::IconSizeLabel,
         "Symbolgröße (alle Leisten):", "Icon size (all toolbars):", "Taille des icônes :"},
        {ToolbarDialogText::AvailableLabel,
         "Verfügbare Befehle:", "Available commands:", "Commandes disponibles :"},
        {ToolbarDialogText::Add, "Hinzufügen >", "Add >", "Ajouter >"},
        {ToolbarDialogText::Remove, "< Entfernen", "< Remove", "< Retirer"},
        {ToolbarDialogText::MoveUp, "Nach oben", "Move up", "Monter"},
        {ToolbarDialogText::MoveDown, "Nach unten", "Move down", "Descendre"},
        {ToolbarDialogText::AddSeparator, "Trennlinie >", "Separator >", "Séparateur >"},
        {ToolbarDialogText::EntriesLabel,
         "Befehle der Leiste:", "Toolbar commands:", "Commandes de la barre :"},
        {ToolbarDialogText::AddGroup, "Gruppe >", "Group >", "Groupe >"},
        {ToolbarDialogText::GroupTitleLabel, "Gruppentitel:", "Group title:", "Titre du groupe :"},
        {ToolbarDialogText::SaveFile, "Speichern...", "Save...", "Enregistrer..."},
        {ToolbarDialogText::LoadFile, "Laden...", "Load...", "Charger..."},
        {ToolbarDialogText::Ok, "OK", "OK", "OK"},
        {ToolbarDialogText::Cancel, "Abbrechen", "Cancel", "Annuler"},
        {ToolbarDialogText::Hint, "Maximal 5 Leisten. Sichtbar im Layout Menü + Symbolleisten.",
         "Up to 5 toolbars. Shown in the Menu + Toolbars layout.",
         "Jusqu'à 5 barres. Affichées en mode Menu + barres."},
        {ToolbarDialogText::NewBarName, "Symbolleiste %d", "Toolbar %d", "Barre %d"},
        {ToolbarDialogText::NewGroupTitle, "Gruppe", "Group", "Groupe"},
        {ToolbarDialogText::TooManyBars, "Es sind höchstens 5 Symbolleisten möglich.",
         "At most 5 toolbars are possible.", "Maximum 5 barres d'outils possibles."},
        {ToolbarDialogText::FileNotSaved, "Die Datei konnte nicht gespeichert werden.",
         "The file could not be saved.", "Le fichier n'a pas pu être enregistré."},
        {ToolbarDialogText::FileHasNoBars, "Die Datei enthält keine Symbolleisten.",
         "The file contains no toolbars.", "Le fichier ne contient aucune barre d'outils."},
        {ToolbarDialogText::FileFilter, "ORVA-Symbolleisten (*.orvabar)|*.orvabar|Alle Dateien (*.*)|*.*||",
         "ORVA toolbars (*.orvabar)|*.orvabar|All files (*.*)|*.*||",
         "Barres ORVA (*.orvabar)|*.orvabar|Tous les fichiers (*.*)|*.*||"},
    };
    // Each text is asked for four times, the last time with language -1, which has to give the
    // German one. Naming std::pair for the first element is enough for the compiler to type the
    // whole list.
    for (const auto& c : cases)
        for (const auto& [language, text] :
             {std::pair{0, c.german}, {1, c.english}, {2, c.french}, {-1, c.german}})
        {
            ScopedLanguage chosen(language);
            EXPECT_EQ(ToUTF8(GetToolbarDialogText(c.text)), text) << language;
        }
}

TEST(ToolbarDialogBars, AnEmptyConfigurationOpensAsTheBuiltInBar)
{
    const std::vector<ToolbarConfig> opened = MakeToolbarDialogConfigs({});
    // ASSERT ends the test on a wrong size, as opened[0] below would otherwise read outside the
    // vector.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], MakeDefaultToolbarConfig());
    EXPECT_EQ(opened[0].entries.size(), 39u);
    // Bars that exist are passed through unchanged, including the hidden one; the built-in bar
    // replaces nothing but an empty list.
    const std::vector<ToolbarConfig> two = {Bar(L"", L"6001"), Bar(L"Scan", L"6028", false)};
    EXPECT_EQ(MakeToolbarDialogConfigs(two), two);
}

TEST(ToolbarDialogBars, NewBarsAreNamedAfterTheBarsBeforeThemUpToFive)
{
    ScopedLanguage german(0);
    std::vector<ToolbarConfig> configs = {Bar(L"", L"6001")};
    // The number in a new name is the count of bars already there: with one bar the next is
    // "Symbolleiste 1", with four it is "Symbolleiste 4".
    for (int i = 1; i < 5; ++i)
        ASSERT_TRUE(AppendToolbarBar(configs));
    EXPECT_EQ(Describe(configs, 16), "icon size 16\n"
                                     "[] visible 6001\n"
                                     "[Symbolleiste 1] visible \n"
                                     "[Symbolleiste 2] visible \n"
                                     "[Symbolleiste 3] visible \n"
                                     "[Symbolleiste 4] visible \n");
    // A sixth bar is refused and the vector stays as it was.
    EXPECT_FALSE(AppendToolbarBar(configs));
    EXPECT_EQ(configs.size(), 5u);
    // Both language objects live to the end of the test. They are destroyed in reverse order, so
    // French puts back 0 and German then puts back the value from before the test.
    ScopedLanguage french(2);
    // With two bars left the next number is 2 again, which shows that it comes from the current
    // size and not from a running counter.
    configs.resize(2);
    ASSERT_TRUE(AppendToolbarBar(configs));
    EXPECT_EQ(ToUTF8(configs.back().name), "Barre 2");
}

TEST(ToolbarDialogBars, DeletingKeepsThePlaceOrTakesTheNewLastBarAndNeverTheFirst)
{
    std::vector<ToolbarConfig> configs = {Bar(L"", L"6001"), Bar(L"A", L""), Bar(L"B", L""), Bar(L"C", L"")};
    // The return value is the index to select afterwards. The first bar cannot be deleted, and an
    // index past the end is handed back; in both cases the four bars remain.
    EXPECT_EQ(DeleteToolbarBar(configs, 0), 0);
    EXPECT_EQ(DeleteToolbarBar(configs, 4), 4) << "no such bar";
    EXPECT_EQ(configs.size(), 4u);
    // Removing A from index 1 moves B into its place, so index 1 stays selected. Then C is the
    // last bar at index 2, and deleting it moves the selection back to 1.
    EXPECT_EQ(DeleteToolbarBar(configs, 1), 1);
    EXPECT_EQ(ToUTF8(configs[1].name), "B");
    EXPECT_EQ(DeleteToolbarBar(configs, 2), 1) << "the last bar gone, the one before it is current";
    EXPECT_EQ(Describe(configs, 16), "icon size 16\n[] visible 6001\n[B] visible \n");
}

TEST(ToolbarDialogBars, TheGroupOfARowIsFoundOnlyOnTheGroupsOwnRow)
{
    // This gives two entries, 6001 at index 0 and the group at 1 with 6028 inside it. Row {2, -1}
    // is therefore past the end, and {-1, -1} lies before the first entry.
    std::vector<ToolbarEntry> entries = Entries(L"6001,gScan,6028,e");
    // The result points into the vector itself, so it stops being valid once the vector
    // reallocates.
    EXPECT_EQ(FindGroupOfRow(entries, {1, -1}), &entries[1]);
    EXPECT_EQ(FindGroupOfRow(entries, {1, 0}), nullptr);
    EXPECT_EQ(FindGroupOfRow(entries, {0, -1}), nullptr);
    EXPECT_EQ(FindGroupOfRow(entries, {2, -1}), nullptr);
    EXPECT_EQ(FindGroupOfRow(entries, {-1, -1}), nullptr);
}
} // namespace
