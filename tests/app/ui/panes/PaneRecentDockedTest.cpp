// A pane shown again docks where it last was, at the size it last had there, also when
// docked again after floating and at the next start ("RectRecentDocked").

#include "../../start/StartFixture.h"

#include "platform/AppProfile.h"
#include "project/ORVA_Dokument.h"
#include "app/PaneSizes.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "viewer/ui/PaneMenu.h"

#include <wx/uiaction.h>

#include <cstdlib>

namespace
{
constexpr int Viewer = 1567;
constexpr int Preview = 1546;

class PaneRecentDocked : public ProgramStart
{
protected:
    ~PaneRecentDocked() override
    {
        if (!m_bClosed)
            Close();
    }
    void StartAt1280x800()
    {
        Start({CopyFixtureProject(L"project_two_documents.orp")});
        ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
        Frame()->SetSize(wxRect(wxPoint(0, 0), wxSize(1280, 800)));
        PumpFor(300);
    }
    wxAuiPaneInfo& Info(int nPaneId) { return Frame()->GetDockingManager().GetPane(Window(nPaneId)); }
    wxWindow* Window(int nPaneId) { return Frame()->GetPaneWindow(nPaneId); }
    int ViewerWidth() { return Window(Viewer)->GetSize().x; }

    // The user drags the sash on the left of the right-hand dock by dx pixels.
    void DragRightDockSash(int dx)
    {
        const wxRect pane = Window(Viewer)->GetScreenRect();
        const wxPoint sash(pane.x - 4, pane.y + pane.height / 2);
        wxUIActionSimulator simulator;
        simulator.MouseMove(sash);
        PumpFor(100);
        simulator.MouseDown();
        PumpFor(100);
        for (int i = 1; i <= 10; ++i)
        {
            simulator.MouseMove(sash + wxPoint(dx * i / 10, 0));
            PumpFor(20);
        }
        simulator.MouseUp();
        PumpFor(300);
    }

    // The viewer docked on the right, 120 pixels wider than at the first start, alone.
    int WidenTheViewerAlone()
    {
        const int before = ViewerWidth();
        DragRightDockSash(-120);
        const int wide = ViewerWidth();
        EXPECT_GT(wide, before + 100);
        if (Frame()->IsPaneOpen(Preview))
        {
            EXPECT_TRUE(Frame()->RunCommand(6029));
        }
        PumpFor(200);
        EXPECT_TRUE(Info(Viewer).IsShown());
        EXPECT_EQ(ViewerWidth(), wide);
        return wide;
    }

    void ExpectDockedOnTheRightAt(int width)
    {
        EXPECT_TRUE(Info(Viewer).IsShown());
        EXPECT_TRUE(Info(Viewer).IsDocked());
        EXPECT_EQ(Info(Viewer).dock_direction, wxAUI_DOCK_RIGHT);
        EXPECT_LE(std::abs(ViewerWidth() - width), 2) << ViewerWidth() << " for " << width;
    }
};

TEST_F(PaneRecentDocked, AViewerShownAgainDocksOnTheRightAtTheWidthItLastHad)
{
    StartAt1280x800();
    const int wide = WidenTheViewerAlone();
    ASSERT_TRUE(Frame()->RunCommand(6014));
    PumpFor(200);
    ASSERT_FALSE(Info(Viewer).IsShown());
    ASSERT_TRUE(Frame()->RunCommand(6014));
    PumpFor(300);
    ExpectDockedOnTheRightAt(wide);
}

TEST_F(PaneRecentDocked, AViewerDockedAgainFromItsMenuTakesTheWidthItHadThere)
{
    StartAt1280x800();
    const int wide = WidenTheViewerAlone();
    RunPaneMenuCommand(Window(Viewer), PaneMenuFloat);
    PumpFor(300);
    ASSERT_TRUE(Info(Viewer).IsFloating());
    RunPaneMenuCommand(Window(Viewer), PaneMenuDock);
    PumpFor(300);
    ExpectDockedOnTheRightAt(wide);
}

TEST_F(PaneRecentDocked, ThePlaceIsStoredAndGivesTheSizeAtTheNextStartWhenNoOtherIsStored)
{
    StartAt1280x800();
    const int wide = WidenTheViewerAlone();
    const wxRect place = Window(Viewer)->GetRect();
    Close();
    std::vector<BYTE> bytes;
    ASSERT_TRUE(GetProfileBinary(L"Settings\\Pane-1567", L"RectRecentDocked", bytes));
    PaneRect stored;
    ASSERT_TRUE(ParseRecentDocked(bytes, stored));
    EXPECT_EQ(stored.Left, place.x);
    EXPECT_EQ(stored.Top, place.y);
    EXPECT_EQ(SizeOf(stored).Width, wide);
    EXPECT_EQ(SizeOf(stored).Height, place.height);

    // Neither the docking manager's arrangement nor the pane sizes are left: the first
    // start's arrangement, then the start's step after the window sizes the viewer by
    // its place.
    WriteProfileString(L"Settings", L"Perspective", nullptr);
    WriteProfileString(L"PaneSizes", PaneSizeEntry(Viewer), nullptr);
    StartAt1280x800();
    ExpectDockedOnTheRightAt(wide);
}
} // namespace
