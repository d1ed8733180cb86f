/*
 * Holds the catalogue of tool bar commands and the built-in bar, and answers questions about an id
 * by searching the catalogue. The validity check and the label lookup both go through
 * FindToolbarCommand, so they agree on which ids exist. The tables are constant, so lookups change
 * nothing and can come in any order. Separators are no part of the catalogue: callers have to
 * handle 0 before they ask for a row.
 */
#include "look/ToolbarCommands.h"

#include "look/LanguageText.h"

#include <algorithm>

// The command id is the key and occurs once. Labels are no key, since 6064 and 6051 share the
// French one, and neither are images: 6003 and 6050 both use 23. The image is a list position, not
// a resource id; CommandIconId turns 26 into 40300. Keep the array size equal to the number of
// rows: with a row too few, the language fills the rest with zeros, and id 0 would then pass as a
// command with null labels.
const std::array<ToolbarCommandInfo, 66> g_toolbarCommands = {{
    {6001, 0, L"Neu", L"New", L"Nouveau"},
    {6004, 1, L"Öffnen...", L"Open...", L"Ouvrir..."},
    {6008, 26, L"Schließen", L"Close", L"Fermer"},
    {6011, 2, L"Speichern", L"Save", L"Enregistrer"},
    {6015, 27, L"Speichern unter...", L"Save As...", L"Enregistrer sous..."},
    {6023, 28, L"Scanner auswählen...", L"Select Scanner...", L"Sélectionner le scanner..."},
    {6028, 3, L"Scannen", L"Scan", L"Numériser"},
    {6000, 13, L"Nächster Dokumentenscan", L"Next Document Scan", L"Scan suivant"},
    {6007, 14, L"Fortlaufend scannen", L"Continuous Scan", L"Scan continu"},
    {6034, 29, L"Druckereinstellungen...", L"Printer Setup...", L"Configuration imprimante..."},
    {6042, 4, L"Drucken...", L"Print...", L"Imprimer..."},
    {6019, 32, L"Dokument OK", L"Document OK", L"Document OK"},
    {6025, 33, L"Dokument nicht OK", L"Document Not OK", L"Document non OK"},
    {6064, 15, L"Als Folgeseite", L"Mark as Next Page", L"Page suivante"},
    {2000, 38, L"Löschen", L"Delete", L"Supprimer"},
    {6046, 34, L"Mit Bilddatei löschen", L"Delete With Image", L"Suppr. avec image"},
    {6035, 35, L"Gelöschte entfernen", L"Purge Deleted", L"Purger supprimés"},
    {6016, 5, L"Alles demarkieren", L"Deselect All", L"Tout désélectionner"},
    {6021, 41, L"Markierte kopieren", L"Copy Selected", L"Copier sélection"},
    {6027, 6, L"Zur letzten Mappe", L"Last Folder", L"Dernier dossier"},
    {6031, 7, L"Zur letzten Datei", L"Last File", L"Dernier fichier"},
    {6060, 12, L"Nächstes Dokument", L"Next Document", L"Document suivant"},
    {6038, 8, L"Aktualisieren", L"Refresh", L"Actualiser"},
    {6045, 9, L"Bearbeiten", L"Edit", L"Modifier"},
    {6057, 11, L"Im Explorer öffnen", L"Open in Explorer", L"Ouvrir dans l'Explorateur"},
    {6053, 10, L"Nur aktuelle Ordner", L"Current Folders Only", L"Dossiers courants"},
    {6052, 36, L"Paralleler Ordner", L"Parallel Folder", L"Dossier parallèle"},
    {6056, 37, L"Nächstes Keyword", L"Next Keyword", L"Mot-clé suivant"},
    {6062, 39, L"OCR ausführen", L"Run OCR", L"Lancer OCR"},
    {6059, 40, L"OCR wiederholen", L"Requeue OCR", L"Relancer OCR"},
    {6003, 23, L"Index erneuern", L"Rebuild Index", L"Reconstruire l'index"},
    {6006, 42, L"Teilbaum-Index", L"Rebuild Subtree Index", L"Index sous-arbre"},
    {6120, 64, L"Dokument benennen", L"Name with AI", L"Nommer par IA"},
    {6078, 63, L"KI-Analyse", L"AI Analysis", L"Analyse IA"},
    {6005, 43, L"Gesamtbreite", L"Fit Width", L"Largeur totale"},
    {6010, 44, L"Gesamthöhe", L"Fit Page", L"Page entière"},
    {6018, 47, L"90° links", L"Rotate Left", L"Pivoter à gauche"},
    {6024, 48, L"90° rechts", L"Rotate Right", L"Pivoter à droite"},
    {6032, 49, L"180° drehen", L"Rotate 180°", L"Pivoter 180°"},
    {6041, 50, L"Horizontal spiegeln", L"Flip Horizontal", L"Miroir horizontal"},
    {6044, 51, L"Vertikal spiegeln", L"Flip Vertical", L"Miroir vertical"},
    {6048, 45, L"Seite zurück", L"Previous Page", L"Page précédente"},
    {6051, 46, L"Seite vor", L"Next Page", L"Page suivante"},
    {6014, 16, L"Dokumentenansicht", L"Document View", L"Vue document"},
    {6022, 17, L"Verzeichnisbaum", L"Folder Tree", L"Arborescence"},
    {6029, 18, L"Preview", L"Preview", L"Aperçu"},
    {6037, 19, L"Suchfenster", L"Search Panel", L"Recherche"},
    {6040, 20, L"Ordnerliste", L"Folder List", L"Liste dossiers"},
    {6043, 21, L"Terminkalender", L"Calendar", L"Calendrier"},
    {6047, 22, L"Vorlagen", L"Templates", L"Modèles"},
    {6050, 23, L"Indexfenster", L"Index Panel", L"Index"},
    {6054, 24, L"KI-Analysen", L"AI Analyses", L"Analyses IA"},
    {6072, 53, L"Fensterübersicht", L"Window Overview", L"Aperçu volets"},
    {6073, 55, L"Fenster ordnen", L"Arrange Windows", L"Organiser volets"},
    {6002, 30, L"Parameter...", L"Parameters...", L"Paramètres..."},
    {6012, 56, L"Einstellungen speichern...", L"Save Settings...", L"Enregistrer réglages..."},
    {6017, 57, L"Einstellungen laden...", L"Load Settings...", L"Charger réglages..."},
    {6070, 58, L"Fenster zurücksetzen", L"Reset Windows", L"Réinit. fenêtres"},
    {6069, 59, L"Standardwerte", L"Reset to Defaults", L"Valeurs par défaut"},
    {6079, 52, L"Layout: Ribbon", L"Layout: Ribbon", L"Disposition : Ruban"},
    {6090, 54, L"Layout: Menü + Symbolleisten", L"Layout: Menu + Toolbars", L"Disposition : Menu + barres"},
    {6092, 30, L"Symbolleisten anpassen...", L"Customize Toolbars...", L"Personnaliser barres..."},
    {6071, 19, L"Befehlssuche", L"Command Search", L"Recherche de commande"},
    {6013, 25, L"Hilfe", L"Help", L"Aide"},
    {6020, 60, L"Kelmo mbH im Internet...", L"Kelmo mbH Online...", L"Kelmo mbH en ligne..."},
    {6030, 62, L"Über...", L"About...", L"À propos..."},
}};

