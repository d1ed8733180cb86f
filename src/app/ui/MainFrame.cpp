/*
 * Builds, runs and takes down the program's main window. OnCreate sets up the bars, panes, timers
 * and event handlers in a fixed order and near its end hands the window to the shell through
 * InstallSeams; Destroy stores the layout, stops the work and withdraws those links again. Panes
 * with a registration start as empty panels, and MakePane puts the real window in their place on
 * first need. Two repeating timers drive the jobs, the scanner source, the layout and the title.
 * The hooks of the look and the scan backend may be unset, so each is tested before its call.
 */
#include "app/ui/MainFrame.h"

#include "documents/DocumentMenuSeams.h"
#include "folders/AiBatchProgress.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/system/jobs/Clock.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/jobs/UiLoop.h"
#include "foundation/system/jobs/UiThread.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/stringtables/StringTable.h"
#include "look/LayoutMenuItems.h"
#include "options/Options.h"
#include "platform/AppProfile.h"
#include "project/ORVA_Dokument.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/RegisteredNames.h"
#include "platform/ui/RegisteredEvents.h"
#include "platform/wx/WxMenu.h"
#include "scanning/OcrQueue.h"
#include "shell/AppStartup.h"
#include "shell/InfoLine.h"
#include "shell/LanguageModule.h"
#include "shell/MainWindowLook.h"
#include "app/MainWindowPlacement.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScanBackend.h"
#include "shell/ScanGroup.h"
#include "app/commands/MainCommandTable.h"
#include "app/ui/MainApp.h"
#include "app/ui/PaneTabArt.h"
#include "app/ui/ProjectChildFrame.h"
#include "ui/dialogs/ProgressWnd.h"
#include "ui/image/CImage.h"
#include "ui/image/ImageHelpers.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
// Set early in OnCreate and cleared in Destroy or the destructor, there only if it still points to
// that frame.
CMainFrame* g_pMainFrame = nullptr;

// OnTimer tells the timers apart by these ids: the first ticks every 100 ms, the second fires once
// 500 ms after the window is first seen, the third ticks every 25 ms.
constexpr int Timer1Id = 1;
constexpr int Timer2Id = 2;
constexpr int Timer4Id = 4;

wxString PaneName(int nPaneId)
{
    // The name is the pane's key in the docking manager and so also in the stored perspective:
    // 1568 gives "Pane-1568". With another format, stored layouts would no longer find their
    // panes.
    return wxString::Format(wxT("Pane-%d"), nPaneId);
}

// Today's date in the user's form; "ää.ää.ääää" when the clock gives no valid time.
wxString TodayText()
{
    const CLocalTime now = GetClock().GetLocalNow();
    return wxString(FormatDate(COleDateTime(now.year, now.month, now.day, 0, 0, 0)).GetString());
}

// A menu bar built from a menu resource: each top-level popup is one menu of the bar.
wxMenuBar* MakeMenuBar(const CMenu& menu)
{
    auto* pBar = new wxMenuBar; // handed to the frame
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        CMenu* pPopup = menu.GetSubMenu(i);
        // An entry without a submenu gets no place in the bar, so positions in the bar can be
        // lower than those in the resource.
        if (pPopup == nullptr)
            continue;
        CString text;
        menu.GetMenuString(i, text, MF_BYPOSITION);
        pBar->Append(MakeWxMenu(*pPopup,
                                [](UINT nId)
                                {
                                    // Answers whether the item is shown checked; an id without an
                                    // entry in the command table is not.
                                    const MainCommand* pCommand = FindMainCommand(nId);
                                    return pCommand != nullptr && RuleChecks(pCommand->Rule);
                                })
                         .release(),
                     wxString(text.GetString()));
    }
    return pBar;
}
} // namespace

