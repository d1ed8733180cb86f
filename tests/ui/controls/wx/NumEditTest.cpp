/*
 * Checks how the number edit judges each key while a number is being typed and how it rewrites the
 * text when the focus leaves. Range checks work on the text a key would produce, so an entry can
 * be turned down before it is complete. Tests that compare formatted numbers set the locale first,
 * since separators depend on it. The last tests look at the enabled and disabled appearance, once
 * through the pixels of a captured picture and once through the reported colours.
 */
#include "EditTestSupport.h"

#include "../../../options/ui/render/ScreenCapture.h"
#include "support/ControlLayoutCheck.h"

#include "foundation/text/numbers/LocaleFacts.h"
#include "platform/MessageBox.h"
#include "ui/controls/ControlBeep.h"
#include "ui/controls/ControlColours.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/NumEdit.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <algorithm>

namespace
{
class NumEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pEdit = new CNumEdit; // a child of the panel once created
        ASSERT_TRUE(CreateEditEx(*m_pEdit, CString(), m_frame.Panel(), 1020));
        m_pEdit->SetSize(10, 40, 120, 24);
    }

    CTestFrame m_frame;
    CNumEdit* m_pEdit = nullptr;
    ScopedBeepRecorder m_beeps;
};

TEST_F(NumEditTest, IsRightAlignedAndANumberEdit)
{
    EXPECT_TRUE(m_pEdit->HasFlag(wxTE_RIGHT));
    EXPECT_TRUE(m_pEdit->IsNumberEdit());
}

TEST_F(NumEditTest, DigitBelowTheMinimumIsRefusedWithTheRangeInTheTip)
{
    // The tip writes its limits with the locale's separator; the expected "10,00" would otherwise
    // depend on the machine.
    const ScopedLocaleOverride german(CString(L"de-DE"));
    m_pEdit->SetMinimum(10);
    m_pEdit->SetMaximum(100);
    PressKey(m_pEdit, '5', L'5');
    EXPECT_EQ(m_pEdit->GetWindowText(), L"");
    EXPECT_EQ(m_pEdit->GetInfoTip().GetText(), L"Wert außerhalb von Bereich 10,00-100,00");
    EXPECT_TRUE(m_beeps.Beeps().empty());
    // A minus alone is no number yet, so the range does not stop it even though a negative value
    // could never reach the minimum of 10.
    PressKey(m_pEdit, WXK_SUBTRACT, L'-');
    EXPECT_EQ(m_pEdit->GetWindowText(), L"-");
}

TEST_F(NumEditTest, LeavingTheFieldWritesTheLocalesSeparator)
{
    struct LocaleCase
    {
        const wchar_t* locale;
        const wchar_t* shown;
    };
    for (const LocaleCase c : {LocaleCase{L"de-DE", L"1,50"}, LocaleCase{L"en-US", L"1.50"}})
    {
        const ScopedLocaleOverride locale{CString(c.locale)};
        // Empties the field between the rounds; the second entry would otherwise join the first
        // round's text.
        m_pEdit->SetValue(CString());
        TypeText(m_pEdit, L"1,5");
        // While typing, the comma stays as entered in both locales. Only losing the focus formats
        // the number, to "1,50" or "1.50".
        EXPECT_EQ(m_pEdit->GetWindowText(), L"1,5");
        SendFocus(m_pEdit, false);
        EXPECT_EQ(m_pEdit->GetWindowText(), c.shown) << ToUTF8(c.locale);
        EXPECT_DOUBLE_EQ(m_pEdit->GetNumber(), 1.5);
    }
}

TEST_F(NumEditTest, LoneMinusIsAcceptedAndMarkedWhenTheMinimumIsNotNegative)
{
    const ScopedLocaleOverride german(CString(L"de-DE"));
    m_pEdit->SetMinimum(0);
    m_pEdit->SetMaximum(100);
    PressKey(m_pEdit, WXK_SUBTRACT, L'-');
    EXPECT_EQ(m_pEdit->GetWindowText(), L"-");
    EXPECT_TRUE(m_pEdit->IsMarked());
    EXPECT_EQ(m_pEdit->GetInfoTipText(), L"Der Wert muss zwischen 0,00 und 100,00 liegen.");
    EXPECT_EQ(m_pEdit->GetInfoTip().GetText(), L"Der Wert muss zwischen 0,00 und 100,00 liegen.");
    EXPECT_EQ(FromWxColour(m_pEdit->GetBackgroundColour()), RGB(255, 240, 240));

    // A maximum this large is treated as no upper limit, so the text names the minimum alone.
    m_pEdit->SetMaximum(1e12);
    EXPECT_EQ(m_pEdit->GetInfoTipText(), L"Mindestens einen Wert von 0,00 eingeben.");
}

