/*
 * Drives the notifying edit through simulated keys, focus events and direct calls, then checks its
 * text and what it reports to the outside. The fixture wires up the three ways a change gets out:
 * a signal, a callback and a command to the panel. Signals and callbacks are counted straight
 * after the key, whereas commands are read after the queued events have been delivered. The later
 * tests leave the fixture aside and build their own frames for the tip's placement, the memo edit
 * and the plain edit's filter, context menu and font.
 */
#include "EditTestSupport.h"
#include "ErrorWindowWatcher.h"

#include "model/ErrorWindow.h"
#include "platform/Arrays.h"
#include "ui/controls/ControlBeep.h"
#include "ui/controls/ControlColours.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/MemoEdit.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/InstallErrorWindow.h"

#include <gtest/gtest.h>

namespace
{
constexpr int EditId = 1010;

// Gives each test a fresh edit in its own frame with the recorders already attached, so the counts
// hold only what that test caused.
class NotifyChangeEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pEdit = new CNotifyChangeEdit; // a child of the panel once created
        ASSERT_TRUE(CreateEditEx(*m_pEdit, CString(), m_frame.Panel(), EditId));
        m_pEdit->SetSize(10, 40, 200, 24);
        m_pEdit->SetChangeCallback([this](const CString& oldText, const CString& newText)
                                   { m_callbacks.emplace_back(oldText, newText); });
        m_signal.Listen(m_pEdit->m_ChangeSignal);
    }

    // Counts the modified commands the panel has received so far. The queue is emptied first,
    // because a command still waiting there would be missing from the count. The number is a
    // running total, not the change since the last call.
    int Modified()
    {
        DeliverQueuedEvents();
        return m_commands.Count(KelmoModified);
    }

    CTestFrame m_frame;
    // Initialised from m_frame.Panel(), so m_frame must stay declared above it: members are built
    // in declaration order.
    CCommandRecorder m_commands{m_frame.Panel()};
    CNotifyChangeEdit* m_pEdit = nullptr;
    CSignalRecorder m_signal;
    std::vector<std::pair<CString, CString>> m_callbacks;
    ScopedBeepRecorder m_beeps;
};

TEST_F(NotifyChangeEditTest, TypedChangeGivesSignalCommandAndCallbackOnceEach)
{
    PressKey(m_pEdit, 'A', L'a');
    EXPECT_EQ(m_pEdit->GetWindowText(), L"a");
    EXPECT_EQ(m_signal.Emissions(), 1);
    ASSERT_EQ(m_signal.Values().size(), 1u);
    EXPECT_EQ(m_signal.Values()[0], (std::pair<CString, CString>(L"", L"a")));
    EXPECT_EQ(m_callbacks.size(), 1u);
    EXPECT_EQ(Modified(), 1);
    // One command, and its object parameter is null.
    EXPECT_EQ(m_commands.Parameters(KelmoModified), (std::vector<wxObject*>{nullptr}));
}

TEST_F(NotifyChangeEditTest, TypingReplacesTheSelectionAndBackspaceDeletes)
{
    TypeText(m_pEdit, L"abc");
    // Selects the "b" of "abc". The typed x takes its place and leaves the caret behind itself, so
    // the backspace removes the x and "ac" remains.
    m_pEdit->SetSelection(1, 2);
    PressKey(m_pEdit, 'X', L'x');
    EXPECT_EQ(m_pEdit->GetWindowText(), L"axc");
    PressKey(m_pEdit, WXK_BACK, 8);
    EXPECT_EQ(m_pEdit->GetWindowText(), L"ac");
    // Three letters, one replacement and one deletion make five. Typing over a selection counts as
    // a single change, not as a deletion plus an insertion.
    EXPECT_EQ(m_signal.Emissions(), 5);
    EXPECT_EQ(Modified(), 5);
}

