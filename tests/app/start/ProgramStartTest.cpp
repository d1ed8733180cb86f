/*
 * Runs the whole program through the fixture's Start and Close and checks what a user or the next
 * start would find: windows, log lines, message boxes and stored profile values. What a start is
 * to read, profile values, options and registered hooks, is put in place before Start; values
 * stored by the end are read after Close. In between, PumpFor and PumpUntil let events run, since
 * a project may become active after Start has returned. The hooks for the look and the tree view
 * are global, so a test that sets one puts an empty one back at its end.
 */
#include "StartFixture.h"

#include "foundation/system/paths/ShellFolders.h"
#include "foundation/system/processes/Exec.h"
#include "model/ObserverRegistries.h"
#include "model/ProjectTreeView.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "options/Options.h"
#include "options/ui/render/ScreenCapture.h"
#include "platform/AppProfile.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "app/DefaultPrinter.h"
#include "shell/MainWindowLook.h"
#include "shell/ProjectChildViews.h"
#include "shell/ProjectTreeWidth.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/ProgramRegistrations.h"
#include "app/ui/ProjectChildFrame.h"
#include "support/ControlLayoutCheck.h"
#include "ui/dialogs/MySplitterWnd.h"

#include <wx/panel.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sys/stat.h>

namespace
{
// True for a folder as well as a file, since stat succeeds on both; the scan input test relies on
// that. Any failure of stat counts as not there, so a path that may not be read looks the same as
// a missing one.
bool Exists(const CString& path)
{
    // The word struct is needed: stat names both this type and the function called on the next
    // line.
    struct stat info{};
    return stat(NativePath(path).c_str(), &info) == 0;
}

// The lines of the start and the end, in the order they were written.
std::vector<std::string> StartAndEndLines(const std::vector<std::string>& lines)
{
    // Log lines outside this set are dropped before the comparison, so other output between them
    // does no harm. A new line of the start has to be added here before a test can expect it.
    static const std::set<std::string> known = {
        "Start program",  "Language module initialized", "Hotkeys loaded",         "Main frame initialized",
        "Command line parsed", "COM-Server initialized", "Main windows displayed", "Printer initialized",
        "Exit program"};
    std::vector<std::string> found;
    // Order and repeats are kept, so a step logged twice or out of turn fails the comparison with
    // the expected list.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [](const std::string& line) { return known.count(line) != 0; });
    return found;
}

TEST_F(ProgramStart, AStartWithLogShowsTheProjectAndWritesTheLogAndTheSettings)
{
    const CString oldLog = GetProgramFolder() + L"log.txt";
    // An old log is planted so that its absence after Start shows the start removed it. The
    // unnamed stream is closed at the end of this statement, so the file is complete before the
    // program runs.
    std::ofstream(NativePath(oldLog)) << "old";
    const CString project = CopyFixtureProject(L"project_two_archives.orp");
    Start({L"-LOG", project});
    EXPECT_FALSE(Exists(oldLog));

    CMainFrame* pFrame = Frame();
    ASSERT_NE(pFrame, nullptr);
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    PumpFor(200);
    EXPECT_EQ(pFrame->GetTitle(), wxT("KELMO-ORVA - project_two_archives.orp"));
    EXPECT_EQ(pFrame->GetBackgroundData().Title, CString(L"ORVA-Dokumentenmanagement Vers. [4.0.8]"));
    for (const MainFramePane& pane : MainFramePanes)
    {
        // An unknown name gives an invalid pane info instead of an error, hence the check with
        // IsOk before its window is compared.
        const wxAuiPaneInfo& info = pFrame->GetDockingManager().GetPane(wxString::Format("Pane-%d", pane.Id));
        ASSERT_TRUE(info.IsOk()) << pane.Id;
        EXPECT_TRUE(pFrame->IsPaneOpen(pane.Id)) << pane.Id;
        EXPECT_EQ(info.window, pFrame->GetPaneWindow(pane.Id));
    }
    EXPECT_EQ(pFrame->GetDockingManager().GetPane("Pane-1545").caption, wxT("Verzeichnisbaum"));
    CMDIChildProjectTreeWithFormular* pChild = pFrame->GetActiveProjectChild();
    ASSERT_NE(pChild, nullptr);
    EXPECT_TRUE(pChild->IsMaximized());
    EXPECT_TRUE(pChild->GetSplitter()->IsSplit());
    EXPECT_NE(pChild->GetTreeWindow(), nullptr);
    EXPECT_NE(pChild->GetFormWindow(), nullptr);
    // No width was stored before this start, so 300 is the width used without one. The same number
    // must come back from the profile after Close.
    EXPECT_EQ(pChild->GetSplitter()->GetSashPosition(), 300);
    const std::vector<std::string> findings = CControlLayoutCheck(pChild).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);

