// The scan commands and the viewer's commands of the menu bar in a started program: the
// question while a scan runs, the scan input directory named for an entry outside any
// folder, and paging, turning and fitting the shown image through the viewer pane.

#include "../../../folders/ui/DialogTestSupport.h"
#include "../../start/StartFixture.h"
#include "support/core/SaneTestBackend.h"

#include "documents/DocumentMenuSeams.h"

#include "model/TreeEntry.h"
#include "options/Options.h"
#include "options/OptionsDialogShower.h"
#include "platform/AppProfile.h"
#include "platform/FontScale.h"
#include "platform/MessageBox.h"
#include "platform/sane/ui/SaneDeviceChooser.h"
#include "project/ORVA_Dokument.h"
#include "shell/AiCommands.h"
#include "shell/MainWindowLook.h"
#include "shell/MarkedRecord.h"
#include "shell/ScanGroup.h"
#include "shell/ShellPanes.h"
#include "app/commands/MainCommandTable.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/ScannerInterfaceDialog.h"
#include "viewer/ui/BitmapDisplay.h"
#include "viewer/ui/Foto1.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <wx/listbox.h>

namespace
{
// Compared word for word by both tests that start a scan while one is running.
const CString RunningQuestion = L"Es läuft noch ein Scanvorgang.\n\nSoll er abgebrochen werden?";

// Starts each test with a SANE set-up that lists no backend; tests that need a device replace it
// with the test backend. The program itself is started by the test body, so profile entries,
// options and callbacks can be put in place before or after Start as the case requires.
class ScanAndViewerCommands : public ProgramStart
{
protected:
    ScanAndViewerCommands()
    {
        // SANE sees no backend at all, so the in-process source finds no device.
        m_SaneFolder = std::filesystem::temp_directory_path() / ("orva_no_sane_" + std::to_string(getpid()));
        // The process id in the name keeps test processes running side by side out of each other's
        // folder.
        std::filesystem::create_directories(m_SaneFolder);
        // SANE reads the names of its backends from dll.conf, so an empty file leaves it none to
        // load.
        std::ofstream(m_SaneFolder / "dll.conf") << "";
        // Set in the constructor and thus before any test calls Start; the final 1 replaces a
        // value already in the environment.
        setenv("SANE_CONFIG_DIR", m_SaneFolder.c_str(), 1);
    }
    ~ScanAndViewerCommands() override
    {
        // Some tests close the program themselves, and the flag keeps it from being closed a
        // second time here.
        if (!m_bClosed)
            Close();
        // Removed only after the program is closed, since SANE's configuration path points here
        // while it runs.
        std::filesystem::remove_all(m_SaneFolder);
    }

    // The viewer pane showing the three-page fixture image.
    IViewerPane& ShowThreePages()
    {
        Start({});
        IViewerPane* pViewer = GetShellPanes().GetViewer();
        // A failed EXPECT lets the function go on; ASSERT is not possible here because GoogleTest
        // allows it only in functions returning void.
        EXPECT_NE(pViewer, nullptr);
        pViewer->ShowFileInViewer(FromUTF8(std::string(ORVA_TEST_DATA) + "/image/three_pages_300dpi.tif"),
                                  nullptr);
        // Waits for the page count instead of reading it at once, so callers begin with all three
        // pages loaded.
        EXPECT_TRUE(PumpUntil([&] { return pViewer->GetShownPageCount() == 3; }));
        return *pViewer;
    }

