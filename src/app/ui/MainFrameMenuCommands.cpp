// The main window's own menu commands: files, options and language, help, printing, refresh,
// the viewer's image commands, the looks, the pane toggles and the scan modes.

#include "app/ui/MainFrame.h"

#include "foundation/system/jobs/JobList.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/stringtables/StringTable.h"
#include "options/Options.h"
#include "platform/FontScale.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "shell/AiCommands.h"
#include "app/Aboutbox.h"
#include "shell/HelpTopic.h"
#include "shell/JbAktualisieren.h"
#include "shell/LanguageModule.h"
#include "shell/ScanGroup.h"
#include "shell/ShellPanes.h"
#include "app/commands/HelpFile.h"
#include "app/commands/MainCommandTable.h"
#include "app/ui/MainApp.h"
#include "app/ui/ProjectChildFrame.h"

#include <wx/printdlg.h>

namespace
{
constexpr const wchar_t* MakerWebAddress = L"https://www.kelmo.de";
// Each value is entered as a command id and also handed unchanged to ApplyVisualStyle, so the
// menu's numbers and the looks' numbers must stay the same.
constexpr int kLooks[] = {6036, 6065, 6066, 6067, 6068, 6039};

// The RotateFlipImage codes of the viewer's half turn and mirrors.
constexpr int HalfTurn = 2;
constexpr int MirrorTopBottom = 6;
constexpr int MirrorLeftRight = 4;

// The viewer's commands act on the viewer pane; without one they do nothing.
void OnViewer(void (IViewerPane::*step)())
{
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        (pViewer->*step)();
}

// The viewer is looked up at the moment of each command, so a handler entered early still finds a
// viewer pane that is made later, and does nothing while there is none.
void TurnViewerImage(int nRotateFlipType)
{
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->TurnImages(nRotateFlipType);
}

void FitViewerImage(int nFitWidth)
{
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->FitImage(nFitWidth);
}

// Ties a menu command to the pane it opens and closes. PaneId is the number in the docking
// manager's pane name, so {6014, 1567} acts on "Pane-1567".
struct PaneToggle
{
    UINT Command;
    int PaneId;
};
constexpr PaneToggle kPaneToggles[] = {{6014, 1567}, {6022, 1545}, {6029, 1546}, {6037, 1563}, {6040, 1564},
                                       {6043, 1568}, {6047, 1566}, {6050, 1565}, {6054, 1591}};
} // namespace

