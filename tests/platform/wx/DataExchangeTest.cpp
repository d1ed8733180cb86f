// The exchange of member fields with real wx controls, in a frame of their own. The wx
// application of this test program is started by its job-timer tests.
#include "platform/wx/DataExchange.h"
#include "platform/wx/FrameworkExchanges.h"

#include "platform/MessageBox.h"
#include "platform/wx/CheckStateControl.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{
// The fixture gives each of the six ids from here to LabelId to one control of the frame, and the
// helpers find a control by its id alone.
constexpr int EditId = 1000;
constexpr int CheckId = 1001;
constexpr int ThreeStateId = 1002;
constexpr int ListId = 1003;
constexpr int ComboId = 1004;
constexpr int LabelId = 1005;
// The fixture creates no control with this id, so the helpers find nothing under it, except in the
// test that places a COwnCheckBox there.
constexpr int MissingId = 4711;

// A frame whose exchange runs the test's function.
class CExchangeFrame : public wxFrame, public CDataExchangeWindow
{
public:
    CExchangeFrame() : wxFrame(nullptr, wxID_ANY, wxT("Exchange")), CDataExchangeWindow(this) {}

    // Set by Run for the fixture's frame and directly by a test that makes a second frame.
    std::function<void(CDataExchange*)> m_exchange;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Calling an empty std::function throws std::bad_function_call, so a frame without a
        // function exchanges nothing.
        if (m_exchange)
            m_exchange(pDX);
    }
};

// A control of the program's own that holds its check state itself.
class COwnCheckBox : public wxWindow, public ICheckStateControl
{
public:
    COwnCheckBox(wxWindow* pParent, int nId) : wxWindow(pParent, nId) {}
    int GetCheck() const override { return m_check; }
    // Stores the number unchanged, so a test sees exactly what DDX_Check handed over after its own
    // range check.
    void SetCheck(int nCheck) override { m_check = nCheck; }

    int m_check = 0;
};

// Builds a new frame with one control of each kind for every test, so no text, selection or check
// state carries over. The control pointers only borrow: the frame owns its children.
class DataExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new CExchangeFrame;
        m_edit = new wxTextCtrl(m_frame, EditId);
        m_check = new wxCheckBox(m_frame, CheckId, wxT("Prüfen"));
        // Without wxCHK_3STATE the box could not take wxCHK_UNDETERMINED, which the value 2 is
        // shown as.
        m_threeState = new wxCheckBox(m_frame, ThreeStateId, wxT("Drei"), wxDefaultPosition, wxDefaultSize,
                                      wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
        const wxString entries[] = {wxT("Alpha"), wxT("Beta"), wxT("Gamma")};
        // A wxChoice can show only one of its entries, while the wxComboBox below, with the same
        // entries, also takes free text. The string tests rely on that difference.
        m_list = new wxChoice(m_frame, ListId, wxDefaultPosition, wxDefaultSize, 3, entries);
        m_combo =
            new wxComboBox(m_frame, ComboId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 3, entries);
        m_label = new wxStaticText(m_frame, LabelId, wxT("Zeit"));
        // The frame has to be visible for the focus test, since a hidden window cannot take the
        // keyboard focus.
        m_frame->Show();
    }
    // Deleting the frame also deletes its controls at once. Destroy would put off the deletion of
    // a top-level window until the event loop is idle.
    void TearDown() override { delete m_frame; }

    // UpdateData reaches the given function through DoDataExchange. TRUE reads the controls into
    // the variables, FALSE shows the variables in the controls, and the result is FALSE when a
    // helper rejects the input. The function stays stored in the frame with its references to the
    // test's locals, so no exchange may run once those are gone.
    BOOL Run(BOOL save, std::function<void(CDataExchange*)> exchange)
    {
        m_frame->m_exchange = std::move(exchange);
        return m_frame->UpdateData(save);
    }

    CExchangeFrame* m_frame = nullptr;
    wxTextCtrl* m_edit = nullptr;
    wxCheckBox* m_check = nullptr;
    wxCheckBox* m_threeState = nullptr;
    wxChoice* m_list = nullptr;
    wxComboBox* m_combo = nullptr;
    wxStaticText* m_label = nullptr;
};
} // namespace