    // "Scanner auswählen" with the interface of the button chosen, then the device
    // chooser's step; the chosen device's name, when the step chose one.
    std::string ChooseDevice(int nInterfaceButton, bool bTakeFirstDevice)
    {
        std::string chosen;
        // The script has to exist before the command runs: the command opens both dialogs modally
        // and returns only after they are closed. The first step picks the interface, the second
        // handles the device list.
        CModalScript script(
            {[nInterfaceButton] { ClickButton(OpenDialog<CScannerInterfaceDialog>(), nInterfaceButton); },
             [&]
             {
                 CSaneDeviceChooser* pChooser = OpenDialog<CSaneDeviceChooser>();
                 ASSERT_NE(pChooser, nullptr);
                 if (!bTakeFirstDevice)
                 {
                     pChooser->EndModal(wxID_CANCEL);
                     return;
                 }
                 ASSERT_GT(pChooser->List()->GetCount(), 0u);
                 // SetSelection sends no selection event in wxWidgets, so the name is read through
                 // Chosen, and before EndModal while the dialog is certainly still there.
                 pChooser->List()->SetSelection(0);
                 chosen = pChooser->Chosen();
                 pChooser->EndModal(wxID_OK);
             }},
            []
            {
                // Ends whatever modal dialogs are left with cancel, so that the blocked command
                // can return and the test can report its failure.
                for (wxWindow* pWindow : wxTopLevelWindows)
                    if (auto* pDialog = dynamic_cast<wxDialog*>(pWindow); pDialog && pDialog->IsModal())
                        pDialog->EndModal(wxID_CANCEL);
            });
        EXPECT_TRUE(Frame()->RunCommand(6023));
        EXPECT_TRUE(script.Finished());
        return chosen;
    }

    std::filesystem::path m_SaneFolder;
};
} // namespace

TEST_F(ScanAndViewerCommands, ScanWhileAScanRunsAsksAndNoLeavesItRunning)
{
    Start({});
    // The start's own message names the layout; the refused scan adds none.
    const CString message = Frame()->GetReports().GetMessageText();
    // Only the flag is set and no scanner is at work, which is enough for the commands to treat a
    // scan as running.
    Frame()->GetReports().SetScanRunning(true);
    EXPECT_FALSE(Frame()->RunCommand(6023));
    // Scripted only after the refused command, so the recorded question belongs to StartScan
    // alone.
    ScopedMessageBoxScript boxes({IDNO});
    EXPECT_FALSE(Frame()->StartScan());
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{RunningQuestion});
    EXPECT_EQ(boxes.ShownTypes(), std::vector<UINT>{MB_YESNO | MB_ICONQUESTION});
    EXPECT_TRUE(Frame()->GetReports().IsScanRunning());
    EXPECT_EQ(Frame()->GetReports().GetMessageText(), message);
    Frame()->GetReports().SetScanRunning(false);
}

TEST_F(ScanAndViewerCommands, ScanWhileAScanRunsAnsweredYesCancelsItAndStartsNone)
{
    Start({});
    Frame()->GetReports().SetScanRunning(true);
    // A made-up path, filled in so that the check below can tell that cancelling empties the
    // bridge scan's data.
    Frame()->GetReports().GetBridgeScan().WorkDirectory = L"/tmp/orva_bridge_work";
    ScopedMessageBoxScript boxes({IDYES});
    // False even after Yes: the answer ends the running scan but does not begin the new one.
    EXPECT_FALSE(Frame()->StartScan());
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{RunningQuestion});
    EXPECT_FALSE(Frame()->GetReports().IsScanRunning());
    EXPECT_TRUE(Frame()->GetReports().GetBridgeScan().WorkDirectory.IsEmpty());
    EXPECT_EQ(Frame()->GetReports().GetMessageText(), CString(L"Scanvorgang abgebrochen."));
    EXPECT_FALSE(Frame()->GetCommandState().ScanRunning);
}

TEST_F(ScanAndViewerCommands, ScanWithTheProjectMarkedNamesTheScanInputDirectoryThenScans)
{
    Start({CopyFixtureProject(L"project_two_documents.orp")});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    const CString inputFolder = FromUTF8(std::filesystem::temp_directory_path().string());
    // The expected message quotes this directory, so the option is set to a known value before the
    // scan.
    g_Options.SetEingangsverzeichnis(CDirectory(inputFolder));
    // The project's root entry is marked but is no folder, which is what brings up the message
    // about the input directory.
    SetMarkedRecord(GetActiveProjectDocument()->GetRootEntry());
    ScopedMessageBoxScript boxes;
    // True says that the command was carried out, not that a scan succeeded; the second box
    // reports the missing scanner.
    EXPECT_TRUE(Frame()->RunCommand(6028));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0],
              L"Sie haben keinen Ordner im Projektbaum markiert. Das Dokument wird im "
              L"Scaneingangsverzeichnis \n" +
                  inputFolder +
                  L"\n abgelegt und kann später über das Fenster 'Verzeichnisbaum' einsortiert werden.");
    // No SANE device: the in-process source has nothing to open.
    EXPECT_EQ(boxes.Shown()[1], CString(L"Keine TWAIN-Scannerquelle verfügbar oder ausgewählt."));
    EXPECT_FALSE(Frame()->IsScanRunning());
}