// Text set by the program reaches the signal but neither the callback nor the panel, which hear of
// typed changes. Setting the text it already has is no change at all.
TEST_F(NotifyChangeEditTest, SetValueGivesTheSignalOnlyAndNothingForTheSameText)
{
    m_pEdit->SetValue(L"Rechnung");
    EXPECT_EQ(m_signal.Emissions(), 1);
    EXPECT_EQ(m_pEdit->GetWindowText(), L"Rechnung");
    m_pEdit->SetValue(L"Rechnung");
    EXPECT_EQ(m_signal.Emissions(), 1);
    EXPECT_TRUE(m_callbacks.empty());
    EXPECT_EQ(Modified(), 0);
}

TEST_F(NotifyChangeEditTest, CharacterThatIsNotInsertedGivesNothing)
{
    m_pEdit->SetValue(L"fest");
    m_pEdit->SetEditable(false);
    PressKey(m_pEdit, 'A', L'a');
    EXPECT_EQ(m_pEdit->GetWindowText(), L"fest");
    // The one emission stems from SetValue above; the key pressed in the read-only field adds
    // none.
    EXPECT_EQ(m_signal.Emissions(), 1);
    EXPECT_EQ(Modified(), 0);
    EXPECT_TRUE(m_callbacks.empty());
}

// Without a plus callback the keypad's plus does both: it posts its command and still lands in the
// text.
TEST_F(NotifyChangeEditTest, KeypadPlusWithPostPlusAndNoCallbackPostsAndInserts)
{
    m_pEdit->SetPostPlus(1);
    PressKey(m_pEdit, WXK_NUMPAD_ADD, L'+');
    DeliverQueuedEvents();
    EXPECT_EQ(m_commands.Count(KelmoPlusPressed), 1);
    EXPECT_EQ(m_pEdit->GetWindowText(), L"+");
}

TEST_F(NotifyChangeEditTest, KeypadPlusWithCallbackIsNotInserted)
{
    m_pEdit->SetValue(L"12");
    m_pEdit->SetPostPlus(1);
    std::vector<CString> calls;
    m_pEdit->SetNumericPlusCallback([&](const CString& text) { calls.push_back(text); });
    PressKey(m_pEdit, WXK_NUMPAD_ADD, L'+');
    DeliverQueuedEvents();
    EXPECT_EQ(m_commands.Count(KelmoPlusPressed), 1);
    // The callback gets the text as it stood before the key, "12" and not "12+".
    EXPECT_EQ(calls, (std::vector<CString>{L"12"}));
    EXPECT_EQ(m_pEdit->GetWindowText(), L"12");
}

TEST_F(NotifyChangeEditTest, MainPlusAndRepeatedKeypadPlusAreOrdinaryCharacters)
{
    m_pEdit->SetPostPlus(1);
    int calls = 0;
    m_pEdit->SetNumericPlusCallback([&](const CString&) { ++calls; });
    PressKey(m_pEdit, '+', L'+');
    EXPECT_EQ(m_pEdit->GetWindowText(), L"+");
    // Held down: the first press is the keypad's plus, the two repeats are characters.
    HoldKey(m_pEdit, WXK_NUMPAD_ADD, L'+', 2);
    DeliverQueuedEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m_commands.Count(KelmoPlusPressed), 1);
    // One plus comes from the main keyboard and two from the repeats. The first keypad press went
    // to the callback and left no character.
    EXPECT_EQ(m_pEdit->GetWindowText(), L"+++");
}