// The pane entries the shell's jobs reach, as the panes' registrations filled them; a
// pane that waits to be first shown is made when a job first asks for it.
class CMainFrame::CFramePanes : public IShellPanes
{
public:
    explicit CFramePanes(CMainFrame& frame) : m_Frame(frame) {}
    ICalendarPane* GetCalendar() override { return Entry(1568, &ShellPaneEntries::Calendar); }
    ITemplatesPane* GetTemplates() override { return Entry(1566, &ShellPaneEntries::Templates); }
    IKeywordIndexPane* GetKeywordIndex() override { return Entry(1565, &ShellPaneEntries::KeywordIndex); }
    IFolderListPane* GetFolderList() override { return Entry(1564, &ShellPaneEntries::FolderList); }
    IPromptTemplatesPane* GetPromptTemplates() override
    {
        return Entry(1591, &ShellPaneEntries::PromptTemplates);
    }
    IViewerPane* GetViewer() override { return Entry(1567, &ShellPaneEntries::Viewer); }
    IPreviewPane* GetPreview() override { return Entry(1546, &ShellPaneEntries::Preview); }
    IScanInputPane* GetScanInput() override { return Entry(1545, &ShellPaneEntries::ScanInput); }
    ISearchPane* GetSearch() override { return Entry(1563, &ShellPaneEntries::Search); }

private:
    // Returns one member of m_PaneEntries, chosen by the pointer to member.
    template <class TEntry> TEntry* Entry(int nPaneId, TEntry* ShellPaneEntries::*pEntry)
    {
        // Called for its effect, not its result: making the pane runs its registration's Entries,
        // which fills m_PaneEntries. Reading the member first would miss a pane that is only made
        // now.
        m_Frame.GetPaneWindow(nPaneId);
        return m_Frame.m_PaneEntries.*pEntry;
    }

    CMainFrame& m_Frame;
};

// What the tree model asks of the shell, answered from the active project window.
class CMainFrame::CTreeShell : public ITreeModelShell
{
public:
    explicit CTreeShell(CMainFrame* pFrame) : m_pFrame(pFrame) {}

    void PostDocumentChanged() override { PostRegisteredCommand(m_pFrame, g_nMsgDocumentChanged); }
    CTreeDocument* GetActiveTreeDocument() override;
    IProjectTreeView* GetActiveProjectTree() override
    {
        // Null when no window is active or the active one is not a project window; the tree is
        // then null too.
        CMDIChildProjectTreeWithFormular* pChild = m_pFrame->GetActiveProjectChild();
        return pChild != nullptr ? pChild->GetTreeView() : nullptr;
    }
    std::unique_ptr<IProgressWindow> CreateProgressWindow(const CString& title) override
    {
        return std::make_unique<CProgressWnd>(m_pFrame, title);
    }
    std::unique_ptr<IProgressWindow> CreateHiddenProgressWindow(const CString& title) override
    {
        return std::make_unique<CProgressWnd>(m_pFrame, title, FALSE, false);
    }

private:
    CMainFrame* m_pFrame;
};

CTreeDocument* CMainFrame::CTreeShell::GetActiveTreeDocument()
{
    return GetActiveProjectDocument();
}

CMainFrame* GetMainFrame()
{
    return g_pMainFrame;
}

CMainFrame::CMainFrame()
    : m_Timer1(this, Timer1Id), m_Timer2(this, Timer2Id), m_Timer4(this, Timer4Id)
{
    // The stored number is taken as it is here; ApplyVisualStyle replaces an unknown one by the
    // default.
    m_nVisualStyle = static_cast<int>(GetProfileInt(L"Settings", L"ApplicationLook", DefaultVisualStyle));
}

CMainFrame::~CMainFrame()
{
    LeaveRecentFilesMenu();
    // Needed only when the frame goes without Destroy having run, for instance after a failed
    // OnCreate. Destroy takes the handler off itself, and a handler must not be removed twice.
    if (m_pBackgroundHandler && !m_bClosing)
        GetClientWindow()->RemoveEventHandler(m_pBackgroundHandler.get());
    m_Manager.UnInit();
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
}

