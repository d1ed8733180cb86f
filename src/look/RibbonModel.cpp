/*
 * Builds the description of the ribbon as plain data: categories hold panels, panels hold
 * elements, and each element carries its command id, image numbers and texts in three languages.
 * Small factory functions give each kind of element its proper fields, one function per category
 * lays out the contents, and BuildRibbonModel puts them together with the application menu, the
 * search button and the quick-access commands. Texts stay in all languages until Pick is called.
 * The same command may occur in several categories, so lookups by id depend on the order of the
 * categories.
 */
#include "look/RibbonModel.h"

#include "look/LanguageText.h"

// The option is read at each call and nothing is cached, so a model built once follows a later
// change of language as soon as its texts are picked again. A text already picked, for example one
// placed in a menu, stays as it was.
CString RibbonText::Pick() const
{
    return PickLanguageText(German, English, French);
}

namespace
{
using Kind = RibbonElementKind;

// The base of the other factories. Tooltip and description may be left out, as separators, menu
// entries and sub-items do. SubItems and PaneLayoutMenu have no parameter: they keep the state a
// new RibbonElement starts with until the caller sets them, as MenuButton does with SubItems and
// ViewCategory with both.
RibbonElement Element(Kind kind, UINT id, int smallImage, int largeImage, RibbonText label, RibbonText toolTip = {},
                      RibbonText description = {})
{
    RibbonElement element;
    element.Kind = kind;
    element.Id = id;
    element.SmallImage = smallImage;
    element.LargeImage = largeImage;
    element.Label = label;
    element.ToolTip = toolTip;
    element.Description = description;
    return element;
}

// One image number serves both sizes, so the same number must stand for the same picture among the
// small and the large images. PanelImage relies on the small one: with only the large image set, a
// panel made up of large buttons would end up without an image.
RibbonElement Large(UINT id, int image, RibbonText label, RibbonText toolTip, RibbonText description)
{
    return Element(Kind::LargeButton, id, image, image, label, toolTip, description);
}

// Has no large image by design of the kind. This shows when a command is small in one category and
// large in another: 6042 is small in StartCategory and large in ManageCategory, and
// FindRibbonElement returns the small one, whose LargeImage is NoRibbonImage.
RibbonElement Small(UINT id, int image, RibbonText label, RibbonText toolTip, RibbonText description)
{
    return Element(Kind::SmallButton, id, image, NoRibbonImage, label, toolTip, description);
}

// A pane's show-or-hide button of the "Ansicht" category: its tooltip is its label.
RibbonElement PaneButton(UINT id, int image, RibbonText label, RibbonText description)
{
    // The label is passed twice, as label and as tooltip. The same pane command elsewhere, such as
    // 6022 in SetupCategory, has a longer tooltip that speaks of showing and hiding.
    return Small(id, image, label, label, description);
}

// An entry for the SubItems of another element. FindRibbonElement does not descend into SubItems,
// so a command that is present only as a sub-item, such as theme 6065, cannot be found by it.
RibbonElement SubItem(UINT id, int image, RibbonText label)
{
    return Element(Kind::SubItem, id, image, NoRibbonImage, label);
}

// The two sizes are given separately because some entries have only a small picture: 6008 and 6015
// pass NoRibbonImage as the large one. With sub-items the entry turns into a sub-menu in
// BuildApplicationMenu, where its own command becomes the first line; without them it stays a
// plain item.
RibbonElement MenuButton(UINT id, int smallImage, int largeImage, RibbonText label,
                         std::vector<RibbonElement> subItems = {})
{
    RibbonElement element = Element(Kind::MenuButton, id, smallImage, largeImage, label);
    // The vector is a parameter by value and not used again, so its elements are moved instead of
    // being copied with all their texts.
    element.SubItems = std::move(subItems);
    return element;
}

// The kind is what matters here: BuildApplicationMenu sets a separator before the first element of
// this kind. Declaring such an entry as a MenuButton would place it directly below the recent
// projects, without the line between.
RibbonElement BottomButton(UINT id, int image, RibbonText label)
{
    return Element(Kind::MenuBottomButton, id, image, NoRibbonImage, label);
}

// The order of this list is the order of the menu, as BuildApplicationMenu sorts nothing. The foot
// buttons therefore have to stay last: an ordinary entry added after them would appear below them.
// No separator element is needed before them, since the builder adds that line itself. The eleven
// elements give twelve lines in the menu for this reason.
std::vector<RibbonElement> ApplicationMenu()
{
    // The "\tF5" in a label divides the text from the key name shown at the right of a menu item.
    // It is text only and binds no key. Because 6028 has a sub-item, AppendButton cuts the key
    // name from the sub-menu's title and keeps it on the first entry inside. Command 6008 is found
    // in this list alone, so FindRibbonElement returns null for it.
    return {
        MenuButton(6001, 0, 0, {L"Neu", L"New", L"Nouveau"}),
        MenuButton(6004, 1, 1, {L"Öffnen...", L"Open...", L"Ouvrir..."}),
        MenuButton(6008, 26, NoRibbonImage, {L"Schließen", L"Close", L"Fermer"}),
        MenuButton(6011, 2, 2, {L"Speichern", L"Save", L"Enregistrer"}),
        MenuButton(6015, 27, NoRibbonImage, {L"Speichern unter...", L"Save As...", L"Enregistrer sous..."}),
        Element(Kind::Separator, 0, NoRibbonImage, NoRibbonImage, {}),
        MenuButton(6028, 3, 3, {L"Scannen\tF5", L"Scan\tF5", L"Numériser\tF5"},
                   {SubItem(6023, 28, {L"Scanner auswählen...", L"Select Scanner...", L"Sélectionner le scanner..."})}),
        MenuButton(6042, 4, 4, {L"Drucken...", L"Print...", L"Imprimer..."},
                   {SubItem(6034, 29, {L"Druckereinstellungen...", L"Printer Setup...", L"Configuration imprimante..."})}),
        // A sub-menu here, so the list needs no width of its own.
        Element(Kind::RecentFiles, 0, NoRibbonImage, NoRibbonImage,
                {L"Zuletzt geöffnete Projekte", L"Recent Projects", L"Projets récents"}),
        BottomButton(6002, 30, {L"Parameter...", L"Parameters...", L"Paramètres..."}),
        BottomButton(FrameworkExitCommandId, 31, {L"Beenden", L"Exit", L"Quitter"}),
    };
}

// Being the first category in BuildRibbonModel, this one decides what FindRibbonElement returns
// for each command that is repeated later. For 6001 that is the label "Neu" from here and not
// "Neues Projekt" from SetupCategory; for 6045 it is "Bearbeiten" and not "Extern bearbeiten" from
// ManageCategory. Changing a label, image or kind here thus reaches further than this category.
// The six quick-access commands are also all found here, so removing one of their buttons would
// leave its id without an element in the ribbon.
RibbonCategory StartCategory()
{
    // The braces read from the outside in: the name of the category, the list of its panels, and
    // for each panel its name and the list of its elements. Each text in braces is given as
    // German, English, French, the order Pick relies on; swapped entries would still compile and
    // show the wrong language. In a button the three texts are the label, the tooltip and the
    // description, again in fixed order and of the same type, so the compiler does not notice an
    // exchange there either.
    return {{L"Start", L"Home", L"Accueil"},
            {
                {{L"Projekt", L"Project", L"Projet"},
                 {
                     Large(6001, 0, {L"Neu", L"New", L"Nouveau"}, {L"Neues Projekt", L"New Project", L"Nouveau projet"},
                           {L"Erstellt ein neues ORVA-Projekt.", L"Creates a new ORVA project.",
                            L"Crée un nouveau projet ORVA."}),
                     Large(6004, 1, {L"Öffnen", L"Open", L"Ouvrir"},
                           {L"Projekt öffnen", L"Open Project", L"Ouvrir un projet"},
                           {L"Öffnet eine vorhandene Projektdatei.", L"Opens an existing project file.",
                            L"Ouvre un fichier de projet existant."}),
                     Small(6011, 2, {L"Speichern", L"Save", L"Enregistrer"},
                           {L"Projekt speichern", L"Save Project", L"Enregistrer le projet"},
                           {L"Speichert alle Änderungen im Projekt.", L"Saves all changes to the project.",
                            L"Enregistre toutes les modifications du projet."}),
                     Small(6038, 8, {L"Aktualisieren", L"Refresh", L"Actualiser"},
                           {L"Ansicht aktualisieren", L"Refresh View", L"Actualiser l'affichage"},
                           {L"Aktualisiert Informationsfenster und Baum.",
                            L"Refreshes the information panels and the tree.",
                            L"Actualise les volets d'information et l'arborescence."}),
                 }},
                {{L"Schnell erfassen", L"Quick Capture", L"Capture rapide"},
                 {
                     Large(6028, 3, {L"Scannen", L"Scan", L"Numériser"},
                           {L"Scannen (F5)", L"Scan (F5)", L"Numériser (F5)"},
                           {L"Startet einen Scanvorgang mit dem gewählten Scanner.",
                            L"Starts scanning with the selected device.", L"Démarre la numérisation."}),
                     Small(6000, 13, {L"Nächster Scan", L"Next Scan", L"Scan suivant"},
                           {L"Nächster Dokumentenscan (F8)", L"Next Document Scan (F8)",
                            L"Numérisation du document suivant (F8)"},
                           {L"Erfasst das nächste Dokument in Folge.", L"Captures the next document in sequence.",
                            L"Capture le document suivant de la série."}),
                     Small(6007, 14, {L"Fortlaufend scannen", L"Continuous Scan", L"Scan continu"},
                           {L"Fortlaufend Scannen (F9)", L"Continuous Scan (F9)", L"Numérisation continue (F9)"},
                           {L"Scannt fortlaufend mehrere Seiten.", L"Scans several pages in a row.",
                            L"Numérise plusieurs pages à la suite."}),
                     Small(6019, 32, {L"Dokument OK", L"Document OK", L"Document OK"},
                           {L"Dokument OK (Strg+O)", L"Document OK (Ctrl+O)", L"Document OK (Ctrl+O)"},
                           {L"Markiert das aktuelle Dokument als geprüft.", L"Marks the current document as checked.",
                            L"Marque le document actuel comme vérifié."}),
                 }},
                {{L"Dokumente nutzen", L"Use Documents", L"Documents"},
                 {
                     Large(6045, 9, {L"Bearbeiten", L"Edit", L"Modifier"},
                           {L"Dokument bearbeiten (Strg+W)", L"Edit Document (Ctrl+W)",
                            L"Modifier le document (Ctrl+W)"},
                           {L"Öffnet das markierte Dokument zur Bearbeitung.", L"Opens the marked document for editing.",
                            L"Ouvre le document marqué pour le modifier."}),
                     Small(6057, 11, {L"Im Explorer öffnen", L"Open in Explorer", L"Ouvrir dans l'Explorateur"},
                           {L"Ordner im Explorer öffnen (Strg+D)", L"Open Folder in Explorer (Ctrl+D)",
                            L"Ouvrir le dossier dans l'Explorateur (Ctrl+D)"},
                           {L"Öffnet das Dokumentverzeichnis im Windows-Explorer.",
                            L"Opens the document folder in Windows Explorer.",
                            L"Ouvre le dossier du document dans l'Explorateur Windows."}),
                     Small(6016, 5, {L"Alles demarkieren", L"Deselect All", L"Tout désélectionner"},
                           {L"Alles demarkieren", L"Deselect All", L"Tout désélectionner"},
                           {L"Hebt alle Dokumentmarkierungen auf.", L"Clears all document marks.",
                            L"Supprime toutes les marques des documents."}),
                     Small(6042, 4, {L"Drucken...", L"Print...", L"Imprimer..."},
                           {L"Drucken...", L"Print...", L"Imprimer..."},
                           {L"Druckt die ausgewählten Dokumente.", L"Prints the selected documents.",
                            L"Imprime les documents sélectionnés."}),
                 }},
                {{L"Schnell navigieren", L"Quick Navigate", L"Navigation"},
                 {
                     Small(6027, 6, {L"Zur letzten Mappe", L"Last Folder", L"Dernier dossier"},
                           {L"Gehe zur letzten Mappe", L"Go to Last Folder", L"Aller au dernier dossier"},
                           {L"Springt zur zuletzt bearbeiteten Mappe.", L"Jumps to the folder edited last.",
                            L"Va au dernier dossier modifié."}),
                     Small(6031, 7, {L"Zur letzten Datei", L"Last File", L"Dernier fichier"},
                           {L"Gehe zur letzten Datei", L"Go to Last File", L"Aller au dernier fichier"},
                           {L"Springt zur zuletzt bearbeiteten Datei.", L"Jumps to the file edited last.",
                            L"Va au dernier fichier modifié."}),
                     Small(6060, 12, {L"Nächstes Dokument", L"Next Document", L"Document suivant"},
                           {L"Nächstes Dokument im Ordner (Strg+N)", L"Next Document in Folder (Ctrl+N)",
                            L"Document suivant du dossier (Ctrl+N)"},
                           {L"Wechselt zum nächsten Dokument im selben Ordner.",
                            L"Moves to the next document in the same folder.",
                            L"Passe au document suivant du même dossier."}),
                 }},
            }};
}

// Repeats 6001 from StartCategory with texts of its own, and takes 6015, 6002, 6023 and 6034 from
// the application menu into the ribbon. The last four occur in no other category: without these
// buttons FindRibbonElement would no longer find them, as it does not search the application menu.
// The pane commands 6022 and 6047 also appear in ViewCategory, but this category comes earlier, so
// a lookup returns the elements from here, with the tooltips that mention showing and hiding.
RibbonCategory SetupCategory()
{
    // The circled digit is part of the text in each language and is not derived from the position.
    // If a category is moved, its digit has to be changed by hand, three times.
    // GetSuggestedPaneLayoutName begins its first four names with the same digits.
    return {{L"① Einrichten", L"① Setup", L"① Configurer"},
            {
                {{L"Projekt einrichten", L"Project Setup", L"Projet"},
                 {
                     Large(6001, 0, {L"Neues Projekt", L"New Project", L"Nouveau projet"},
                           {L"Neues Projekt anlegen", L"Create New Project", L"Créer un nouveau projet"},
                           {L"Legt eine neue ORVA-Archivdatei an.", L"Creates a new ORVA archive file.",
                            L"Crée une nouvelle archive ORVA."}),
                     Small(6015, 27, {L"Speichern unter...", L"Save As...", L"Enregistrer sous..."},
                           {L"Speichern unter...", L"Save As...", L"Enregistrer sous..."},
                           {L"Speichert das Projekt unter einem neuen Namen.", L"Saves the project under a new name.",
                            L"Enregistre le projet sous un nouveau nom."}),
                     Small(6002, 30, {L"Parameter...", L"Parameters...", L"Paramètres..."},
                           {L"Programmparameter...", L"Program Parameters...", L"Paramètres du programme..."},
                           {L"Konfiguriert Pfade, Formate, OCR und KI-Einstellungen.",
                            L"Configures paths, formats, OCR and AI settings.",
                            L"Configure les chemins, les formats, l'OCR et l'IA."}),
                 }},
                {{L"Struktur aufbauen", L"Build Structure", L"Structure"},
                 {
                     Large(6052, 36, {L"Paralleler Ordner", L"Parallel Folder", L"Dossier parallèle"},
                           {L"Neuer paralleler Ordner (F2)", L"New Parallel Folder (F2)",
                            L"Nouveau dossier parallèle (F2)"},
                           {L"Legt einen Ordner auf derselben Ebene im Baum an.",
                            L"Creates a folder on the same level of the tree.",
                            L"Crée un dossier au même niveau de l'arborescence."}),
                     Small(6022, 17, {L"Verzeichnisbaum", L"Folder Tree", L"Arborescence"},
                           {L"Verzeichnisbaum ein-/ausblenden", L"Show/Hide Folder Tree",
                            L"Afficher/masquer l'arborescence"},
                           {L"Zeigt den Quell-Verzeichnisbaum zum Einsortieren.",
                            L"Shows the source folder tree for filing.",
                            L"Affiche l'arborescence source pour le classement."}),
                     Small(6047, 22, {L"Vorlagen", L"Templates", L"Modèles"},
                           {L"Vorlagen ein-/ausblenden", L"Show/Hide Templates", L"Afficher/masquer les modèles"},
                           {L"Zeigt wiederverwendbare Ordner- und Dokumentvorlagen.",
                            L"Shows reusable folder and document templates.",
                            L"Affiche les modèles de dossiers et de documents réutilisables."}),
                 }},
                {{L"Geräte konfigurieren", L"Configure Devices", L"Périphériques"},
                 {
                     Large(6023, 28, {L"Scanner wählen", L"Select Scanner", L"Choisir scanner"},
                           {L"Scanner auswählen...", L"Select Scanner...", L"Sélectionner le scanner..."},
                           {L"Wählt das aktive TWAIN/WIA-Erfassungsgerät.",
                            L"Selects the active TWAIN/WIA capture device.",
                            L"Sélectionne le périphérique d'acquisition TWAIN/WIA actif."}),
                     Small(6034, 29, {L"Druckereinstellungen...", L"Printer Setup...", L"Config. imprimante..."},
                           {L"Druckereinstellungen...", L"Printer Setup...", L"Configuration imprimante..."},
                           {L"Konfiguriert Drucker, Papierformat und Ausrichtung.",
                            L"Configures printer, paper size and orientation.",
                            L"Configure l'imprimante, le format du papier et l'orientation."}),
                 }},
            }};
}

// Four commands are shared with StartCategory: 6028, 6000, 6007 and 6019. Two of them change their
// kind: 6000 and 6019 are small buttons there and large ones here. Since the lookup stops at the
// first match, FindRibbonElement returns the small element for 6000, with image 13 as SmallImage
// and no large image, although the button built here has both. Code that needs the large picture
// must therefore walk the category itself and not go by the id.
RibbonCategory CaptureCategory()
{
    // The last panel consists of small buttons only, which is allowed: PanelImage looks at the
    // small image, so that panel gets 47 from its first button. The key names in the tooltips,
    // such as F8 for 6000, are plain text; a changed key has to be corrected here and in
    // StartCategory.
    return {{L"② Erfassen", L"② Capture", L"② Capturer"},
            {
                {{L"Scannen", L"Scan", L"Numériser"},
                 {
                     Large(6028, 3, {L"Scannen", L"Scan", L"Numériser"},
                           {L"Scannen (F5)", L"Scan (F5)", L"Numériser (F5)"},
                           {L"Startet den Scanvorgang.", L"Starts scanning.", L"Démarre la numérisation."}),
                     Large(6000, 13, {L"Nächster Scan", L"Next Scan", L"Scan suivant"},
                           {L"Nächster Dokumentenscan (F8)", L"Next Document Scan (F8)",
                            L"Numérisation du document suivant (F8)"},
                           {L"Erfasst das nächste Dokument.", L"Captures the next document.",
                            L"Capture le document suivant."}),
                     Small(6007, 14, {L"Fortlaufend scannen", L"Continuous Scan", L"Scan continu"},
                           {L"Fortlaufend Scannen (F9)", L"Continuous Scan (F9)", L"Numérisation continue (F9)"},
                           {L"Scannt fortlaufend weitere Seiten.", L"Keeps scanning further pages.",
                            L"Numérise d'autres pages à la suite."}),
                     Small(6064, 15, {L"Als Folgeseite verknüpfen", L"Link Follow-up Page", L"Lier page suivante"},
                           {L"Folgeseite zum vorherigen Dokument (Strg+F)",
                            L"Follow-up Page of the Previous Document (Ctrl+F)",
                            L"Page suivante du document précédent (Ctrl+F)"},
                           {L"Hängt das Dokument als Folgeseite an.", L"Attaches the document as a follow-up page.",
                            L"Joint le document comme page suivante."}),
                 }},
                {{L"Prüfen", L"Verify", L"Vérifier"},
                 {
                     Large(6019, 32, {L"Dokument OK", L"Document OK", L"Document OK"},
                           {L"Dokument OK (Strg+O)", L"Document OK (Ctrl+O)", L"Document OK (Ctrl+O)"},
                           {L"Bestätigt das gescannte Dokument.", L"Confirms the scanned document.",
                            L"Confirme le document numérisé."}),
                     Small(6025, 33, {L"Dokument nicht OK", L"Document Not OK", L"Document non OK"},
                           {L"Dokument nicht OK", L"Document Not OK", L"Document non OK"},
                           {L"Markiert das Dokument zur Nachbearbeitung.", L"Marks the document for rework.",
                            L"Marque le document à retravailler."}),
                     Small(6046, 34, {L"Mit Bilddatei löschen", L"Delete with Image", L"Supprimer avec image"},
                           {L"Löschen mit Bilddatei (F7)", L"Delete with Image File (F7)",
                            L"Supprimer avec le fichier image (F7)"},
                           {L"Löscht Fehldruck samt zugehöriger Bilddatei.",
                            L"Deletes a misprint together with its image file.",
                            L"Supprime un raté avec son fichier image."}),
                 }},
                {{L"Bild korrigieren", L"Correct Image", L"Corriger image"},
                 {
                     Small(6018, 47, {L"90° links drehen", L"Rotate 90° Left", L"Rotation 90° gauche"},
                           {L"Drehung 90° links", L"Rotate 90° Left", L"Rotation de 90° à gauche"},
                           {L"Dreht das Bild um 90 Grad gegen den Uhrzeigersinn.",
                            L"Rotates the image 90 degrees counter-clockwise.",
                            L"Fait pivoter l'image de 90 degrés dans le sens antihoraire."}),
                     Small(6024, 48, {L"90° rechts drehen", L"Rotate 90° Right", L"Rotation 90° droite"},
                           {L"Drehung 90° rechts", L"Rotate 90° Right", L"Rotation de 90° à droite"},
                           {L"Dreht das Bild um 90 Grad im Uhrzeigersinn.", L"Rotates the image 90 degrees clockwise.",
                            L"Fait pivoter l'image de 90 degrés dans le sens horaire."}),
                     Small(6032, 49, {L"180° drehen", L"Rotate 180°", L"Rotation 180°"},
                           {L"Drehung 180°", L"Rotate 180°", L"Rotation de 180°"},
                           {L"Dreht das Bild auf den Kopf.", L"Turns the image upside down.",
                            L"Retourne l'image tête en bas."}),
                     Small(6041, 50, {L"Horizontal spiegeln", L"Flip Horizontal", L"Miroir horizontal"},
                           {L"Horizontal spiegeln", L"Flip Horizontal", L"Miroir horizontal"},
                           {L"Spiegelt das Bild waagerecht.", L"Mirrors the image horizontally.",
                            L"Retourne l'image horizontalement."}),
                     Small(6044, 51, {L"Vertikal spiegeln", L"Flip Vertical", L"Miroir vertical"},
                           {L"Vertikal spiegeln", L"Flip Vertical", L"Miroir vertical"},
                           {L"Spiegelt das Bild senkrecht.", L"Mirrors the image vertically.",
                            L"Retourne l'image verticalement."}),
                 }},
            }};
}

// Command 6120 lies directly behind the range of the saved window arrangements, 6100 to 6119.
// Allowing a twenty-first arrangement would give it the id 6100 + 20 = 6120, the same as this
// button, so MaxSavedPaneLayouts cannot be raised without moving one of them. The commands 6050
// and 6054 toggle panes and are repeated in ViewCategory. A lookup by id returns them from here,
// so 6050 is found as "Index-Panel" and not as "Index".
RibbonCategory ProcessCategory()
{
    // Image 23 is used twice in the second panel, for 6003 and for 6050. Image numbers are not
    // unique among commands, so a picture cannot be traced back to its command; the id alone
    // identifies an element.
    return {{L"③ Erschließen", L"③ Process & AI", L"③ Indexer & IA"},
            {
                {{L"Texterkennung (OCR)", L"Text Recognition (OCR)", L"Reconnaissance (OCR)"},
                 {
                     Large(6062, 39, {L"OCR ausführen", L"Run OCR", L"Lancer OCR"},
                           {L"Unerkannte Dokumente mit OCR bearbeiten", L"Run OCR on Unrecognised Documents",
                            L"Traiter par OCR les documents non reconnus"},
                           {L"Startet die Texterkennung für noch nicht erkannte Dokumente.",
                            L"Starts text recognition for documents not yet recognised.",
                            L"Lance la reconnaissance de texte des documents pas encore reconnus."}),
                     Small(6059, 40, {L"Fehlende OCR vormerken", L"Queue Missing OCR", L"File OCR manquante"},
                           {L"Dokumente ohne OCR wieder vormerken", L"Queue Documents without OCR Again",
                            L"Remettre en file les documents sans OCR"},
                           {L"Markiert Dokumente ohne Textdatei erneut für OCR.",
                            L"Marks documents without a text file for OCR again.",
                            L"Marque à nouveau pour l'OCR les documents sans fichier texte."}),
                 }},
                {{L"Verschlagworten & Indizieren", L"Keywords & Index", L"Mots-clés & Index"},
                 {
                     Large(6003, 23, {L"Index erneuern", L"Rebuild Index", L"Reconstruire l'index"},
                           {L"Index erneuern (Strg+K)", L"Rebuild Index (Ctrl+K)", L"Reconstruire l'index (Ctrl+K)"},
                           {L"Erneuert den gesamten Suchindex des Projekts.", L"Rebuilds the project's whole search index.",
                            L"Reconstruit tout l'index de recherche du projet."}),
                     Small(6006, 42, {L"Teilindex erneuern", L"Rebuild Selection Index", L"Réindexer sélection"},
                           {L"Index für markierten Eintrag (Strg+I)", L"Index for Marked Entry (Ctrl+I)",
                            L"Index de l'entrée marquée (Ctrl+I)"},
                           {L"Indiziert nur den ausgewählten Teilbaum neu.", L"Re-indexes the selected subtree only.",
                            L"Réindexe uniquement la sous-arborescence sélectionnée."}),
                     Small(6056, 37, {L"Nächstes Keyword", L"Next Keyword", L"Mot-clé suivant"},
                           {L"Nächstes Keyword erfassen (F3)", L"Enter Next Keyword (F3)",
                            L"Saisir le mot-clé suivant (F3)"},
                           {L"Springt zum nächsten Schlagwortfeld.", L"Jumps to the next keyword field.",
                            L"Passe au champ de mot-clé suivant."}),
                     Small(6050, 23, {L"Index-Panel", L"Index Panel", L"Panneau Index"},
                           {L"Indexfenster ein-/ausblenden", L"Show/Hide Index Panel", L"Afficher/masquer le panneau Index"},
                           {L"Zeigt oder verbirgt die Index-Schlagwortliste.", L"Shows or hides the index keyword list.",
                            L"Affiche ou masque la liste des mots-clés de l'index."}),
                 }},
                {{L"KI-Bearbeitung", L"AI Processing", L"Traitement IA"},
                 {
                     Large(6078, 63, {L"KI-Analyse", L"AI Analysis", L"Analyse IA"},
                           {L"KI-Analyse starten", L"Start AI Analysis", L"Lancer l'analyse IA"},
                           {L"Analysiert das markierte Dokument oder den Ordner per KI.",
                            L"Analyses the marked document or folder with AI.",
                            L"Analyse par IA le document ou le dossier marqué."}),
                     Small(6120, 64, {L"Dokument benennen", L"Name with AI", L"Nommer par IA"},
                           {L"Dokument mit KI benennen", L"Name Document with AI", L"Nommer le document par IA"},
                           {L"Kopiert einen Prompt für jede KI und übernimmt deren Antwort aus dem Chat.",
                            L"Copies a prompt for any AI chat and applies its answer.",
                            L"Copie un prompt pour toute IA et applique sa réponse."}),
                     Small(6054, 24, {L"KI-Analysen", L"AI Analyses", L"Analyses IA"},
                           {L"KI-Analysen ein-/ausblenden", L"Show/Hide AI Analyses", L"Afficher/masquer les analyses IA"},
                           {L"Zeigt KI-Prompts, Analysen und Ergebnisse.", L"Shows AI prompts, analyses and results.",
                            L"Affiche les prompts, analyses et résultats IA."}),
                 }},
            }};
}

// Five commands are repeated from StartCategory: 6060, 6042, 6057, 6045 and 6016. The elements are
// separate copies with their own texts, so a change to one place leaves the other as it is. 6042
// and 6045 also swap their size: printing is large here and small there, editing the other way
// round. The pane commands 6037, 6040 and 6043 come back in ViewCategory, but their elements from
// here are the ones a lookup finds, because this category stands before it.
RibbonCategory ManageCategory()
{
    // A panel may hold a single element, as the one with 6043 does; its image then is that
    // element's, 21. In the last panel 6035 comes first and so lends the panel image 35.
    // Reordering the buttons of a panel can therefore change the picture that PanelImage reports
    // for it.
    return {{L"④ Verwalten", L"④ Manage", L"④ Gérer"},
            {
                {{L"Suchen & Filtern", L"Search & Filter", L"Rechercher"},
                 {
                     Large(6037, 19, {L"Suchfenster", L"Search", L"Recherche"},
                           {L"Suchfenster ein-/ausblenden", L"Show/Hide Search Panel", L"Afficher/masquer la recherche"},
                           {L"Öffnet die Dokument- und Volltextsuche.", L"Opens the document and full-text search.",
                            L"Ouvre la recherche de documents et en texte intégral."}),
                     Small(6040, 20, {L"Ordnerliste", L"Folder List", L"Liste dossiers"},
                           {L"Ordnerliste ein-/ausblenden", L"Show/Hide Folder List",
                            L"Afficher/masquer la liste des dossiers"},
                           {L"Zeigt alle Ordner des Projekts in einer Liste.", L"Shows all folders of the project in a list.",
                            L"Affiche tous les dossiers du projet dans une liste."}),
                     Small(6053, 10, {L"Nur aktuelle Ordner", L"Current Folders Only", L"Dossiers actuels"},
                           {L"Nur aktuelle Ordner anzeigen", L"Show Current Folders Only",
                            L"Afficher uniquement les dossiers actuels"},
                           {L"Blendet als nicht aktuell gekennzeichnete Ordner im Baum aus.",
                            L"Hides folders marked as not current in the tree.",
                            L"Masque dans l'arborescence les dossiers marqués comme non actuels."}),
                     Small(6060, 12, {L"Nächstes Dokument", L"Next Document", L"Document suivant"},
                           {L"Nächstes Dokument im Ordner (Strg+N)", L"Next Document in Folder (Ctrl+N)",
                            L"Document suivant du dossier (Ctrl+N)"},
                           {L"Wechselt zum nächsten Dokument im Ordner.", L"Moves to the next document in the folder.",
                            L"Passe au document suivant du dossier."}),
                 }},
                {{L"Ausgeben & Export", L"Output & Export", L"Sortie & Export"},
                 {
                     Large(6042, 4, {L"Drucken", L"Print", L"Imprimer"},
                           {L"Dokumente drucken", L"Print Documents", L"Imprimer les documents"},
                           {L"Druckt die ausgewählten Dokumente.", L"Prints the selected documents.",
                            L"Imprime les documents sélectionnés."}),
                     Small(6021, 41, {L"Markierte kopieren...", L"Copy Selected...", L"Copier sélection..."},
                           {L"Alle markierten Dokumente kopieren...", L"Copy All Marked Documents...",
                            L"Copier tous les documents marqués..."},
                           {L"Kopiert alle markierten Dokumente in ein Zielverzeichnis.",
                            L"Copies all marked documents to a target folder.",
                            L"Copie tous les documents marqués dans un dossier cible."}),
                     Small(6057, 11, {L"Im Explorer öffnen", L"Open in Explorer", L"Ouvrir dans l'Explorateur"},
                           {L"Ordner im Explorer öffnen (Strg+D)", L"Open Folder in Explorer (Ctrl+D)",
                            L"Ouvrir le dossier dans l'Explorateur (Ctrl+D)"},
                           {L"Zeigt den Ordner im Windows-Explorer.", L"Shows the folder in Windows Explorer.",
                            L"Affiche le dossier dans l'Explorateur Windows."}),
                     Small(6045, 9, {L"Extern bearbeiten", L"Edit Externally", L"Modifier"},
                           {L"Dokument bearbeiten (Strg+W)", L"Edit Document (Ctrl+W)",
                            L"Modifier le document (Ctrl+W)"},
                           {L"Öffnet das Dokument im verknüpften Programm.",
                            L"Opens the document in its associated program.",
                            L"Ouvre le document dans le programme associé."}),
                 }},
                {{L"Termine & Wiedervorlage", L"Calendar & Follow-up", L"Calendrier"},
                 {
                     Large(6043, 21, {L"Terminkalender", L"Calendar", L"Calendrier"},
                           {L"Terminkalender ein-/ausblenden", L"Show/Hide Calendar", L"Afficher/masquer le calendrier"},
                           {L"Zeigt fällige Wiedervorlagen und Termine.", L"Shows due follow-ups and appointments.",
                            L"Affiche les relances et rendez-vous échus."}),
                 }},
                {{L"Bereinigen", L"Clean Up", L"Nettoyer"},
                 {
                     Large(6035, 35, {L"Löschliste bereinigen", L"Purge Marked", L"Purger supprimés"},
                           {L"Zu löschende Dokumente entfernen", L"Remove Documents Marked for Deletion",
                            L"Retirer les documents à supprimer"},
                           {L"Entfernt alle zum Löschen vorgemerkten Dokumente.",
                            L"Removes all documents marked for deletion.",
                            L"Retire tous les documents marqués pour suppression."}),
                     Small(6093, 38, {L"Eintrag löschen", L"Delete Entry", L"Supprimer"},
                           {L"Eintrag löschen", L"Delete Entry", L"Supprimer l'entrée"},
                           {L"Löscht den markierten Eintrag.", L"Deletes the marked entry.",
                            L"Supprime l'entrée marquée."}),
                     Small(6016, 5, {L"Alles demarkieren", L"Deselect All", L"Tout désélectionner"},
                           {L"Alles demarkieren", L"Deselect All", L"Tout désélectionner"},
                           {L"Hebt alle Dokumentmarkierungen auf.", L"Clears all document marks.",
                            L"Supprime toutes les marques des documents."}),
                 }},
            }};
}

// The drop-down of the theme button 6077, in the order shown. The ids do not run on: 6036 and 6039
// stand apart from 6065 to 6068, so a theme cannot be computed from its position and a new one
// needs an id of its own. 6036 has a second use: LayoutItemsTarget looks for it in a classic menu
// to find the place for the layout commands. Giving the light theme another id would make that
// search fall back to the menu with 6002.
std::vector<RibbonElement> ThemeItems()
{
    // All six entries share image 52 with the button that opens them; they differ only in id and
    // label. Tooltip and description stay empty, because SubItem takes none.
    return {
        SubItem(6036, 52, {L"Hell", L"Light", L"Clair"}),       SubItem(6065, 52, {L"Blau", L"Blue", L"Bleu"}),
        SubItem(6066, 52, {L"Grün", L"Green", L"Vert"}),        SubItem(6067, 52, {L"Sand", L"Sand", L"Sable"}),
        SubItem(6068, 52, {L"Lavendel", L"Lavender", L"Lavande"}), SubItem(6039, 52, {L"Schwarz", L"Black", L"Sombre"}),
    };
}

// Two elements are prepared before the list, because the factories cannot set everything they
// need: the theme button gets sub-items and the arrangement button gets a flag. The second panel
// must offer a button for each toggle command in PaneRows, and at present both hold the same nine.
// Nothing links them in code, so a new pane has to be entered in both places. The order differs on
// purpose of neither: here the buttons go by rising command id, while PaneRows is ordered by
// group.
RibbonCategory ViewCategory()
{
    // Large passes no sub-items, so this is at first a plain button with command 6077. The themes
    // themselves have other ids, listed in ThemeItems.
    RibbonElement theme = Large(6077, 52, {L"Design", L"Theme", L"Thème"}, {L"Design", L"Theme", L"Thème"},
                                {L"Farbdesign der Oberfläche auswählen", L"Choose the colour theme of the interface",
                                 L"Choisir le thème de l'interface"});
    // BuildDropDownMenu turns these six into the menu. Unlike AppendButton it does not put the
    // button's own command first, so 6077 does not appear among the themes.
    theme.SubItems = ThemeItems();
    RibbonElement layouts = Large(6074, 54, {L"Fensteranordnung", L"Window Layouts", L"Dispositions"},
                                  {L"Fensteranordnung", L"Window Layouts", L"Dispositions"},
                                  {L"Gespeicherte Fensteranordnungen auswählen oder verwalten.",
                                   L"Select or manage saved window layouts.", L"Choisir ou gérer les dispositions."});
    // Makes BuildDropDownMenu call FillPaneLayoutMenu instead of listing sub-items, because the
    // saved arrangements are not known when the model is built. It has to be set before the list
    // below, which copies the element; a later change to this variable would not reach the model.
    layouts.PaneLayoutMenu = true;
    // The last three buttons carry the numbers that LayoutMenuItems.h names LayoutRibbonCommand,
    // LayoutClassicCommand and CustomizeToolbarsCommand: 6079, 6090 and 6092. They are written out
    // here, so changing a constant there means changing the number here as well. 6090 also follows
    // directly on the range 6080 to 6089 kept for the built-in arrangements, which leaves room for
    // ten of them, five being in use. Images repeat here too: 6079 shows 52 like the themes, 6090
    // shows 54 like the arrangement button.
    return {{L"Ansicht", L"View", L"Affichage"},
            {
                {{L"Dokument betrachten", L"Inspect Document", L"Inspecter"},
                 {
                     Large(6005, 43, {L"Gesamtbreite", L"Fit Width", L"Pleine largeur"},
                           {L"Gesamtbreite", L"Fit Width", L"Pleine largeur"},
                           {L"Passt die Seite an die Fensterbreite an.", L"Fits the page to the window width.",
                            L"Ajuste la page à la largeur de la fenêtre."}),
                     Large(6010, 44, {L"Gesamthöhe", L"Fit Page", L"Pleine page"},
                           {L"Gesamthöhe", L"Fit Page", L"Pleine page"},
                           {L"Passt die ganze Seite in das Fenster ein.", L"Fits the whole page into the window.",
                            L"Ajuste la page entière dans la fenêtre."}),
                     Small(6048, 45, {L"Seite zurück", L"Previous Page", L"Page précédente"},
                           {L"Seite zurück", L"Previous Page", L"Page précédente"},
                           {L"Blättert eine Seite zurück.", L"Goes back one page.", L"Revient d'une page."}),
                     Small(6051, 46, {L"Seite vor", L"Next Page", L"Page suivante"},
                           {L"Seite vor", L"Next Page", L"Page suivante"},
                           {L"Blättert eine Seite vor.", L"Goes forward one page.", L"Avance d'une page."}),
                 }},
                {{L"Bereiche einblenden", L"Show Panels", L"Afficher volets"},
                 {
                     PaneButton(6014, 16, {L"Dokumentenansicht", L"Document View", L"Vue document"},
                                {L"Zeigt oder verbirgt die Dokumentenansicht.", L"Shows or hides the document view.",
                                 L"Affiche ou masque la vue document."}),
                     PaneButton(6022, 17, {L"Verzeichnisbaum", L"Folder Tree", L"Arborescence"},
                                {L"Zeigt oder verbirgt den Verzeichnisbaum.", L"Shows or hides the folder tree.",
                                 L"Affiche ou masque l'arborescence."}),
                     PaneButton(6029, 18, {L"Preview", L"Preview", L"Aperçu"},
                                {L"Zeigt oder verbirgt die Seitenvorschau.", L"Shows or hides the page preview.",
                                 L"Affiche ou masque l'aperçu de page."}),
                     PaneButton(6037, 19, {L"Suchfenster", L"Search Panel", L"Recherche"},
                                {L"Zeigt oder verbirgt das Suchfenster.", L"Shows or hides the search panel.",
                                 L"Affiche ou masque le volet de recherche."}),
                     PaneButton(6040, 20, {L"Ordnerliste", L"Folder List", L"Liste dossiers"},
                                {L"Zeigt oder verbirgt die Ordnerliste.", L"Shows or hides the folder list.",
                                 L"Affiche ou masque la liste des dossiers."}),
                     PaneButton(6043, 21, {L"Terminkalender", L"Calendar", L"Calendrier"},
                                {L"Zeigt oder verbirgt den Terminkalender.", L"Shows or hides the calendar.",
                                 L"Affiche ou masque le calendrier."}),
                     PaneButton(6047, 22, {L"Vorlagen", L"Templates", L"Modèles"},
                                {L"Zeigt oder verbirgt das Vorlagenfenster.", L"Shows or hides the templates panel.",
                                 L"Affiche ou masque le volet des modèles."}),
                     PaneButton(6050, 23, {L"Index", L"Index", L"Index"},
                                {L"Zeigt oder verbirgt das Indexfenster.", L"Shows or hides the index panel.",
                                 L"Affiche ou masque le volet Index."}),
                     PaneButton(6054, 24, {L"KI-Analysen", L"AI Analyses", L"Analyses IA"},
                                {L"Zeigt oder verbirgt die KI-Analysen.", L"Shows or hides the AI analyses.",
                                 L"Affiche ou masque les analyses IA."}),
                 }},
                {{L"Design", L"Theme", L"Thème"}, {theme}},
                {{L"Layout verwalten", L"Manage Layout", L"Gérer disposition"},
                 {
                     Large(6072, 53, {L"Fensterübersicht", L"Window Overview", L"Aperçu volets"},
                           {L"Fensterübersicht", L"Window Overview", L"Aperçu des volets"},
                           {L"Alle Informationsfenster suchen, ein-/ausblenden und verwalten.",
                            L"Search, show/hide and manage all panels.", L"Rechercher et gérer les volets."}),
                     layouts,
                     Small(6073, 55, {L"Fenster ordnen", L"Arrange Windows", L"Organiser volets"},
                           {L"Fenster ordnen", L"Arrange Windows", L"Organiser les volets"},
                           {L"Dockt schwebende oder verschobene Panels sauber an.",
                            L"Cleanly docks floating or misplaced panels.", L"Réorganise les volets ancrables."}),
                     Small(6012, 56, {L"Einstellungen speichern...", L"Save Settings...", L"Enregistrer réglages..."},
                           {L"Einstellungen speichern...", L"Save Settings...", L"Enregistrer réglages..."},
                           {L"Sichert die aktuellen Programm- und Fenstereinstellungen.",
                            L"Saves the current program and window settings.",
                            L"Enregistre les réglages actuels du programme et des fenêtres."}),
                     Small(6017, 57, {L"Einstellungen laden...", L"Load Settings...", L"Charger réglages..."},
                           {L"Einstellungen laden...", L"Load Settings...", L"Charger réglages..."},
                           {L"Lädt gespeicherte Einstellungen.", L"Loads saved settings.",
                            L"Charge des réglages enregistrés."}),
                     Small(6070, 58, {L"Fenster zurücksetzen", L"Reset Windows", L"Réinit. fenêtres"},
                           {L"Fenstereinstellungen zurücksetzen", L"Reset Window Settings",
                            L"Réinitialiser les réglages des fenêtres"},
                           {L"Setzt nur Fensterlayout und -position zurück.",
                            L"Resets only the window layout and position.",
                            L"Réinitialise uniquement la disposition et la position des fenêtres."}),
                     Small(6069, 59, {L"Standardwerte wiederherstellen", L"Reset to Defaults", L"Valeurs par défaut"},
                           {L"Auf Standardeinstellungen zurücksetzen", L"Reset to Default Settings",
                            L"Rétablir les réglages par défaut"},
                           {L"Setzt alle Programmeinstellungen auf Standardwerte zurück.",
                            L"Resets all program settings to their defaults.",
                            L"Rétablit tous les réglages du programme par défaut."}),
                     Small(6079, 52, {L"Layout: Ribbon", L"Layout: Ribbon", L"Disposition : Ruban"},
                           {L"Layout: Ribbon", L"Layout: Ribbon", L"Disposition : Ruban"},
                           {L"Verwendet das moderne Menüband (Ribbon) am oberen Fensterrand.",
                            L"Uses the modern Ribbon bar at the top of the window.",
                            L"Utilise le ruban moderne en haut de la fenêtre."}),
                     Small(6090, 54,
                           {L"Layout: Menü + Symbolleisten", L"Layout: Menu + Toolbars", L"Disposition : Menu + barres"},
                           {L"Layout: Menü + Symbolleisten", L"Layout: Menu + Toolbars", L"Disposition : Menu + barres"},
                           {L"Schaltet auf klassische Menüleiste mit anpassbaren Symbolleisten um.",
                            L"Switches to classic menu bar with customizable toolbars.",
                            L"Bascule vers le menu classique avec barres d'outils."}),
                     Small(6092, 30,
                           {L"Symbolleisten anpassen...", L"Customize Toolbars...", L"Personnaliser barres..."},
                           {L"Symbolleisten anpassen...", L"Customize Toolbars...",
                            L"Personnaliser les barres d'outils..."},
                           {L"Konfiguriert Schaltflächen und Symbolgröße der klassischen Symbolleisten.",
                            L"Configures buttons and icon size of classic toolbars.",
                            L"Configure les boutons et la taille des icônes."}),
                 }},
            }};
}

// The last category, with commands that no other category repeats, so a lookup of 6013, 6020 or
// 6030 can only end here. Its second panel has one small button and no large one; PanelImage still
// finds 62 for it, as it asks for the small image.
RibbonCategory HelpCategory()
{
    // The label of 6013 is short, while its tooltip adds the key name F1. As in the other
    // categories that is text only, to be kept in step with the real key by hand.
    return {{L"Hilfe", L"Help", L"Aide"},
            {
                {{L"Unterstützung", L"Support", L"Assistance"},
                 {
                     Large(6013, 25, {L"Hilfe", L"Help", L"Aide"},
                           {L"Hilfe zum Programm (F1)", L"Program Help (F1)", L"Aide du programme (F1)"},
                           {L"Öffnet die Programmhilfe mit Anleitungen zu allen Arbeitsschritten.",
                            L"Opens the program help with instructions for every task.", L"Ouvre l'aide du programme."}),
                     Small(6020, 60,
                           {L"Kelmo mbH im Internet...", L"Kelmo mbH Online...", L"Kelmo mbH en ligne..."},
                           {L"Kelmo mbH im Internet...", L"Kelmo mbH Online...", L"Kelmo mbH en ligne..."},
                           {L"Öffnet die Website von Kelmo mbH.", L"Opens the Kelmo mbH website.",
                            L"Ouvre le site web de Kelmo mbH."}),
                 }},
                {{L"Programm & Lizenz", L"Program & License", L"Programme & Licence"},
                 {
                     Small(6030, 62, {L"Über...", L"About...", L"À propos..."},
                           {L"Über KELMO-ORVA...", L"About KELMO-ORVA...", L"À propos de KELMO-ORVA..."},
                           {L"Zeigt Versions-, Lizenz- und Kontaktinformationen.",
                            L"Shows version and license information.", L"Affiche les informations de version."}),
                 }},
            }};
}
} // namespace

