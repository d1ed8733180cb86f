// The folder's context menu and the commands it sends back to the folder.

#include "folders/OrdnerCommands.h"

#include "folders/FolderHelpers.h"
#include "folders/FolderNamePrompt.h"
#include "folders/Mappe.h"
#include "folders/Ordner.h"
#include "folders/OrdnerXml.h"

#include "model/TreeDocument.h"
#include "model/ViewHints.h"
#include "platform/Exceptions.h"
#include "platform/FileSystemCalls.h"
#include "platform/Menu.h"
#include "platform/MenuCleanup.h"
#include "platform/MenuResources.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTempFolder.h"
#include "shell/CommandFailure.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/stringtables/StringTable.h"

namespace
{
constexpr UINT IDS_VERZEICHNIS_BLEIBT = 12014;

struct CommandText
{
    UINT id;
    const wchar_t* text;
};

// The one table behind both menu methods: BuildOrdnerContextMenu appends the entries in this
// order, and GetContextMenu enables the same ids. What a command does is decided separately, by
// its case in OnCommand.
constexpr CommandText kCommands[] = {
    {ID_ORDNER_KOPIEREN, L"Kopieren"},
    {ID_ORDNER_LOESCHEN, L"Löschen"},
    {ID_ORDNER_EINFUEGEN, L"Einfügen"},
    {ID_ORDNER_NEUE_MAPPE, L"Neue Mappe"},
    {ID_ORDNER_NEUER_UNTERORDNER, L"Neuer untergeordneter Ordner"},
    {ID_ORDNER_NEUER_PARALLELORDNER, L"Neuer paralleler Ordner"},
    {ID_ORDNER_DOKUMENT_IMPORTIEREN, L"Dokument importieren"},
    {ID_ORDNER_MARKIERTE_VERSCHIEBEN, L"markierte Dokumente/Ordner hierher verschieben"},
    {ID_ORDNER_IM_EXPLORER, L"Ordner im Dateimanager öffnen"},
    {ID_ORDNER_PFAD_KOPIEREN, L"Pfadname in die Zwischenablage kopieren"},
    {ID_ORDNER_TEXT_ALS_DOKUMENT, L"Text aus Zwischenablage als Dokument einfügen"},
    {ID_ORDNER_REGISTER_ANLEGEN, L"Register anlegen"},
    {ID_ORDNER_SCHLUESSELWORT, L"Bei allen Dokumenten im Ordner ein Schlüsselwort hinterlegen"},
    {ID_ORDNER_TESTXML, L"TestXml"},
    {ID_ORDNER_KI_ANALYSE, L"KI-Analyse für alle unbearbeiteten Dokumente"},
};
} // namespace

// The commands go into a popup of their own, which is then hung into the given menu as a single
// item. Menu text and id come from the same table row, so they cannot drift apart.
void BuildOrdnerContextMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    for (const CommandText& command : kCommands)
        popup.AppendMenu(MF_STRING, command.id, command.text);
    menu.AppendMenu(popup, L"&Popupmenü");
}

// The folder keeps ownership of the menu. The returned pointer is good until the next call, which
// replaces the object, or until the folder is destroyed; a caller must not delete it. A menu that
// cannot be loaded gives null, and the member is emptied as well.
CMenu* COrdner::GetContextMenu()
{
    m_pContextMenu = std::make_unique<CMenu>();
    if (!m_pContextMenu->LoadMenu(OrdnerContextMenuId))
    {
        m_pContextMenu.reset();
        return nullptr;
    }
    // Enabling works by command id, not by position, so the order of the loaded menu does not
    // matter here.
    for (const CommandText& command : kCommands)
        m_pContextMenu->EnableMenuItem(command.id, MF_BYCOMMAND | MF_ENABLED);
    RemoveEmptyMenuItems(m_pContextMenu.get());
    return m_pContextMenu.get();
}