TEST_F(DataExchangeTest, TextGoesToTheControlAndBack)
{
    CString value = L"Rechnung März";
    EXPECT_TRUE(Run(FALSE, [&](CDataExchange* pDX) { DDX_Text(pDX, EditId, value); }));
    EXPECT_EQ(m_edit->GetValue(), wxT("Rechnung März"));

    // ChangeValue sets the text without sending a text event, so only the exchange that follows
    // can move it into the variable.
    m_edit->ChangeValue(wxT("Gutschrift"));
    EXPECT_TRUE(Run(TRUE, [&](CDataExchange* pDX) { DDX_Text(pDX, EditId, value); }));
    EXPECT_EQ(value, CString(L"Gutschrift"));
}

TEST_F(DataExchangeTest, TextReachesLabelsAndCombos)
{
    CString label = L"Beschreibung";
    // Not one of the combo's entries, so it has to arrive as free text.
    CString combo = L"Delta";
    EXPECT_TRUE(Run(FALSE,
                    [&](CDataExchange* pDX)
                    {
                        DDX_Text(pDX, LabelId, label);
                        DDX_Text(pDX, ComboId, combo);
                    }));
    EXPECT_EQ(m_label->GetLabel(), wxT("Beschreibung"));
    EXPECT_EQ(m_combo->GetValue(), wxT("Delta"));
}

TEST_F(DataExchangeTest, MissingControlsAreLeftAlone)
{
    // Each variable starts with a value other than empty or zero, so a helper that stored a
    // default for the missing control would be noticed. Finding no control is no failure: the
    // exchange still returns TRUE.
    CString text = L"bleibt";
    int number = 7;
    int check = 1;
    int index = 2;
    EXPECT_TRUE(Run(TRUE,
                    [&](CDataExchange* pDX)
                    {
                        DDX_Text(pDX, MissingId, text);
                        DDX_Text(pDX, MissingId, number);
                        DDX_Check(pDX, MissingId, check);
                        DDX_CBIndex(pDX, MissingId, index);
                        DDX_CBString(pDX, MissingId, text);
                    }));
    EXPECT_EQ(text, CString(L"bleibt"));
    EXPECT_EQ(number, 7);
    EXPECT_EQ(check, 1);
    EXPECT_EQ(index, 2);
}

TEST_F(DataExchangeTest, IntegersAreReadWithBlanksAroundThem)
{
    struct Case
    {
        const wchar_t* text;
        int expected;
    };
    // Covers a plain number, blanks on both sides, an explicit plus sign and the largest int,
    // 2147483647, which must still be accepted.
    const Case cases[] = {{L"42", 42}, {L"  -17 ", -17}, {L"+5", 5}, {L"2147483647", 2147483647}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "text " << wxString(c.text));
        ScopedMessageBoxScript script;
        int value = 0;
        m_edit->ChangeValue(c.text);
        EXPECT_TRUE(Run(TRUE, [&](CDataExchange* pDX) { DDX_Text(pDX, EditId, value); }));
        EXPECT_EQ(value, c.expected);
        EXPECT_TRUE(script.Shown().empty());
    }

    int shown = -305;
    EXPECT_TRUE(Run(FALSE, [&](CDataExchange* pDX) { DDX_Text(pDX, EditId, shown); }));
    EXPECT_EQ(m_edit->GetValue(), wxT("-305"));
}

TEST_F(DataExchangeTest, TextThatIsNoIntegerFailsTheExchangeWithTheMessage)
{
    // In order: no text, digits followed by a letter, no digits at all, a fraction, and a number
    // beyond the int limit of 2147483647.
    for (const wchar_t* text : {L"", L"12a", L"abc", L"1.5", L"99999999999"})
    {
        SCOPED_TRACE(testing::Message() << "text " << wxString(text));
        ScopedMessageBoxScript script;
        int value = 3;
        bool laterHelperRan = false;
        m_edit->ChangeValue(text);
        EXPECT_FALSE(Run(TRUE,
                         [&](CDataExchange* pDX)
                         {
                             DDX_Text(pDX, EditId, value);
                             // Not reached, because the failing DDX_Text does not return to this
                             // function. Helpers listed after a failing one therefore leave their
                             // variables untouched.
                             laterHelperRan = true;
                         }));
        EXPECT_EQ(value, 3);
        EXPECT_FALSE(laterHelperRan);
        // One box per failed exchange; a second one would mean that the failure was reported
        // twice.
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0], CString(L"Enter an integer."));
    }
}

