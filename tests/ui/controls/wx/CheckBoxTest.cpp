/*
 * Drives a real check box and push buttons inside a test frame with simulated mouse and key input.
 * A toggle by the user is observed in two ways, through the control's own signal and through the
 * wxEVT_CHECKBOX event reaching the panel, while a state set by code must trigger neither.
 * Painting is checked by drawing into a bitmap and reading single pixels. The button tests cover
 * text width and the click event.
 */
#include "EditTestSupport.h"

#include "ui/controls/AktionButton.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ControlColours.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

namespace
{
class CheckBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pBox =
            new CCheckBox(m_frame.Panel(), 1100, wxT("Sofort untersuchen"), wxPoint(10, 10), wxSize(200, 24));
        m_recorder.Listen(m_pBox->m_ToggledSignal);
        // Bound on the parent, so this also proves that the event travels up from the control. The
        // states are kept in order of arrival.
        m_frame.Panel()->Bind(wxEVT_CHECKBOX,
                              [this](wxCommandEvent& event) { m_clickStates.push_back(event.GetInt()); });
    }

    // The colour drawn at the point when the control paints itself into a bitmap.
    COLORREF PaintedColourAt(const wxPoint& at)
    {
        const wxSize size = m_pBox->GetClientSize();
        wxBitmap bitmap(size.x, size.y);
        {
            // The inner scope ends the device context first, which releases the bitmap before its
            // pixels are converted.
            wxMemoryDC dc(bitmap);
            m_pBox->Draw(dc);
        }
        wxImage image = bitmap.ConvertToImage();
        return RGB(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
    }

    CTestFrame m_frame;
    CCheckBox* m_pBox = nullptr; // a child of the panel
    CSignalRecorder m_recorder;
    std::vector<int> m_clickStates;
};

TEST_F(CheckBoxTest, EachClickTogglesAndEmitsOnce)
{
    Click(m_pBox, wxPoint(5, 12));
    EXPECT_EQ(m_pBox->GetCheck(), 1);
    EXPECT_EQ(m_recorder.Emissions(), 1);
    Click(m_pBox, wxPoint(5, 12));
    EXPECT_EQ(m_pBox->GetCheck(), 0);
    EXPECT_EQ(m_recorder.Emissions(), 2);
    // The event carries the state after the toggle: 1 for the first click, 0 for the second.
    EXPECT_EQ(m_clickStates, (std::vector<int>{1, 0}));
}

TEST_F(CheckBoxTest, ReleaseOutsideTheControlIsNoClick)
{
    SendMouse(m_pBox, wxEVT_LEFT_DOWN, wxPoint(5, 12));
    // The control is 200 wide, so x = 500 is well outside although the press began on the box.
    SendMouse(m_pBox, wxEVT_LEFT_UP, wxPoint(500, 12));
    EXPECT_EQ(m_pBox->GetCheck(), 0);
    EXPECT_EQ(m_recorder.Emissions(), 0);
}

TEST_F(CheckBoxTest, SpaceTogglesOtherKeysDoNot)
{
    PressKey(m_pBox, WXK_SPACE, L' ');
    EXPECT_EQ(m_pBox->GetCheck(), 1);
    EXPECT_EQ(m_recorder.Emissions(), 1);
    PressKey(m_pBox, 'A', L'a');
    PressKey(m_pBox, WXK_RETURN, L'\r');
    EXPECT_EQ(m_pBox->GetCheck(), 1);
    // The count matters beside the state: if both keys toggled, the state would be back at 1, but
    // there would be three emissions.
    EXPECT_EQ(m_recorder.Emissions(), 1);
}

TEST_F(CheckBoxTest, StateSetByCodeEmitsNothing)
{
    m_pBox->SetCheck(1);
    m_pBox->SetCheck(0);
    m_pBox->SetCheck(1);
    EXPECT_EQ(m_pBox->GetCheck(), 1);
    EXPECT_EQ(m_recorder.Emissions(), 0);
    EXPECT_TRUE(m_clickStates.empty());
}

TEST_F(CheckBoxTest, PaintsItsStateInTheColoursOfTheState)
{
    // The box of a 24-high control is 18 square at (2, 3); (6, 6) lies inside it, off the
    // tick, and (11, 12) on the tick's long stroke from (9, 15) to (15, 8).
    const wxPoint inside(6, 6);
    EXPECT_EQ(PaintedColourAt(inside), RGB(255, 255, 255));
    // (1, 1) lies left of and above the box, so it shows the background.
    EXPECT_EQ(PaintedColourAt(wxPoint(1, 1)), RGB(240, 240, 240));

    m_pBox->SetCheck(1);
    EXPECT_EQ(PaintedColourAt(inside), RGB(0, 103, 192));
    EXPECT_EQ(PaintedColourAt(wxPoint(11, 12)), RGB(255, 255, 255));

    // The box stays checked while disabled: the fill turns grey, but the tick remains white.
    m_pBox->Enable(false);
    EXPECT_EQ(PaintedColourAt(inside), RGB(160, 160, 160));
    EXPECT_EQ(PaintedColourAt(wxPoint(11, 12)), RGB(255, 255, 255));
}

TEST_F(CheckBoxTest, PaintingMeasuresTheLabelForTheFocusRectangle)
{
    // Called only for its side effect: drawing measures the label, and the text size read next
    // comes from that. The returned colour is not needed.
    PaintedColourAt(wxPoint(0, 0));
    const SIZE text = m_pBox->GetTextSize();
    EXPECT_GT(text.cx, 0);
    EXPECT_GT(text.cy, 0);
    const RECT focus = m_pBox->GetFocusRect();
    EXPECT_EQ(focus.left, 2 + 18 + 10);
    EXPECT_EQ(focus.right - focus.left, text.cx);
    // The measured text is centred in the height of 24; its size depends on the font, so it is not
    // written as a number.
    EXPECT_EQ(focus.top, (24 - text.cy) / 2);
}

TEST(AktionButtonTest, ButtonTextWidthIsTheMeasuredLabelPlusTwenty)
{
    CTestFrame frame;
    // Without a button, or with an empty label, only the fixed 20 remains.
    EXPECT_EQ(GetButtonTextWidth(nullptr), 20);
    auto* pEmpty = new CAktionButton(frame.Panel(), 1200, wxEmptyString); // a child of the panel
    EXPECT_EQ(GetButtonTextWidth(pEmpty), 20);
    auto* pButton = new CAktionButton(frame.Panel(), 1201, wxT("Dokument öffnen"));
    // More than 40 means that the label itself measured more than 20.
    EXPECT_GT(GetButtonTextWidth(pButton), 40);
}

TEST(AktionButtonTest, ClickSendsTheButtonEvent)
{
    CTestFrame frame;
    auto* pButton = new CAktionButton(frame.Panel(), 1202, wxT("Öffnen"), wxPoint(0, 0), wxSize(80, 20));
    int clicks = 0;
    frame.Panel()->Bind(wxEVT_BUTTON,
                        [&](wxCommandEvent& event) { clicks += event.GetId() == 1202 ? 1 : 0; });
    Click(pButton, wxPoint(10, 10));
    EXPECT_EQ(clicks, 1);
}
} // namespace