    // Rendered for a reviewer to look at; made by this test in the build folder.
    const wxImage image = CaptureClient(pFrame);
    ASSERT_TRUE(image.IsOk());
    EXPECT_TRUE(image.SaveFile(wxT("main_window.png"), wxBITMAP_TYPE_PNG));

    Close();
    // Read after Close because the last expected line is written when the program ends.
    EXPECT_EQ(StartAndEndLines(LogLines()),
              (std::vector<std::string>{"Start program", "Language module initialized", "Hotkeys loaded",
                                        "Main frame initialized", "Command line parsed", "COM-Server initialized",
                                        "Main windows displayed", "Exit program"}));
    // The default of -1 comes back as an unsigned 4294967295, so a value that was never written
    // cannot pass for 300. The look and the printer value below are told from missing ones in the
    // same way.
    EXPECT_EQ(GetProfileInt(L"MainFrame", L"ProjektTreeSizeX", -1), 300u);
    EXPECT_EQ(GetProfileString(L"COptions", L"Version"), CString(L"4.0.8"));
    EXPECT_EQ(GetProfileString(L"Version", L"Programm"), CString(L"Vers. 4.0.8"));
    EXPECT_EQ(GetProfileInt(L"Settings", L"ApplicationLook", -1), 6036u);
    EXPECT_FALSE(GetProfileString(L"PaneSizes", L"Pane-1568").IsEmpty());
    // Without a default printer (as in CI) neither the line nor the values.
    if (FindDefaultPrinter().IsEmpty())
    {
        EXPECT_EQ(App()->GetPrintData(), nullptr);
        EXPECT_EQ(GetProfileInt(L"Printer", L"dmCopies", -1), static_cast<UINT>(-1));
    }
}

TEST_F(ProgramStart, WithoutLogNoLineIsWritten)
{
    Start({});
    Close();
    // Nothing but the known lines has to be missing; other output in the log would not fail this
    // test.
    EXPECT_TRUE(StartAndEndLines(LogLines()).empty());
}

TEST_F(ProgramStart, NoFileAndNoRecentListOpenNoProjectAndShowNothing)
{
    // Made before Start, so that boxes shown during the start are recorded too.
    ScopedMessageBoxScript boxes;
    Start({});
    EXPECT_EQ(GetActiveProjectDocument(), nullptr);
    EXPECT_TRUE(App()->GetDocuments().empty());
    EXPECT_TRUE(boxes.Shown().empty());
    // Behind no project the background shows its grey and the title.
    Frame()->GetClientWindow()->Refresh();
    PumpFor(200);
    const wxImage image = CaptureClient(Frame()->GetClientWindow());
    ASSERT_TRUE(image.IsOk());
    // One pixel near the lower left corner stands for the grey: with an image 600 high it is the
    // one at (5, 595).
    EXPECT_EQ(wxColour(image.GetRed(5, image.GetHeight() - 5), image.GetGreen(5, image.GetHeight() - 5),
                       image.GetBlue(5, image.GetHeight() - 5)),
              wxColour(210, 210, 210));
    EXPECT_TRUE(image.SaveFile(wxT("mdi_background.png"), wxBITMAP_TYPE_PNG));
}

