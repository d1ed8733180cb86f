/*
 * Starts the program and drives its main window with registered messages, key events and posted AI
 * results, then checks what reaches the panes, the AI callbacks, the document tree and the message
 * text. The fixture registers counting panes for 1567 and 1545 before a test calls Start, and
 * their factories fill the pointers the tests read. Pane registrations and AI callbacks are global
 * to the program, so the code that sets them also puts empty ones back. Results posted to the
 * window are handled by its event loop, so tests pump events before they look.
 */
#include "StartFixture.h"

#include "foundation/system/processes/Exec.h"
#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "options/Options.h"
#include "shell/AiCommands.h"
#include "shell/MarkedRecord.h"
#include "platform/MessageBox.h"
#include "platform/ui/RegisteredEvents.h"
#include "project/ORVA_Dokument.h"
#include "shell/MainWindowReports.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShellPaneRegistry.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/ProgramRegistrations.h"

#include <wx/panel.h>

namespace
{
// Stand-ins for the viewer and the scan-input tree: they count what the main window asks.
class CFakeViewer : public wxPanel, public IViewerPane
{
public:
    explicit CFakeViewer(wxWindow* pParent) : wxPanel(pParent, wxID_ANY) {}
    void ShowFileInViewer(const CString& path, CObject*) override { Shown.push_back(path); }
    void ShowInBrowser(const CString&) override {}
    void ReleaseImage() override {}
    void ToggleFitMode() override { ++Toggles; }
    void RebuildContextMenu(CObject*) override { ++Rebuilds; }

    std::vector<CString> Shown;
    int Toggles = 0;
    int Rebuilds = 0;
};

class CFakeScanInput : public wxPanel, public IScanInputPane
{
public:
    explicit CFakeScanInput(wxWindow* pParent) : wxPanel(pParent, wxID_ANY) {}
    void ClearPreviewMark() override { ++Clears; }
    int Clears = 0;
};

class MainWindowCommands : public ProgramStart
{
protected:
    MainWindowCommands()
    {
        // The program's list first, so that the stand-ins take the places of its panes.
        RegisterProgramClassesAndSelfTests();
        // A registration is a pair: the first callback creates the window and keeps its address
        // for the test, the second enters that window under the interface the shell calls. The
        // cast back to CFakeViewer holds because the same registration made the pane, and it is
        // needed to reach the second base class, IViewerPane.
        RegisterShellPane(1567,
                          {[this](wxWindow* pParent, bool) { return m_pViewer = new CFakeViewer(pParent); },
                           [](wxWindow* pPane, ShellPaneEntries& entries)
                           { entries.Viewer = static_cast<CFakeViewer*>(pPane); }});
        RegisterShellPane(1545, {[this](wxWindow* pParent, bool)
                                 { return m_pScanInput = new CFakeScanInput(pParent); },
                                 [](wxWindow* pPane, ShellPaneEntries& entries)
                                 { entries.ScanInput = static_cast<CFakeScanInput*>(pPane); }});
    }
    ~MainWindowCommands() override
    {
        // A test that has closed the program itself is not closed twice; otherwise the window goes
        // while the fixture's members still exist.
        if (!m_bClosed)
            Close();
        // The registered lambdas hold this fixture's address, so they must be replaced before it
        // is gone.
        RegisterShellPane(1567, {});
        RegisterShellPane(1545, {});
    }

