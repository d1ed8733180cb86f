/*
 * Drives the two date edits through synthetic key, focus, wheel and character events and compares
 * the resulting text, selection, tip and last-focused record. The fixture fixes today at
 * 31.01.2024 and the locale at de-DE, so relative input and the expected German texts give the
 * same result on each run. Events go straight to a control's handler, so no test depends on the
 * real keyboard focus. Where the date edit and the date-time edit differ, both are put through the
 * same steps.
 */
#include "../FixedDayClock.h"
#include "EditTestSupport.h"

#include "foundation/text/numbers/LocaleFacts.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/DateTimeEdit.h"
#include "ui/controls/LastFocusedDateEdit.h"

#include <gtest/gtest.h>

namespace
{
constexpr int DateEditId = 1030;

class DateEditTest : public ::testing::Test
{
protected:
    // Both edits take the same id and place on the panel. That does no harm, because the tests
    // address them by pointer and not by id or screen position.
    void SetUp() override
    {
        m_pEdit = Make<CDateEdit>();
        m_pTimeEdit = Make<CDateTimeEdit>();
    }

    template <class TEdit> TEdit* Make()
    {
        // Construction and window creation are two steps. The check is an EXPECT because a fatal
        // gtest assertion can't be used in a function that returns a value. The height of 24 puts
        // the wheel tests' y of 12 in the middle of the field.
        auto* pEdit = new TEdit; // a child of the panel once created
        EXPECT_TRUE(CreateEditEx(*pEdit, CString(), m_frame.Panel(), DateEditId));
        pEdit->SetSize(10, 40, 160, 24);
        return pEdit;
    }

    // The text after the key with the caret at the position.
    CString AfterKey(CNotifyChangeEdit* pEdit, const wchar_t* text, long caret, int nKeyCode)
    {
        // The caret is placed after the text, since replacing the text can move it. No character
        // is passed to PressKey, so it sends a key-down and a key-up but no character event.
        pEdit->SetValue(text);
        pEdit->SetSelection(caret, caret);
        PressKey(pEdit, nKeyCode);
        return pEdit->GetWindowText();
    }

    // A point over the edit where the character index under the mouse is the index.
    wxPoint PointOverIndex(wxTextCtrl* pEdit, long wanted)
    {
        Settle();
        const wxSize size = pEdit->GetSize();
        // Scans at half height from the left and returns the first x that hits the wanted
        // character, so no font width is assumed.
        for (int x = 0; x < size.x; ++x)
        {
            long index = -1;
            const wxPoint at(x, size.y / 2);
            if (pEdit->HitTest(at, &index) != wxTE_HT_UNKNOWN && index == wanted)
                return at;
        }
        // The failure is not fatal: the test goes on with the corner point and still fails because
        // of this entry.
        ADD_FAILURE() << "no point over character " << wanted;
        return wxPoint(0, 0);
    }

