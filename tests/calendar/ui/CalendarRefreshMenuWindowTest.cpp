// The drop-down of the calendar pane's "Aktualisieren" button as the toolkit shows it:
// as wide as its texts need, and below the button inside the pane, so that a pane at
// the right end of the main window does not push it past the window's edge.
#include "support/ToolkitWaits.h"
#include "support/core/QueuedJobs.h"

#include "calendar/CalendarClassRegistration.h"
#include "calendar/ui/CalendarPaneRegistration.h"
#include "calendar/ui/Terminkalender.h"
#include "shell/ShellPaneRegistry.h"
#include "ui/dialogs/MFCMenuButton.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace
{
template <class F> F Gtk(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// While the menu is open: where its window lies on the screen, the width its texts ask
// for, and the picture of the screen around it; then the menu is closed as the user
// would close it.
class CMenuMeasure : public wxTimer
{
public:
    CMenuMeasure(wxMenu* pMenu, const wxRect& area) : m_pMenu(pMenu), m_area(area) {}
    void Notify() override
    {
        using Widget = void* (*)(void*);
        using Origin = int (*)(void*, int*, int*);
        using Size = int (*)(void*);
        using Preferred = void (*)(void*, int*, int*);
        void* pTop = Gtk<Widget>("gtk_widget_get_toplevel")(m_pMenu->m_menu);
        void* pWindow = Gtk<Widget>("gtk_widget_get_window")(pTop);
        if (pWindow != nullptr)
        {
            Gtk<Origin>("gdk_window_get_origin")(pWindow, &shown.x, &shown.y);
            shown.width = Gtk<Size>("gdk_window_get_width")(pWindow);
            shown.height = Gtk<Size>("gdk_window_get_height")(pWindow);
        }
        int minimum = 0;
        Gtk<Preferred>("gtk_widget_get_preferred_width")(m_pMenu->m_menu, &minimum, &wanted);
        wxBitmap bitmap(m_area.width, m_area.height, 24);
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, m_area.width, m_area.height, &screen, m_area.x, m_area.y);
        memory.SelectObject(wxNullBitmap);
        picture = bitmap.ConvertToImage();
        wxUIActionSimulator().Char(WXK_ESCAPE);
    }
    wxRect shown;
    int wanted = 0;
    wxImage picture;

private:
    wxMenu* m_pMenu;
    wxRect m_area;
};

TEST(CalendarRefreshMenu, OpensAsWideAsItsTextsBelowTheButtonInsideThePane)
{
    EnsureCalendarClassesRegistered();
    RegisterCalendarPane();
    // A pane of 600 in the middle of the screen, so that the toolkit need not move the menu.
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Terminkalender"), wxPoint(300, 40));
    auto* pPane = static_cast<CTerminkalender*>(FindShellPane(CTerminkalender::paneId)->Create(pFrame, true));
    ASSERT_NE(pPane, nullptr);
    pFrame->SetClientSize(600, 420);
    pFrame->Show();
    Settle();
    pPane->SetSize(pFrame->GetClientSize());
    Settle();
    CMFCMenuButton* pButton = pPane->GetRefreshButton();
    ASSERT_NE(pButton, nullptr);
    ASSERT_NE(pButton->GetMenu(), nullptr);
    const wxRect button = pButton->GetScreenRect();
    const wxRect pane = pPane->GetScreenRect();

    CMenuMeasure measure(pButton->GetMenu(), wxRect(pane.x, button.y, pane.width, 160));
    measure.StartOnce(400);
    wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
    click.SetEventObject(pButton);
    pButton->ProcessWindowEvent(click);
    Settle();

    ASSERT_GT(measure.shown.width, 0) << "the menu was open";
    EXPECT_GE(measure.shown.width, measure.wanted) << "both texts whole";
    EXPECT_GE(measure.shown.y, button.GetBottom() - 2) << "below the button";
    EXPECT_LE(measure.shown.GetRight(), button.GetRight() + 2) << "not past the pane's right end";
    EXPECT_GE(measure.shown.x, pane.x);
    ASSERT_TRUE(measure.picture.SaveFile(wxT("calendar_refresh_menu.png"), wxBITMAP_TYPE_PNG));
    pFrame->Destroy();
    Settle();
    RemoveJobsQueuedByTheTest();
}
} // namespace