TEST_F(ScanAndViewerCommands, ScanWithoutMarkedEntryShowsOnlyTheScanOutcome)
{
    Start({});
    g_Options.SetEingangsverzeichnis(CDirectory(FromUTF8(std::filesystem::temp_directory_path().string())));
    // With nothing marked the directory message is left out, so one box appears where the marked
    // project gave two.
    SetMarkedRecord(nullptr);
    ScopedMessageBoxScript boxes;
    EXPECT_TRUE(Frame()->RunCommand(6028));
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{L"Keine TWAIN-Scannerquelle verfügbar oder ausgewählt."});
}

TEST_F(ScanAndViewerCommands, PageCommandsStepThroughTheShownFileAndStopAtItsEnds)
{
    IViewerPane& viewer = ShowThreePages();
    EXPECT_EQ(viewer.GetShownPageIndex(), 0);
    // On the first page the command for paging back is disabled, and RunCommand answers false. The
    // index then goes 0, 1, 2, stays at 2 when paging on is refused, and returns to 1.
    EXPECT_FALSE(Frame()->RunCommand(6048));
    EXPECT_TRUE(Frame()->RunCommand(6051));
    EXPECT_EQ(viewer.GetShownPageIndex(), 1);
    EXPECT_TRUE(Frame()->RunCommand(6051));
    EXPECT_EQ(viewer.GetShownPageIndex(), 2);
    // The last page: "Seite vor" is disabled.
    EXPECT_FALSE(Frame()->RunCommand(6051));
    EXPECT_EQ(viewer.GetShownPageIndex(), 2);
    EXPECT_TRUE(Frame()->RunCommand(6048));
    EXPECT_EQ(viewer.GetShownPageIndex(), 1);
}

TEST_F(ScanAndViewerCommands, QuarterTurnsExchangeTheSidesAndHalfTurnAndMirrorsKeepThem)
{
    ShowThreePages();
    CBitmapDisplay* pDisplay = GetViewerPane()->GetDisplay();
    ASSERT_NE(pDisplay, nullptr);
    const int width = pDisplay->GetImageWidth();
    const int height = pDisplay->GetImageHeight();
    // With equal sides an exchange could not be seen, so the image must not be square.
    ASSERT_NE(width, height);
    // The half turn and the mirrors run one after another on the same image, and each must leave
    // both sides as they were.
    for (UINT id : {6032u, 6041u, 6044u})
    {
        EXPECT_TRUE(Frame()->RunCommand(id)) << id;
        EXPECT_EQ(pDisplay->GetImageWidth(), width) << id;
        EXPECT_EQ(pDisplay->GetImageHeight(), height) << id;
    }
    // A quarter turn swaps the sides, so an image of 200 by 300 becomes 300 by 200; the next
    // quarter turn brings the first width back.
    EXPECT_TRUE(Frame()->RunCommand(6018));
    EXPECT_EQ(pDisplay->GetImageWidth(), height);
    EXPECT_EQ(pDisplay->GetImageHeight(), width);
    EXPECT_TRUE(Frame()->RunCommand(6024));
    EXPECT_EQ(pDisplay->GetImageWidth(), width);
}

TEST_F(ScanAndViewerCommands, FitCommandsSetTheFitFlagThroughTheDisplay)
{
    ShowThreePages();
    CBitmapDisplay* pDisplay = GetViewerPane()->GetDisplay();
    ASSERT_NE(pDisplay, nullptr);
    // The display flips the flag once it has fitted.
    EXPECT_TRUE(Frame()->RunCommand(6005));
    EXPECT_EQ(pDisplay->GetFitWidth(), 1);
    // The flag goes from 1 to 0, so the second command is shown to act and not just to leave the
    // first one's value.
    EXPECT_TRUE(Frame()->RunCommand(6010));
    EXPECT_EQ(pDisplay->GetFitWidth(), 0);
}