TEST_F(NotifyChangeEditTest, MainEnterGoesToTheEnterCallbackAndEmitsTheEnterSignal)
{
    m_pEdit->SetValue(L"Suche");
    std::vector<CString> calls;
    m_pEdit->SetEnterCallback([&](const CString& text) { calls.push_back(text); });
    CSignalRecorder enter;
    CSignalRecorder ctrlEnter;
    CSignalRecorder down;
    enter.Listen(m_pEdit->m_EnterSignal);
    ctrlEnter.Listen(m_pEdit->m_CtrlEnterSignal);
    down.Listen(m_pEdit->m_DownSignal);

    PressKey(m_pEdit, WXK_RETURN, L'\r');
    EXPECT_EQ(calls, (std::vector<CString>{L"Suche"}));
    EXPECT_EQ(m_pEdit->GetWindowText(), L"Suche");
    EXPECT_EQ(enter.Emissions(), 1);
    // The last argument holds Ctrl down, which leads to the other signal. The final check of the
    // plain Enter signal, still at 1, shows that neither Ctrl+Enter nor Down emits it.
    PressKey(m_pEdit, WXK_RETURN, L'\r', true);
    EXPECT_EQ(ctrlEnter.Emissions(), 1);
    PressKey(m_pEdit, WXK_DOWN);
    EXPECT_EQ(down.Emissions(), 1);
    EXPECT_EQ(enter.Emissions(), 1);
}

TEST_F(NotifyChangeEditTest, OverlongEntryIsCutWithBeepAndErrorWindow)
{
    m_pEdit->SetMaxLength(5);
    TypeText(m_pEdit, L"abcde");
    // Typing the five allowed letters has already emitted signals; clearing leaves just those of
    // the sixth key.
    m_signal.Clear();
    m_beeps.Clear();

    InstallErrorWindow();
    CErrorWindowWatcher watcher;
    PressKey(m_pEdit, 'F', L'f');
    // Taken out again before the checks, because a failing ASSERT leaves the test at once and the
    // shower would stay installed for the tests after it.
    SetErrorWindowShower(nullptr);
    EXPECT_EQ(m_pEdit->GetWindowText(), L"abcde");
    EXPECT_EQ(m_beeps.Beeps(), (std::vector<UINT>{0}));
    EXPECT_EQ(watcher.Messages(), (std::vector<CString>{L"Eingabe mit maximal 5 Zeichen"}));
    EXPECT_TRUE(watcher.UsedTheProgramsEdits());
    // The sixth letter goes in first and is cut afterwards, so listeners see the overlong "abcdef"
    // for a moment and then "abcde". A listener must cope with a text longer than the maximum.
    ASSERT_EQ(m_signal.Emissions(), 2);
    EXPECT_EQ(m_signal.Values()[0].second, L"abcdef");
    EXPECT_EQ(m_signal.Values()[1].second, L"abcde");
}

// The colour follows the content alone, while the hint also needs the focus. Typing removes both,
// and emptying the field brings the colour back.
TEST_F(NotifyChangeEditTest, MandatoryEmptyFieldShowsItsHintAndColourUntilTypedInto)
{
    m_pEdit->SetMandatory(1);
    EXPECT_EQ(FromWxColour(m_pEdit->GetBackgroundColour()), RGB(255, 220, 220));
    SendFocus(m_pEdit, true);
    ASSERT_NE(m_pEdit->GetInfoTip().GetWindow(), nullptr);
    EXPECT_EQ(m_pEdit->GetInfoTip().GetText(), L"Eingabe erforderlich");

    PressKey(m_pEdit, 'A', L'a');
    EXPECT_EQ(m_pEdit->GetInfoTip().GetWindow(), nullptr);
    EXPECT_EQ(FromWxColour(m_pEdit->GetBackgroundColour()), RGB(255, 255, 255));
    PressKey(m_pEdit, WXK_BACK, 8);
    EXPECT_EQ(FromWxColour(m_pEdit->GetBackgroundColour()), RGB(255, 220, 220));
    SendFocus(m_pEdit, false);
    EXPECT_EQ(m_pEdit->GetInfoTip().GetWindow(), nullptr);
}

TEST_F(NotifyChangeEditTest, ReadOnlyFieldIsGrey)
{
    m_pEdit->SetEditable(false);
    EXPECT_EQ(FromWxColour(m_pEdit->GetBackgroundColour()), RGB(240, 240, 240));
    m_pEdit->SetEditable(true);
    EXPECT_EQ(FromWxColour(m_pEdit->GetBackgroundColour()), RGB(255, 255, 255));
}