bool CMainFrame::OnCreate()
{
    // 1.
    // Without the MDI frame's own window menu: the program's "Fenster" menu is the one.
    if (!wxAuiMDIParentFrame::Create(nullptr, wxID_ANY, wxT("KELMO-ORVA"), wxDefaultPosition, wxSize(1280, 900),
                                     wxDEFAULT_FRAME_STYLE | wxVSCROLL | wxHSCROLL | wxFRAME_NO_WINDOW_MENU))
        return false;
    // Set before the bars and panes are built, so that GetMainFrame already answers while they are
    // being made.
    g_pMainFrame = this;
    m_Manager.SetManagedWindow(this);
    // These three objects must exist before InstallSeams, which gives the shell plain pointers to
    // them; the frame keeps the ownership.
    m_pReports = std::make_unique<CMainFrameReports>(this);
    m_pShellPanes = std::make_unique<CFramePanes>(*this);
    m_pTreeShell = std::make_unique<CTreeShell>(this);
    // 3. The thread that creates the main window is the user-interface thread.
    if (GetMainWindowLook().ApplyWindowFrameColors)
        GetMainWindowLook().ApplyWindowFrameColors(this);
    m_bCreated = false;
    SetUiThread();
    SetUiLoop(&m_UiLoop);
    // 4.
    LoadLanguageModule();
    // 5., 6.
    if (!CreateBars() || !CreatePanes())
        return false;
    // 7.
    DockPanesAndBars();
    LoadProjectTreeWidth();
    // 8.
    ReadLayout();
    // 10.
    if (GetScanBackend().LoadSourceManager)
        GetScanBackend().LoadSourceManager();
    // 11.
    CImage picture;
    // Without the picture the start goes on, and m_Background.Picture is left as it was.
    if (LoadPngResource(picture, 1402))
        m_Background.Picture = wxBitmap(picture.ToWxImage());
    // Pushed above the notebook's own docking manager, which would paint first.
    m_pBackgroundHandler = std::make_unique<wxEvtHandler>();
    m_pBackgroundHandler->Bind(wxEVT_PAINT, &CMainFrame::OnPaintClientBackground, this);
    // The client window keeps only a plain pointer to the handler, so it must be taken off again
    // before either of them is destroyed.
    GetClientWindow()->PushEventHandler(m_pBackgroundHandler.get());
    // 12. Registered as the shell's drop formats are; nothing reads their numbers.
    RegisterClipboardFormatW(L"FileNameW");
    RegisterClipboardFormatW(L"FileContents");
    RegisterClipboardFormatW(L"FileGroupDescriptorW");
    // 13.
    m_bSelfTestsRan = RunAfterMainWindow(m_nSelfTestFailures) != FALSE;
    // 14.
    Bind(wxEVT_TIMER, &CMainFrame::OnTimer, this);
    // The handler is bound before the timers start. At 100 ms a tick, and one job a tick, about
    // ten jobs a second can run.
    m_Timer1.Start(100);
    m_Timer4.Start(25);
    // 16.
    Bind(EVT_REGISTERED_COMMAND, &CMainFrame::OnRegisteredCommand, this);
    Bind(EVT_REGISTERED_MESSAGE, &CMainFrame::OnRegisteredMessage, this);
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
    Bind(wxEVT_DPI_CHANGED, &CMainFrame::OnDpiChanged, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnCloseWindow, this);
    EnterMenuCommands();
    // The command without handler and the info line's own id do nothing.
    Bind(wxEVT_MENU, [](wxCommandEvent&) {}, 6061);
    Bind(wxEVT_MENU, [](wxCommandEvent&) {}, CaptionBarId);
    // Done once bars, panes and handlers are in place, so that nothing reaches a half-built window
    // through these links.
    InstallSeams();
    m_bCreated = true;
    // 17.
    PostRegisteredCommand(this, g_nMsgPostCreateWindow);
    return true;
}

void CMainFrame::InstallSeams()
{
    // The plain pointers and the lambdas that capture this are valid only as long as the frame.
    // Whatever is set here must therefore be withdrawn in Destroy, either directly or through
    // UninstallSeams.
    SetMainWindowReports(m_pReports.get());
    SetAiBatchProgressSink(m_pReports.get());
    SetScanStatusRefresh([this] { m_pReports->RefreshScanStatus(); });
    SetShellPanes(m_pShellPanes.get());
    SetInfoTextSetter([this](const CString& text) { SetInfoText(text); });
    SetTreeModelShell(m_pTreeShell.get());
    SetScanStarter([this] { return StartScan() ? 1 : 0; });
}