// Thirty commands and nine separators. Each command here also has a catalogue row; one without a
// row would get an empty label and fail IsToolbarCommand. Adding or removing an entry means
// changing the size here and in the header, because a size too large would append zeros, which
// read as separators.
const std::array<UINT, 39> g_defaultToolbarCommands = {
    6001, 6004, 6011, 0,    6028, 6042, 6019, 2000, 0,    6016, 6027, 6031, 0,
    6038, 0,    6045, 6053, 0,    6057, 6060, 0,    6000, 6007, 6064, 0,    6014,
    6022, 6029, 6037, 6040, 6043, 6047, 6050, 6054, 0,    6072, 6079, 0,    6013};

// The pointer leads into the constant table, so it stays valid while the program runs and the
// caller must not free it.
const ToolbarCommandInfo* FindToolbarCommand(UINT commandId)
{
    // The rows stand in display order, not by id (6028 is followed by 6000), so a binary search
    // would miss some of them.
    const auto found =
        std::find_if(g_toolbarCommands.begin(), g_toolbarCommands.end(),
                     [commandId](const ToolbarCommandInfo& row) { return row.commandId == commandId; });
    return found == g_toolbarCommands.end() ? nullptr : &*found;
}

// Answers false for 0, as no row has that id. A reader that accepts separators has to let 0
// through before it asks here.
bool IsToolbarCommand(UINT commandId)
{
    return FindToolbarCommand(commandId) != nullptr;
}

// The language is picked anew on each call, so a label fetched earlier does not follow a later
// change of language.
CString GetToolbarCommandLabel(UINT commandId)
{
    const ToolbarCommandInfo* pRow = FindToolbarCommand(commandId);
    // The null test comes first because the texts are read through the row. An unknown id such as
    // 1 gives an empty string.
    return pRow == nullptr ? CString() : PickLanguageText(pRow->german, pRow->english, pRow->french);
}

// Only an exact match counts, with no rounding to a neighbour: 24 is accepted, 20 and 0 are not.
bool IsToolbarIconSize(int size)
{
    return std::find(g_toolbarIconSizes.begin(), g_toolbarIconSizes.end(), size) != g_toolbarIconSizes.end();
}