// Fills the frame's command table with a handler for each id. The handlers look up the
// application, the active project child and the document when they run, not when they are entered,
// because these come and go while the table stays. Those that find nothing to act on do nothing.
void CMainFrame::EnterPaneCommands()
{
    EnterCommand(6001, [] {
        if (CmainApp* pApp = GetMainApp())
            pApp->OpenNewDocument();
    });
    EnterCommand(6004, [] {
        if (CmainApp* pApp = GetMainApp())
            pApp->OnFileOpen();
    });
    EnterCommand(6008, [this] {
        if (CMDIChildProjectTreeWithFormular* pChild = GetActiveProjectChild())
            pChild->Close();
    });
    EnterCommand(6011,
                 []
                 {
                     // Both must be there: the document to save and the application object that
                     // does the saving.
                     if (CORVA_Dokument* pDocument = GetActiveProjectDocument();
                         pDocument != nullptr && GetMainApp() != nullptr)
                         GetMainApp()->SaveDocument(pDocument);
                 });
    EnterCommand(6015,
                 []
                 {
                     if (CORVA_Dokument* pDocument = GetActiveProjectDocument();
                         pDocument != nullptr && GetMainApp() != nullptr)
                         GetMainApp()->SaveDocumentAs(pDocument);
                 });
    EnterCommand(ExitCommandId, [this] { Close(); });
    EnterCommand(6002, [this] { ChangeOptions(); });
    EnterCommand(6013, [this] { ShowHelp(); });
    EnterCommand(6020, [] { Exec(L"xdg-open", {CString(MakerWebAddress)}, FALSE); });
    EnterCommand(6030, [] {
        CAboutbox about;
        about.ShowDialog();
    });
    EnterCommand(6042, [this] {
        CloseEnabledTwainSource();
        OnViewer(&IViewerPane::PrintViewerImage);
    });
    EnterCommand(6005, [] { FitViewerImage(0); });
    EnterCommand(6010, [] { FitViewerImage(1); });
    EnterCommand(6018, [] { OnViewer(&IViewerPane::RotateLeft); });
    EnterCommand(6024, [] { OnViewer(&IViewerPane::RotateRight); });
    EnterCommand(6032, [] { TurnViewerImage(HalfTurn); });
    EnterCommand(6041, [] { TurnViewerImage(MirrorTopBottom); });
    EnterCommand(6044, [] { TurnViewerImage(MirrorLeftRight); });
    EnterCommand(6048, [] { OnViewer(&IViewerPane::ShowPreviousPage); });
    EnterCommand(6051, [] { OnViewer(&IViewerPane::ShowNextPage); });
    EnterCommand(6012, [this] { SaveSettingsFile(); });
    EnterCommand(6017, [this] { LoadSettingsFile(); });
    EnterCommand(6069, [this] { ResetToStandardSettingsFile(); });
    EnterCommand(6070, [this] { ResetWindowSettingsFile(); });
    EnterCommand(6034, [this] { SetUpPrinter(); });
    EnterCommand(6038, [] { AddOrMergeJob(new CjbAktualisieren); }); // the job list owns it
    // The id is captured by value; a reference to the loop variable would dangle once the loop has
    // ended and a menu item is chosen.
    for (int look : kLooks)
        EnterCommand(static_cast<UINT>(look), [this, look] { ApplyVisualStyle(look); });
    // One handler per table row, each with its own copy of the pane id.
    for (const PaneToggle& toggle : kPaneToggles)
        EnterCommand(toggle.Command, [this, id = toggle.PaneId] { TogglePane(id); });
    EnterCommand(6023, [this] { SelectScannerInterface(); });
    EnterCommand(6073, [this] { ArrangePanes(); });
    EnterCommand(6028, [this] { Scan(); });
    EnterCommand(6000, [this] { SetScanMode(1); });
    EnterCommand(6007, [this] { SetScanMode(0); });
}

void CMainFrame::TogglePane(int nPaneId)
{
    // A pane waiting as a tab counts as shown: the toggle closes it.
    SetPaneOpen(nPaneId, !IsPaneOpen(nPaneId));
}

// Opens or closes a pane, lets its group settle, then runs the work due when a pane comes on
// screen. An id the docking manager doesn't know is ignored.
void CMainFrame::SetPaneOpen(int nPaneId, bool bOpen)
{
    const wxAuiPaneInfo& info = m_Manager.GetPane(wxString::Format(wxT("Pane-%d"), nPaneId));
    if (!info.IsOk())
        return;
    // A tab brought forward comes on screen as a pane shown again does.
    const bool bWasOnScreen = info.IsShown();
    // The shown state had to be read before this point: info refers to the manager's own entry,
    // which both calls change. A waiting tab has false there, so opening it counts as coming on
    // screen; opening the pane already in front does not.
    if (bOpen)
        ShowPaneInFront(nPaneId);
    else
        ClosePane(nPaneId);
    // Update paints the invalidated area at once, so the new arrangement is drawn before the
    // pane's own work begins.
    Refresh();
    Update();
    RunPaneBroughtForwardWork(nPaneId, bOpen && !bWasOnScreen);
}

// Refills the panes whose contents are rebuilt each time they come on screen; other ids need
// nothing here. Pane 1591 is missing because RunPaneBroughtForwardWork refreshes it itself.
void CMainFrame::RunPaneShownWork(int nPaneId)
{
    switch (nPaneId)
    {
    case 1564:
        // An earlier search is taken out of the job list first, so that it doesn't stand beside
        // the one started below.
        RemoveJobByName(L"jbOrdnerSuchen");
        if (IFolderListPane* pFolders = GetShellPanes().GetFolderList())
            pFolders->RunFolderSearch();
        break;
    case 1568:
        if (ICalendarPane* pCalendar = GetShellPanes().GetCalendar())
            pCalendar->RebuildCalendar();
        break;
    case 1566:
        if (ITemplatesPane* pTemplates = GetShellPanes().GetTemplates())
            pTemplates->RefreshTemplateList();
        break;
    case 1565:
        RebuildKeywordIndex(true);
        break;
    default:
        break;
    }
}