void CMainFrame::UninstallSeams()
{
    // The reports, the progress sink and the scan status refresh are missing here because Destroy
    // withdraws them earlier, before it shuts down the recognition queue.
    SetShellPanes(nullptr);
    SetInfoTextSetter({});
    SetTreeModelShell(nullptr);
    SetScanStarter({});
    SetUiLoop(nullptr);
}

void CMainFrame::OnDpiChanged(wxDPIChangedEvent& event)
{
    // The frame's own handling first; the bars are rebuilt for the new resolution after it.
    event.Skip();
    // CallAfter puts the rebuild in the event queue, so it runs once the current event has been
    // handled completely.
    CallAfter([this] {
        if (GetMainWindowLook().RebuildBarsForResolution)
            GetMainWindowLook().RebuildBarsForResolution(this);
    });
}

void CMainFrame::LoadLanguageModule()
{
    // Runs before CreateBars and CreatePanes, which take their menu and caption texts from the
    // resources. The options come first because the language number is one of them.
    g_Options.LoadFromRegistry();
    ScanGroup::ConnectedScanning = g_Options.GetZusammenhaengendScannenDefault();
    const int nSprache = g_Options.GetSprache();
    if (!LanguageModuleWanted(nSprache))
        return;
    auto module = LoadLanguageModuleFile(LanguageModulePath(GetProgramFolder(), nSprache));
    if (!module)
    {
        // A missing module is only reported; the start goes on with the texts already in use.
        AfxMessageBox(L"Languagemodule not found.", MB_OK);
        return;
    }
    // With an application object the module is handed to it; without one it goes straight to the
    // string table.
    if (CmainApp* pApp = GetMainApp())
        pApp->SetLanguageModule(module);
    else
        SetStringTable(module);
}

