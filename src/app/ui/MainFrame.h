#pragma once
// The program's one main window: an MDI frame whose docking manager holds the nine
// panes of the other subsystems around the project windows, the menu bar, the bars of
// the window look and the info line at the bottom. It loads the language module, drives
// the job list from its timer, receives the worker reports (MainFrameReports.h) and the
// registered commands of its child windows, and on close saves its state and stops the
// scan back-ends in a fixed order. There is no status bar: message texts are kept.

#include "foundation/ui/WxUiLoop.h"
#include "model/TreeModelShell.h"
#include "app/PaneTabGroups.h"
#include "shell/ShellPaneRegistry.h"
#include "app/ui/DockingManager.h"
#include "app/ui/MainFrameReports.h"
#include "app/ui/MdiBackground.h"

#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/aui/auibook.h>
#include <wx/aui/tabmdi.h>
#include <wx/timer.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>

class CMDIChildProjectTreeWithFormular;
struct CommandState;
struct PaneTab;
class CTreeDocument;
class wxSizer;
class wxStaticText;

// The nine panes in the order they are created, saved and restored.
struct MainFramePane
{
    int Id;
    UINT Caption;
};
inline constexpr std::array<MainFramePane, 9> MainFramePanes{{{1568, 19538},
                                                              {1567, 19729},
                                                              {1545, 11015},
                                                              {1546, 11016},
                                                              {1591, 11102},
                                                              {1563, 11053},
                                                              {1564, 11065},
                                                              {1565, 11076},
                                                              {1566, 11095}}};

inline constexpr int CaptionBarId = 6063;
inline constexpr int DefaultVisualStyle = 6036;

class CMainFrame : public wxAuiMDIParentFrame
{
public:
    CMainFrame();
    ~CMainFrame() override;

    // The window with its bars, panes and timers; false when it cannot be built, and
    // the program then ends. With the command line's "Test" the self-tests run at their place.
    bool OnCreate();
    // How many self-tests failed, when they ran.
    bool SelfTestsRan() const { return m_bSelfTestsRan; }
    int SelfTestFailures() const { return m_nSelfTestFailures; }

    void LoadLanguageModule();
    void ApplyVisualStyle(int nStyleId);
    int GetVisualStyle() const { return m_nVisualStyle; }
    void RefreshUiTexts();
    void ApplyLanguageToUi();
    // Each pane sets its own texts anew from the string table; the captions are
    // RefreshUiTexts'.
    void ReloadPaneTexts();
    void SetInfoText(const CString& text);
    CString GetInfoText() const;

    // Pane arrangement.
    // A pane counts as visible while it is open: shown or waiting as a tab.
    void SavePaneVisibility();
    void RestorePaneVisibility();
    void SavePaneSizes(bool bClear);
    bool RestorePaneSizes(bool bFromProfile);
    bool PaneLayoutDiffersFromSaved();
    // The settings file commands; the take-over of what an import wrote to the profile.
    void SaveSettingsFile();
    void LoadSettingsFile();
    void ResetToStandardSettingsFile();
    void ResetWindowSettingsFile();
    void ApplyImportedSettings(const CString& text);
    // Starts the program again on the active project; true when it started.
    bool RestartProgram();

    int GetProjectTreeWidth();
    bool ApplyProjectTreeWidth();
    void LoadProjectTreeWidth();
    const wxBitmap& GetCaptionBitmap() const { return m_CaptionBitmap; }

    // The first command the window receives: opens the start project, restores sizes.
    bool PostStartup();