// Returns a complete new model by value at each call, with nothing shared between two results. It
// asks for no option and no profile: language, saved arrangements and recent projects come in
// later, when texts are picked and menus are built. Pointers from FindRibbonElement lead into one
// particular model, so building another does not renew them, and they must not outlive the one
// they came from.
RibbonModel BuildRibbonModel()
{
    RibbonModel model;
    model.ApplicationButton = {L"Datei", L"File", L"Fichier"};
    // Kept apart from the categories, so it is reached by BuildApplicationMenu but not by
    // FindRibbonElement or a walk over the panels.
    model.ApplicationMenu = ApplicationMenu();
    // The order counts twice. It is the order of the categories in the model, matching the digits
    // ① to ④ in the names of the second to the fifth, and it decides which element stands for a
    // repeated command. If ViewCategory were moved to the front, a lookup of 6022 would return its
    // pane button instead of the one from SetupCategory, with a different tooltip.
    model.Categories = {StartCategory(),   SetupCategory(), CaptureCategory(), ProcessCategory(),
                        ManageCategory(), ViewCategory(),  HelpCategory()};
    // A single element outside every category. FindRibbonElement therefore gives null for 6071;
    // code that wants this button has to take it from the model's own field. It has no image in
    // either size, so its label has to do the work.
    model.SearchButton =
        Element(Kind::SearchButton, 6071, NoRibbonImage, NoRibbonImage,
                {L"Was möchten Sie tun?", L"Tell me what you want to do", L"Que voulez-vous faire ?"},
                {L"Befehlssuche", L"Command Search", L"Recherche de commande"},
                {L"Durchsucht alle verfügbaren Ribbon-Befehle.", L"Searches all available Ribbon commands.",
                 L"Recherche toutes les commandes."});
    // Only ids, in order; label and image have to be taken from the element with that id. All six
    // are in StartCategory, so FindRibbonElement succeeds for each of them. An id added here
    // should also have a button in some category: 6008, for instance, is only in the application
    // menu and would yield null. 6038 stands last although its button precedes that of 6028 in the
    // category.
    model.QuickAccessCommands = {6001, 6004, 6011, 6028, 6042, 6038};
    return model;
}