bool CMainFrame::CreateBars()
{
    const MainWindowLook& look = GetMainWindowLook();
    // A look without CreateBars is no error; only a CreateBars that fails ends the start.
    if (look.CreateBars && !look.CreateBars(this))
        return false;
    CMenu menu;
    if (menu.LoadMenu(150))
    {
        // The layout items must be in the resource menu before MakeMenuBar turns it into the bar,
        // as later changes to the resource menu would not show there.
        InsertLayoutMenuItems(menu);
        SetMenuBar(MakeMenuBar(menu));
        ShowRecentFilesInMenu();
    }

    // The caption bar at the bottom is the info line: its text left, today's date right.
    auto* pCaption = new wxPanel(this, CaptionBarId);
    m_pInfoText = new wxStaticText(pCaption, wxID_ANY, wxEmptyString);
    m_pDateText = new wxStaticText(pCaption, wxID_ANY, TodayText());
    auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
    pSizer->Add(m_pInfoText, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    pSizer->Add(m_pDateText, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    AddCaptionBitmap(pCaption, pSizer);
    pCaption->SetSizer(pSizer);
    m_pCaptionBar = pCaption;
    // The date's text height plus 8 pixels: a text 15 high gives a bar of 23.
    const int height = m_pDateText->GetBestSize().y + 8;
    // In the docking manager a higher layer lies further from the centre. Layer 10 keeps the info
    // line outside the panes, which stay on the default layer 0, so it runs along the bottom edge
    // of the window.
    m_Manager.AddPane(pCaption, wxAuiPaneInfo()
                                    .Name(wxT("CaptionBar"))
                                    .Bottom()
                                    .Layer(10)
                                    .CaptionVisible(false)
                                    .PaneBorder(false)
                                    .Gripper(false)
                                    .Floatable(false)
                                    .Movable(false)
                                    .CloseButton(false)
                                    .DockFixed()
                                    .MinSize(-1, height)
                                    .BestSize(-1, height));
    // This also writes the style back to the profile, so an unknown stored number is replaced
    // there.
    ApplyVisualStyle(m_nVisualStyle);
    return true;
}

bool CMainFrame::CreatePanes()
{
    for (size_t i = 0; i < MainFramePanes.size(); ++i)
    {
        // The index i is shared: m_Panes[i] belongs to MainFramePanes[i] throughout the class.
        const MainFramePane& pane = MainFramePanes[i];
        const CString caption = LoadResString(pane.Caption);
        // A registered pane is made when it is first shown or asked for (MakePane); until
        // then the docking manager holds an empty hidden panel in its place.
        wxWindow* pWindow = nullptr;
        if (FindShellPane(pane.Id) != nullptr)
        {
            // Hidden between construction and Create, so the panel never flashes up on screen.
            // m_Panes[i] is not set for it, which is how MakePane knows that the real pane is
            // still to be made.
            pWindow = new wxPanel; // owned by the frame until the pane takes its place
            pWindow->Hide();
            pWindow->Create(this, wxID_ANY, wxDefaultPosition, wxSize(80, 80));
        }
        else
            m_Panes[i] = pWindow =
                new wxPanel(this, pane.Id, wxDefaultPosition, wxSize(80, 80)); // owned by the frame
        m_Manager.AddPane(pWindow, wxAuiPaneInfo()
                                       .Name(PaneName(pane.Id))
                                       .Caption(wxString(caption.GetString()))
                                       .Bottom()
                                       .BestSize(80, 80)
                                       .FloatingSize(240, 200)
                                       .Gripper(false)
                                       .CloseButton(true)
                                       .MaximizeButton(false)
                                       .Floatable(true));
    }
    return true;
}

// Returns the pane at this index and makes it if need be. The new window takes over the
// placeholder's entry in the docking manager, so name, caption, position and visibility stay as
// they were. Null means that the pane is not registered, could not be made, or was not yet made
// when the window began to close.
wxWindow* CMainFrame::MakePane(size_t nPane)
{
    if (m_Panes[nPane] != nullptr || m_bClosing)
        return m_Panes[nPane];
    const int nPaneId = MainFramePanes[nPane].Id;
    wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(nPaneId));
    const ShellPaneRegistration* pRegistration = FindShellPane(nPaneId);
    if (!info.IsOk() || pRegistration == nullptr)
        return nullptr;
    wxWindow* pWindow = pRegistration->Create(this, info.IsShown());
    if (pWindow == nullptr)
        return nullptr;
    // Fills the pane's members in m_PaneEntries, through which CFramePanes answers the shell.
    if (pRegistration->Entries)
        pRegistration->Entries(pWindow, m_PaneEntries);
    // The panel it replaces was never laid out: a pane is made before the docking
    // manager first shows or floats it.
    wxWindow* pPlaceholder = info.window;
    // The new window was created last and would come last in the tab order; this gives it the
    // placeholder's place.
    pWindow->MoveAfterInTabOrder(pPlaceholder);
    // The entry must point to the new window before the placeholder is destroyed, or the docking
    // manager would be left with a dead window.
    info.Window(pWindow);
    pPlaceholder->Destroy();
    m_Panes[nPane] = pWindow;
    return pWindow;
}

void CMainFrame::MakeShownPanes()
{
    for (size_t i = 0; i < MainFramePanes.size(); ++i)
    {
        // The docking manager answers an unknown name with an entry whose IsOk is false.
        const wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(MainFramePanes[i].Id));
        // A floating pane's frame is made around its window even while it is hidden.
        if (info.IsOk() && (info.IsShown() || info.IsFloating()))
            MakePane(i);
    }
}

