// The scale measured on a real window, whatever fonts the machine has.
#include "ui/layout/LayoutScale.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/frame.h>

TEST(LayoutScaleTest, WindowsOfOneScreenShareTheMeasuredScale)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("ORVA"));
    auto* dialog = new wxDialog(frame, wxID_ANY, wxT("Fehlermeldung"));
    const double scale = GetLayoutScale(frame);
    // The bounds are wide because the real value depends on the machine's font; without a window
    // the scale is exactly 1.
    EXPECT_GT(scale, 0.5);
    EXPECT_LT(scale, 4.0);
    EXPECT_EQ(GetLayoutScale(dialog), scale);
    EXPECT_EQ(GetLayoutScale(nullptr), 1.0);
    dialog->Destroy();
    frame->Destroy();
}

TEST(LayoutScaleTest, InjectedHeightReplacesTheMeasuring)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("ORVA"));
    SetLayoutScaleSource([](wxWindow*) { return 26.0; });
    // The scale is the height divided by the reference height of 13, so 26 gives 2.
    EXPECT_EQ(GetLayoutScale(frame), 2.0);
    // The source is global, so it is put back for the tests that follow.
    SetLayoutScaleSource({});
    frame->Destroy();
}