TEST_F(ProgramStart, AMissingRecentFileIsReportedAndLeavesTheList)
{
    WriteProfileString(L"Recent File List", L"File1", L"/home/u/x.orp");
    ScopedMessageBoxScript boxes;
    Start({});
    // Ends the test unless there is exactly one box, since the next check reads element 0.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], CString(L"Die Datei '/home/u/x.orp' konnte nicht gefunden werden."));
    EXPECT_EQ(App()->GetRecentFileList()->GetCount(), 0u);
    Close();
    // The list in memory is checked while the program runs, the stored one after Close; an entry
    // left in the profile would be reported again at the next start.
    EXPECT_TRUE(GetProfileString(L"Recent File List", L"File1").IsEmpty());
}

TEST_F(ProgramStart, TheRecentFileOpensWhenTheCommandLineNamesNone)
{
    const CString project = CopyFixtureProject(L"project_two_archives.orp");
    WriteProfileString(L"Recent File List", L"File1", project);
    Start({});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    EXPECT_EQ(GetActiveProjectDocument()->GetPathName(), project);
}

TEST_F(ProgramStart, ACommandLineFileOpensAndLeavesTheRecentListAlone)
{
    // Both projects exist, so the choice between them cannot come from a missing file. The recent
    // one must still be the single entry of the list after the named one has opened.
    const CString recent = CopyFixtureProject(L"project_two_documents.orp");
    const CString named = CopyFixtureProject(L"project_two_archives.orp");
    WriteProfileString(L"Recent File List", L"File1", recent);
    Start({named});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    EXPECT_EQ(GetActiveProjectDocument()->GetPathName(), named);
    ASSERT_EQ(App()->GetRecentFileList()->GetCount(), 1u);
    EXPECT_EQ(CString(App()->GetRecentFileList()->GetHistoryFile(0).wc_str()), recent);
}

TEST_F(ProgramStart, TheFirstStartResetsTheToolbarsAndALaterOneDoesNot)
{
    int resets = 0;
    MainWindowLook look;
    look.ResetAllToolbars = [&] { ++resets; };
    RegisterMainWindowLook(look);
    Start({});
    // One first start calls the hook twice, so the count is two and not one.
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(GetProfileString(L"Version", L"Programm"), CString(L"Vers. 4.0.8"));
    // The hook refers to the local counter, so it is taken out before the test body ends and the
    // counter with it.
    RegisterMainWindowLook({});
}

TEST_F(ProgramStart, AStartAfterTheSameVersionResetsNothing)
{
    // The same text that a first start leaves behind, so this start takes the stored program
    // version for its own.
    WriteProfileString(L"Version", L"Programm", L"Vers. 4.0.8");
    int resets = 0;
    MainWindowLook look;
    look.ResetAllToolbars = [&] { ++resets; };
    RegisterMainWindowLook(look);
    Start({});
    EXPECT_EQ(resets, 0);
    RegisterMainWindowLook({});
}

TEST_F(ProgramStart, TheTextsAreReadAgainAfterAnotherVersionOnly)
{
    // None before a first start: the window was just made with the texts.
    struct Case
    {
        const wchar_t* lastVersion;
        int rebuilds;
    };
    for (const Case& c : {Case{nullptr, 0}, Case{L"4.0.7", 1}, Case{L"4.0.8", 0}})
    {
        // Written anew in each round because the round before left 4.0.8 there. Null stands for no
        // stored version and gives 0 rebuilds, 4.0.7 gives 1, and 4.0.8 gives 0 again.
        WriteProfileString(L"COptions", L"Version", c.lastVersion);
        int rebuilds = 0;
        MainWindowLook look;
        look.RebuildBars = [&](wxWindow*) { ++rebuilds; };
        RegisterMainWindowLook(look);
        Start({});
        EXPECT_EQ(rebuilds, c.rebuilds) << (c.lastVersion != nullptr ? ToUTF8(c.lastVersion) : "none");
        EXPECT_EQ(GetProfileString(L"COptions", L"Version"), CString(L"4.0.8"));
        // Each round needs a start of its own, so the program ends here. The hook goes after that,
        // because its counter lives no longer than the round.
        Close();
        RegisterMainWindowLook({});
    }
}