TEST_F(NumEditTest, LetterSecondPointControlCharactersAndEnterAreRefusedWithTheWarningBeep)
{
    TypeText(m_pEdit, L"1,5");
    PressKey(m_pEdit, 'A', L'a');
    // The text already holds a comma, and the point counts as a second decimal separator.
    PressKey(m_pEdit, '.', L'.');
    PressKey(m_pEdit, 'V', 22, true);
    int enterCalls = 0;
    m_pEdit->SetEnterCallback([&](const CString&) { ++enterCalls; });
    CSignalRecorder enter;
    enter.Listen(m_pEdit->m_EnterSignal);
    PressKey(m_pEdit, WXK_RETURN, L'\r');
    EXPECT_EQ(m_pEdit->GetWindowText(), L"1,5");
    // One beep each for the letter, the point, the control character 22 and Enter.
    EXPECT_EQ(m_beeps.Beeps(), (std::vector<UINT>(4, MB_ICONWARNING)));
    // Enter is refused as a character and does not reach the callback, yet its signal is still
    // emitted.
    EXPECT_EQ(enterCalls, 0);
    EXPECT_EQ(enter.Emissions(), 1);
}

TEST_F(NumEditTest, WithTheWholeTextSelectedTheDigitIsCheckedAlone)
{
    m_pEdit->SetMinimum(10);
    m_pEdit->SetMaximum(100);
    // Typed digit by digit, 50 could not be entered: its 5 lies below the minimum.
    m_pEdit->SetValue(L"50");
    // In wxWidgets the pair -1, -1 selects the whole text. The 7 would replace it all, so it is
    // judged as 7, below the minimum of 10.
    m_pEdit->SetSelection(-1, -1);
    PressKey(m_pEdit, '7', L'7');
    EXPECT_EQ(m_pEdit->GetWindowText(), L"50");
    // The refused digit left the selection in place, which is why a single backspace empties the
    // field.
    PressKey(m_pEdit, WXK_BACK, 8);
    EXPECT_EQ(m_pEdit->GetWindowText(), L"");
}

TEST_F(NumEditTest, DefaultsAcceptEveryNumberAndShowTwoDecimalsAfterward)
{
    const ScopedLocaleOverride german(CString(L"de-DE"));
    TypeText(m_pEdit, L"-1234,567");
    SendFocus(m_pEdit, false);
    // The third decimal is rounded away, 1234,567 to 1234,57, and no thousands separator is put
    // in.
    EXPECT_EQ(m_pEdit->GetWindowText(), L"-1234,57");
    EXPECT_EQ(m_pEdit->FormatValueText(L"3"), L"3,00");
}

// The darkest pixel of the rectangle, as the sum of its three channels: the edit's text.
int DarkestPixel(const wxImage& image, const wxRect& rect)
{
    // Starts at white, the largest possible sum of 765, so each pixel can only lower it. The loops
    // include the right and bottom edges because wxRect counts them as inside.
    int darkest = 3 * 255;
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
        for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x)
            darkest = std::min(darkest, image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y));
    return darkest;
}

// An enabled and a disabled number field side by side, as a form shows them: the disabled
// one in the desktop's disabled look, its number grey; kept as a picture for a reviewer.
TEST(NumEditLook, ADisabledFieldLooksDisabled)
{
    const ScopedLocaleOverride german(CString(L"de-DE"));
    CTestFrame frame;
    CNumEdit* pEdits[2] = {new CNumEdit, new CNumEdit}; // children of the panel once created
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_TRUE(CreateEditEx(*pEdits[i], CString(), frame.Panel(), 1020 + i));
        pEdits[i]->SetSize(10, 20 + 50 * i, 160, pEdits[i]->GetBestSize().y);
        pEdits[i]->SetValue(L"1.234,50");
    }
    pEdits[1]->Enable(false);
    Settle();
    const std::vector<std::string> findings = CControlLayoutCheck(frame.Panel()).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);

    const wxImage image = CaptureClient(frame.Panel());
    ASSERT_TRUE(image.IsOk());
    EXPECT_TRUE(image.SaveFile(wxT("num_edit_enabled_disabled.png"), wxBITMAP_TYPE_PNG));
    // Four pixels are taken off each side so that a dark border is not mistaken for the text.
    const int enabledText = DarkestPixel(image, pEdits[0]->GetRect().Deflate(4));
    const int disabledText = DarkestPixel(image, pEdits[1]->GetRect().Deflate(4));
    EXPECT_LT(enabledText, 3 * 80) << "the enabled number is dark";
    // The sums cover three channels, so the disabled text must be lighter by more than 60 per
    // channel on average: with black at 0, its sum must exceed 180.
    EXPECT_GT(disabledText, enabledText + 3 * 60) << "the disabled number is grey";
}

// Enabled again, the field shows its state colours again.
TEST(NumEditLook, AFieldEnabledAgainShowsItsStateColoursAgain)
{
    CTestFrame frame;
    auto* pEdit = new CNumEdit; // a child of the panel once created
    ASSERT_TRUE(CreateEditEx(*pEdit, CString(), frame.Panel(), 1020));
    pEdit->SetMinimum(0);
    // A lone minus marks the field, which gives it a state colour to lose and to regain.
    pEdit->SetValue(L"-");
    EXPECT_EQ(FromWxColour(pEdit->GetBackgroundColour()), RGB(255, 240, 240));
    pEdit->Enable(false);
    // Disabling overrides the marking's colour, although the text is still the lone minus.
    EXPECT_EQ(FromWxColour(pEdit->GetBackgroundColour()), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(FromWxColour(pEdit->GetForegroundColour()), GetSysColor(COLOR_GRAYTEXT));
    pEdit->Enable(true);
    EXPECT_EQ(FromWxColour(pEdit->GetBackgroundColour()), RGB(255, 240, 240));
}
} // namespace