    // Declared before the frame, the clock and the locale are in place before any edit exists.
    CFixedDayClock m_clock{2024, 1, 31};
    ScopedLocaleOverride m_german{CString(L"de-DE")};
    CTestFrame m_frame;
    CDateEdit* m_pEdit = nullptr;
    CDateTimeEdit* m_pTimeEdit = nullptr;
};

TEST_F(DateEditTest, UpAndDownStepThePartUnderTheCaret)
{
    // Down steps forward in time and Up steps back. A day step past the end of January carries
    // into February.
    EXPECT_EQ(AfterKey(m_pEdit, L"31.01.2024", 0, WXK_DOWN), L"01.02.2024");
    // 31.02.2024 does not exist. The step does not fall back to the month's last day but leaves
    // the text used for no date; 29.02.2025 below is treated the same way.
    EXPECT_EQ(AfterKey(m_pEdit, L"31.01.2024", 3, WXK_DOWN), L"ää.ää.ääää");
    EXPECT_EQ(AfterKey(m_pEdit, L"15.12.2024", 4, WXK_DOWN), L"15.01.2025");
    EXPECT_EQ(AfterKey(m_pEdit, L"15.01.2024", 3, WXK_UP), L"15.12.2023");
    EXPECT_EQ(AfterKey(m_pEdit, L"29.02.2024", 6, WXK_DOWN), L"ää.ää.ääää");
    EXPECT_EQ(AfterKey(m_pTimeEdit, L"15.01.2024", 9, WXK_UP), L"15.01.2023");
}

TEST_F(DateEditTest, StepKeepsTheSelection)
{
    m_pEdit->SetValue(L"15.01.2024");
    // Positions 3 to 5 cover the month "01". The step replaces the whole text, so the selection
    // has to be put back for a repeated key to hit the same part.
    m_pEdit->SetSelection(3, 5);
    PressKey(m_pEdit, WXK_DOWN);
    long from = -1;
    long to = -1;
    m_pEdit->GetSelection(&from, &to);
    EXPECT_EQ(m_pEdit->GetWindowText(), L"15.02.2024");
    EXPECT_EQ(from, 3);
    EXPECT_EQ(to, 5);
}

TEST_F(DateEditTest, CaretAtTheEndOnlyRewritesTheCanonicalText)
{
    EXPECT_EQ(AfterKey(m_pEdit, L"01.02.2024", 10, WXK_DOWN), L"01.02.2024");
    // Behind the last character there is no part to step. "+1" still becomes today plus one day,
    // 31.01. to 01.02.2024, and Up takes nothing off it.
    EXPECT_EQ(AfterKey(m_pEdit, L"+1", 2, WXK_UP), L"01.02.2024");
    EXPECT_EQ(AfterKey(m_pTimeEdit, L"01.02.2024", 10, WXK_UP), L"01.02.2024");
}

TEST_F(DateEditTest, UpAndDownNeitherSignalNorReachTheToolkit)
{
    CSignalRecorder down;
    down.Listen(m_pEdit->m_DownSignal);
    m_pEdit->SetValue(L"15.01.2024");
    // SendKeyEvent answers whether the handler skipped the event. False means the edit used the
    // key up itself; the left arrow is skipped and so stays with the toolkit.
    EXPECT_FALSE(SendKeyEvent(m_pEdit, wxEVT_KEY_DOWN, WXK_DOWN, WXK_NONE, false));
    EXPECT_EQ(down.Emissions(), 0);
    EXPECT_TRUE(SendKeyEvent(m_pEdit, wxEVT_KEY_DOWN, WXK_LEFT, WXK_NONE, false));
}

TEST_F(DateEditTest, ReadOnlyEditIgnoresEveryKey)
{
    m_pEdit->SetValue(L"15.01.2024");
    m_pEdit->SetEditable(false);
    m_pEdit->SetSelection(0, 0);
    EXPECT_FALSE(SendKeyEvent(m_pEdit, wxEVT_KEY_DOWN, WXK_DOWN, WXK_NONE, false));
    EXPECT_FALSE(SendKeyEvent(m_pEdit, wxEVT_KEY_DOWN, WXK_UP, WXK_NONE, false));
    // The right arrow is swallowed too, although an editable edit leaves the left arrow to the
    // toolkit.
    EXPECT_FALSE(SendKeyEvent(m_pEdit, wxEVT_KEY_DOWN, WXK_RIGHT, WXK_NONE, false));
    EXPECT_EQ(m_pEdit->GetWindowText(), L"15.01.2024");
    SendMouse(m_pEdit, wxEVT_MOUSEWHEEL, wxPoint(5, 12), -120);
    EXPECT_EQ(m_pEdit->GetWindowText(), L"15.01.2024");
}

TEST_F(DateEditTest, SpacePutsInToday)
{
    m_pEdit->SetValue(L"15.01.2024");
    PressKey(m_pEdit, WXK_SPACE, L' ');
    // Searching for the date, not comparing the whole text, leaves open whether other text stays
    // around it.
    EXPECT_NE(m_pEdit->GetWindowText().Find(L"31.01.2024"), -1);
}

TEST_F(DateEditTest, TipShowsWeekdayAndDistance)
{
    m_pEdit->SetValue(L"31.01.2024");
    SendFocus(m_pEdit, true);
    // For today's date in canonical form the tip holds just the weekday. The typed short form
    // below also gets the full date and the distance in days, +1 from 31.01. to 01.02.
    EXPECT_EQ(m_pEdit->GetInfoTip().GetText(), L"Mi ");
    EXPECT_NE(m_pEdit->GetInfoTip().GetWindow(), nullptr);
    EXPECT_TRUE(m_pEdit->GetValid());

    m_pEdit->SetValue(CString());
    TypeText(m_pEdit, L"1.2.24");
    EXPECT_EQ(m_pEdit->GetInfoTip().GetText(), L"Do, 01.02.2024 [+1] ");
}

TEST_F(DateEditTest, TextThatIsNoDateIsAnErrorOverItsWholeLength)
{
    TypeText(m_pEdit, L"morgen");
    EXPECT_EQ(m_pEdit->GetInfoTip().GetText(), L"Ungültiges Datum");
    EXPECT_FALSE(m_pEdit->GetValid());
    EXPECT_EQ(m_pEdit->GetErrorStart(), 0);
    // The end is the index of the last character, not one past it: "morgen" has six characters, 0
    // to 5.
    EXPECT_EQ(m_pEdit->GetErrorEnd(), 5);
}

TEST_F(DateEditTest, LeavingTheFieldWritesTheCanonicalTextOnlyInTheDateEdit)
{
    struct LeaveCase
    {
        const wchar_t* typed;
        const wchar_t* dateEdit;
    };
    for (const LeaveCase c : {LeaveCase{L"1.2.24", L"01.02.2024"}, LeaveCase{L"morgen", L"ää.ää.ääää"},
                              LeaveCase{L"", L"ää.ää.ääää"}})
    {
        // The casts give both pointers one type, which the initializer list needs.
        for (CNotifyChangeEdit* pEdit :
             {static_cast<CNotifyChangeEdit*>(m_pEdit), static_cast<CNotifyChangeEdit*>(m_pTimeEdit)})
        {
            pEdit->SetValue(c.typed);
            SendFocus(pEdit, true);
            SendFocus(pEdit, false);
            // Leaving must take the tip's window down in both edits, whatever was typed.
            EXPECT_EQ(pEdit->GetInfoTip().GetWindow(), nullptr);
        }
        EXPECT_EQ(m_pEdit->GetWindowText(), c.dateEdit) << ToUTF8(c.typed);
        EXPECT_EQ(m_pTimeEdit->GetWindowText(), c.typed);
    }
}

TEST_F(DateEditTest, WheelStepsThePartUnderTheMouse)
{
    m_pEdit->SetValue(L"15.01.2024");
    // The caret starts in the day, so a step of the month proves that the mouse position decides
    // and not the old caret.
    m_pEdit->SetSelection(0, 0);
    // Over the month's second digit (index 5) the caret goes to index 4, in the month.
    const wxPoint overMonth = PointOverIndex(m_pEdit, 5);
    SendMouse(m_pEdit, wxEVT_MOUSEWHEEL, overMonth, -120);
    EXPECT_EQ(m_pEdit->GetWindowText(), L"15.02.2024");
    long from = -1;
    long to = -1;
    m_pEdit->GetSelection(&from, &to);
    EXPECT_EQ(from, 4);
    // A positive rotation goes back: 15.02.2024, 15.01.2024, 15.12.2023, across the turn of the
    // year.
    SendMouse(m_pEdit, wxEVT_MOUSEWHEEL, overMonth, 120);
    SendMouse(m_pEdit, wxEVT_MOUSEWHEEL, overMonth, 120);
    EXPECT_EQ(m_pEdit->GetWindowText(), L"15.12.2023");
}

TEST_F(DateEditTest, WheelOverTextThatIsNoDate)
{
    m_pEdit->SetValue(L"morgen");
    SendMouse(m_pEdit, wxEVT_MOUSEWHEEL, wxPoint(5, 12), -120);
    // The date edit replaces text it can't read, while the date-time edit leaves it as typed, just
    // as when the focus is lost.
    EXPECT_EQ(m_pEdit->GetWindowText(), L"ää.ää.ääää");
    m_pTimeEdit->SetValue(L"morgen");
    SendMouse(m_pTimeEdit, wxEVT_MOUSEWHEEL, wxPoint(5, 12), -120);
    EXPECT_EQ(m_pTimeEdit->GetWindowText(), L"morgen");
}

TEST_F(DateEditTest, LastFocusedDateEditIsForgottenWhenAnotherFieldGetsTheFocusOrItIsDestroyed)
{
    auto* pPlain = new CNotifyChangeEdit; // a child of the panel
    ASSERT_TRUE(CreateEditEx(*pPlain, CString(), m_frame.Panel(), DateEditId + 1));
    SendFocus(m_pEdit, true);
    EXPECT_EQ(GetLastFocusedDateEdit(), m_pEdit);
    SendFocus(pPlain, true);
    EXPECT_EQ(GetLastFocusedDateEdit(), nullptr);
    SendFocus(m_pTimeEdit, true);
    EXPECT_EQ(GetLastFocusedDateEdit(), m_pTimeEdit);
    // Deleting the window also takes it off the panel, so the frame does not delete it again. The
    // remembered pointer has to be cleared by then, or callers would get a destroyed edit.
    delete m_pTimeEdit;
    m_pTimeEdit = nullptr;
    EXPECT_EQ(GetLastFocusedDateEdit(), nullptr);
}
} // namespace