TEST_F(ProgramStart, AMissingScanInputFolderIsCreatedSilently)
{
    ScopedMessageBoxScript boxes;
    Start({});
    const CString folder = GetPersonalFolderFromRegistry() + L"/Scaneinang";
    EXPECT_TRUE(Exists(folder));
    // The folder alone is not enough: the option has to name it as well.
    EXPECT_EQ(CString(g_Options.GetEingangsverzeichnis()), folder);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ProgramStart, SpracheZeroLoadsNoModuleAndShowsNothing)
{
    g_Options.SetSprache(0);
    g_Options.SaveToRegistry();
    ScopedMessageBoxScript boxes;
    Start({});
    EXPECT_FALSE(App()->HasLanguageModule());
    // Silence sets this case apart from the value 3 in the next test, where the module is missing
    // too but a message says so.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ProgramStart, SpracheThreeFindsNoModule)
{
    g_Options.SetSprache(3);
    g_Options.SaveToRegistry();
    ScopedMessageBoxScript boxes;
    Start({});
    EXPECT_FALSE(App()->HasLanguageModule());
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown()[0], CString(L"Languagemodule not found."));
}

TEST_F(ProgramStart, AStoredTreeWidthIsBoundedWhenTheWindowReadsIt)
{
    WriteProfileInt(L"MainFrame", L"ProjektTreeSizeX", 40);
    Start({});
    // A width that is too small falls back to 300 and is not raised to a nearest limit, while one
    // that is too large is cut: 40 gives 300, 2500 gives 2000.
    EXPECT_EQ(g_nProjectTreeWidth, 300);
    Close();
    // Set after Close, since closing can store a width itself and would replace a value written
    // earlier.
    WriteProfileInt(L"MainFrame", L"ProjektTreeSizeX", 2500);
    Start({});
    EXPECT_EQ(g_nProjectTreeWidth, 2000);
}

TEST_F(ProgramStart, AfterAResetClosingDeletesThePaneSizesAndKeepsTheTreeWidth)
{
    WriteProfileInt(L"MainFrame", L"ProjektTreeSizeX", 800);
    WriteProfileString(L"PaneSizes", L"Pane-1568", L"15,300");
    const CString project = CopyFixtureProject(L"project_two_archives.orp");
    Start({project});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    // A stored width of 15 is not applied.
    EXPECT_NE(Frame()->GetPaneWindow(1568)->GetSize().x, 15);
    // Moved away from 800 so that the last check can tell the cases apart: a close that still
    // stored the width would leave 500.
    Frame()->GetActiveProjectChild()->GetSplitter()->SetSashPosition(500);
    Frame()->SetResetFlag(true);
    Close();
    EXPECT_TRUE(GetProfileString(L"PaneSizes", L"Pane-1568").IsEmpty());
    EXPECT_EQ(GetProfileInt(L"MainFrame", L"ProjektTreeSizeX", -1), 800u);
}

// A stand-in for the project tree: records the commands it is offered.
class CRecordingTree : public wxPanel, public IProjectTreeView
{
public:
    explicit CRecordingTree(wxWindow* pParent) : wxPanel(pParent, wxID_ANY)
    {
        // The handler does not call Skip, so a command that reaches the panel counts as handled
        // and goes no further.
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) { Offered.push_back(event.GetId()); });
    }
    CTreeEntry* GetCurrentEntry() override { return nullptr; }
    ITreeControl* GetTreeControl() override { return nullptr; }
    HTREEITEM FindItemOfEntry(CTreeEntry*) override { return nullptr; }
    void CollapseItem(HTREEITEM) override {}
    void CommitFormToEntry(int flag) override { Commits.push_back(flag); }

    std::vector<int> Offered;
    // Static because the commit comes while the window closes and is read afterwards, when the
    // panel may be gone. It outlives each tree, so a test clears it before the close it looks at.
    static inline std::vector<int> Commits;
};

