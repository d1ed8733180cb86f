/*
 * Drives the options dialog through scripted steps, captures its client area from the screen and
 * compares single pixels and status texts with fixed values. Each test hands RunOptionsDialog a
 * list of steps: select a page, repaint, then read the dialog and press Cancel. The steps write
 * into locals declared before the run, and the expectations follow once the run has returned. The
 * repaint has to come before the capture, which reads the pixels on the screen and not the
 * window's own state.
 */
#include "../OptionsDialogHarness.h"
#include "ScreenCapture.h"

#include "options/TesseractCheck.h"
#include "options/ui/OptionsDialogPages.h"
#include "support/ControlLayoutCheck.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// The point is in image coordinates, which for CaptureClient count from the dialog's client
// origin, and must lie inside the image.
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
                                  // What the page change queued is handled first; Refresh then
                                  // only marks the window for painting and Update paints it at
                                  // once.
                                  wxTheApp->ProcessPendingEvents();
                                  dialog.Refresh();
                                  dialog.Update();
                              },
                              [&] {
                                  image = CaptureClient(&dialog);
                                  // Read while the dialog still exists; the expectations below use
                                  // this rectangle directly as image coordinates.
                                  tabs = dialog.FindWindow(1000)->GetRect();
                                  PressButton(&dialog, OptionsCancelButton);
                              }});
    // The pixel reads below need a valid image, so a failed capture ends the test here.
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
    // With the sixth tab at index 5, bandTop is tabs.y + 2 + 190 + 2 = tabs.y + 194, so the pixel
    // read is at tabs.y + 211.
    EXPECT_EQ(PixelAt(image, wxPoint(tabs.x + 6, bandTop + 17)), wxColour(0, 103, 192));
}
TEST(OptionsDialogRender, TheRecognitionPageNamesTheInstalledTesseractAndItsVersion)
{
    // scripts/setup installs Debian's tesseract, which the recognition finds without a path.
    const CString installed = FindInstalledTesseract();
    ASSERT_FALSE(installed.IsEmpty()) << "tesseract is installed by scripts/setup";
    COptions options;
    // The empty path makes the dialog depend on finding the program itself.
    options.Settesseract(CFilename(L""));
    options.SetParameter_tesseract(L"-l deu");
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    wxString shown;
    wxString afterTyping;
    wxString afterCheck;
    wxString hint;
    wxImage image;
    std::vector<std::string> findings;
    // Reads the label anew at each call, so one lambda serves before typing, after typing and
    // after the check.
    auto status = [&dialog] { return dynamic_cast<wxStaticText*>(dialog.FindWindow(1103))->GetLabel(); };
    RunOptionsDialog(dialog, {[&] { SelectPage(dialog, OptionsPageTexterkennung); },
                              [&] {
                                  wxTheApp->ProcessPendingEvents();
                                  dialog.Refresh();
                                  dialog.Update();
                              },
                              [&] {
                                  // The untouched page is read and captured before the typing
                                  // below changes the status.
                                  shown = status();
                                  hint = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1085))->GetHint();
                                  image = CaptureClient(&dialog);
                                  findings = CControlLayoutCheck(&dialog).Without(dialog.FindWindow(1000)).Findings();
                                  // A language without its data: typing checks quickly, "Prüfen" runs the program.
                                  TypeText(&dialog, 1087, wxT("-l xyz"));
                                  afterTyping = status();
                                  PressButton(&dialog, 1102);
                              },
                              [&] {
                                  afterCheck = status();
                                  PressButton(&dialog, OptionsCancelButton);
                              }});
    ASSERT_TRUE(image.IsOk());
    image.SaveFile(wxT("options-page-texterkennung-installed.png"), wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_EQ(shown.Find(wxT("deaktiviert")), wxNOT_FOUND) << shown;
    EXPECT_TRUE(shown.StartsWith(wxT("OK: Tesseract erfolgreich geprüft (tesseract "))) << shown;
    EXPECT_NE(shown.Find(wxString(installed.GetString())), wxNOT_FOUND) << shown;
    EXPECT_EQ(hint, wxString(installed.GetString())) << "the found program, greyed in the empty field";
    // Typing only reports that the file is there; the button's result also names the version and
    // the missing language data.
    EXPECT_TRUE(afterTyping.StartsWith(wxT("Tesseract-Datei vorhanden."))) << afterTyping;
    EXPECT_TRUE(afterCheck.StartsWith(wxT("Tesseract ausführbar (tesseract "))) << afterCheck;
    EXPECT_NE(afterCheck.Find(wxT("xyz.traineddata")), wxNOT_FOUND) << afterCheck;
    // The found path may appear as a hint and in the status, but must not reach the options.
    EXPECT_TRUE(options.Gettesseract().IsEmpty()) << "the found program is no stored value";
}
} // namespace