    // The pane's window, made now when it waits to be first shown; null for an id that
    // is none of the nine.
    wxWindow* GetPaneWindow(int nPaneId);
    // Shown, or waiting as a tab behind the shown pane of its group.
    bool IsPaneOpen(int nPaneId);
    // Open, and docked in a group with other open panes: one tab of its group's caption.
    bool IsPaneInTabs(int nPaneId);
    // Shows the pane, in front of the others of its group.
    void ShowPaneInFront(int nPaneId);
    // Closes the pane; the next tab of its group comes to the front.
    void ClosePane(int nPaneId);
    // As the pane's toggle command does it: shown in front, with the work of a pane that
    // comes on screen, or closed.
    void SetPaneOpen(int nPaneId, bool bOpen);
    // The panes of the pane's group, the pane itself included, in the table's order.
    std::vector<int> GetPaneGroup(int nPaneId);
    wxAuiManager& GetDockingManager() { return m_Manager; }
    CMainFrameReports& GetReports() { return *m_pReports; }
    CMdiBackgroundData& GetBackgroundData() { return m_Background; }
    // The project window that is active; null without one.
    CMDIChildProjectTreeWithFormular* GetActiveProjectChild() const;
    // "KELMO-ORVA - " and the active project window's title.
    void UpdateTitle();
    // Set by the settings reset: closing keeps the reset state.
    void SetResetFlag(bool bReset) { m_bReset = bReset; }
    // The look's answer when it keeps the layout, else the one read at creation.
    bool IsClassicLayout() const;
    bool IsCreated() const { return m_bCreated; }

    // The commands of the menu bar, the keys and the bars: one handler per id, entered
    // by this window and by the subsystems that own the rest; an id without one is disabled.
    void EnterCommand(UINT nId, std::function<void()> handler);
    bool HasCommand(UINT nId) const;
    // Runs the id's handler as its menu item would when its rule enables it; false otherwise.
    bool RunCommand(UINT nId);
    // What the rules of the command table read.
    CommandState GetCommandState();

    // Starts a scan through the interface the profile names; true when one started. A
    // scan still running is cancelled instead when the user agrees.
    bool StartScan();
    // The in-process source is enabled or a bridge or WIA scan runs.
    bool IsScanRunning();

    // The close of the program: asks the documents first, then the window's own steps.
    void OnCloseWindow(wxCloseEvent& event);
    bool Destroy() override;

private:
    class CFramePanes;
    class CTreeShell;

    bool CreateBars();
    // The recent projects below the file menu of the menu bar in place, which the
    // application's list keeps up to date; the menu of a bar that goes is left first.
    void ShowRecentFilesInMenu();
    void LeaveRecentFilesMenu();
    // Each pane's place in the docking manager; the registered panes' windows wait.
    bool CreatePanes();
    // The pane of the table's place, made when it was not yet: its window takes the
    // place of the panel that held it; null when it cannot be made.
    wxWindow* MakePane(size_t nPane);
    // The panes the docking manager is to show or float, before it lays them out.
    void MakeShownPanes();
    // The pane's window when it is made; null while it waits.
    wxWindow* MadePaneWindow(int nPaneId) const;
    // Each pane's caption icon: bitmap 1377 starts the panes' image list, the pane's own
    // bitmap is added, and the last image is the pane's.
    void SetPaneIcons();
    // Bitmap 1378 at the right end of the info line.
    void AddCaptionBitmap(wxWindow* pCaption, wxSizer* pSizer);
    void DockPanesAndBars();
    // Without a stored docking state: the project windows in the middle, the viewer and
    // the preview as one group on the right, the search panes and the calendar's at the
    // bottom, each group in tabs.
    void PlacePanesForFirstStart();
    // The docked panes that the stored state hides but that were open become tabs again.
    void TakeOpenHiddenPanesAsTabs();
    void ReadLayout();
    // The docking manager's own state: its perspective and each pane's side, floating
    // and the place it was last docked at.
    void SaveDockingState();
    // Each shown docked pane's place is kept as the place it was last docked at, and its
    // size as the one it takes when its dock is made anew (shown again, docked again).
    void RememberDockedPlaces();
    void InstallSeams();
    void UninstallSeams();
    void CloseProjectWindows();

