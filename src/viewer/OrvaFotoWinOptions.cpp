/*
 * Answers the viewer's option questions from the settings and carries out its menu commands. The
 * Excel, Outlook and Word switches count only while the general Office switch is on; the batch and
 * LibreOffice switches stand alone. The menu is built for the record and the current folder of
 * that moment, and the new-version command tests the record again when it runs. The other two
 * commands take the shown file's name from the installed callback.
 */
#include "viewer/OrvaFotoWinOptions.h"

#include "documents/DocumentCommandSeams.h"
#include "documents/Dokumentendatei.h"
#include "foundation/system/jobs/UiLoop.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/CurrentFolder.h"
#include "model/TreeEntry.h"
#include "model/UpWalkVisitors.h"
#include "options/Options.h"
#include "viewer/ExternalOpen.h"

namespace
{
constexpr UINT OpenInEditorTextId = 11135;
constexpr UINT NewVersionTextId = 11136;
constexpr UINT NewFromTemplateTextId = 11137;
// Long enough for the viewer to have let go of the file.
constexpr int ReleaseWaitMs = 800;

int Switch(int value)
{
    return value != 0 ? 1 : 0;
}

CDokumentendatei* ValidDocument(CObject* pRecord)
{
    // The cast looks into the object, so the pointer has to pass the test first. A record of
    // another type comes out of the cast as null, and the caller gets null.
    if (!IsValidPtr(pRecord))
        return nullptr;
    auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pRecord);
    return IsValidPtr(pDocument) ? pDocument : nullptr;
}

bool CurrentFolderTakesNewFiles()
{
    if (g_pCurrentFolder == nullptr)
        return false;
    // The visitor is sent up from the current folder and holds the answer afterwards.
    CCanInsertNewFile canInsert;
    g_pCurrentFolder->AcceptToTop(&canInsert);
    return canInsert.GetAllowed() != 0;
}
} // namespace

int COrvaFotoWinOptions::IsExcelConversionOn()
{
    // With the Office switch off, the answer is 0 whatever the Excel setting says. The Outlook and
    // Word answers below follow the same rule.
    return IsOfficeConversionOn() ? Switch(g_Options.GetExcel_Dokumente_fur_Preview_konvertieren()) : 0;
}

int COrvaFotoWinOptions::IsOutlookConversionOn()
{
    return IsOfficeConversionOn() ? Switch(g_Options.GetOutlook_Msg_Dateien_fur_Preview_konvertieren()) : 0;
}

int COrvaFotoWinOptions::IsWordConversionOn()
{
    return IsOfficeConversionOn() ? Switch(g_Options.GetWord_Dokumente_fur_Preview_konvertieren()) : 0;
}

CString COrvaFotoWinOptions::GetQuickViewExtensions()
{
    return g_Options.GetErweiterungen_Schnellansicht();
}

int COrvaFotoWinOptions::IsFitWidthAtLoad()
{
    return Switch(g_Options.GetMit__Zoom_auf_Seitenbreite__starten());
}

int COrvaFotoWinOptions::IsBatchConversionOn()
{
    return Switch(g_Options.GetKonvertieren_mit_Convert_Bat_Datei());
}

int COrvaFotoWinOptions::IsLibreOfficeConversionOn()
{
    return Switch(g_Options.GetLibreOffice_Dokumente_konvertieren());
}

int COrvaFotoWinOptions::IsOfficeConversionOn()
{
    return Switch(g_Options.GetMicrosoft_Office_fur_Preview_konvertieren());
}

void COrvaFotoWinOptions::BuildPopupMenu(CMenu& menu, CString /*fileName*/, CObject* pRecord)
{
    menu.DestroyMenu();
    menu.CreateMenu();
    // This menu is a member and may still hold the entries of the last call, so it is destroyed
    // and created anew before it is filled.
    m_PopupMenu.DestroyMenu();
    m_PopupMenu.CreatePopupMenu();
    m_PopupMenu.AppendMenu(MF_STRING, OpenInEditorCommand, LoadResString(OpenInEditorTextId).GetString());
    if (ValidDocument(pRecord) != nullptr)
        m_PopupMenu.AppendMenu(MF_STRING, NewVersionCommand, LoadResString(NewVersionTextId).GetString());
    // This entry depends on the current folder alone; it can appear without a valid document
    // record.
    if (CurrentFolderTakesNewFiles())
        m_PopupMenu.AppendMenu(MF_STRING, NewFromTemplateCommand, LoadResString(NewFromTemplateTextId).GetString());
    menu.AppendMenu(m_PopupMenu, L"Popupmenu");
}

void COrvaFotoWinOptions::OnPopupCommand(int nCommandId, CObject* pRecord)
{
    switch (nCommandId)
    {
    case OpenInEditorCommand:
        OpenInExternalEditor();
        break;
    case NewVersionCommand:
        // The record may have been deleted since the menu was built, so it is tested again;
        // without a valid document the command does nothing.
        if (CDokumentendatei* pDocument = ValidDocument(pRecord))
            pDocument->CreateNewVersion();
        break;
    case NewFromTemplateCommand:
        NewDocumentFromTemplate();
        break;
    default:
        break;
    }
}

void COrvaFotoWinOptions::OpenInExternalEditor()
{
    const CString path = GetShownFileName();
    if (!CanOpenFileForReading(path))
        return;
    // The order matters: the viewer leaves the file first, then it gets time to let go, and only
    // then is the file opened in the other program. Without an installed callback the page change
    // is left out, but the wait still takes place.
    if (m_ShowInBrowser)
        m_ShowInBrowser(BuildFilename(GetProgramFolder(), L"empty.htm"));
    WaitWithMessages(ReleaseWaitMs);
    OpenFileExternally(path);
}

void COrvaFotoWinOptions::NewDocumentFromTemplate()
{
    const CString path = GetShownFileName();
    CString newName;
    // The folder is tested after the dialog has returned, so the test covers the pointer that is
    // used below. An unconfirmed dialog ends the command with nothing made.
    if (!RunNewNameDialog(GetTitlePart(path), newName) || g_pCurrentFolder == nullptr)
        return;
    // Source and new name have to be set before the visitor is sent up, since it does its work
    // during that call.
    CInsertNewFile insert;
    insert.SetSourceFile(path);
    insert.SetNewName(newName);
    g_pCurrentFolder->AcceptToTop(&insert);
}
