/*
 * Holds the main window's commands as constant tables and derives the rest from them: the menu
 * bar, the flat command list, the lookup by id and the enabled and checked state of a command. A
 * popup refers to its item tables by span, and one popup also carries a sub-menu with further
 * items after it. The state is computed from a snapshot that the caller fills beforehand, so a
 * rule asks no window itself. The tables live as long as the program, so the spans and pointers
 * handed out stay valid.
 */
#include "shell/commands/MainCommandTable.h"

#include "documents/Dokumentendatei.h"
#include "folders/Ordner.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"
#include "shell/commands/MarkedEntryCommands.h"

#include <algorithm>

namespace
{
using R = CommandRule;

// The loops below recognise a separator by its id 0 alone; text and rule only fill the fields.
constexpr MainCommand Separator{0, L"", R::Always};

const MainCommand kDatei[] = {
    {6001, L"&Neu", R::Always},
    {6004, L"Ö&ffnen", R::Always},
    {6008, L"S&chließen", R::Always},
    {6011, L"&Speichern", R::Always},
    {6015, L"Speichern &unter...", R::ActiveProjectDocument},
    Separator,
    {6023, L"&Scanner auswählen", R::NoScanRunning},
    {6028, L"&Scannen\tF5", R::Always},
    {6034, L"Drucker&einstellungen", R::Always},
    {6042, L"Drucken...", R::Always},
    {ExitCommandId, L"&Beenden", R::Always},
};

const MainCommand kBearbeiten[] = {
    {6093, L"&Löschen", R::DeletableMarkedEntry},
    Separator,
    {6016, L"&Alles demarkieren", R::Always},
    {6021, L"&Alle markierten Dokumente kopieren", R::Always},
    {6027, L"&Gehe zur letzten Mappe", R::Always},
    {6031, L"&Gehe zur letzten Datei", R::Always},
    Separator,
    {6038, L"&Aktualisieren", R::Always},
    Separator,
    {6045, L"&Dokument zum Bearbeiten öffnen\tstrg + W", R::Always},
    {6053, L"&nur aktuelle Ordner anzeigen", R::OnlyCurrentFoldersOption},
    Separator,
    {6057, L"&Ordner im Explorer öffnen\tstrg + D", R::Always},
    {6060, L"&Gehe zu nächstem Dokument im gleichem Ordner\tstrg + N", R::Always},
};

const MainCommand kErfassen[] = {
    {6000, L"&Nächster Dokumentenscan\tF8", R::ConnectedScanMode},
    {6007, L"&Fortlaufend Scannen\tF9", R::ContinuousScanMode},
    {6019, L"&Dokument ok\tstrg + O", R::Always},
    {6025, L"&Dokument nicht ok", R::Always},
    {6035, L"&zu löschende Dokumente entfernen", R::Always},
    {6046, L"&Löschen mit Bilddatei\tF7", R::Always},
    {6052, L"&Neuer paralleler Ordner\tF2", R::Always},
    {6056, L"&nächstes Keyword erfassen\tF3", R::Always},
    {6059, L"&Dokumente ohne Texterkennungsdatei wieder zur Texterkennung", R::Always},
    Separator,
    {6062, L"&Noch nicht erkannte Dokumente mit OCR bearbeiten", R::Always},
    Separator,
    {6064, L"&Dokument ist Folgeseite zu vorherigem Dokument im Projektbaum\tstrg + F", R::Always},
    Separator,
    {6120, L"Dokument mit &KI benennen...", R::MarkedDocumentWithAi},
};

const MainCommand kIndex[] = {
    {6003, L"&Index erneuern\tstrg + K", R::Always},
    {6006, L"&Index erneuern für markierten Projektbaumeintrag\tstrg + I", R::Always},
};

const MainCommand kExtras[] = {
    {6002, L"&Parameter", R::Always},
    Separator,
    {6012, L"&Einstellungen speichern", R::Always},
    {6017, L"&Einstellungen laden", R::Always},
    {6069, L"&Auf Standardeinstellungen zurücksetzen", R::Always},
    {6070, L"&Fenstereinstellungen zurücksetzen", R::Always},
    Separator,
};

// Hangs as a sub-menu between kExtras and kExtrasAfterLayout, which is why the one ends and the
// other begins with a separator.
const MainCommand kLayout[] = {
    {6079, L"Layout: &Ribbon", R::RibbonLayout},
    {6090, L"Layout: &Menü und Symbolleisten", R::ClassicLayout},
    {6092, L"&Symbolleisten anpassen...", R::EnteredByOthers},
};

// The command id doubles as the number of the look: with CurrentLook 6065 only "blaues Design" is
// checked, and with 0 none is. Changing an id here therefore changes which stored look it matches.
const MainCommand kExtrasAfterLayout[] = {
    Separator,
    {6036, L"helles Design", R::CurrentLook},
    {6065, L"blaues Design", R::CurrentLook},
    {6066, L"grünes Design", R::CurrentLook},
    {6067, L"warmes Sand-Design", R::CurrentLook},
    {6068, L"lavendel Design", R::CurrentLook},
    {6039, L"schwarzes Design", R::CurrentLook},
};

const MainCommand kAnsicht[] = {
    {6005, L"&Gesamtbreite", R::ViewerShowsFile},
    {6010, L"&Gesamthöhe", R::ViewerShowsFile},
    Separator,
    {6018, L"&Drehung 90 links", R::ViewerShowsFile},
    {6024, L"&Drehung 90 rechts", R::ViewerShowsFile},
    {6032, L"&Drehung 180", R::ViewerShowsFile},
    Separator,
    {6041, L"&Spiegeln Horizontal", R::ViewerShowsFile},
    {6044, L"&Spiegeln Vertikal", R::ViewerShowsFile},
    Separator,
    {6048, L"&Seite zurück", R::ViewerPreviousPage},
    {6051, L"&Seite vor", R::ViewerNextPage},
};

// The last number is the pane id that the Pane rule looks up in VisiblePanes; it is independent of
// the command id. Item 6022 is checked while 1545 is in that list.
const MainCommand kFenster[] = {
    {6014, L"&Dokumentenansicht", R::Pane, 1567},
    {6022, L"&Verzeichnisbaum", R::Pane, 1545},
    {6029, L"&Preview", R::Pane, 1546},
    {6037, L"&Suchfenster", R::Pane, 1563},
    {6040, L"&Ordnerliste", R::Pane, 1564},
    {6043, L"&Terminkalender", R::Pane, 1568},
    {6047, L"&Vorlagen", R::Pane, 1566},
    {6050, L"&Index", R::Pane, 1565},
    {6054, L"&KI-Analysen", R::Pane, 1591},
};

const MainCommand kHilfe[] = {
    {6013, L"&Hilfe zum Programm\tF1", R::Always},
    {6020, L"Kelmo mbH im Internet...", R::Always},
    {6030, L"&Über...", R::Always},
};

const MainMenuPopup kPopups[] = {
    {L"&Datei", kDatei},
    {L"&Bearbeiten", kBearbeiten},
    {L"&Erfassen", kErfassen},
    {L"&Index", kIndex},
    // "E&xtras" and "D&okumentenansicht": "&Erfassen" and "&Datei" have E and D.
    {L"E&xtras", kExtras, L"&Layout", kLayout, kExtrasAfterLayout},
    {L"D&okumentenansicht", kAnsicht},
    {L"&Fenster", kFenster},
    {L"&Hilfe", kHilfe},
};

// BuildMainMenu does not read this table, so the empty text of 6091 never reaches the menu bar.
// FindMainCommand does search it, after the popups.
const MainCommand kOther[] = {
    {2000, L"&Löschen", R::DeletableMarkedEntry},
    {6073, L"Fenster ordnen", R::Always},
    {6078, L"KI-Analyse", R::MarkedDocumentOrFolderWithAi},
    // The other of the two layouts, checked as the classic one.
    {6091, L"", R::ClassicLayout},
};

void AppendItems(CMenu& popup, std::span<const MainCommand> items)
{
    for (const MainCommand& item : items)
    {
        if (item.Id == 0)
            popup.AppendMenu(MF_SEPARATOR);
        else
            popup.AppendMenu(MF_STRING, item.Id, item.Text);
    }
}

// True also for classes derived from CDokumentendatei; with nothing marked the null test answers
// false before the entry is used.
bool IsDocument(CTreeEntry* pEntry)
{
    return pEntry != nullptr && pEntry->IsKindOf(RUNTIME_CLASS(CDokumentendatei));
}
} // namespace

