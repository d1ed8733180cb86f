// The command search window over a test frame: the rows a query shows, the keys of the
// search edit, and the command it hands the frame once the current event is done. The
// window's picture goes to test-output/look/command_search.png for a reviewer.
#include "../../../look/ScopedLanguage.h"
#include "../../../look/ui/DpiFrame.h"
#include "../../../options/ui/render/ScreenCapture.h"
#include "support/ControlLayoutCheck.h"

#include "look/frame/ui/CommandSearchDlg.h"
#include "support/ToolkitWaits.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace
{
// Each test opens the search window on a fresh frame, feeds it edit text or made-up key events,
// and reads its list and the menu ids the frame recorded. Open returns what FindCommandSearch
// finds on the frame, so the tests check it for null before they use it. Running a command takes
// two steps: Enter hides the window at once, and the id reaches Commands only after Settle has let
// queued events run. SetUp makes the frame and TearDown destroys it, each followed by Settle, so
// that no pending work passes into the next test.
class CSearchTestFrame : public CDpiFrame
{
public:
    CSearchTestFrame() : CDpiFrame(96, wxSize(1280, 800))
    {
        // Bound without an id, so whichever menu command reaches the frame is recorded, in order
        // of arrival.
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) { Commands.push_back(event.GetId()); });
    }
    std::vector<int> Commands;
};

class CommandSearchWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        pFrame = new CSearchTestFrame; // a top-level window: destroyed through Destroy
        pFrame->Show();
        Settle();
    }
    void TearDown() override
    {
        pFrame->Destroy();
        Settle();
    }

    CCommandSearchDlg* Open()
    {
        OpenCommandSearch(pFrame, BuildRibbonModel());
        Settle();
        return FindCommandSearch(pFrame);
    }

    // Sends the key straight to the window's handler, so it is handled before Press returns and
    // needs no keyboard focus. The edit is named as the source, as if the key had been typed
    // there.
    static void Press(CCommandSearchDlg* pSearch, int keyCode)
    {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = keyCode;
        key.SetEventObject(pSearch->GetEdit());
        pSearch->GetEventHandler()->ProcessEvent(key);
    }

    // Starting at -1 makes the search include row 0; the result is -1 when no row is selected.
    static long Selected(CCommandSearchDlg* pSearch)
    {
        return pSearch->GetList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    }

    CSearchTestFrame* pFrame = nullptr;
    // Set while the fixture is constructed, before SetUp makes the frame, because the expected
    // texts are German.
    ScopedLanguage german{0};
};

TEST_F(CommandSearchWindow, OpensWithEveryCommandAndTheFirstRowSelected)
{
    CCommandSearchDlg* pSearch = Open();
    ASSERT_NE(pSearch, nullptr);
    EXPECT_TRUE(pSearch->IsShown());
    EXPECT_EQ(pSearch->GetTitle(), wxString(L"Befehlssuche - Was möchten Sie tun?"));
    EXPECT_EQ(static_cast<size_t>(pSearch->GetList()->GetItemCount()),
              CollectRibbonCommands(BuildRibbonModel()).size());
    EXPECT_EQ(Selected(pSearch), 0);
    // The decoration is added to 540 x 380, so this really fixes the client size: with borders of
    // 10 x 30 the whole window must be 550 x 410.
    EXPECT_EQ(pSearch->GetSize(), wxSize(540, 380) + (pSearch->GetSize() - pSearch->GetClientSize()));
    EXPECT_EQ(pSearch->GetScreenPosition().y, pFrame->GetScreenPosition().y + 88);
    // A second opening keeps the one window.
    OpenCommandSearch(pFrame, BuildRibbonModel());
    int windows = 0;
    for (wxWindow* pChild : pFrame->GetChildren())
        windows += dynamic_cast<CCommandSearchDlg*>(pChild) != nullptr ? 1 : 0;
    EXPECT_EQ(windows, 1);
}

TEST_F(CommandSearchWindow, TwainShowsFourRowsAndEnterQueuesTheCommand)
{
    CCommandSearchDlg* pSearch = Open();
    ASSERT_NE(pSearch, nullptr);
    // SetValue sends a text event, which ChangeValue would not, so the list is already filtered on
    // the next line.
    pSearch->GetEdit()->SetValue(wxT("twain"));
    ASSERT_EQ(pSearch->GetList()->GetItemCount(), 4);
    EXPECT_EQ(pSearch->GetShownIds().front(), 6028u);
    Settle();

    const std::vector<std::string> findings = CControlLayoutCheck(pSearch).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    std::filesystem::create_directories(ORVA_TEST_OUTPUT);
    EXPECT_TRUE(CaptureWindow(pSearch).SaveFile(wxString(ORVA_TEST_OUTPUT) + wxT("/command_search.png"),
                                                wxBITMAP_TYPE_PNG));

    Press(pSearch, WXK_RETURN);
    EXPECT_FALSE(pSearch->IsShown());
    // Still empty here: the command is queued by the key and not run inside its handler.
    EXPECT_TRUE(pFrame->Commands.empty());
    Settle();
    EXPECT_EQ(pFrame->Commands, (std::vector<int>{6028}));
}

TEST_F(CommandSearchWindow, ArrowsInTheEditMoveTheSelectionWithinTheList)
{
    CCommandSearchDlg* pSearch = Open();
    ASSERT_NE(pSearch, nullptr);
    pSearch->GetEdit()->SetValue(wxT("twain"));
    Press(pSearch, WXK_UP);
    EXPECT_EQ(Selected(pSearch), 0);
    // Five steps over four rows: 0 to 1, 2, 3, and the last two stay on 3 without wrapping round.
    for (int i = 0; i < 5; ++i)
        Press(pSearch, WXK_DOWN);
    EXPECT_EQ(Selected(pSearch), 3);
    // Clears the selection by hand; Down with no row selected then starts at row 0.
    pSearch->GetList()->SetItemState(3, 0, wxLIST_STATE_SELECTED);
    Press(pSearch, WXK_DOWN);
    EXPECT_EQ(Selected(pSearch), 0);
}

TEST_F(CommandSearchWindow, EnterWithoutARowAndEscapeRunNothing)
{
    CCommandSearchDlg* pSearch = Open();
    ASSERT_NE(pSearch, nullptr);
    pSearch->GetEdit()->SetValue(wxT("kein solcher befehl"));
    EXPECT_EQ(pSearch->GetList()->GetItemCount(), 0);
    Press(pSearch, WXK_RETURN);
    EXPECT_TRUE(pSearch->IsShown());
    Press(pSearch, WXK_ESCAPE);
    EXPECT_FALSE(pSearch->IsShown());
    // The close box hides it too, and it opens again with an empty query.
    OpenCommandSearch(pFrame, BuildRibbonModel());
    EXPECT_TRUE(pSearch->GetEdit()->GetValue().empty());
    pSearch->Close();
    EXPECT_FALSE(pSearch->IsShown());
    // The same pointer is found after Close, so the window is hidden and kept for the next
    // opening, not destroyed.
    EXPECT_EQ(FindCommandSearch(pFrame), pSearch);
    Settle();
    EXPECT_TRUE(pFrame->Commands.empty());
}
} // namespace
