// Layouts moving real controls of a dialog.
#include "../ScopedBestSize.h"
#include "../ScopedLayoutScale.h"

#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutComboBoxWnd.h"
#include "ui/layout/LayoutDialogId.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"
#include "ui/layout/VerticalLayout.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>
#include <ostream>

// Rectangles in failure messages as x, y, width and height.
void PrintTo(const wxRect& rect, std::ostream* os)
{
    *os << "(" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ")";
}

namespace
{
class LayoutControlsTest : public ::testing::Test
{
protected:
    // Each test gets a fresh dialog as parent of its controls. The controls belong to the dialog
    // and go with it, so the tests do not delete them.
    void SetUp() override
    {
        m_dialog = new wxDialog(nullptr, wxID_ANY, wxT("Fehlermeldung"), wxDefaultPosition, wxSize(600, 400),
                                wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    }
    void TearDown() override { m_dialog->Destroy(); }

    static wxRect Placed(wxWindow* pControl) { return pControl->GetRect(); }
    // A stated height is a minimum: a control the toolkit draws taller gets its own height.
    static int AtLeastBest(int nStated, wxWindow* pControl) { return std::max(nStated, pControl->GetBestSize().y); }

    // Layout sizes in these tests are design units at the reference font.
    ScopedZeroHeight m_referenceFont{13};
    // Created in SetUp and released through Destroy, the wxWidgets way to end a top-level window,
    // not through delete.
    wxDialog* m_dialog = nullptr;
};

TEST_F(LayoutControlsTest, WindowItemMovesItsControl)
{
    auto* edit = new wxTextCtrl(m_dialog, 1000, wxT("12.03.2026 10:00:00"));
    CHorizontalLayout row;
    row.SetMargins(8, 8, 8, 8);
    // The maximum of 9999 lets the edit take all the width between the margins, 300 - 8 - 8 = 284.
    // Its height is fixed at 18 unless the control itself needs more.
    row.AddItem(new CLayoutWnd(edit, 80, 9999, 18, 18));
    RECT rect{0, 0, 300, 50};
    row.SetGeometry(m_dialog, &rect);
    EXPECT_EQ(Placed(edit), wxRect(8, 8, 284, AtLeastBest(18, edit)));
}

TEST_F(LayoutControlsTest, DialogIdItemFindsItsControlById)
{
    auto* cancel = new wxButton(m_dialog, 1004, wxT("Abbrechen"));
    auto* ok = new wxButton(m_dialog, 1005, wxT("Ok"));
    CHorizontalLayout row;
    row.SetMargins(8, 8, 8, 8);
    // The stretch takes what the buttons leave at their maximum: 400 - 16 - 2 * 120 = 144. So the
    // first button starts at 8 + 144 = 152 and the second at 272, flush with the right margin.
    row.AddItem(new CLayoutStretch);
    row.AddItem(new CLayoutDialogId(1004, 80, 120, 18, 24));
    row.AddItem(new CLayoutDialogId(1005, 80, 120, 18, 24));
    RECT rect{0, 0, 400, 40};
    row.SetGeometry(m_dialog, &rect);
    EXPECT_EQ(Placed(cancel), wxRect(152, 8, 120, AtLeastBest(24, cancel)));
    EXPECT_EQ(Placed(ok), wxRect(272, 8, 120, AtLeastBest(24, ok)));
}

TEST_F(LayoutControlsTest, DialogIdItemWithoutItsControlDoesNothing)
{
    // No control of the dialog has this id. The item reports that it takes no part, and
    // SetGeometry has to return without a window to move.
    CLayoutDialogId missing(4711, 80, 120, 18, 24);
    EXPECT_EQ(missing.TakesPart(m_dialog), 0);
    missing.SetGeometry(m_dialog, RECT{0, 0, 100, 20});
}

TEST_F(LayoutControlsTest, ComboBoxGetsItsWidthAndKeepsItsOwnHeight)
{
    auto* combo = new wxComboBox(m_dialog, 1010, wxEmptyString);
    const int ownHeight = combo->GetBestSize().y;
    CLayoutComboBoxWnd item(combo, 80, 300, 20, 24);
    // The rectangle is 500 wide and 24 high. The width is cut to the stated maximum of 300, kept
    // at the left edge, while the height comes from the combo box and not from the rectangle.
    item.SetGeometry(m_dialog, RECT{10, 20, 510, 44});
    EXPECT_EQ(Placed(combo), wxRect(10, 20, 300, ownHeight));
}

TEST_F(LayoutControlsTest, HiddenControlsEndAtWidthZero)
{
    auto* label = new wxStaticText(m_dialog, 1001, wxT("Zeit"));
    auto* edit = new wxTextCtrl(m_dialog, 1000, wxEmptyString);
    auto* ok = new wxButton(m_dialog, 1005, wxT("Ok"));
    // Hiding comes before the layout, which sees it at SetGeometry. The dialog itself is not shown
    // in this test either, yet the edit counts as visible, so it is the control's own state that
    // decides.
    label->Hide();
    ok->Hide();
    CHorizontalLayout row;
    row.AddItem(new CLayoutDialogId(1001, 140, 140, 20, 20));
    row.AddItem(new CLayoutWnd(edit, 80, 9999, 20, 20));
    row.AddItem(new CLayoutDialogId(1005, 80, 120, 20, 20));
    RECT rect{0, 0, 300, 20};
    row.SetGeometry(m_dialog, &rect);
    // The label gives up its 140 and the button its 80 to 120, so the edit fills all 300. Hidden
    // controls are still moved and keep a height, with the button waiting at the right end, x 300.
    EXPECT_EQ(Placed(label), wxRect(0, 0, 0, 20));
    EXPECT_EQ(Placed(edit), wxRect(0, 0, 300, AtLeastBest(20, edit)));
    EXPECT_EQ(Placed(ok), wxRect(300, 0, 0, AtLeastBest(20, ok)));
}

TEST_F(LayoutControlsTest, DestroyedControlLeavesItsItemIdle)
{
    auto* edit = new wxTextCtrl(m_dialog, 1000, wxEmptyString);
    CLayoutWnd item(edit, 80, 9999, 20, 20);
    EXPECT_EQ(item.TakesPart(m_dialog), 1);
    EXPECT_EQ(item.IsItemOfWindow(edit), 1);
    // Deleting a child window directly also takes it out of its dialog. The item has to notice
    // this by itself: afterwards it takes no part, and SetGeometry must not touch the old pointer.
    delete edit;
    EXPECT_EQ(item.TakesPart(m_dialog), 0);
    item.SetGeometry(m_dialog, RECT{0, 0, 100, 20});
}

TEST_F(LayoutControlsTest, WidthFollowingHeightMovesTheItemsBehind)
{
    auto* icon = new wxStaticText(m_dialog, 1020, wxT("i"));
    auto* edit = new wxTextCtrl(m_dialog, 1000, wxEmptyString);
    // The last two numbers are the aspect ratio, width to height. At 2 to 1 and a height of 18 the
    // icon becomes 36 wide, although 10 is stated as both minimum and maximum.
    auto* iconItem = new CLayoutWnd(icon, 10, 10, 18, 18, 2.0, 1.0);
    iconItem->SetAspectMode(CLayoutControl::WidthFollowsHeight);
    CHorizontalLayout row;
    row.AddItem(iconItem);
    row.AddItem(new CLayoutWnd(edit, 80, 9999, 18, 18));
    RECT rect{0, 0, 300, 18};
    row.SetGeometry(m_dialog, &rect);
    EXPECT_EQ(Placed(icon), wxRect(0, 0, 36, 18));
    // Widths are shared out with the icon's stated 10, which leaves 300 - 10 = 290 for the edit.
    // The widened icon then moves the edit to 36 without narrowing it, so it ends at 326.
    EXPECT_EQ(Placed(edit), wxRect(36, 0, 290, AtLeastBest(18, edit)));
}

TEST_F(LayoutControlsTest, HeightFollowingWidth)
{
    auto* picture = new wxStaticText(m_dialog, 1021, wxT("Bild"));
    // At 4 to 3 a width of 100 gives a height of 75. The height limits of 0 to 9999 leave room for
    // any such result.
    auto* item = new CLayoutWnd(picture, 100, 100, 0, 9999, 4.0, 3.0);
    item->SetAspectMode(CLayoutControl::HeightFollowsWidth);
    CVerticalLayout column;
    column.AddItem(item);
    RECT rect{0, 0, 100, 300};
    column.SetGeometry(m_dialog, &rect);
    EXPECT_EQ(Placed(picture), wxRect(0, 0, 100, 75));
    // The column reports the height its items really used, 75, not the 300 it was offered.
    EXPECT_EQ(column.GetGeometryRect().bottom, 75);
}

TEST_F(LayoutControlsTest, StatedSizesAreMinimumsThatTheControlsOwnSizeRaises)
{
    auto* label = new wxStaticText(m_dialog, 1030, wxT("Einstellungen für das automatische Erstellen einer PDF-Datei"));
    auto* combo = new wxComboBox(m_dialog, 1031, wxEmptyString);
    auto* edit = new wxTextCtrl(m_dialog, 1032, wxEmptyString);
    const wxSize labelBest = label->GetBestSize();
    // The label must want more than its stated maximum of 100, or the width check below would
    // prove nothing about the raised size.
    ASSERT_GT(labelBest.x, 100);
    CGridLayout grid;
    grid.AddItem(new CLayoutDialogId(1030, 80, 100, 20, 20));
    grid.NewRow();
    grid.AddItem(new CLayoutComboBoxWnd(combo, 80, 140, 18, 18));
    grid.NewRow();
    grid.AddItem(new CLayoutWnd(edit, 1000, 1000, 20, 20));
    grid.NewRow();
    const int comboRow = AtLeastBest(18, combo);
    // The three items share one column, so its minimum width is that of the widest, the edit with
    // 1000, while the row heights add up.
    EXPECT_EQ(grid.GetMinWidth(m_dialog), 1000);
    EXPECT_EQ(grid.GetMinHeight(m_dialog), AtLeastBest(20, label) + comboRow + AtLeastBest(20, edit));
    RECT rect{0, 0, 1000, 400};
    grid.SetGeometry(m_dialog, &rect);
    // The label reaches its text's width, the row under the combo box grows to its height,
    // and a stated size above the control's own stays.
    EXPECT_EQ(Placed(label).width, labelBest.x);
    EXPECT_EQ(Placed(combo).y, AtLeastBest(20, label));
    EXPECT_EQ(Placed(edit).y, Placed(combo).y + comboRow);
    EXPECT_EQ(Placed(edit).width, 1000);
}

TEST_F(LayoutControlsTest, WithoutBestSizesTheStatedSizesAloneCount)
{
    // The pointer is not kept: the dialog owns the label, and the layout item finds it by its id.
    new wxStaticText(m_dialog, 1030, wxT("Einstellungen für das automatische Erstellen einer PDF-Datei"));
    auto* combo = new wxComboBox(m_dialog, 1031, wxEmptyString);
    // A best size of 0 by 0 raises nothing, so the results no longer depend on the length of the
    // text or on the theme.
    ScopedBestSize statedOnly{SIZE{0, 0}};
    CGridLayout grid;
    grid.AddItem(new CLayoutDialogId(1030, 80, 100, 20, 20));
    grid.NewRow();
    grid.AddItem(new CLayoutComboBoxWnd(combo, 80, 140, 18, 18));
    grid.NewRow();
    // The column takes the larger value of its two rows: minimum 80, maximum 140 from the combo
    // box over the label's 100. The heights add up to 20 + 18 = 38.
    EXPECT_EQ(grid.GetMinWidth(m_dialog), 80);
    EXPECT_EQ(grid.GetMaxWidth(m_dialog), 140);
    EXPECT_EQ(grid.GetMinHeight(m_dialog), 38);
}

// The error window's controls: time and description above the two buttons.
class ErrorWindowLayoutTest : public LayoutControlsTest
{
protected:
    void SetUp() override
    {
        // The base creates the dialog that all controls below need as their parent, so it has to
        // run first.
        LayoutControlsTest::SetUp();
        // Every control as a toolkit measures it whose controls are taller and wider
        // than the stated sizes of the edits and buttons, narrower than the labels'.
        m_toolkit = std::make_unique<ScopedBestSize>(SIZE{100, 27});
        new wxStaticText(m_dialog, 1001, wxT("Zeit"));
        m_time = new wxTextCtrl(m_dialog, 1000, wxEmptyString);
        new wxStaticText(m_dialog, 1003, wxT("Beschreibung"));
        m_message =
            new wxTextCtrl(m_dialog, 1002, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
        m_cancel = new wxButton(m_dialog, 1004, wxT("Abbrechen"));
        m_ok = new wxButton(m_dialog, 1005, wxT("Ok"));

        m_layout.SetMargins(8, 8, 8, 8);
        auto* fields = new CGridLayout;
        fields->AddItem(new CLayoutDialogId(1001, 140, 140, 20, 20));
        fields->AddItem(new CLayoutWnd(m_time, 80, 9999, 18, 18));
        fields->NewRow();
        fields->AddItem(new CLayoutDialogId(1003, 140, 140, 20, 20));
        fields->AddItem(new CLayoutWnd(m_message, 80, 9999, 40, 40));
        fields->NewRow();
        // CLayoutLayout wraps a layout as an item, which is how the grid and the button row become
        // two entries of one column.
        m_layout.AddItem(new CLayoutLayout(fields));
        auto* buttons = new CHorizontalLayout;
        buttons->SetMargins(8, 8, 8, 8);
        buttons->AddItem(new CLayoutStretch);
        buttons->AddItem(new CLayoutDialogId(1004, 80, 120, 18, 18));
        buttons->AddItem(new CLayoutDialogId(1005, 80, 120, 18, 18));
        m_layout.AddItem(new CLayoutLayout(buttons));
    }

    void TearDown() override
    {
        // The best size source is shared by all layouts, so it is cleared here, before the dialog
        // goes and before another test measures real controls.
        m_toolkit.reset();
        LayoutControlsTest::TearDown();
    }

    std::unique_ptr<ScopedBestSize> m_toolkit;
    CVerticalLayout m_layout;
    wxTextCtrl* m_time = nullptr;
    wxTextCtrl* m_message = nullptr;
    wxButton* m_cancel = nullptr;
    wxButton* m_ok = nullptr;
};

TEST_F(ErrorWindowLayoutTest, LimitsAtReferenceScale)
{
    // The grid decides: margins 16, label 140 and the edit's minimum of 80 raised to 100 make 256.
    // The button row needs just 16 + 16 + 100 + 100 = 232.
    EXPECT_EQ(m_layout.GetMinWidth(m_dialog), 256);
    // Here the button row decides: 32 for both pairs of margins, 240 for the buttons and 9999 for
    // the stretch. The grid reaches 16 + 140 + 9999 = 10155.
    EXPECT_EQ(m_layout.GetMaxWidth(m_dialog), 10271);
    // Margins 16, grid rows 27 and 40, and a button row of 8 + 27 + 8 = 43 make 126. Each item
    // states equal minimum and maximum heights, so the maximum is the same.
    EXPECT_EQ(m_layout.GetMinHeight(m_dialog), 126);
    EXPECT_EQ(m_layout.GetMaxHeight(m_dialog), 126);
}

TEST_F(ErrorWindowLayoutTest, InitialSizePlacesEveryControl)
{
    RECT client{0, 0, 500, 126};
    m_layout.SetGeometry(m_dialog, &client);
    EXPECT_EQ(Placed(m_dialog->FindWindow(1001)), wxRect(8, 8, 140, 27));
    EXPECT_EQ(Placed(m_time), wxRect(148, 8, 344, 27));
    EXPECT_EQ(Placed(m_dialog->FindWindow(1003)), wxRect(8, 35, 140, 27));
    EXPECT_EQ(Placed(m_message), wxRect(148, 35, 344, 40));
    // The button row starts at y 8 + 27 + 40 = 75, and its own margin brings the buttons to 83.
    // Its inner right edge is 492 - 8 = 484, so the buttons start at 364 and 244.
    EXPECT_EQ(Placed(m_cancel), wxRect(244, 83, 120, 27));
    EXPECT_EQ(Placed(m_ok), wxRect(364, 83, 120, 27));
}

TEST_F(ErrorWindowLayoutTest, HiddenButtonsLeaveTheRowEmpty)
{
    m_cancel->Hide();
    m_ok->Hide();
    // Hiding takes away the width but not the height, so the window keeps its 126 when both
    // buttons are gone.
    EXPECT_EQ(m_layout.GetMinHeight(m_dialog), 126);
    RECT client{0, 0, 500, 126};
    m_layout.SetGeometry(m_dialog, &client);
    EXPECT_EQ(Placed(m_cancel).width, 0);
    EXPECT_EQ(Placed(m_ok).width, 0);
}
} // namespace
