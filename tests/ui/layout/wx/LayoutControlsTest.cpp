// Layouts moving real controls of a dialog.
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
    void SetUp() override
    {
        m_dialog = new wxDialog(nullptr, wxID_ANY, wxT("Fehlermeldung"), wxDefaultPosition, wxSize(600, 400),
                                wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    }
    void TearDown() override { m_dialog->Destroy(); }

    static wxRect Placed(wxWindow* pControl) { return pControl->GetRect(); }

    // Layout sizes in these tests are design units at the reference font.
    ScopedZeroHeight m_referenceFont{13};
    wxDialog* m_dialog = nullptr;
};

TEST_F(LayoutControlsTest, WindowItemMovesItsControl)
{
    auto* edit = new wxTextCtrl(m_dialog, 1000, wxT("12.03.2026 10:00:00"));
    CHorizontalLayout row;
    row.SetMargins(8, 8, 8, 8);
    row.AddItem(new CLayoutWnd(edit, 80, 9999, 18, 18));
    RECT rect{0, 0, 300, 50};
    row.SetGeometry(m_dialog, &rect);
    EXPECT_EQ(Placed(edit), wxRect(8, 8, 284, 18));
}

TEST_F(LayoutControlsTest, DialogIdItemFindsItsControlById)
{
    auto* cancel = new wxButton(m_dialog, 1004, wxT("Abbrechen"));
    auto* ok = new wxButton(m_dialog, 1005, wxT("Ok"));
    CHorizontalLayout row;
    row.SetMargins(8, 8, 8, 8);
    row.AddItem(new CLayoutStretch);
    row.AddItem(new CLayoutDialogId(1004, 80, 120, 18, 24));
    row.AddItem(new CLayoutDialogId(1005, 80, 120, 18, 24));
    RECT rect{0, 0, 400, 40};
    row.SetGeometry(m_dialog, &rect);
    EXPECT_EQ(Placed(cancel), wxRect(152, 8, 120, 24));
    EXPECT_EQ(Placed(ok), wxRect(272, 8, 120, 24));
}

TEST_F(LayoutControlsTest, DialogIdItemWithoutItsControlDoesNothing)
{
    CLayoutDialogId missing(4711, 80, 120, 18, 24);
    EXPECT_EQ(missing.TakesPart(m_dialog), 0);
    missing.SetGeometry(m_dialog, RECT{0, 0, 100, 20});
}

TEST_F(LayoutControlsTest, ComboBoxGetsItsWidthAndKeepsItsOwnHeight)
{
    auto* combo = new wxComboBox(m_dialog, 1010, wxEmptyString);
    const int ownHeight = combo->GetBestSize().y;
    CLayoutComboBoxWnd item(combo, 80, 300, 20, 24);
    item.SetGeometry(m_dialog, RECT{10, 20, 510, 44});
    EXPECT_EQ(Placed(combo), wxRect(10, 20, 300, ownHeight));
}

TEST_F(LayoutControlsTest, HiddenControlsEndAtWidthZero)
{
    auto* label = new wxStaticText(m_dialog, 1001, wxT("Zeit"));
    auto* edit = new wxTextCtrl(m_dialog, 1000, wxEmptyString);
    auto* ok = new wxButton(m_dialog, 1005, wxT("Ok"));
    label->Hide();
    ok->Hide();
    CHorizontalLayout row;
    row.AddItem(new CLayoutDialogId(1001, 140, 140, 20, 20));
    row.AddItem(new CLayoutWnd(edit, 80, 9999, 20, 20));
    row.AddItem(new CLayoutDialogId(1005, 80, 120, 20, 20));
    RECT rect{0, 0, 300, 20};
    row.SetGeometry(m_dialog, &rect);
    EXPECT_EQ(Placed(label), wxRect(0, 0, 0, 20));
    EXPECT_EQ(Placed(edit), wxRect(0, 0, 300, 20));
    EXPECT_EQ(Placed(ok), wxRect(300, 0, 0, 20));
}

TEST_F(LayoutControlsTest, DestroyedControlLeavesItsItemIdle)
{
    auto* edit = new wxTextCtrl(m_dialog, 1000, wxEmptyString);
    CLayoutWnd item(edit, 80, 9999, 20, 20);
    EXPECT_EQ(item.TakesPart(m_dialog), 1);
    EXPECT_EQ(item.IsItemOfWindow(edit), 1);
    delete edit;
    EXPECT_EQ(item.TakesPart(m_dialog), 0);
    item.SetGeometry(m_dialog, RECT{0, 0, 100, 20});
}