// Gives a panel a picture of its own without storing one: the small image of its first element
// that has one. For the panel with 6028, 6000, 6007 and 6019 this is 3. In the categories built
// above each button has a small image, so the first element always decides; the loop matters for
// an element without one, which is passed over.
int PanelImage(const RibbonPanel& panel)
{
    // The comparison is with NoRibbonImage and not with 0, because 0 is used as an image number
    // too, by command 6001.
    for (const RibbonElement& element : panel.Elements)
        if (element.SmallImage != NoRibbonImage)
            return element.SmallImage;
    // Reached for an empty panel or one whose elements all lack a small image. Callers have to be
    // ready for this value and not use it as an index.
    return NoRibbonImage;
}

// Searches categories, panels and elements in their order and stops at the first match. The result
// is a pointer into the given model: it is not owned by the caller, and it becomes invalid when
// the model is destroyed or its vectors change, so a temporary model must not be passed if the
// pointer is used afterwards. Where a command occurs more than once, only its first element can be
// reached this way; for 6054 that is the one in ProcessCategory, not the pane button in
// ViewCategory.
const RibbonElement* FindRibbonElement(const RibbonModel& model, UINT nId)
{
    // References at all three levels are essential here, as the address of an element is returned:
    // a loop variable by value would leave a pointer to a copy that is gone on return. The search
    // runs through the elements one by one, without an index.
    for (const RibbonCategory& category : model.Categories)
        for (const RibbonPanel& panel : category.Panels)
            for (const RibbonElement& element : panel.Elements)
                if (element.Id == nId)
                    return &element;
    // Also the answer for commands that exist outside the panels only: 6008 in the application
    // menu, 6071 as the search button and 6036 as a theme. Null therefore does not mean that the
    // command is unknown to the program.
    return nullptr;
}