void CMainFrame::DockPanesAndBars()
{
    m_Manager.SetArtProvider(new CPaneTabArt( // owned by the docking manager
        [this](const wxAuiPaneInfo& pane, int& nShown) { return PaneTabTexts(pane, nShown); }));
    // Handlers bound to the manager run before those in its own event table, so a click on a pane
    // tab can be dealt with before the manager takes it for a caption.
    m_Manager.Bind(wxEVT_LEFT_DOWN, &CMainFrame::OnDockingLeftDown, this);
    m_Manager.Bind(wxEVT_RIGHT_DOWN, &CMainFrame::OnDockingRightDown, this);
    m_Manager.Bind(wxEVT_AUI_RENDER, &CMainFrame::OnDockingRender, this);
    m_Manager.AddPane(GetClientWindow(), wxAuiPaneInfo().Name(wxT("Client")).CenterPane().PaneBorder(false));
    // The panes may dock left, right and at the bottom. A stored perspective loaded below can
    // replace these flags.
    for (const MainFramePane& pane : MainFramePanes)
        m_Manager.GetPane(PaneName(pane.Id)).LeftDockable().RightDockable().BottomDockable();
    // The docking manager's stored state places the panes, when there is one; the panes
    // it hides that were open wait as tabs.
    const CString perspective = GetProfileString(L"Settings", L"Perspective");
    if (perspective.IsEmpty())
        PlacePanesForFirstStart();
    else
    {
        // The false holds back the layout: tabs, groups, icons and the info line are still to be
        // set, and the single Update at the end then shows them together.
        m_Manager.LoadPerspective(wxString(perspective.GetString()), false);
        TakeOpenHiddenPanesAsTabs();
        m_PaneGroups = GroupsOfSharedPlaces(PaneTabStates());
    }
    // After the stored state, which replaces each pane's whole description and keeps no icon.
    SetPaneIcons();
    // The stored state may have the info line hidden, and it has no button with which the user
    // could bring it back.
    m_Manager.GetPane(wxT("CaptionBar")).Show();
    TidyPaneGroups();
    m_Manager.Update();
}

void CMainFrame::ReadLayout()
{
    // -1 stands for a missing "Layout" value; only then does "ClassicView" decide. Any number
    // other than 0 means classic, so a stored 2 does as well.
    int layout = static_cast<int>(GetProfileInt(L"Settings", L"Layout", -1));
    if (layout < 0)
        layout = GetProfileInt(L"Settings", L"ClassicView", 0) != 0 ? 1 : 0;
    m_bClassicLayout = layout != 0;
}

bool CMainFrame::IsClassicLayout() const
{
    const MainWindowLook& look = GetMainWindowLook();
    // The look's answer counts when it gives one; the value read by ReadLayout is only the
    // fallback.
    return look.IsClassicLayout ? look.IsClassicLayout() : m_bClassicLayout;
}

void CMainFrame::ApplyVisualStyle(int nStyleId)
{
    switch (nStyleId)
    {
    // Only these five ids are kept. Any other, such as 6040, becomes DefaultVisualStyle and is
    // stored as such below.
    case 6039:
    case 6065:
    case 6066:
    case 6067:
    case 6068:
        break;
    default:
        nStyleId = DefaultVisualStyle;
    }
    m_nVisualStyle = nStyleId;
    if (GetMainWindowLook().ApplyLook)
        GetMainWindowLook().ApplyLook(this, nStyleId);
    if (nStyleId != 6039 && GetMainWindowLook().ApplyWindowFrameColors)
        GetMainWindowLook().ApplyWindowFrameColors(this);
    // The docking manager can only lay out while it has a window to manage.
    if (m_Manager.GetManagedWindow() != nullptr)
        m_Manager.Update();
    Refresh();
    WriteProfileInt(L"Settings", L"ApplicationLook", m_nVisualStyle);
}

void CMainFrame::RefreshUiTexts()
{
    if (GetMainWindowLook().RebuildBars)
        GetMainWindowLook().RebuildBars(this);
    for (const MainFramePane& pane : MainFramePanes)
        m_Manager.GetPane(PaneName(pane.Id)).Caption(wxString(LoadResString(pane.Caption).GetString()));
    m_Manager.Update();
}