void CMainFrame::ArrangePanes()
{
    // Floating panes and those docked at the top go to the bottom edge, last in its row.
    for (const MainFramePane& pane : MainFramePanes)
    {
        wxAuiPaneInfo& info = m_Manager.GetPane(wxString::Format(wxT("Pane-%d"), pane.Id));
        // Hidden panes, waiting tabs among them, and panes docked left, right or at the bottom
        // stay where they are.
        if (!info.IsOk() || !info.IsShown() || !(info.IsFloating() || info.dock_direction == wxAUI_DOCK_TOP))
            continue;
        // The number of panes serves as a position behind the usual ones. Panes moved together get
        // the same number, and the layer isn't touched.
        info.Dock().Bottom().Row(0).Position(static_cast<int>(MainFramePanes.size()));
    }
    m_Manager.Update();
    SavePaneVisibility();
}

// Shows the options and applies what the user confirmed. Cancelling changes nothing here; the font
// scale is applied after each confirmation, the language only if its number changed.
void CMainFrame::ChangeOptions()
{
    const int nBefore = g_Options.GetSprache();
    if (!g_Options.ShowDialog())
        return;
    // Dividing by 100.0 rather than 100 keeps the fraction: 125 percent gives 1.25. It stands
    // before the language check, which may return early.
    SetFontScaleFactor(g_Options.GetDialogFontSizePercent() / 100.0);
    const int nAfter = g_Options.GetSprache();
    if (nAfter == nBefore)
        return;
    CmainApp* pApp = GetMainApp();
    // A language that needs no module uses the program's own texts, so a loaded module is let go
    // before the texts are read again.
    if (!LanguageModuleWanted(nAfter))
    {
        if (pApp != nullptr)
            pApp->FreeLanguageModule();
        RefreshUiTexts();
    }
    else if (auto module = LoadLanguageModuleFile(LanguageModulePath(GetProgramFolder(), nAfter)))
    {
        // The new module is set first, so that the refresh after it reads the new texts.
        if (pApp != nullptr)
            pApp->SetLanguageModule(module);
        RefreshUiTexts();
    }
    else
        AfxMessageBox(L"Languagemodule not found.", MB_OK);
    // Reached from all three branches, so it also runs when the module file couldn't be loaded and
    // RefreshUiTexts was skipped.
    ApplyLanguageToUi();
}

void CMainFrame::ShowHelp()
{
    const CString helpFile = g_Options.GetHelpFilePath();
    // Without a help file the desktop's browser is given the form's help address.
    const CString address = HelpAddressToOpen(helpFile, GetHelpTopic());
    // An empty address means there is nothing to open, and the user is told which help file was
    // looked for.
    if (address.IsEmpty())
    {
        AfxMessageBox(MissingHelpFileText(helpFile), MB_OK);
        return;
    }
    Exec(L"xdg-open", {address}, FALSE);
}

void CMainFrame::SetUpPrinter()
{
    CloseEnabledTwainSource();
    OnViewer(&IViewerPane::ReleasePrintObject);
    const wxPrintData* pPrintData = GetMainApp() != nullptr ? GetMainApp()->GetPrintData() : nullptr;
    if (pPrintData == nullptr)
    {
        AfxMessageBox(LoadResString(19724), MB_OK);
        return;
    }
    wxPrintDialogData data(*pPrintData);
    wxPrintDialog dialog(this, &data);
    dialog.ShowModal();
}

// Sets how the next pages are scanned and ends the scan group in progress. This happens even when
// the mode chosen is the current one, as the old value isn't compared.
void CMainFrame::SetScanMode(int nMode)
{
    // The analysis concerns the group still open, so it must run before CurrentMainDocument is
    // cleared below. It needs a valid main document, the option switched on and a handler that has
    // been installed.
    if (ScanGroup::ValidMainDocument() != nullptr && g_Options.GetKiAutoNachScan() && GetAiCommands().AnalyseOpenScanGroup)
        GetAiCommands().AnalyseOpenScanGroup();
    ScanGroup::ConnectedScanning = nMode;
    ScanGroup::CurrentMainDocument = nullptr;
    ScanGroup::PageCounter = 0;
    RefreshScanStatus();
}
