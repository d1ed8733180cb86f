#include "../OptionsDialogHarness.h"
#include "ScreenCapture.h"

#include "options/ui/OptionsDialogPages.h"

#include <gtest/gtest.h>

#include <wx/app.h>

namespace
{
wxColour PixelAt(const wxImage& image, const wxPoint& point)
{
    return wxColour(image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y), image.GetBlue(point.x, point.y));
}

TEST(OptionsDialogRender, ConversionPageIsDrawnInTheDialogsColours)
{
    COptions options;
    options.SetLibreOffice_Dokumente_konvertieren(1);
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    wxImage image;
    wxRect tabs;
    RunOptionsDialog(dialog, {[&] { SelectPage(dialog, OptionsPageKonvertierung); },
                              [&] {
                                  wxTheApp->ProcessPendingEvents();
                                  dialog.Refresh();
                                  dialog.Update();
                              },
                              [&] {
                                  image = CaptureClient(&dialog);
                                  tabs = dialog.FindWindow(1000)->GetRect();
                                  PressButton(&dialog, OptionsCancelButton);
                              }});
    ASSERT_TRUE(image.IsOk());
    // Rendered for a reviewer to look at; made by this test in the build folder.
    image.SaveFile(wxT("options-dialog-konvertierung.png"), wxBITMAP_TYPE_PNG);

    EXPECT_EQ(PixelAt(image, wxPoint(3, 3)), wxColour(243, 243, 243));
    // Below the last tab, left of the page.
    EXPECT_EQ(PixelAt(image, wxPoint(tabs.x + 100, tabs.GetBottom() - 6)), wxColour(243, 243, 243));
    // The page area near its lower right corner, where no control lies.
    EXPECT_EQ(PixelAt(image, wxPoint(tabs.GetRight() - 8, tabs.GetBottom() - 8)), *wxWHITE);
    // The accent bar of the selected sixth tab: items are 38 high from y = 2.
    const int bandTop = tabs.y + 2 + OptionsPageKonvertierung * 38 + 2;
    EXPECT_EQ(PixelAt(image, wxPoint(tabs.x + 6, bandTop + 17)), wxColour(0, 103, 192));
}
} // namespace
