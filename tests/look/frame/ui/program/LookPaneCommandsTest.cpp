// The command search and the pane arrangements on the program's own main window: their
// commands are enabled, the search lists the ribbon's commands also in the classic
// layout, an arrangement command shows its panes and the frame saves which are open.
#include "../../../../app/start/StartFixture.h"

#include "look/frame/ui/CommandSearchDlg.h"
#include "platform/AppProfile.h"
#include "app/ui/MainFrame.h"

#include <gtest/gtest.h>

#include <wx/listctrl.h>

namespace
{
class LookPaneCommands : public ProgramStart
{
protected:
    void SendMenu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(Frame());
        Frame()->GetEventHandler()->ProcessEvent(event);
        PumpFor(150);
    }

    bool EnabledByUpdate(UINT nId)
    {
        wxUpdateUIEvent update(static_cast<int>(nId));
        Frame()->ProcessWindowEvent(update);
        return !update.GetSetEnabled() || update.GetEnabled();
    }
};

TEST_F(LookPaneCommands, AreEnabledAndReachTheFrame)
{
    Start({});
    for (UINT id : {6071u, 6072u, 6075u, 6076u, 6080u, 6084u, 6089u, 6100u, 6119u})
    {
        EXPECT_TRUE(Frame()->HasCommand(id)) << id;
        EXPECT_TRUE(EnabledByUpdate(id)) << id;
    }
    SendMenu(6084);
    for (const MainFramePane& pane : MainFramePanes)
    {
        // Panes docked in one place share it as tabs: open, one of them in front.
        EXPECT_TRUE(Frame()->IsPaneOpen(pane.Id)) << pane.Id;
        CString section;
        section.Format(L"Settings\\BasePane-%d", pane.Id);
        EXPECT_EQ(GetProfileInt(section, L"IsVisible", 0), 1u) << pane.Id;
    }
}

TEST_F(LookPaneCommands, TheSearchListsTheRibbonsCommandsInTheClassicLayout)
{
    WriteProfileInt(L"Settings", L"Layout", 1);
    Start({});
    SendMenu(6071);
    CCommandSearchDlg* pSearch = FindCommandSearch(Frame());
    ASSERT_NE(pSearch, nullptr);
    EXPECT_TRUE(pSearch->IsShown());
    EXPECT_GT(pSearch->GetList()->GetItemCount(), 50);
    pSearch->Hide();
}
} // namespace
