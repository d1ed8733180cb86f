// The settings file commands of the main window: the file prompts, the window state
// written before an export, and the take-over of imported settings with the restart offer.

#include "app/ui/MainFrame.h"

#include "platform/MessageBox.h"
#include "shell/ProjectTreeWidth.h"
#include "app/commands/SettingsFileCommands.h"
#include "ui/dialogs/FilePicker.h"

namespace
{
// Pairs of label and pattern, separated by a bar and closed by two bars.
constexpr const wchar_t* SettingsFilter = L"Konfigurationsdatei (*.json)|*.json|Alle Dateien (*.*)|*.*||";

bool Confirmed(const wchar_t* question)
{
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
} // namespace

// Leaving the file prompt without a choice ends the command before any window state is written.
void CMainFrame::SaveSettingsFile()
{
    CString path;
    if (!GetFilePicker().PickSaveFile(L"std_config.json", SettingsFilter, path))
        return;
    path = WithJsonExtension(path);
    // Docking and visibility are stored before the export, so that the file receives the present
    // layout and not the one last saved. The tree width is passed along as its current value.
    SaveDockingState();
    SavePaneVisibility();
    CString message;
    if (!SaveSettingsToFile(path, GetProjectTreeWidth(), message))
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
}

void CMainFrame::LoadSettingsFile()
{
    CString path;
    if (!GetFilePicker().PickOpenFile(SettingsFilter, path))
        return;
    CString message;
    // The import must succeed before anything is applied; on failure the message is shown and the
    // window keeps its layout.
    if (!LoadSettingsFromFile(WithJsonExtension(path), message))
    {
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        return;
    }
    ApplyImportedSettings(L"Die Einstellungen wurden geladen.");
}

void CMainFrame::ResetToStandardSettingsFile()
{
    if (!Confirmed(L"Möchten Sie die Einstellungen (Fensterlayout, Fensterposition und Parameter) auf die "
                   L"Standardeinstellungen zurücksetzen?"))
        return;
    CString message;
    // Follows the same path as loading a file: change the settings, stop with a message on
    // failure, then let ApplyImportedSettings update the window.
    if (!ResetToStandardSettings(message))
    {
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        return;
    }
    ApplyImportedSettings(L"Die Standardeinstellungen wurden wiederhergestellt.");
}

void CMainFrame::ResetWindowSettingsFile()
{
    if (!Confirmed(L"Möchten Sie nur die Fenstereinstellungen (Fensterlayout und Fensterposition) auf die "
                   L"Standardeinstellungen zurücksetzen?\n\nDie Einstellungen unter Extras/Parameter bleiben "
                   L"unverändert."))
        return;
    CString message;
    // Unlike the full reset, this calls ResetWindowSettings, and the question promises that the
    // parameters stay as they are.
    if (!ResetWindowSettings(message))
    {
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        return;
    }
    ApplyImportedSettings(L"Die Fenstereinstellungen wurden wiederhergestellt.");
}

// Shared last step of loading and both resets. It takes over what can change in the running
// window, then offers a restart if the docking still differs from the saved layout.
void CMainFrame::ApplyImportedSettings(const CString& text)
{
    LoadProjectTreeWidth();
    RestorePaneVisibility();
    RestorePaneSizes(true);
    // The global width is renewed after the panes have been restored and before
    // ApplyProjectTreeWidth runs.
    g_nProjectTreeWidth = GetProjectTreeWidth();
    ApplyProjectTreeWidth();
    m_Manager.Update();
    Layout();
    Refresh();
    // No remaining difference means that everything is already in effect, so a plain confirmation
    // is enough.
    if (!PaneLayoutDiffersFromSaved())
    {
        AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Set before the question, so it also holds when the user declines the restart or the restart
    // fails.
    SetResetFlag(true);
    CString question;
    question.Format(L"%s\n\nEinige Panels sind darin an einer anderen Seite angedockt; das wird erst nach einem "
                    L"Neustart uebernommen.\n\nMoechten Sie ORVA jetzt neu starten?",
                    text.GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // A failed restart only brings a warning; the program keeps running with what was applied
    // above.
    if (!RestartProgram())
        AfxMessageBox(L"Der Neustart konnte nicht ausgefuehrt werden. Die Einstellungen werden beim naechsten "
                      L"Programmstart vollstaendig uebernommen.",
                      MB_OK | MB_ICONWARNING);
}
