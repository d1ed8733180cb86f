/*
 * Keeps the installed recognition, AI data and scan functions, builds the document context menu
 * and prepares paths for the clipboard and the file manager. The three hooks live in
 * function-local statics behind setters and are empty until installed. Callers that fetch
 * recognition or AI functions must test them for emptiness before calling, whereas the scan start
 * does this itself.
 */
#include "documents/DocumentMenuSeams.h"

#include "platform/Menu.h"

#include <cctype>
#include <string>

namespace
{
// The static is created at the first call, so a hook can be installed during static initialisation
// of another source file. The setter assigns through the returned reference.
DocumentRecognitionCommands& Recognition()
{
    static DocumentRecognitionCommands commands;
    return commands;
}

KiDataApplier& Applier()
{
    static KiDataApplier applier;
    return applier;
}

ScanStarter& Starter()
{
    static ScanStarter starter;
    return starter;
}

struct MenuItem
{
    UINT id;
    const wchar_t* text;
    bool separatorBefore;
};

// The array order is the menu order, not the id order: 12590 stands between 12550 and 12551. A
// separator flag belongs to the first item of the new group.
const MenuItem kItems[] = {
    {12533, L"Kopieren", false},
    {12534, L"Löschen", false},
    {12535, L"Einfügen", false},
    {12536, L"Bearbeiten", false},
    {12537, L"Löschen mit Bilddatei", false},
    {12538, L"Drucken", false},
    {12539, L"Als E-Mail versenden", false},
    {12540, L"Als PDF-Dokument speichern", false},
    {12541, L"Dateiname in die Zwischenablage", false},
    {12542, L"Datei im Dateimanager anzeigen", false},
    {12543, L"Als Vorlage für neues Dokument", false},
    {12544, L"Neue Version erstellen", false},
    {12545, L"Markierte Dokumente als Folgeseiten einordnen", false},
    {12546, L"Dokument ist doch keine Folgeseite", false},
    {12547, L"Seite erneut scannen", false},
    {12548, L"Texterkennung aufrufen", false},
    {12549, L"KI-Daten übernehmen", true},
    {12550, L"Neue KI-Analyse starten", false},
    {12590, L"Dokument mit KI benennen", false},
    {12551, L"Text kopieren", false},
    {12552, L"Wiedervorlage", true},
};

// Percent-encodes every byte but the unreserved ones and "/".
CString FileUri(const CString& path)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string uri = "file://";
    // The loop runs over UTF-8 bytes, so one letter may give several escapes: "ä" becomes %C3%A4.
    // The unsigned type keeps bytes above 127 from turning negative in isalnum and in the shift.
    for (unsigned char c : ToUTF8(path))
    {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            uri += static_cast<char>(c);
        else
        {
            // The high four bits give the first digit and the low four the second: a blank, 0x20,
            // becomes %20.
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return FromUTF8(uri);
}
} // namespace

void SetDocumentRecognitionCommands(DocumentRecognitionCommands commands)
{
    Recognition() = std::move(commands);
}

const DocumentRecognitionCommands& GetDocumentRecognitionCommands()
{
    return Recognition();
}

void SetKiDataApplier(KiDataApplier applier)
{
    Applier() = std::move(applier);
}

const KiDataApplier& GetKiDataApplier()
{
    return Applier();
}

void SetScanStarter(ScanStarter starter)
{
    Starter() = std::move(starter);
}

int StartScanThroughMainWindow()
{
    // An empty std::function would throw when called, hence the test.
    return Starter() ? Starter()() : 0;
}

void BuildDokumentendateiContextMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    for (const MenuItem& item : kItems)
    {
        if (item.separatorBefore)
            popup.AppendMenu(MF_SEPARATOR);
        popup.AppendMenu(MF_STRING, item.id, item.text);
    }
    // The items hang one level down: the caller's menu gains one entry with the popup as its
    // submenu.
    menu.AppendMenu(popup, L"&Popupmenü");
}

CString WithSingleBackslashAfterColon(CString path)
{
    // In C:\\Daten\\a.tif only the first pair shrinks, giving C:\Daten\\a.tif.
    path.Replace(L":\\\\", L":\\");
    return path;
}

std::vector<CString> ShowItemsArguments(const CString& path)
{
    // ShowItems takes an array of URIs and a startup id, which the last argument fills. The array
    // is written as text in single quotes; an apostrophe in the path is already %27, so it can't
    // end the string early.
    return {L"call",
            L"--session",
            L"--dest",
            L"org.freedesktop.FileManager1",
            L"--object-path",
            L"/org/freedesktop/FileManager1",
            L"--method",
            L"org.freedesktop.FileManager1.ShowItems",
            L"['" + FileUri(path) + L"']",
            L""};
}