TEST_F(LayoutControlsTest, WidthFollowingHeightMovesTheItemsBehind)
{
    auto* icon = new wxStaticText(m_dialog, 1020, wxT("i"));
    auto* edit = new wxTextCtrl(m_dialog, 1000, wxEmptyString);
    auto* iconItem = new CLayoutWnd(icon, 10, 10, 18, 18, 2.0, 1.0);
    iconItem->SetAspectMode(CLayoutControl::WidthFollowsHeight);
    CHorizontalLayout row;
    row.AddItem(iconItem);
    row.AddItem(new CLayoutWnd(edit, 80, 9999, 18, 18));
    RECT rect{0, 0, 300, 18};
    row.SetGeometry(m_dialog, &rect);
    EXPECT_EQ(Placed(icon), wxRect(0, 0, 36, 18));
    EXPECT_EQ(Placed(edit), wxRect(36, 0, 290, 18));
}

TEST_F(LayoutControlsTest, HeightFollowingWidth)
{
    auto* picture = new wxStaticText(m_dialog, 1021, wxT("Bild"));
    auto* item = new CLayoutWnd(picture, 100, 100, 0, 9999, 4.0, 3.0);
    item->SetAspectMode(CLayoutControl::HeightFollowsWidth);
    CVerticalLayout column;
    column.AddItem(item);
    RECT rect{0, 0, 100, 300};
    column.SetGeometry(m_dialog, &rect);
    EXPECT_EQ(Placed(picture), wxRect(0, 0, 100, 75));
    EXPECT_EQ(column.GetGeometryRect().bottom, 75);
}

// The error window's controls: time and description above the two buttons.
class ErrorWindowLayoutTest : public LayoutControlsTest
{
protected:
    void SetUp() override
    {
        LayoutControlsTest::SetUp();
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
        m_layout.AddItem(new CLayoutLayout(fields));
        auto* buttons = new CHorizontalLayout;
        buttons->SetMargins(8, 8, 8, 8);
        buttons->AddItem(new CLayoutStretch);
        buttons->AddItem(new CLayoutDialogId(1004, 80, 120, 18, 18));
        buttons->AddItem(new CLayoutDialogId(1005, 80, 120, 18, 18));
        m_layout.AddItem(new CLayoutLayout(buttons));
    }

    CVerticalLayout m_layout;
    wxTextCtrl* m_time = nullptr;
    wxTextCtrl* m_message = nullptr;
    wxButton* m_cancel = nullptr;
    wxButton* m_ok = nullptr;
};

TEST_F(ErrorWindowLayoutTest, LimitsAtReferenceScale)
{
    EXPECT_EQ(m_layout.GetMinWidth(m_dialog), 236);
    EXPECT_EQ(m_layout.GetMaxWidth(m_dialog), 10271);
    EXPECT_EQ(m_layout.GetMinHeight(m_dialog), 110);
    EXPECT_EQ(m_layout.GetMaxHeight(m_dialog), 110);
}

TEST_F(ErrorWindowLayoutTest, InitialSizePlacesEveryControl)
{
    RECT client{0, 0, 500, 110};
    m_layout.SetGeometry(m_dialog, &client);
    EXPECT_EQ(Placed(m_dialog->FindWindow(1001)), wxRect(8, 8, 140, 20));
    EXPECT_EQ(Placed(m_time), wxRect(148, 8, 344, 18));
    EXPECT_EQ(Placed(m_dialog->FindWindow(1003)), wxRect(8, 28, 140, 20));
    EXPECT_EQ(Placed(m_message), wxRect(148, 28, 344, 40));
    EXPECT_EQ(Placed(m_cancel), wxRect(244, 76, 120, 18));
    EXPECT_EQ(Placed(m_ok), wxRect(364, 76, 120, 18));
}

TEST_F(ErrorWindowLayoutTest, HiddenButtonsLeaveTheRowEmpty)
{
    m_cancel->Hide();
    m_ok->Hide();
    EXPECT_EQ(m_layout.GetMinHeight(m_dialog), 110);
    RECT client{0, 0, 500, 110};
    m_layout.SetGeometry(m_dialog, &client);
    EXPECT_EQ(Placed(m_cancel).width, 0);
    EXPECT_EQ(Placed(m_ok).width, 0);
}
} // namespace