void CMainFrame::ApplyLanguageToUi()
{
    // Also while the ribbon layout keeps the menu bar detached: the look takes the new one.
    CMenu menu;
    if (menu.LoadMenu(150))
    {
        // Called while the old bar is still in place, before the new one takes over;
        // ShowRecentFilesInMenu enters the list again afterwards.
        LeaveRecentFilesMenu();
        InsertLayoutMenuItems(menu);
        // The frame lets go of a bar it replaces without deleting it. The language may
        // have been chosen in that very bar, so it goes once its command is done.
        wxMenuBar* pReplaced = GetMenuBar();
        SetMenuBar(MakeMenuBar(menu));
        if (pReplaced != nullptr)
            wxTheApp->ScheduleForDestruction(pReplaced);
        ShowRecentFilesInMenu();
    }
    RefreshUiTexts();
    ReloadPaneTexts();
    Refresh();
}

void CMainFrame::SetInfoText(const CString& text)
{
    if (m_pInfoText != nullptr)
        m_pInfoText->SetLabel(wxString(text.GetString()));
}

CString CMainFrame::GetInfoText() const
{
    return m_pInfoText != nullptr ? CString(m_pInfoText->GetLabel().wc_str()) : CString();
}

// Makes the pane if it is still a placeholder, so even a mere question has a lasting effect.
// MadePaneWindow below only looks. An unknown id gives null.
wxWindow* CMainFrame::GetPaneWindow(int nPaneId)
{
    for (size_t i = 0; i < MainFramePanes.size(); ++i)
        if (MainFramePanes[i].Id == nPaneId)
            return MakePane(i);
    return nullptr;
}

// Null also for a registered pane that has not been made yet, so callers can reach existing panes
// without creating the others.
wxWindow* CMainFrame::MadePaneWindow(int nPaneId) const
{
    for (size_t i = 0; i < MainFramePanes.size(); ++i)
        if (MainFramePanes[i].Id == nPaneId)
            return m_Panes[i];
    return nullptr;
}

CMDIChildProjectTreeWithFormular* CMainFrame::GetActiveProjectChild() const
{
    return dynamic_cast<CMDIChildProjectTreeWithFormular*>(GetActiveChild());
}

void CMainFrame::UpdateTitle()
{
    wxString title = wxT("KELMO-ORVA");
    CMDIChildProjectTreeWithFormular* pChild = GetActiveProjectChild();
    if (pChild != nullptr && !pChild->GetTitle().empty())
        title += wxT(" - ") + pChild->GetTitle();
    // The 25 ms timer calls this method, so the title is set only when it has really changed.
    if (GetTitle() != title)
        SetTitle(title);
}

void CMainFrame::OnTimer(wxTimerEvent& event)
{
    const MainWindowLook& look = GetMainWindowLook();
    switch (event.GetId())
    {
    case Timer1Id:
        // One job per tick leaves room for user input between two jobs.
        GetJobList().ProcessNextJob();
        if (GetScanBackend().IsSourceEnabled && GetScanBackend().IsSourceEnabled() && GetScanBackend().ProcessSourceEvent)
            GetScanBackend().ProcessSourceEvent();
        // Runs once, at the first tick that finds the window on screen and not minimised. The
        // layout is applied now and, in the classic layout, once more by the second timer 500 ms
        // later.
        if (!m_bFirstShown && IsShown() && !IsIconized())
        {
            m_bFirstShown = true;
            if (look.ApplyMainWindowLayout)
                look.ApplyMainWindowLayout(this);
            m_Timer2.StartOnce(500);
        }
        // Checked at every tick, so bars that no longer fit the chosen layout are put right within
        // about 100 ms.
        if (IsShown() && !IsIconized() && look.BarsDifferFromLayout && look.BarsDifferFromLayout(this) &&
            look.ApplyMainWindowLayout)
            look.ApplyMainWindowLayout(this);
        break;
    case Timer2Id:
        if (IsClassicLayout() && look.ApplyMainWindowLayout)
            look.ApplyMainWindowLayout(this);
        break;
    case Timer4Id:
        if (m_nMarginCountdown > 0)
            --m_nMarginCountdown;
        // The title follows the active project's name also when that changes.
        UpdateTitle();
        // The active window is compared at each tick, so a change is noticed however it came
        // about. The countdown of 24 falls by one per 25 ms tick and reaches 0 after about 0.6
        // seconds.
        if (GetActiveChild() != m_pLastActiveChild)
        {
            m_pLastActiveChild = GetActiveChild();
            if (IsClassicLayout() && IsShown())
            {
                Layout();
                m_nMarginCountdown = 24;
            }
        }
        break;
    default:
        event.Skip();
    }
}