TEST_F(DataExchangeTest, FailedIntegerPutsTheFocusOnItsEditWithTheTextSelected)
{
    ScopedMessageBoxScript script;
    // The focus starts on another control, so the edit can only have it afterwards because the
    // failed exchange moved it there.
    m_check->SetFocus();
    m_edit->ChangeValue(wxT("zwölf"));
    int value = 0;
    EXPECT_FALSE(Run(TRUE, [&](CDataExchange* pDX) { DDX_Text(pDX, EditId, value); }));
    EXPECT_TRUE(m_edit->HasFocus());
    long from = 0;
    long to = 0;
    m_edit->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    // "zwölf" has five characters, so a selection from 0 to 5 covers the whole text and typing
    // replaces it.
    EXPECT_EQ(to, 5);
}

TEST_F(DataExchangeTest, CheckStatesOutsideTheRangeShowAsOff)
{
    struct Case
    {
        int value;
        wxCheckBoxState shown;
    };
    // 0, 1 and 2 have a state of their own; 3 and -1 lie just outside that range on either side
    // and show as unchecked.
    const Case cases[] = {{0, wxCHK_UNCHECKED},
                          {1, wxCHK_CHECKED},
                          {2, wxCHK_UNDETERMINED},
                          {3, wxCHK_UNCHECKED},
                          {-1, wxCHK_UNCHECKED}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        // Starting from checked, an unchecked result for 0, 3 or -1 must come from the exchange.
        m_threeState->Set3StateValue(wxCHK_CHECKED);
        int value = c.value;
        EXPECT_TRUE(Run(FALSE, [&](CDataExchange* pDX) { DDX_Check(pDX, ThreeStateId, value); }));
        EXPECT_EQ(m_threeState->Get3StateValue(), c.shown);
    }

    m_check->SetValue(true);
    m_threeState->Set3StateValue(wxCHK_UNDETERMINED);
    // Both start at 0, so the 1 for checked and the 2 for undetermined are really read from the
    // boxes.
    int two = 0;
    int three = 0;
    EXPECT_TRUE(Run(TRUE,
                    [&](CDataExchange* pDX)
                    {
                        DDX_Check(pDX, CheckId, two);
                        DDX_Check(pDX, ThreeStateId, three);
                    }));
    EXPECT_EQ(two, 1);
    EXPECT_EQ(three, 2);
}

TEST_F(DataExchangeTest, CheckStateReachesTheProgramsOwnCheckBox)
{
    // The frame owns this control as its child. It is no wxCheckBox, so DDX_Check has to reach it
    // through ICheckStateControl.
    auto* pOwn = new COwnCheckBox(m_frame, MissingId);
    int value = 2;
    EXPECT_TRUE(Run(FALSE, [&](CDataExchange* pDX) { DDX_Check(pDX, MissingId, value); }));
    EXPECT_EQ(pOwn->m_check, 2);
    // SetCheck would store a 5 as it is, so the 0 seen afterwards shows that the range is applied
    // before the control is called.
    value = 5;
    EXPECT_TRUE(Run(FALSE, [&](CDataExchange* pDX) { DDX_Check(pDX, MissingId, value); }));
    EXPECT_EQ(pOwn->m_check, 0);
    pOwn->m_check = 1;
    EXPECT_TRUE(Run(TRUE, [&](CDataExchange* pDX) { DDX_Check(pDX, MissingId, value); }));
    EXPECT_EQ(value, 1);
}

TEST_F(DataExchangeTest, ListIndexSelectsAndReadsTheEntry)
{
    // Indexes count from 0, so 1 is "Beta".
    int index = 1;
    EXPECT_TRUE(Run(FALSE, [&](CDataExchange* pDX) { DDX_CBIndex(pDX, ListId, index); }));
    EXPECT_EQ(m_list->GetSelection(), 1);

    index = 7; // beyond the entries: nothing selected
    EXPECT_TRUE(Run(FALSE, [&](CDataExchange* pDX) { DDX_CBIndex(pDX, ListId, index); }));
    EXPECT_EQ(m_list->GetSelection(), wxNOT_FOUND);

    m_list->SetSelection(2);
    EXPECT_TRUE(Run(TRUE, [&](CDataExchange* pDX) { DDX_CBIndex(pDX, ListId, index); }));
    EXPECT_EQ(index, 2);
}