    // Null until the pane's factory has run, so read it after Start. The window belongs to its wx
    // parent and nothing resets the pointer here: do not dereference it after Close.
    CFakeViewer* m_pViewer = nullptr;
    CFakeScanInput* m_pScanInput = nullptr;
};

TEST_F(MainWindowCommands, ARegisteredPaneTakesItsPlaceAndTheEmptyPageShowsAfterTheStart)
{
    Start({});
    ASSERT_NE(m_pViewer, nullptr);
    EXPECT_EQ(Frame()->GetPaneWindow(1567), m_pViewer);
    EXPECT_EQ(Frame()->GetDockingManager().GetPane(m_pViewer).caption, wxT("Dokumentenansicht"));
    EXPECT_EQ(GetShellPanes().GetViewer(), m_pViewer);
    // The page may arrive only after Start has returned, so events are pumped until the first path
    // is recorded; the assertion also guards the index 0 below.
    ASSERT_TRUE(PumpUntil([this] { return !m_pViewer->Shown.empty(); }));
    EXPECT_EQ(m_pViewer->Shown[0], GetProgramFolder() + L"empty.pdf");
    Close();
    EXPECT_EQ(GetShellPanes().GetViewer(), nullptr);
}

TEST_F(MainWindowCommands, SpaceWithTheOptionOffTogglesTheViewersFit)
{
    // Set and stored before the start, so the value is off both in memory and in the saved
    // options.
    g_Options.SetLeertaste_im_Projektbaum_markiert_Dokument_Ordner(0);
    g_Options.SaveToRegistry();
    Start({});
    EXPECT_TRUE(SendRegisteredCommand(Frame(), g_nMsgSpacePressed));
    // The count covers the whole run, so this also requires that the start itself toggles nothing.
    EXPECT_EQ(m_pViewer->Toggles, 1);
    EXPECT_TRUE(SendRegisteredCommand(Frame(), g_nMsgMarkedTreeEntryChanged));
    EXPECT_EQ(m_pViewer->Rebuilds, 1);
}

TEST_F(MainWindowCommands, CtrlKOnAMarkedDocumentStartsItsAnalysis)
{
    std::vector<CTreeEntry*> analysed;
    AiCommands commands;
    commands.AnalyseDocument = [&](CTreeEntry* pDocument) { analysed.push_back(pDocument); };
    RegisterAiCommands(commands);
    Start({});
    // A document outside any project is enough here. It lives on the stack, so the mark is cleared
    // below before it goes out of scope.
    CDokumentendatei document;
    SetMarkedRecord(&document);
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = 'K';
    key.m_controlDown = true;
    key.SetEventObject(Frame());
    Frame()->GetEventHandler()->ProcessEvent(key);
    EXPECT_EQ(analysed, std::vector<CTreeEntry*>{&document});

    // With no document marked the key goes on to its accelerator.
    SetMarkedRecord(nullptr);
    wxKeyEvent again(key);
    // The copy takes over the skipped state the first handling left, so it is reset before the
    // event is sent again.
    again.Skip(false);
    Frame()->GetEventHandler()->ProcessEvent(again);
    EXPECT_EQ(analysed.size(), 1u);
    // The callback refers to the local vector and must not stay registered after the test.
    RegisterAiCommands({});
}

TEST_F(MainWindowCommands, TheDeleteKeyRemovesTheMarkedDocumentAfterAsking)
{
    const CString project = CopyFixtureProject(L"project_two_documents.orp");
    Start({project});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    CDokumentendatei* pFirst = nullptr;
    ForEachDokumentendatei(GetActiveProjectDocument()->GetRootEntry(),
                           [&](CDokumentendatei* pDocument)
                           {
                               // Returning false ends the walk at the first document; the counting
                               // walk below returns true to visit the rest.
                               pFirst = pDocument;
                               return false;
                           });
    ASSERT_NE(pFirst, nullptr);
    SetMarkedRecord(pFirst);
    // Holds enough answers for up to three questions; the test requires at least one, not a fixed
    // number.
    ScopedMessageBoxScript boxes({IDYES, IDYES, IDYES});
    EXPECT_TRUE(SendRegisteredCommand(Frame(), g_nMsgDeletePressed));
    EXPECT_FALSE(boxes.Shown().empty());
    // The mark must not go on pointing to the removed record.
    EXPECT_EQ(GetMarkedRecord(), nullptr);
    int left = 0;
    ForEachDokumentendatei(GetActiveProjectDocument()->GetRootEntry(),
                           [&](CDokumentendatei*)
                           {
                               ++left;
                               return true;
                           });
    // The fixture project holds two documents, so removing one leaves 2 - 1 = 1.
    EXPECT_EQ(left, 1);
    // A modified project asks about saving when the window closes, so the flag is cleared before
    // the fixture closes it.
    GetActiveProjectDocument()->SetModifiedFlag(FALSE);
}

TEST_F(MainWindowCommands, AnAnswerGoesToTheDocumentOfItsPathInTheMarkedEntrysTree)
{
    std::vector<std::pair<CTreeEntry*, CString>> applied;
    AiCommands commands;
    commands.ApplyKiAnswerWithPreview = [&](CTreeEntry* pDocument, const CString& answer)
    { applied.emplace_back(pDocument, answer); };
    RegisterAiCommands(commands);
    const CString project = CopyFixtureProject(L"project_two_documents.orp");
    Start({project});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    std::vector<CDokumentendatei*> documents;
    ForEachDokumentendatei(GetActiveProjectDocument()->GetRootEntry(),
                           [&](CDokumentendatei* pDocument)
                           {
                               documents.push_back(pDocument);
                               return true;
                           });
    ASSERT_EQ(documents.size(), 2u);
    // Marked: the first document; the answer is for the second, found by its path in any case.
    SetMarkedRecord(documents[0]);
    auto result = std::make_unique<CKiAnalysisResult>();
    result->Started = 1;
    result->Success = 1;
    CString path = documents[1]->GetFilePath();
    path.MakeUpper();
    result->DocumentPath = path;
    result->Answer = L"Rechnung";
    // Ownership moves with the call, so the result must not be touched afterwards.
    ASSERT_TRUE(PostAiResult(std::move(result)));
    PumpFor(100);
    ASSERT_EQ(applied.size(), 1u);
    // Marking the first document and answering for the second tells a lookup by path from one that
    // simply takes the marked entry.
    EXPECT_EQ(applied[0].first, documents[1]);
    EXPECT_EQ(applied[0].second, CString(L"Rechnung"));
    EXPECT_EQ(Frame()->GetReports().GetMessageText(), CString(L"KI-Analyse abgeschlossen."));
    RegisterAiCommands({});
}

TEST_F(MainWindowCommands, ANewPreviewClearsTheScanInputMark)
{
    Start({});
    EXPECT_TRUE(SendRegisteredMessage(Frame(), g_nMsgDocumentPreviewChanged));
    EXPECT_EQ(m_pScanInput->Clears, 1);
}

TEST_F(MainWindowCommands, AnAnswerWithoutAMarkedEntryIsOnlyReported)
{
    Start({});
    auto result = std::make_unique<CKiAnalysisResult>();
    result->Started = 1;
    result->Success = 1;
    result->DocumentPath = L"/nowhere/a.pdf";
    ASSERT_TRUE(PostAiResult(std::move(result)));
    PumpFor(100);
    EXPECT_EQ(Frame()->GetReports().GetMessageText(), CString(L"KI-Analyse abgeschlossen."));
    Close();
    // Once the window is gone a report is refused.
    EXPECT_FALSE(PostAiBatchProgressReport(1, 1));
}

TEST_F(MainWindowCommands, CancellingTheSaveQuestionKeepsTheProgramOpen)
{
    Start({});
    CORVA_Dokument* pDocument = App()->OpenNewDocument();
    ASSERT_NE(pDocument, nullptr);
    pDocument->SetModifiedFlag(TRUE);
    {
        // The script covers only this one close, and exactly one question may appear.
        ScopedMessageBoxScript boxes({IDCANCEL});
        Frame()->Close();
        PumpFor(100);
        ASSERT_EQ(boxes.Shown().size(), 1u);
    }
    EXPECT_NE(Frame(), nullptr);
    // Without this the fixture's own Close would raise the save question again, with the script
    // already gone.
    pDocument->SetModifiedFlag(FALSE);
}
} // namespace