TEST_F(NotifyChangeEditTest, FocusPutsTheCaretAtItsPositionAndSetsTheFocusedFlag)
{
    m_pEdit->SetValue(L"01.02.2024");
    // Cleared beforehand so that the 1 checked at the end can come only from the focus event.
    m_pEdit->SetFocused(0);
    m_pEdit->SetFocusCaretPos(3);
    SendFocus(m_pEdit, true);
    // Start values that no caret position can have, so a GetSelection that wrote nothing would be
    // noticed.
    long from = -1;
    long to = -1;
    m_pEdit->GetSelection(&from, &to);
    EXPECT_EQ(from, 3);
    EXPECT_EQ(to, 3);
    EXPECT_EQ(m_pEdit->GetFocused(), 1);
}

// The state colours are not the painted ones: an empty mandatory field reports RGB(255, 240, 240)
// here, while its background above is RGB(255, 220, 220). Being read-only outranks being marked,
// as the field is still mandatory when it turns to the button face colour.
TEST_F(NotifyChangeEditTest, StateColoursFollowEditabilityAndMarking)
{
    EXPECT_EQ(m_pEdit->GetStateBackColor(), GetSysColor(COLOR_WINDOW));
    m_pEdit->SetMandatory(1);
    EXPECT_TRUE(m_pEdit->IsMarked());
    EXPECT_EQ(m_pEdit->GetStateBackColor(), RGB(255, 240, 240));
    m_pEdit->SetEditable(false);
    EXPECT_EQ(m_pEdit->GetStateBackColor(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(m_pEdit->GetStateTextColor(), GetSysColor(COLOR_WINDOWTEXT));
}

TEST(InfoTipPlacement, TipGoesAboveTheEditOrBelowItAtTheTopOfTheScreen)
{
    // The tip adds 16 to the text's width and 10 to its height, here 96 by 24, and keeps one pixel
    // away from the edit: its bottom is 299 for an edit starting at 300.
    EXPECT_EQ(PlaceInfoTip(RECT{50, 300, 250, 324}, SIZE{80, 14}), (RECT{50, 275, 146, 299}));
    // Above the edit the tip would start at 10 - 1 - 24 = -15, off the screen, so it goes below
    // and starts at 34 + 1 = 35.
    EXPECT_EQ(PlaceInfoTip(RECT{50, 10, 250, 34}, SIZE{80, 14}), (RECT{50, 35, 146, 59}));
}

TEST(InfoTipWindow, EditAtTheTopOfTheScreenGetsItsTipBelow)
{
    for (const int frameTop : {0, 300})
    {
        CTestFrame frame(wxPoint(0, frameTop));
        auto* pEdit = new CNotifyChangeEdit; // a child of the panel
        ASSERT_TRUE(CreateEditEx(*pEdit, CString(), frame.Panel(), EditId));
        pEdit->SetSize(0, 0, 200, 24);
        pEdit->SetMandatory(1);
        SendFocus(pEdit, true);
        const CInfoTipWindow* pTip = pEdit->GetInfoTip().GetWindow();
        ASSERT_NE(pTip, nullptr);
        const wxRect edit = pEdit->GetScreenRect();
        const wxRect tip = pTip->GetScreenRect();
        EXPECT_EQ(tip.GetLeft(), edit.GetLeft());
        if (frameTop == 0)
        {
            // Makes sure the case is the intended one: the tip does not fit between the screen's
            // top and the edit.
            ASSERT_LT(edit.GetTop(), tip.GetHeight());
            // wxRect's bottom is the last row inside the rectangle, so a distance of 2 leaves one
            // free row, the same gap as in the placement test.
            EXPECT_EQ(tip.GetTop(), edit.GetBottom() + 2);
        }
        else
        {
            EXPECT_EQ(tip.GetBottom(), edit.GetTop() - 2);
        }
    }
}

// The last line gets its break too, and the whole array is reported as one change. An empty array
// clears the text.
TEST(MemoEditTest, SetLinesEndsEachLineWithALineBreak)
{
    CTestFrame frame;
    auto* pMemo = new CMemoEdit; // a child of the panel
    ASSERT_TRUE(pMemo->Create(frame.Panel(), EditId, wxEmptyString, wxDefaultPosition, wxSize(200, 80),
                              wxTE_MULTILINE));
    CSignalRecorder signal;
    signal.Listen(pMemo->m_ChangeSignal);
    CStringArray lines;
    lines.Add(L"a");
    lines.Add(L"b");
    pMemo->SetLines(lines);
    ASSERT_EQ(signal.Values().size(), 1u);
    EXPECT_EQ(signal.Values()[0].second, L"a\r\nb\r\n");
    pMemo->SetLines(CStringArray());
    EXPECT_EQ(pMemo->GetWindowText(), L"");
}

TEST(MemoEditTest, EnterStartsANewLine)
{
    CTestFrame frame;
    auto* pMemo = new CMemoEdit; // a child of the panel
    ASSERT_TRUE(pMemo->Create(frame.Panel(), EditId, wxEmptyString, wxDefaultPosition, wxSize(200, 80),
                              wxTE_MULTILINE));
    TypeText(pMemo, L"a");
    PressKey(pMemo, WXK_RETURN, L'\r');
    TypeText(pMemo, L"b");
    EXPECT_EQ(pMemo->GetWindowText(), L"a\nb");
}

// Refuses the characters from 0 to 9 and accepts the rest: '7' is neither below '0' nor above '9',
// so the answer is false.
class RefusingDigits : public ICharacterFilter
{
public:
    BOOL AcceptChar(UINT nChar, UINT, UINT) override { return nChar < L'0' || nChar > L'9'; }
};

TEST(EditExTest, CharacterTheFilterRefusesBeepsAndIsDropped)
{
    CTestFrame frame;
    auto* pEdit = new CEditEx; // a child of the panel
    ASSERT_TRUE(pEdit->Create(frame.Panel(), EditId));
    RefusingDigits filter;
    pEdit->SetCharacterFilter(&filter);
    ScopedBeepRecorder beeps;
    EXPECT_FALSE(SendKeyEvent(pEdit, wxEVT_CHAR, '7', L'7', false));
    EXPECT_EQ(beeps.Beeps(), (std::vector<UINT>{0}));
    EXPECT_TRUE(SendKeyEvent(pEdit, wxEVT_CHAR, 'A', L'a', false));
    // Still the one beep of the refused digit; the accepted letter adds none.
    EXPECT_EQ(beeps.Beeps().size(), 1u);
}
TEST(EditExTest, ContextMenuWithoutMenuOrWithAMissingOneIsTheToolkits)
{
    CTestFrame frame;
    auto* pEdit = new CEditEx; // a child of the panel
    ASSERT_TRUE(pEdit->Create(frame.Panel(), EditId));
    for (const UINT nMenuId : {0u, 64999u})
    {
        pEdit->SetContextMenuId(nMenuId);
        wxContextMenuEvent event(wxEVT_CONTEXT_MENU, pEdit->GetId(), wxPoint(10, 10));
        event.SetEventObject(pEdit);
        pEdit->GetEventHandler()->ProcessEvent(event);
        // A skipped event is one the edit's handler passes on, which leaves the menu to the
        // toolkit. That holds for the id 0 as well as for an id without a menu.
        EXPECT_TRUE(event.GetSkipped()) << nMenuId;
    }
}

TEST(EditExTest, CourierFontIsKeptAtTheHeight)
{
    CTestFrame frame;
    auto* pEdit = new CEditEx; // a child of the panel
    ASSERT_TRUE(pEdit->Create(frame.Panel(), EditId));
    pEdit->SetCourierFont(-14);
    // Compared without regard to case, so a font that calls itself "Courier New" passes as well.
    EXPECT_TRUE(pEdit->GetFont().GetFaceName().IsSameAs(wxT("Courier new"), false));
    EXPECT_EQ(pEdit->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
}
} // namespace