TEST_F(DataExchangeTest, ComboTextSelectsTheFirstEntryThatBeginsWithIt)
{
    // Lower case on purpose: "ga" finds "Gamma", so the search ignores case and compares only the
    // beginning of an entry.
    CString text = L"ga";
    EXPECT_TRUE(Run(FALSE, [&](CDataExchange* pDX) { DDX_CBString(pDX, ListId, text); }));
    EXPECT_EQ(m_list->GetStringSelection(), wxT("Gamma"));

    // No entry begins with this text, so the combo shows it as free text instead of selecting
    // something.
    text = L"Freitext";
    EXPECT_TRUE(Run(FALSE, [&](CDataExchange* pDX) { DDX_CBString(pDX, ComboId, text); }));
    EXPECT_EQ(m_combo->GetValue(), wxT("Freitext"));

    m_list->SetSelection(1);
    EXPECT_TRUE(Run(TRUE, [&](CDataExchange* pDX) { DDX_CBString(pDX, ListId, text); }));
    EXPECT_EQ(text, CString(L"Beta"));
}

TEST_F(DataExchangeTest, ControlIsBoundOnceAndOnlyToItsClass)
{
    wxTextCtrl* pEdit = nullptr;
    wxCheckBox* pWrongClass = nullptr;
    EXPECT_TRUE(Run(FALSE,
                    [&](CDataExchange* pDX)
                    {
                        DDX_Control(pDX, EditId, pEdit);
                        // The control exists but is a wxTextCtrl, so the wxCheckBox pointer stays
                        // null instead of pointing to an object of another class.
                        DDX_Control(pDX, EditId, pWrongClass);
                    }));
    EXPECT_EQ(pEdit, m_edit);
    EXPECT_EQ(pWrongClass, nullptr);

    // A pointer that is already set must survive an exchange that finds no control for it.
    wxTextCtrl* pBound = m_edit;
    EXPECT_TRUE(Run(FALSE, [&](CDataExchange* pDX) { DDX_Control(pDX, MissingId, pBound); }));
    EXPECT_EQ(pBound, m_edit);
}

TEST_F(DataExchangeTest, TheExchangingWindowIsKnownOnlyWhileItsExchangeRuns)
{
    EXPECT_EQ(GetDataExchangeWindow(), nullptr);
    wxWindow* seen = nullptr;
    EXPECT_TRUE(Run(TRUE, [&](CDataExchange*) { seen = GetDataExchangeWindow(); }));
    EXPECT_EQ(seen, m_frame);
    EXPECT_EQ(GetDataExchangeWindow(), nullptr);

    // The second part takes the failing path: the window has to be forgotten there too, not only
    // after an exchange that runs to its end.
    ScopedMessageBoxScript script;
    m_edit->ChangeValue(wxT("x"));
    int value = 0;
    EXPECT_FALSE(Run(TRUE, [&](CDataExchange* pDX) { DDX_Text(pDX, EditId, value); }));
    EXPECT_EQ(GetDataExchangeWindow(), nullptr);
}

TEST_F(DataExchangeTest, NestedExchangeRestoresTheOuterWindow)
{
    // Lives on the stack and is gone before TearDown deletes m_frame, so it must not be given to
    // Destroy, which would delete it a second time.
    CExchangeFrame inner;
    wxWindow* duringInner = nullptr;
    wxWindow* afterInner = nullptr;
    inner.m_exchange = [&](CDataExchange*) { duringInner = GetDataExchangeWindow(); };
    EXPECT_TRUE(Run(FALSE,
                    [&](CDataExchange*)
                    {
                        inner.UpdateData(FALSE);
                        // Read while the outer exchange is still running: the end of the inner one
                        // must put m_frame back, not null.
                        afterInner = GetDataExchangeWindow();
                    }));
    EXPECT_EQ(duringInner, &inner);
    EXPECT_EQ(afterInner, m_frame);
}