TEST_F(ScanAndViewerCommands, TheDocumentsRescanReachesTheMainWindowsScanWhileItExists)
{
    Start({});
    ScopedMessageBoxScript boxes;
    EXPECT_EQ(StartScanThroughMainWindow(), 0);
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{L"Keine TWAIN-Scannerquelle verfügbar oder ausgewählt."});
    Close();
    // The return value is 0 with and without a main window, so the box count tells the cases
    // apart: it stays at 1 because no scan was tried.
    EXPECT_EQ(StartScanThroughMainWindow(), 0);
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(ScanAndViewerCommands, ChoosingTheInProcessSourceStoresTwainAndNamesTheDevice)
{
    // Takes the place of the fixture's empty SANE set-up, so the chooser has a device to list.
    UseSaneTestBackend();
    Start({});
    // Stored beforehand as the other interface, so that the change to TWAIN can be seen.
    WriteProfileString(L"Scanner", L"DriverType", L"WIA");
    const std::string chosen = ChooseDevice(CScannerInterfaceDialog::TwainButtonId, true);
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(GetProfileString(L"Scanner", L"DriverType", L""), CString(L"TWAIN"));
    EXPECT_EQ(Frame()->GetInfoText(), L"Aktiver Scanner: TWAIN - " + CString(chosen.c_str()));
}

TEST_F(ScanAndViewerCommands, CancellingTheInProcessSourceChoiceKeepsTheProfile)
{
    UseSaneTestBackend();
    Start({});
    WriteProfileString(L"Scanner", L"DriverType", L"WIA");
    // Taken before the choice, because the info line too must stay as it was after a cancel.
    const CString infoBefore = Frame()->GetInfoText();
    EXPECT_TRUE(ChooseDevice(CScannerInterfaceDialog::TwainButtonId, false).empty());
    EXPECT_EQ(GetProfileString(L"Scanner", L"DriverType", L""), CString(L"WIA"));
    EXPECT_EQ(Frame()->GetInfoText(), infoBefore);
}

TEST_F(ScanAndViewerCommands, NextDocumentScanWithoutOpenGroupStartsNoAnalysisButSetsTheMode)
{
    Start({});
    // Analysis after scanning is switched on, so a count of zero is due to the missing scan group
    // and not to the option.
    g_Options.SetKiAutoNachScan(1);
    int analyses = 0;
    AiCommands commands;
    commands.AnalyseOpenScanGroup = [&] { ++analyses; };
    RegisterAiCommands(commands);
    // These are static and outlive a test, so both are set to a known state: no connected scanning
    // and no open group.
    ScanGroup::ConnectedScanning = 0;
    ScanGroup::CurrentMainDocument = nullptr;
    EXPECT_TRUE(Frame()->RunCommand(6000));
    EXPECT_EQ(ScanGroup::ConnectedScanning, 1);
    EXPECT_TRUE(Frame()->RunCommand(6007));
    EXPECT_EQ(ScanGroup::ConnectedScanning, 0);
    EXPECT_EQ(analyses, 0);
    // The registered callback refers to the local counter and must be gone before the test
    // returns.
    RegisterAiCommands({});
}

TEST_F(ScanAndViewerCommands, PrinterSetUpLetsGoOfTheViewersPrintObject)
{
    Start({});
    ASSERT_NE(GetViewerPane(), nullptr);
    GetViewerPane()->SetPrintObject(new wxObject); // the pane owns it
    ScopedMessageBoxScript boxes;
    EXPECT_TRUE(Frame()->RunCommand(6034));
    EXPECT_EQ(GetViewerPane()->GetPrintObject(), nullptr);
}

