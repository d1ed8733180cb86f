/*
 * Hands out the wording of the tool bar customise dialog in German, English or French, one text at
 * a time. A lookup uses the enum value directly as the row index, so the table and the enum must
 * keep the same order. Two compile-time checks tie them together, one on each row's position and
 * one on the number of rows. A new text therefore needs an enumerator and a row at the same
 * position, and an array size raised by one.
 */
#include "look/ToolbarConfigDialogTexts.h"

#include "look/LanguageText.h"

#include <array>

namespace
{
// One text in all three languages. The pointers refer to string literals, which live as long as
// the program, so a row owns nothing and the table can be built at compile time.
struct TextRow
{
    ToolbarDialogText text;
    LPCWSTR german;
    LPCWSTR english;
    LPCWSTR french;
};

// In the order of ToolbarDialogText; each row names its text, which a check below holds.
constexpr std::array<TextRow, 34> Texts = {{
    {ToolbarDialogText::Caption, L"Symbolleisten anpassen", L"Customize Toolbars",
     L"Personnaliser les barres d'outils"},
    {ToolbarDialogText::BarsLabel, L"Symbolleisten:", L"Toolbars:", L"Barres d'outils :"},
    {ToolbarDialogText::NewBar, L"Neu", L"New", L"Nouvelle"},
    {ToolbarDialogText::DeleteBar, L"Löschen", L"Delete", L"Supprimer"},
    {ToolbarDialogText::NameLabel, L"Name:", L"Name:", L"Nom :"},
    {ToolbarDialogText::ShowBar, L"Leiste anzeigen", L"Show toolbar", L"Afficher la barre"},
    {ToolbarDialogText::DefaultButtons, L"Standardbelegung", L"Default buttons", L"Boutons par défaut"},
    {ToolbarDialogText::IconSizeLabel, L"Symbolgröße (alle Leisten):", L"Icon size (all toolbars):",
     L"Taille des icônes :"},
    {ToolbarDialogText::AvailableLabel, L"Verfügbare Befehle:", L"Available commands:",
     L"Commandes disponibles :"},
    {ToolbarDialogText::Add, L"Hinzufügen >", L"Add >", L"Ajouter >"},
    {ToolbarDialogText::Remove, L"< Entfernen", L"< Remove", L"< Retirer"},
    {ToolbarDialogText::MoveUp, L"Nach oben", L"Move up", L"Monter"},
    {ToolbarDialogText::MoveDown, L"Nach unten", L"Move down", L"Descendre"},
    {ToolbarDialogText::AddSeparator, L"Trennlinie >", L"Separator >", L"Séparateur >"},
    {ToolbarDialogText::EntriesLabel, L"Befehle der Leiste:", L"Toolbar commands:",
     L"Commandes de la barre :"},
    {ToolbarDialogText::AddGroup, L"Gruppe >", L"Group >", L"Groupe >"},
    {ToolbarDialogText::GroupTitleLabel, L"Gruppentitel:", L"Group title:", L"Titre du groupe :"},
    {ToolbarDialogText::SaveFile, L"Speichern...", L"Save...", L"Enregistrer..."},
    {ToolbarDialogText::LoadFile, L"Laden...", L"Load...", L"Charger..."},
    {ToolbarDialogText::Ok, L"OK", L"OK", L"OK"},
    {ToolbarDialogText::Cancel, L"Abbrechen", L"Cancel", L"Annuler"},
    {ToolbarDialogText::Hint, L"Maximal 5 Leisten. Sichtbar im Layout Menü + Symbolleisten.",
     L"Up to 5 toolbars. Shown in the Menu + Toolbars layout.",
     L"Jusqu'à 5 barres. Affichées en mode Menu + barres."},
    {ToolbarDialogText::HiddenSuffix, L" (ausgeblendet)", L" (hidden)", L" (masquée)"},
    {ToolbarDialogText::GroupPrefix, L"[Gruppe] ", L"[Group] ", L"[Groupe] "},
    {ToolbarDialogText::IconSizeSmall, L" (klein)", L" (small)", L" (petit)"},
    {ToolbarDialogText::IconSizeMedium, L" (mittel)", L" (medium)", L" (moyen)"},
    {ToolbarDialogText::IconSizeLarge, L" (groß)", L" (large)", L" (grand)"},
    {ToolbarDialogText::IconSizeExtraLarge, L" (sehr groß)", L" (extra large)", L" (très grand)"},
    {ToolbarDialogText::NewBarName, L"Symbolleiste %d", L"Toolbar %d", L"Barre %d"},
    {ToolbarDialogText::NewGroupTitle, L"Gruppe", L"Group", L"Groupe"},
    {ToolbarDialogText::TooManyBars, L"Es sind höchstens 5 Symbolleisten möglich.",
     L"At most 5 toolbars are possible.", L"Maximum 5 barres d'outils possibles."},
    {ToolbarDialogText::FileNotSaved, L"Die Datei konnte nicht gespeichert werden.",
     L"The file could not be saved.", L"Le fichier n'a pas pu être enregistré."},
    {ToolbarDialogText::FileHasNoBars, L"Die Datei enthält keine Symbolleisten.",
     L"The file contains no toolbars.", L"Le fichier ne contient aucune barre d'outils."},
    {ToolbarDialogText::FileFilter, L"ORVA-Symbolleisten (*.orvabar)|*.orvabar|Alle Dateien (*.*)|*.*||",
     L"ORVA toolbars (*.orvabar)|*.orvabar|All files (*.*)|*.*||",
     L"Barres ORVA (*.orvabar)|*.orvabar|Tous les fichiers (*.*)|*.*||"},
}};

// Stops at the first mismatch: with the rows of NewBar (2) and DeleteBar (3) swapped, index 2
// would hold 3 and the build would fail. A missing row fails too, because the zero-filled row it
// leaves at the end carries the value 0 at index 33.
constexpr bool EachRowStandsAtItsText()
{
    for (size_t i = 0; i < Texts.size(); ++i)
        if (static_cast<size_t>(Texts[i].text) != i)
            return false;
    return true;
}
static_assert(EachRowStandsAtItsText(), "the rows follow the order of ToolbarDialogText");
// FileFilter must stay the last enumerator, since the expected count comes from it: its value is
// 33, which gives 34 rows.
static_assert(Texts.size() == static_cast<size_t>(ToolbarDialogText::FileFilter) + 1, "one row per text");
} // namespace

// Returns the text as the table has it; the "%d" in NewBarName is still to be filled in by the
// caller.
CString GetToolbarDialogText(ToolbarDialogText text)
{
    // The index is not checked at run time, so text must be one of the enumerators.
    const TextRow& row = Texts[static_cast<size_t>(text)];
    return PickLanguageText(row.german, row.english, row.french);
}
