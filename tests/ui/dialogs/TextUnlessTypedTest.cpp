// The text exchange that lets a value changed elsewhere reach an edit nobody typed
// into, on a real edit: loading, typing, saving and loading again.
#include "ui/dialogs/DataExchangeHelpers.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

namespace
{
constexpr int EditId = 1000;

class CTextFrame : public wxFrame, public CDataExchangeWindow
{
public:
    CTextFrame() : wxFrame(nullptr, wxID_ANY, wxT("Exchange")), CDataExchangeWindow(this) {}

    CString value;
    CString lastExchanged;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_TextUnlessTyped(pDX, EditId, value, lastExchanged);
    }
};

class TextUnlessTypedTest : public ::testing::Test
{
protected:
    TextUnlessTypedTest() : m_pFrame(new CTextFrame), m_pEdit(new wxTextCtrl(m_pFrame, EditId)) {}
    ~TextUnlessTypedTest() override { delete m_pFrame; }

    wxString Load(const wchar_t* value)
    {
        m_pFrame->value = value;
        EXPECT_TRUE(m_pFrame->UpdateData(FALSE));
        return m_pEdit->GetValue();
    }

    CTextFrame* m_pFrame;
    wxTextCtrl* m_pEdit;
};

TEST_F(TextUnlessTypedTest, AnUntouchedEditTakesEveryNewValue)
{
    EXPECT_EQ(Load(L"Rechnung.pdf"), wxT("Rechnung.pdf"));
    EXPECT_EQ(Load(L"Rechnung_2.pdf"), wxT("Rechnung_2.pdf"));
    m_pEdit->ChangeValue(wxString());
    EXPECT_EQ(Load(L"Brief.pdf"), wxT("Brief.pdf")) << "an emptied edit is filled as before";
}

TEST_F(TextUnlessTypedTest, TypedTextStaysUntilItIsSaved)
{
    Load(L"Rechnung");
    m_pEdit->ChangeValue(wxT("Rechnung Mai"));
    EXPECT_EQ(Load(L"Rechnung neu"), wxT("Rechnung Mai"));
    EXPECT_TRUE(m_pFrame->UpdateData(TRUE));
    EXPECT_EQ(m_pFrame->value, CString(L"Rechnung Mai"));
    // Saved, the text is what the record holds: a later change reaches the edit again.
    EXPECT_EQ(Load(L"Rechnung Juni"), wxT("Rechnung Juni"));
}

TEST_F(TextUnlessTypedTest, AMissingControlIsLeftAlone)
{
    CString value = L"bleibt";
    CString last;
    CDataExchange save(m_pFrame, TRUE);
    DDX_TextUnlessTyped(&save, 4711, value, last);
    EXPECT_EQ(value, CString(L"bleibt"));
}
} // namespace
