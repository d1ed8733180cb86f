// The user-interface fonts: grown by the program-wide font-scale factor, handed out
// again while factor and height stay, and the fixed-pitch variant at the same height.
#include "ui/fonts/UiFonts.h"

#include "platform/FontScale.h"

#include <gtest/gtest.h>

#include <wx/fontenum.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

namespace
{
// The factor is program-wide state, so a test sets it only while such a guard lives; the
// destructor puts back the factor found at construction. Nested guards unwind in reverse order, as
// locals do.
class ScopedFontScale
{
public:
    explicit ScopedFontScale(double factor) : m_previous(GetFontScaleFactor()) { SetFontScaleFactor(factor); }
    ~ScopedFontScale() { SetFontScaleFactor(m_previous); }

private:
    double m_previous;
};

// The expected heights are derived from this machine's own default font, so the tests hold
// whatever size the desktop uses.
int MessageFontHeight()
{
    return GetFontPixelHeight(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
}
} // namespace

TEST(UiFontsTest, SameFactorGivesTheSameFont)
{
    ScopedFontScale scale(1.0);
    const wxFont first = GetScaledUiFont(false);
    ASSERT_TRUE(first.IsOk());
    // IsSameAs compares the shared font data, not the attributes: an equal font made anew would
    // fail here.
    EXPECT_TRUE(GetScaledUiFont(false).IsSameAs(first));
    EXPECT_EQ(GetFontPixelHeight(first), MessageFontHeight());
}

TEST(UiFontsTest, FactorGrowsTheHeightTruncated)
{
    for (double factor : {1.25, 1.1, 0.8, 2.0})
    {
        SCOPED_TRACE(testing::Message() << "factor " << factor);
        ScopedFontScale scale(factor);
        const wxFont font = GetScaledUiFont(false);
        ASSERT_TRUE(font.IsOk());
        // The product is cut, not rounded: a height of 15 at 1.25 gives 18.75 and so 18.
        EXPECT_EQ(GetFontPixelHeight(font), static_cast<int>(MessageFontHeight() * factor));
    }
    ScopedFontScale back(1.0);
    ScopedFontScale larger(1.25);
    const wxFont atLarger = GetScaledUiFont(false);
    // Set directly, past the guards; their destructors still restore the factor that held before
    // the test.
    SetFontScaleFactor(1.0);
    EXPECT_FALSE(GetScaledUiFont(false).IsSameAs(atLarger));
}

TEST(UiFontsTest, FixedFontHasTheHeightOfTheProportionalOneAndAFixedPitch)
{
    ScopedFontScale scale(1.25);
    const wxFont proportional = GetScaledUiFont(false);
    const wxFont fixed = GetScaledUiFont(true);
    ASSERT_TRUE(fixed.IsOk());
    EXPECT_EQ(GetFontPixelHeight(fixed), GetFontPixelHeight(proportional));
    EXPECT_TRUE(fixed.IsFixedWidth());
    // The face is checked only where it is installed; elsewhere pitch and height must do.
    if (wxFontEnumerator::IsValidFacename(wxT("Lucida Console")))
    {
        EXPECT_EQ(fixed.GetFaceName(), wxT("Lucida Console"));
    }
    EXPECT_TRUE(GetScaledUiFont(true).IsSameAs(fixed));
}

TEST(UiFontsTest, DialogItemGetsTheScaledFont)
{
    ScopedFontScale scale(1.5);
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Fonts"));
    auto* pEdit = new wxTextCtrl(pFrame, 1000);
    pFrame->Show();
    SetDlgItemUiFont(pFrame, 1000, true);
    EXPECT_TRUE(pEdit->GetFont() == GetScaledUiFont(true));
    SetDlgItemUiFont(pFrame, 4711, true); // no such control: nothing happens

    auto* pOther = new wxTextCtrl(pFrame, 1001);
    // Without a parent the control keeps its font. The factor of 1.5 makes that visible, since the
    // scaled font then differs from the control's own.
    SetWindowUiFont(nullptr, pOther, false);
    EXPECT_FALSE(pOther->GetFont() == GetScaledUiFont(false));
    SetWindowUiFont(pFrame, pOther, false);
    EXPECT_TRUE(pOther->GetFont() == GetScaledUiFont(false));
    delete pFrame;
}

TEST(UiFontsTest, CourierFontIsMadeOnceAtSixteenElevenths)
{
    InitCourierFont();
    const wxFont courier = GetCourierFont();
    ASSERT_TRUE(courier.IsOk());
    EXPECT_EQ(courier.GetFaceName(), wxT("Courier New"));
    // Multiplied before dividing: a height of 15 gives 240 / 11 = 21, whereas 16 / 11 taken first
    // would be 1.
    EXPECT_EQ(GetFontPixelHeight(courier), MessageFontHeight() * 16 / 11);
    InitCourierFont();
    EXPECT_TRUE(GetCourierFont().IsSameAs(courier));
}