TEST_F(ProgramStart, TheProjectWindowOffersCommandsToTheTreeFirstAndCommitsOnClose)
{
    CRecordingTree* pTree = nullptr;
    // The program's list first, so that the stand-in takes the place of its tree view.
    RegisterProgramClassesAndSelfTests();
    RegisterProjectTreeView(
        [&](wxWindow* pSplitter, CTreeDocument*)
        {
            pTree = new CRecordingTree(pSplitter); // a child of the splitter
            // One object fills both parts, being the window in the splitter and the tree view
            // interface at once.
            return ProjectTreeViewParts{pTree, pTree};
        });
    const CString project = CopyFixtureProject(L"project_two_archives.orp");
    Start({project});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    CMDIChildProjectTreeWithFormular* pChild = Frame()->GetActiveProjectChild();
    ASSERT_NE(pTree, nullptr);
    EXPECT_EQ(pChild->GetTreeWindow(), pTree);

    for (int id : {57603, 57607, 12345})
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(pChild);
        // ProcessEvent runs the handlers before it returns, so the list is complete after the loop
        // without pumping. Of the three ids, 57603 must not reach the tree; the other two arrive
        // in the order sent.
        pChild->GetEventHandler()->ProcessEvent(command);
    }
    EXPECT_EQ(pTree->Offered, (std::vector<int>{57607, 12345}));

    CRecordingTree::Commits.clear();
    Close();
    // Exactly one commit, with flag 1; a second one during the close would fail here.
    EXPECT_EQ(CRecordingTree::Commits, std::vector<int>{1});
    RegisterProjectTreeView({});
}

// Subscribes to the entered and left projects under its own address.
class CProjectSwitchObserver : public CObject
{
public:
    CProjectSwitchObserver()
    {
        // The address of this object is the key of both subscriptions, and the destructor removes
        // them by it. Without that the registries would keep callbacks into a destroyed object.
        SubscribeDocumentClosed([this](CTreeDocument* pDocument) { Left.push_back(pDocument); }, this);
        SubscribeDocumentOpened([this](CTreeDocument* pDocument) { Entered.push_back(pDocument); }, this);
    }
    ~CProjectSwitchObserver() override
    {
        UnsubscribeDocumentClosed(PtrKeyStr(this));
        UnsubscribeDocumentOpened(PtrKeyStr(this));
    }
    std::vector<CTreeDocument*> Left;
    std::vector<CTreeDocument*> Entered;
};

TEST_F(ProgramStart, TheFirstProjectWindowIsRememberedSilentlyAndASwitchIsTold)
{
    // The window's own notices only: the real tree view tells of its project once more
    // when it is filled, so a stand-in takes its place.
    RegisterProgramClassesAndSelfTests();
    RegisterProjectTreeView([](wxWindow* pSplitter, CTreeDocument*)
                            {
                                auto* pTree = new CRecordingTree(pSplitter); // a child of the splitter
                                return ProjectTreeViewParts{pTree, pTree};
                            });
    const CString first = CopyFixtureProject(L"project_two_archives.orp");
    const CString second = CopyFixtureProject(L"project_two_documents.orp");
    Start({first});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    CORVA_Dokument* pFirst = GetActiveProjectDocument();
    // Subscribed after the first project is active, so the lists hold nothing but the switch. The
    // first document in Left then shows that its window had been remembered. The observer is
    // destroyed with the test body, before the fixture is torn down.
    CProjectSwitchObserver observer;
    CORVA_Dokument* pSecond = App()->OpenDocumentFile(second);
    ASSERT_NE(pSecond, nullptr);
    PumpFor(100);
    EXPECT_EQ(GetActiveProjectDocument(), pSecond);
    EXPECT_EQ(observer.Left, std::vector<CTreeDocument*>{pFirst});
    EXPECT_EQ(observer.Entered, std::vector<CTreeDocument*>{pSecond});
    EXPECT_EQ(Frame()->GetTitle(), wxT("KELMO-ORVA - project_two_documents.orp"));
    RegisterProjectTreeView({});
}

TEST_F(ProgramStart, TheMainWindowsControlsDoNotOverlap)
{
    Start({});
    PumpFor(200);
    const std::vector<std::string> findings =
        CControlLayoutCheck(Frame()).Without(Frame()->GetClientWindow()).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
}
} // namespace
