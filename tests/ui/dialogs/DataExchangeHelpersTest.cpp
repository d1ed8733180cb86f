// The exchange helpers for dates, times, decimals and texts the user already typed, on
// real edits, with the German locale facts injected.
#include "ui/dialogs/DataExchangeHelpers.h"

#include "foundation/text/numbers/LocaleFacts.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{
// The tests run the exchange helpers in both directions through a frame with two real edits. Save
// puts text into the first edit and lets UpdateData(TRUE) carry it into a value; Load lets
// UpdateData(FALSE) carry a value into the edit and returns what it shows. In between, the frame's
// DoDataExchange hands the exchange object to whatever function the test has stored, so one frame
// class serves all helpers. The German locale set in the fixture decides separators and date order
// unless a test lays another over it.
constexpr int EditId = 1000;
constexpr int RangeEditId = 1006;
constexpr int MissingId = 4711;

// m_exchange must be set before UpdateData is called, because calling an empty std::function
// throws. The frame passes itself to the exchange base as the window whose controls are looked up.
class CExchangeFrame : public wxFrame, public CDataExchangeWindow
{
public:
    CExchangeFrame() : wxFrame(nullptr, wxID_ANY, wxT("Exchange")), CDataExchangeWindow(this) {}

    std::function<void(CDataExchange*)> m_exchange;

protected:
    void DoDataExchange(CDataExchange* pDX) override { m_exchange(pDX); }
};

class DataExchangeHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new CExchangeFrame;
        m_pEdit = new wxTextCtrl(m_pFrame, EditId);
        m_pRangeEdit = new wxTextCtrl(m_pFrame, RangeEditId);
    }
    void TearDown() override { delete m_pFrame; }

    // The helper writes to the parameter, a copy, which is then returned; a helper that leaves the
    // value alone therefore gives the starting value back. The stored function refers to locals of
    // this call and must not be run after it returns, so a later exchange needs a function of its
    // own.
    template <class T, class Helper> T Save(const wxString& text, T value, Helper helper, int nId = EditId)
    {
        m_pEdit->ChangeValue(text);
        m_pFrame->m_exchange = [&](CDataExchange* pDX) { helper(pDX, nId, value); };
        EXPECT_TRUE(m_pFrame->UpdateData(TRUE));
        return value;
    }
    // The returned text is that of the first edit, whatever id the helper was given.
    template <class T, class Helper> wxString Load(T value, Helper helper, int nId = EditId)
    {
        m_pFrame->m_exchange = [&](CDataExchange* pDX) { helper(pDX, nId, value); };
        EXPECT_TRUE(m_pFrame->UpdateData(FALSE));
        return m_pEdit->GetValue();
    }

    // As a member it is in force before SetUp makes the edits and until the test object is
    // destroyed.
    ScopedLocaleOverride m_german{CString(L"de-DE")};
    CExchangeFrame* m_pFrame = nullptr;
    wxTextCtrl* m_pEdit = nullptr;
    wxTextCtrl* m_pRangeEdit = nullptr;
};
} // namespace

TEST_F(DataExchangeHelpersTest, DecimalsAreReadWithPointOrComma)
{
    struct Case
    {
        const wchar_t* text;
        double expected;
    };
    // When both separators occur, the last one is the decimal sign: "1.234,56" and "1,234.56" both
    // give 1234.56. A single comma or point is a decimal sign too. Empty text gives 0.0, and as
    // the value starts at 99.0 below, that zero must have been written.
    const Case cases[] = {{L"1.234,56", 1234.56}, {L"1,234.56", 1234.56}, {L"12,5", 12.5}, {L"", 0.0},
                          {L"3.5", 3.5},          {L"-0,25", -0.25}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "text " << wxString(c.text));
        EXPECT_DOUBLE_EQ(Save(c.text, 99.0, DDX_Decimal), c.expected);
    }
}

TEST_F(DataExchangeHelpersTest, DecimalsShowTwoPlacesWithTheLocaleSeparator)
{
    EXPECT_EQ(Load(3.14159, DDX_Decimal), wxT("3,14"));
    EXPECT_EQ(Load(0.0, DDX_Decimal), wxT("0,00"));
    // The override takes effect although the edit was made under the German one, so the separator
    // is looked up at the time of the exchange.
    ScopedLocaleOverride english(CString(L"en-US"));
    EXPECT_EQ(Load(3.14159, DDX_Decimal), wxT("3.14"));
}

TEST_F(DataExchangeHelpersTest, TimesTypedWithoutColonAreCompleted)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* expected;
    };
    // One or two digits are hours. With three or four, the last two are minutes, so "930" splits
    // into 9 and 30. "2561" splits into hour 25 and minute 61, which is out of range and gives the
    // error text, as letters do. Empty text stays empty and is not an error.
    const Case cases[] = {{L"9", L"09:00"},
                          {L"14", L"14:00"},
                          {L"930", L"09:30"},
                          {L"1430", L"14:30"},
                          {L"14:30", L"14:30"},
                          {L"9:05", L"09:05"},
                          {L"", L""},
                          {L"2561", L"Invalid DateTime"},
                          {L"abc", L"Invalid DateTime"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "text " << wxString(c.text));
        // The starting text "vorher" is expected in no case, so a helper that skipped the empty or
        // the bad input would show up.
        EXPECT_EQ(Save(c.text, CString(L"vorher"), DDX_TimeText), CString(c.expected));
    }
}