std::span<const MainMenuPopup> MainMenuPopups()
{
    return kPopups;
}

// Keeps the order of the menu bar, with the sub-menu's commands between the items before and after
// it. A popup without a sub-menu adds nothing for its two empty spans.
std::vector<MainCommand> AllMainMenuCommands()
{
    std::vector<MainCommand> commands;
    auto add = [&commands](std::span<const MainCommand> items) {
        for (const MainCommand& item : items)
            if (item.Id != 0)
                commands.push_back(item);
    };
    for (const MainMenuPopup& popup : kPopups)
    {
        add(popup.Items);
        add(popup.SubMenuItems);
        add(popup.ItemsAfterSubMenu);
    }
    return commands;
}

std::span<const MainCommand> OtherMainCommands()
{
    return kOther;
}

const MainCommand* FindMainCommand(UINT id)
{
    // Id 0 is refused here because it would match the first separator; kOther has none, so 0 ends
    // in null. The inner list copies only the spans, so the address returned points into the
    // static table and not into a temporary.
    for (const MainMenuPopup& popup : kPopups)
        for (auto items : {popup.Items, popup.SubMenuItems, popup.ItemsAfterSubMenu})
            for (const MainCommand& item : items)
                if (item.Id == id && id != 0)
                    return &item;
    for (const MainCommand& item : kOther)
        if (item.Id == id)
            return &item;
    return nullptr;
}