    void EnterMenuCommands();
    void EnterMarkedEntryCommands();
    void EnterBatchCommands();
    void EnterPaneCommands();
    void OnMenuCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void TogglePane(int nPaneId);
    // The extra work of a pane that the toggle has just shown.
    void RunPaneShownWork(int nPaneId);
    void RebuildKeywordIndex(bool bWholeProject);
    void ChangeOptions();
    void ShowHelp();
    void NextKeyword();
    void SetScanMode(int nMode);
    void SelectScannerInterface();
    void ChooseTwainSource();
    // "Scannen": the scan input directory is named when the marked entry lies in no folder.
    void Scan();
    bool StartInProcessScan();
    void CancelRunningScan();
    // The in-process source, when it is enabled, closed before its window is disturbed.
    void CloseEnabledTwainSource();
    void OnDpiChanged(wxDPIChangedEvent& event);
    void SetUpPrinter();
    void ArrangePanes();
    // The pane groups as the docking manager holds them now.
    std::vector<PaneTabState> PaneTabStates();
    // Leaves one shown pane per group; true when a pane was shown or hidden.
    bool TidyPaneGroups();
    std::vector<PaneTab> PaneTabTexts(const wxAuiPaneInfo& pane, int& nShown);
    // A click on a tab of a caption brings its pane to the front.
    void OnDockingLeftDown(wxMouseEvent& event);
    // A right click on a caption opens the docking menu of the caption's pane.
    void OnDockingRightDown(wxMouseEvent& event);
    // Changes the docking manager made itself (a close box, a drag) tidy the groups.
    void OnDockingRender(wxAuiManagerEvent& event);
    // After a pane came to the front or went: the extra work of a pane that was hidden
    // before, then its controls laid out again.
    void RunPaneBroughtForwardWork(int nPaneId, bool bWasHidden);

    void OnTimer(wxTimerEvent& event);
    void OnRegisteredCommand(wxCommandEvent& event);
    void OnRegisteredMessage(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnPaintClientBackground(wxPaintEvent& event);

    // The key commands of the project tree and the image display.
    void OnCtrlSpacePressed();
    void OnDeletePressed();
    void OnMarkedTreeEntryChanged();
    void OnReturnPressed();
    void OnSelectNext();
    void OnSpacePressed();

    CDockingManager m_Manager;
    std::unique_ptr<CMainFrameReports> m_pReports;
    std::unique_ptr<CFramePanes> m_pShellPanes;
    std::unique_ptr<CTreeShell> m_pTreeShell;
    // The panes' windows in the table's order; null while one waits to be first shown.
    std::array<wxWindow*, 9> m_Panes{};
    ShellPaneEntries m_PaneEntries;
    // The pane groups, the hidden panes that wait as tabs and the groups' shown panes at
    // the last tidy.
    PaneGroups m_PaneGroups;
    std::set<int> m_PaneTabs;
    std::set<int> m_FrontPanes;
    // Each pane's place when it was last docked, in the window's client area.
    std::map<int, wxRect> m_RecentDocked;
    bool m_bTidyPending = false;
    std::map<UINT, std::function<void()>> m_Commands;
    wxMenu* m_pRecentFilesMenu = nullptr;
    wxWindow* m_pCaptionBar = nullptr;
    wxStaticText* m_pInfoText = nullptr;
    wxStaticText* m_pDateText = nullptr;
    wxBitmap m_CaptionBitmap;
    CMdiBackgroundData m_Background;
    std::unique_ptr<wxEvtHandler> m_pBackgroundHandler;
    CWxUiLoop m_UiLoop;

    wxTimer m_Timer1;
    wxTimer m_Timer2;
    wxTimer m_Timer4;
    bool m_bFirstShown = false;
    wxWindow* m_pLastActiveChild = nullptr;
    int m_nMarginCountdown = 0;

    int m_nVisualStyle = DefaultVisualStyle;
    int m_nTreeWidth = 300;
    bool m_bCreated = false;
    bool m_bClassicLayout = false;
    bool m_bReset = false;
    bool m_bClosing = false;
    bool m_bSelfTestsRan = false;
    int m_nSelfTestFailures = 0;
};

// The program's main window; null before it exists and after it closed.
CMainFrame* GetMainFrame();