// Runs the command in place and answers 0 whether it worked, failed or was unknown, so the result
// says nothing about success. User exceptions and system errors end here; other exceptions pass on
// to the caller.
int COrdner::OnCommand(UINT commandId)
{
    try
    {
        switch (commandId)
        {
        case ID_ORDNER_KOPIEREN:
            Copy();
            break;
        case ID_ORDNER_LOESCHEN:
            // This path can end in Delete, so code added after the switch must not count on the
            // folder's members.
            DeleteWithQuestion();
            break;
        case ID_ORDNER_EINFUEGEN:
            Paste();
            break;
        case ID_ORDNER_NEUE_MAPPE:
            NewMappe();
            break;
        case ID_ORDNER_NEUER_UNTERORDNER:
            NewSubFolderWithPrompt();
            break;
        case ID_ORDNER_NEUER_PARALLELORDNER:
            CreateParallelFolder();
            break;
        case ID_ORDNER_DOKUMENT_IMPORTIEREN:
            ImportDocument();
            break;
        case ID_ORDNER_MARKIERTE_VERSCHIEBEN:
            MoveMarkedHere();
            break;
        case ID_ORDNER_IM_EXPLORER:
            OpenInExplorer();
            break;
        case ID_ORDNER_PFAD_KOPIEREN:
            CopyDirectoryPathToClipboard();
            break;
        case ID_ORDNER_TEXT_ALS_DOKUMENT:
            InsertClipboardTextAsDocument();
            break;
        case ID_ORDNER_REGISTER_ANLEGEN:
            CreateIndexTabs();
            break;
        case ID_ORDNER_TESTXML:
            TestXml();
            break;
        case ID_ORDNER_KI_ANALYSE:
            StartAiBatchAnalysis();
            break;
        default:
            break;
        }
    }
    catch (CUserException* pException)
    {
        // The command's failure was shown already.
        pException->Delete();
    }
    catch (const std::system_error& error)
    {
        // No command has shown this kind of error yet, so it is reported here, unlike the user
        // exception above.
        ReportCommandFailure(error);
    }
    return 0;
}

// The messages come before the question, so the user knows what stays on disk when answering.
// Until the answer is Yes, nothing is changed.
void COrdner::DeleteWithQuestion()
{
    if (!WaitUntilIdle())
        AfxMessageBox(LoadResString(EintragNichtLoeschbarId), MB_OK);
    // Only the record goes; the directory stays on disk and comes back with the next
    // reconciliation.
    if (PathExists(GetDirectory()))
        AfxMessageBox(LoadResString(IDS_VERZEICHNIS_BLEIBT), MB_OK);
    // A folder outside a parent's list, still busy or not editable is left alone without a
    // question. The idle state is asked again because time may have passed while the messages
    // stood open.
    if (GetParentArray() == nullptr || !WaitUntilIdle() || !IsEditable())
        return;
    if (AfxMessageBox(LoadResString(EintragLoeschenFrageId), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The notice works on the folder's own members, so it has to come before Delete.
    NotifyChanged(this);
    Delete();
}

void COrdner::NewMappe()
{
    CTreeDocument* pDocument = GetRootDocument();
    if (pDocument == nullptr)
        return;
    pDocument->UpdateAllViews(nullptr, kHintRebuildTreeViews, nullptr);
    // The scope starts empty and is filled by PrepareNewMappe. It may be dereferenced only after
    // that call has succeeded.
    std::optional<CFactoryInsertScope> scope;
    if (!PrepareNewMappe(scope, this, &m_pMappen))
        return;
    scope->SetAppend(1);
    scope->SetMark(1);
    // Commit comes last, so that the append and mark settings are in place when it runs.
    scope->Commit();
}

void COrdner::TestXml()
{
    // The check file lives in the program's private temporary folder and goes again.
    const CString folder = GetPrivateTempFolder();
    if (folder.IsEmpty())
        return;
    const CString path = BuildFilename(folder, L"Beispiel.xml");
    SaveToFile(path, this);
    // The file is read back into a local folder, not into this one, and that folder is dropped
    // when the method ends.
    COrdner sideFolder;
    LoadFromFileXmlL(path, &sideFolder, GetRootDocument());
    DeleteFileEntry(path);
}

void COrdner::NewSubFolderWithPrompt()
{
    CString bezeichner;
    CString pfad;
    // The directory name the dialog asks for is not used: it follows the designation.
    if (PromptFolderName(bezeichner, pfad))
        CreateSubFolder(bezeichner, TRUE);
}