void CMainFrame::OnPaintClientBackground(wxPaintEvent& event)
{
    wxAuiMDIClientWindow* pWindow = GetClientWindow();
    // With a page open the event is passed on and no paint DC is made, so that the notebook can
    // paint itself as usual.
    if (pWindow == nullptr || pWindow->GetPageCount() != 0)
    {
        event.Skip();
        return;
    }
    wxPaintDC dc(pWindow);
    CMdiBackgroundPainter painter(m_Background);
    painter.Paint(dc, wxRect(pWindow->GetClientSize()));
}

void CMainFrame::OnCloseWindow(wxCloseEvent& event)
{
    CmainApp* pApp = GetMainApp();
    // A close that cannot be refused goes ahead without asking about modified documents. Otherwise
    // a false from SaveAllModified keeps the window open.
    if (event.CanVeto() && pApp != nullptr && !pApp->SaveAllModified())
    {
        event.Veto();
        return;
    }
    Destroy();
}

void CMainFrame::CloseProjectWindows()
{
    for (wxWindow* pChild : GetClientWindow()->GetChildren())
        if (auto* pProject = dynamic_cast<CMDIChildProjectTreeWithFormular*>(pChild))
            pProject->Destroy();
    // A page still in the notebook goes with it.
    while (GetClientWindow()->GetPageCount() > 0)
        GetClientWindow()->DeletePage(0);
}

// Takes the window down step by step: store the layout while the panes still exist, cut off the
// workers, stop the timers, save the options, shut down scanning, close the projects and only then
// give up the docking manager. A second call returns true at once.
bool CMainFrame::Destroy()
{
    if (m_bClosing)
        return true;
    // Set before anything else, as it also keeps MakePane from making new panes during the steps
    // below.
    m_bClosing = true;
    // 3.
    if (!m_bReset)
    {
        // Skipped when m_bReset is set, so that the window's present state does not overwrite the
        // values in the profile.
        WriteProfileInt(L"MainFrame", L"ProjektTreeSizeX", GetProjectTreeWidth());
        StoreMainWindowMaximized(IsMaximized());
        if (GetMainWindowLook().SaveToolbarDocking)
            GetMainWindowLook().SaveToolbarDocking(this);
        SavePaneVisibility();
        SaveDockingState();
    }
    // 4.
    SavePaneSizes(m_bReset);
    // 5. Workers stop posting to this window from here on.
    SetMainWindowReports(nullptr);
    SetAiBatchProgressSink(nullptr);
    SetScanStatusRefresh({});
    // The recognition worker ends with the window, before the program's statics go.
    ShutdownOcrQueue();
    // 6.
    m_pReports->DestroyAiStatusPopup();
    // 7.
    m_Timer1.Stop();
    // No tick may start a job or touch the layout while the parts below are being taken down.
    m_Timer2.Stop();
    m_Timer4.Stop();
    // 8.
    g_Options.SaveToRegistry();
    WriteProfileString(L"COptions", L"Version", L"4.0.8");
    // 9.
    m_pReports->DestroyScanStatusWindow();
    // 10. to 12.
    const ScanBackend& backend = GetScanBackend();
    // Scans are ended before the project windows close.
    if (backend.CancelBridgeScan)
        backend.CancelBridgeScan();
    if (backend.CloseWiaScan)
        backend.CloseWiaScan();
    if (backend.Shutdown)
        backend.Shutdown();
    // 13.
    CloseProjectWindows();
    // The handler must come off while the client window still exists; m_bClosing keeps the
    // destructor from doing it again.
    if (m_pBackgroundHandler)
        GetClientWindow()->RemoveEventHandler(m_pBackgroundHandler.get());
    UninstallSeams();
    m_Manager.UnInit();
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
    // The toolkit deletes a top-level window later, from its event loop, so the members outlive
    // this call and the destructor runs afterwards.
    return wxAuiMDIParentFrame::Destroy();
}