TEST_F(DataExchangeHelpersTest, TimesAreShownAsHoursAndMinutes)
{
    // Loading completes the text as well: the stored "9:30" gains its leading zero on the way to
    // the edit.
    EXPECT_EQ(Load(CString(L"9:30"), DDX_TimeText), wxT("09:30"));
    EXPECT_EQ(Load(CString(), DDX_TimeText), wxT(""));
    EXPECT_EQ(NormalizeTimeText(CString(L"745")), CString(L"07:45"));
    // Five digits fit neither the three-digit nor the four-digit form.
    EXPECT_EQ(NormalizeTimeText(CString(L"12345")), CString(L"Invalid DateTime"));
}

TEST_F(DataExchangeHelpersTest, EmptyDateTextMakesTheDateInvalidAndKeepsItsValue)
{
    const COleDateTime stored(2023, 3, 15, 0, 0, 0);
    const COleDateTime saved = Save(wxString(), stored, DDX_DateText);
    EXPECT_EQ(saved.GetStatus(), COleDateTime::invalid);
    // Only the status changes; the number inside is still that of 15 March 2023, so code that
    // reads m_dt must check the status first.
    EXPECT_EQ(saved.m_dt, stored.m_dt);

    const COleDateTime typed = Save(wxT("22.01.1999"), stored, DDX_DateText);
    EXPECT_EQ(typed, COleDateTime(1999, 1, 22, 0, 0, 0));
}

TEST_F(DataExchangeHelpersTest, DatesShowInTheLocaleAndInvalidOnesAsEmptyText)
{
    // The time of 14:05 is dropped from the text, as this exchange deals with the day alone.
    EXPECT_EQ(Load(COleDateTime(1999, 1, 22, 14, 5, 0), DDX_DateText), wxT("22.01.1999"));
    COleDateTime invalid(1999, 1, 22, 0, 0, 0);
    invalid.SetStatus(COleDateTime::invalid);
    // Old text in the edit makes sure that the empty result comes from the helper clearing it.
    m_pEdit->ChangeValue(wxT("alt"));
    EXPECT_EQ(Load(invalid, DDX_DateText), wxT(""));
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    EXPECT_EQ(Load(null, DDX_DateText), wxT(""));
}

TEST_F(DataExchangeHelpersTest, DateRangeTextAlwaysUsesControl1006)
{
    m_pFrame->m_exchange = [](CDataExchange* pDX)
    {
        COleDateTime value(1999, 1, 22, 14, 5, 9);
        // The id of the first edit is passed, yet the text must land in control 1006 and the first
        // edit stay empty.
        DDX_DateRangeText(pDX, EditId, value);
    };
    EXPECT_TRUE(m_pFrame->UpdateData(FALSE));
    EXPECT_EQ(m_pRangeEdit->GetValue(), wxT("22.01.1999 14:05:09"));
    EXPECT_EQ(m_pEdit->GetValue(), wxT(""));

    COleDateTime saved;
    m_pRangeEdit->ChangeValue(wxT("01.02.2024 08:15:00"));
    // Saving ignores the id in the same way: 4711 names no control, and the value is still read
    // from 1006. The function keeps a reference to saved and is run a second time further down,
    // after the edit has been emptied.
    m_pFrame->m_exchange = [&](CDataExchange* pDX) { DDX_DateRangeText(pDX, MissingId, saved); };
    EXPECT_TRUE(m_pFrame->UpdateData(TRUE));
    EXPECT_EQ(saved, COleDateTime(2024, 2, 1, 8, 15, 0));

    m_pRangeEdit->ChangeValue(wxString());
    EXPECT_TRUE(m_pFrame->UpdateData(TRUE));
    EXPECT_EQ(saved.GetStatus(), COleDateTime::invalid);
}

TEST_F(DataExchangeHelpersTest, TextIfEmptyKeepsWhatTheControlShows)
{
    m_pEdit->ChangeValue(wxT("getippt"));
    // The rule holds on loading only: text already in the edit wins over the value, and the value
    // goes in when the edit is empty. Saving below replaces the old value without such a
    // condition.
    EXPECT_EQ(Load(CString(L"aus dem Datensatz"), DDX_TextIfEmpty), wxT("getippt"));
    m_pEdit->ChangeValue(wxString());
    EXPECT_EQ(Load(CString(L"aus dem Datensatz"), DDX_TextIfEmpty), wxT("aus dem Datensatz"));
    EXPECT_EQ(Save(wxT("neu"), CString(L"alt"), DDX_TextIfEmpty), CString(L"neu"));
}

TEST_F(DataExchangeHelpersTest, MissingControlsAreLeftAlone)
{
    // Save still puts "7,5" into the first edit, so a helper that fell back to another control
    // would change the value. UpdateData must succeed too, as Save checks that.
    EXPECT_DOUBLE_EQ(Save(wxT("7,5"), 1.0, DDX_Decimal, MissingId), 1.0);
    EXPECT_EQ(Save(wxT("930"), CString(L"bleibt"), DDX_TimeText, MissingId), CString(L"bleibt"));
    const COleDateTime stored(2023, 3, 15, 0, 0, 0);
    EXPECT_EQ(Save(wxString(), stored, DDX_DateText, MissingId), stored);
}
