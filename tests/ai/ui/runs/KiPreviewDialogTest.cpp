/*
 * Opens the preview dialog on suggested texts and checks what it shows, how its buttons are placed
 * and what it reports for each way of leaving it. RunPreview makes the dialog with the file name
 * chosen by the test, runs the steps and copies result, mode and texts into a PreviewRun, which
 * outlives the dialog. The mode tells the ways out apart: 1 for taking everything, 2 for filling
 * empty fields, 0 for a cancel. Where a button changes an edit, the check of that edit follows in
 * a separate step.
 */
#include "DialogSteps.h"

#include "ai/KiDialogLayouts.h"
#include "ai/ui/KiPaintedCtrl.h"
#include "ai/ui/KiPreviewDialog.h"
#include "support/ControlLayoutCheck.h"
#include "support/ModalScript.h"

#include <gtest/gtest.h>

#include <wx/button.h>

namespace
{
constexpr int AllId = 1;
constexpr int CancelId = 2;

// The starting mode of -1 differs from the 0, 1 and 2 that the tests expect, so a mode that was
// never filled in cannot pass as a cancel.
struct PreviewRun
{
    int result = 0;
    int mode = -1;
    CString description;
    CString date;
    CString summary;
};

// The dialog of the four texts, with the steps run inside its loop.
PreviewRun RunPreview(const CString& fileName, const std::function<std::vector<std::function<void()>>(CKiPreviewDialog&)>& steps)
{
    CKiPreviewDialog dialog(L"Rechnung", fileName, L"01.02.2024", L"Summe 12 Euro\r\nAufgabe: zahlen\r\n", nullptr);
    // The script has to exist before DoModal, which blocks until the dialog ends. Its callback
    // ends the dialog with wxID_CANCEL.
    CModalScript script(steps(dialog), [&dialog] { dialog.EndModal(wxID_CANCEL); });
    PreviewRun run;
    run.result = dialog.DoModal();
    EXPECT_TRUE(script.Finished());
    // The getters are read after the loop has ended but while the dialog object still exists, so
    // they show what a caller of DoModal would get.
    run.mode = dialog.Mode();
    run.description = dialog.Description();
    run.date = dialog.Date();
    run.summary = dialog.Summary();
    return run;
}

TEST(KiPreviewDialog, OpensWithTheTextsInTheirEditsAndIsDrawnWhole)
{
    wxImage image;
    std::vector<std::string> findings;
    wxSize client;
    bool focusOnDescription = false;
    wxImage map;
    RunPreview(L"Rechnung_2024",
               [&](CKiPreviewDialog& dialog) -> std::vector<std::function<void()>>
               {
                   return {[&] {
                               EXPECT_EQ(dialog.GetTitle(), wxT("KI-Analyse Ergebnis prüfen"));
                               EXPECT_EQ(TextOf(&dialog, KiPreviewDescription), wxT("Rechnung"));
                               EXPECT_EQ(TextOf(&dialog, KiPreviewFileName), wxT("Rechnung_2024"));
                               EXPECT_EQ(TextOf(&dialog, KiPreviewDate), wxT("01.02.2024"));
                               // The summary was passed with \r\n and reads back with \n, and its
                               // closing line break is kept.
                               EXPECT_EQ(TextOf(&dialog, KiPreviewSummary), wxT("Summe 12 Euro\nAufgabe: zahlen\n"));
                               EXPECT_FALSE(EditOf(&dialog, KiPreviewFileName)->IsEditable());
                               client = dialog.GetClientSize();
                               focusOnDescription = wxWindow::FindFocus() == dialog.FindWindow(KiPreviewDescription);
                               findings = CControlLayoutCheck(&dialog).Findings();
                               dialog.Refresh();
                           },
                           [&] {
                               image = CaptureClient(&dialog);
                               auto* pMap = dynamic_cast<CKiPaintedCtrl*>(dialog.FindWindow(KiPreviewMap));
                               ASSERT_NE(pMap, nullptr);
                               map = pMap->Render().ConvertToImage();
                               PressButton(&dialog, CancelId);
                           }};
               });
    EXPECT_EQ(client.x, 620);
    // Rows that need more height on this platform grow the dialog.
    EXPECT_GE(client.y, 590);
    EXPECT_TRUE(focusOnDescription);
    for (const std::string& finding : findings)
        ADD_FAILURE() << finding;
    ASSERT_TRUE(image.IsOk());
    // Rendered for a reviewer to look at; made by this test in the build folder.
    image.SaveFile(wxT("ki_preview.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(map.IsOk());
    // The map's background, a column's white, an answer box's light blue right of its text.
    EXPECT_EQ(wxColour(map.GetRed(2, 2), map.GetGreen(2, 2), map.GetBlue(2, 2)).GetAsString(),
              wxColour(243, 247, 252).GetAsString());
    EXPECT_EQ(wxColour(map.GetRed(40, 36), map.GetGreen(40, 36), map.GetBlue(40, 36)).GetAsString(),
              wxWHITE->GetAsString());
    EXPECT_EQ(wxColour(map.GetRed(245, 50), map.GetGreen(245, 50), map.GetBlue(245, 50)).GetAsString(),
              wxColour(224, 242, 254).GetAsString());
}

TEST(KiPreviewDialog, AlsBezeichnungPutsTheSuggestionWithBlanksOverTheTypedText)
{
    const PreviewRun run = RunPreview(L"Neue_Rechnung_2024",
                                      [](CKiPreviewDialog& dialog) -> std::vector<std::function<void()>>
                                      {
                                          return {[&dialog] {
                                                      EditOf(&dialog, KiPreviewDescription)->ChangeValue(wxT("getippt"));
                                                      // The button replaces the typed text rather than
                                                      // adding to it, and turns each underscore into a
                                                      // blank: Neue_Rechnung_2024 becomes Neue Rechnung
                                                      // 2024.
                                                      PressButton(&dialog, KiPreviewTakeFileName);
                                                  },
                                                  [&dialog] {
                                                      EXPECT_EQ(TextOf(&dialog, KiPreviewDescription),
                                                                wxT("Neue Rechnung 2024"));
                                                      PressButton(&dialog, CancelId);
                                                  }};
                                      });
    EXPECT_EQ(run.result, wxID_CANCEL);
    EXPECT_EQ(run.mode, 0);
}

TEST(KiPreviewDialog, AnEmptySuggestionLeavesTheDescriptionAlone)
{
    RunPreview(L"",
               [](CKiPreviewDialog& dialog) -> std::vector<std::function<void()>>
               {
                   return {[&dialog] {
                               EditOf(&dialog, KiPreviewDescription)->ChangeValue(wxT("getippt"));
                               // With an empty file name the same press must do nothing, or the
                               // typed text would be wiped.
                               PressButton(&dialog, KiPreviewTakeFileName);
                           },
                           [&dialog] {
                               EXPECT_EQ(TextOf(&dialog, KiPreviewDescription), wxT("getippt"));
                               PressButton(&dialog, CancelId);
                           }};
               });
}

struct ChoiceCase
{
    int button;
    int result;
    int mode;
};

class KiPreviewChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(KiPreviewChoice, TheButtonGivesItsModeWithTheEditedTexts)
{
    const PreviewRun run = RunPreview(L"Rechnung_2024",
                                      [](CKiPreviewDialog& dialog) -> std::vector<std::function<void()>>
                                      {
                                          return {[&dialog] {
                                              EditOf(&dialog, KiPreviewDescription)->ChangeValue(wxT("Miete"));
                                              EditOf(&dialog, KiPreviewDate)->ChangeValue(wxT("03.04.2025"));
                                              EditOf(&dialog, KiPreviewSummary)->ChangeValue(wxT("Zeile a\nZeile b"));
                                              // GetParam is a static member of the fixture's base,
                                              // so the lambda can call it without capturing the
                                              // fixture.
                                              PressButton(&dialog, GetParam().button);
                                          }};
                                      });
    EXPECT_EQ(run.result, GetParam().result);
    EXPECT_EQ(run.mode, GetParam().mode);
    // An accepted preview returns the edited texts, with \n turned back into \r\n: "Zeile a\nZeile
    // b" gives "Zeile a\r\nZeile b". A cancelled one ignores the edits, so "Miete" typed into the
    // description still gives "Rechnung".
    if (GetParam().mode != 0)
    {
        EXPECT_EQ(run.description, L"Miete");
        EXPECT_EQ(run.date, L"03.04.2025");
        EXPECT_EQ(run.summary, L"Zeile a\r\nZeile b");
    }
    else
        EXPECT_EQ(run.description, L"Rechnung") << "a cancelled preview keeps the answer's texts";
}

INSTANTIATE_TEST_SUITE_P(Buttons, KiPreviewChoice,
                         ::testing::Values(ChoiceCase{AllId, wxID_OK, 1},
                                           ChoiceCase{KiPreviewFillEmptyButton, wxID_OK, 2},
                                           ChoiceCase{CancelId, wxID_CANCEL, 0}));

TEST(KiPreviewDialog, TheCloseBoxCancels)
{
    // Close goes through the window's close event rather than a button press, and must end like
    // Cancel, with mode 0.
    const PreviewRun run = RunPreview(L"x",
                                      [](CKiPreviewDialog& dialog) -> std::vector<std::function<void()>>
                                      { return {[&dialog] { dialog.Close(); }}; });
    EXPECT_EQ(run.result, wxID_CANCEL);
    EXPECT_EQ(run.mode, 0);
}

TEST(KiPreviewDialog, ButtonsAreAsWideAsTheirTextAndPlacedByTheTable)
{
    RunPreview(L"x",
               [](CKiPreviewDialog& dialog) -> std::vector<std::function<void()>>
               {
                   return {[&dialog] {
                       const wxRect all = dialog.FindWindow(AllId)->GetRect();
                       const wxRect fill = dialog.FindWindow(KiPreviewFillEmptyButton)->GetRect();
                       const wxRect cancel = dialog.FindWindow(CancelId)->GetRect();
                       EXPECT_EQ(all.GetLeft(), 16);
                       // The second button starts 8 pixels after the first one's right edge, at 16
                       // + all.width + 8: a first button 150 wide puts it at 174.
                       EXPECT_EQ(fill.GetLeft(), 24 + all.width);
                       // GetRight names the last column inside the rectangle, so one is added to
                       // get the outer edge. At 604 it leaves a margin of 16 in the client area of
                       // 620, the same as on the left.
                       EXPECT_EQ(cancel.GetRight() + 1, 604);
                       EXPECT_GE(cancel.width, 96);
                       // The button row may sit lower than 544 but must start below the summary's
                       // last pixel row, so that it stays clear of the edit when the rows above
                       // need more height.
                       EXPECT_GE(all.y, 544);
                       EXPECT_GT(all.y, dialog.FindWindow(KiPreviewSummary)->GetRect().GetBottom());
                       EXPECT_EQ(dialog.GetDefaultItem(), dialog.FindWindow(AllId));
                       PressButton(&dialog, CancelId);
                   }};
               });
}
} // namespace