TEST_F(ScanAndViewerCommands, AChangeOfResolutionRebuildsTheBarsAfterTheFramesOwnHandling)
{
    int rebuilt = 0;
    MainWindowLook look;
    look.RebuildBarsForResolution = [&](wxWindow* pFrame)
    {
        EXPECT_EQ(pFrame, Frame());
        ++rebuilt;
    };
    RegisterMainWindowLook(look);
    Start({});
    // A change from 96 to 192 dpi, as when the window moves to a screen with twice the resolution.
    wxDPIChangedEvent event(wxSize(96, 96), wxSize(192, 192));
    event.SetEventObject(Frame());
    Frame()->GetEventHandler()->ProcessEvent(event);
    // Still zero directly after the event: the rebuild is deferred and needs the event loop, which
    // PumpUntil runs.
    EXPECT_EQ(rebuilt, 0);
    EXPECT_TRUE(PumpUntil([&] { return rebuilt == 1; }));
    // Closed before the callback is taken out, and while the counter it refers to still exists.
    Close();
    RegisterMainWindowLook({});
}

TEST_F(ScanAndViewerCommands, ParametersWithTheSameLanguageChangeOnlyTheFontScale)
{
    int rebuilt = 0;
    MainWindowLook look;
    look.RebuildBars = [&](wxWindow*) { ++rebuilt; };
    RegisterMainWindowLook(look);
    Start({});
    // Bars built during the start count too, so later checks compare with this number and not with
    // zero.
    const int rebuiltAtStart = rebuilt;
    SetOptionsDialogShower(
        [](COptions& options)
        {
            // 150 percent must arrive as a scale factor of 1.5; TRUE stands for a dialog left with
            // OK.
            options.SetDialogFontSizePercent(150);
            return TRUE;
        });
    ScopedMessageBoxScript boxes;
    EXPECT_TRUE(Frame()->RunCommand(6002));
    EXPECT_DOUBLE_EQ(GetFontScaleFactor(), 1.5);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(rebuilt, rebuiltAtStart);
    SetOptionsDialogShower({});
    // The scale is process-wide and would otherwise carry over into later tests.
    SetFontScaleFactor(1.0);
    Close();
    RegisterMainWindowLook({});
}

TEST_F(ScanAndViewerCommands, SwitchingToAMissingLanguageSaysSoAndStillRebuildsTheBars)
{
    int rebuilt = 0;
    MainWindowLook look;
    look.RebuildBars = [&](wxWindow*) { ++rebuilt; };
    RegisterMainWindowLook(look);
    Start({});
    const int rebuiltAtStart = rebuilt;
    const int languageBefore = g_Options.GetSprache();
    SetOptionsDialogShower(
        [](COptions& options)
        {
            // No module for this language is found in the test, which leads to the message, yet
            // the bars are still rebuilt.
            options.SetSprache(1);
            return TRUE;
        });
    ScopedMessageBoxScript boxes;
    EXPECT_TRUE(Frame()->RunCommand(6002));
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{L"Languagemodule not found."});
    EXPECT_GT(rebuilt, rebuiltAtStart);
    SetOptionsDialogShower({});
    // The options object is global, so the language from before the test is put back.
    g_Options.SetSprache(languageBefore);
    SetFontScaleFactor(1.0);
    Close();
    RegisterMainWindowLook({});
}

TEST_F(ScanAndViewerCommands, CancellingTheWiaDeviceChoiceShowsNothingAndKeepsTheProfile)
{
    UseSaneTestBackend();
    Start({});
    // Neither TWAIN nor WIA, so a write by either choice would show in the profile.
    WriteProfileString(L"Scanner", L"DriverType", L"TWAIN32");
    WriteProfileString(L"Scanner", L"WiaDeviceId", L"alt:0");
    ScopedMessageBoxScript boxes;
    EXPECT_TRUE(ChooseDevice(CScannerInterfaceDialog::WiaButtonId, false).empty());
    // Cancelling is not reported as an error, so no box may appear.
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(GetProfileString(L"Scanner", L"DriverType", L""), CString(L"TWAIN32"));
    EXPECT_EQ(GetProfileString(L"Scanner", L"WiaDeviceId", L""), CString(L"alt:0"));
}