void BuildMainMenu(CMenu& menu)
{
    for (const MainMenuPopup& popup : kPopups)
    {
        CMenu target;
        target.CreatePopupMenu();
        AppendItems(target, popup.Items);
        // ItemsAfterSubMenu is appended only together with a sub-menu: a popup that fills it needs
        // a SubMenuText too, or those items are missing from the menu.
        if (popup.SubMenuText != nullptr)
        {
            CMenu sub;
            sub.CreatePopupMenu();
            AppendItems(sub, popup.SubMenuItems);
            target.AppendMenu(sub, popup.SubMenuText);
            AppendItems(target, popup.ItemsAfterSubMenu);
        }
        menu.AppendMenu(target, popup.Text);
    }
}

void RegisterMainMenu()
{
    RegisterMenuResource(MainMenuId, BuildMainMenu);
}

// Starts from enabled and unchecked, and each rule sets only what it governs: a Pane item stays
// enabled while its pane is hidden, and a viewer item is never checked. Only the two layout rules
// set both.
CommandUiState EvaluateCommandRule(const MainCommand& command, const CommandState& state)
{
    CommandUiState ui;
    switch (command.Rule)
    {
    case R::Always:
        break;
    case R::ActiveProjectDocument:
        ui.Enabled = state.ActiveProjectDocument;
        break;
    case R::NoScanRunning:
        ui.Enabled = !state.ScanRunning;
        break;
    case R::DeletableMarkedEntry:
        // Enabled while GetDeleteCommandFor answers a command other than 0 for the marked entry;
        // the flag tells item 2000 apart from the menu bar's 6093.
        ui.Enabled = GetDeleteCommandFor(state.Marked, command.Id == 2000) != 0;
        break;
    case R::OnlyCurrentFoldersOption:
        ui.Checked = state.OnlyCurrentFolders;
        break;
    case R::ConnectedScanMode:
        ui.Checked = state.ConnectedScanMode;
        break;
    case R::ContinuousScanMode:
        // The exact opposite of ConnectedScanMode, so one of the items 6000 and 6007 is checked at
        // any time, never both.
        ui.Checked = !state.ConnectedScanMode;
        break;
    case R::MarkedDocumentWithAi:
        ui.Enabled = state.AiCommandsEntered && IsDocument(state.Marked);
        break;
    case R::MarkedDocumentOrFolderWithAi:
        // The null test guards the folder check, which calls the marked entry directly; IsDocument
        // has its own.
        ui.Enabled = state.AiCommandsEntered && state.Marked != nullptr &&
                     (IsDocument(state.Marked) || state.Marked->IsKindOf(RUNTIME_CLASS(COrdner)));
        break;
    case R::CurrentLook:
        ui.Checked = state.CurrentLook == static_cast<int>(command.Id);
        break;
    case R::ViewerShowsFile:
        ui.Enabled = state.ViewerShowsFile;
        break;
    case R::ViewerPreviousPage:
        ui.Enabled = state.ViewerShowsFile && state.ViewerPage > 0;
        break;
    case R::ViewerNextPage:
        // Pages count from 0: of 3 pages, page 0 allows only the next page (1 < 3), and page 2
        // only the previous one (3 < 3 fails).
        ui.Enabled = state.ViewerShowsFile && state.ViewerPage + 1 < state.ViewerPageCount;
        break;
    case R::Pane:
        ui.Checked = std::find(state.VisiblePanes.begin(), state.VisiblePanes.end(), command.PaneId) !=
                     state.VisiblePanes.end();
        break;
    case R::EnteredByOthers:
        ui.Enabled = state.HandlerEntered;
        break;
    case R::RibbonLayout:
        ui.Enabled = state.HandlerEntered;
        // A layout value other than 0 or 1 leaves both layout items unchecked.
        ui.Checked = state.MainWindowLayout == 0;
        break;
    case R::ClassicLayout:
        ui.Enabled = state.HandlerEntered;
        ui.Checked = state.MainWindowLayout == 1;
        break;
    }
    return ui;
}

// Has to name the same rules for which EvaluateCommandRule sets Checked. A new checking rule must
// be added in both places, as the default here silently answers false.
bool RuleChecks(CommandRule rule)
{
    switch (rule)
    {
    case R::OnlyCurrentFoldersOption:
    case R::ConnectedScanMode:
    case R::ContinuousScanMode:
    case R::CurrentLook:
    case R::Pane:
    case R::RibbonLayout:
    case R::ClassicLayout:
        return true;
    default:
        return false;
    }
}
