// How the definition forms fit their window: the stretched edits end 8 pixels short of
// the right edge, the layout form's page control fills it but never shrinks below its
// template size, a narrow form scrolls, and a scrolled form draws its header moved with
// the controls. The layout form's page: the remembered one, kept when storing fails.
#include "DefinitionFormTestSupport.h"

#include "forms/Formular_Text.h"
#include "forms/Formularbedingung.h"
#include "forms/Formularlayout.h"
#include "forms/ui/Formular_Text_Dialog.h"
#include "forms/ui/Formularbedingung_Dialog.h"
#include "forms/ui/Formularlayout_Dialog.h"
#include "model/XmlChildReaders.h"

#include <wx/notebook.h>
#include <wx/panel.h>

#include <tinyxml.h>

namespace
{
// A layout form whose storing fails while told so, as an entry the exchange refuses makes it.
class CRefusingLayoutForm : public CFormularlayout_Dialog
{
public:
    bool m_bRefuse = false;
    // Counts refused stores too, because it is raised before `Fail`.
    int m_nStores = 0;

protected:
    // The base exchange runs first, so the refusal comes after the controls have been read. `Fail`
    // leaves by an exception in MFC, so nothing may follow it that has to run. Loading passes
    // through unchanged, as `m_bSaveAndValidate` is not set then.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CFormularlayout_Dialog::DoDataExchange(pDX);
        if (pDX->m_bSaveAndValidate)
        {
            ++m_nStores;
            if (m_bRefuse)
                pDX->Fail();
        }
    }
};

class DefinitionFormSizeTest : public DefinitionFormTest
{
protected:
    // The form's right edge of the control, counted as the pixel after it.
    int RightEdge(int nId) const { return Control(nId)->GetRect().GetRight() + 1; }
};

TEST_F(DefinitionFormSizeTest, TheTextFormsDesignationAndTextEndEightPixelsShortOfItsRightEdge)
{
    auto* pText = Add(new CFormular_Text);
    ASSERT_NE(Open<CFormular_Text_Dialog>(pText, wxSize(600, 700)), nullptr);
    // The edges below are derived from a client width of 600. A vertical scroll bar would take
    // some of it and move them, so the width is checked first.
    ASSERT_EQ(m_pForm->GetClientSize().x, 600);
    EXPECT_EQ(RightEdge(5515), 592);
    EXPECT_EQ(RightEdge(5513), 592);
    // Kept from the narrow form, to show that widening by 300 pixels moves the two stretched edits
    // and leaves this one.
    const int fontNameRight = RightEdge(5507);
    m_pFrame->SetClientSize(900, 700);
    PumpFor(50);
    EXPECT_EQ(RightEdge(5515), 892);
    EXPECT_EQ(RightEdge(5513), 892);
    EXPECT_EQ(RightEdge(5507), fontNameRight) << "the font name keeps its width";
}

TEST_F(DefinitionFormSizeTest, TheConditionFormStretchesBothTexts)
{
    auto* pCondition = Add(new CFormularbedingung);
    ASSERT_NE(Open<CFormularbedingung_Dialog>(pCondition, wxSize(700, 400)), nullptr);
    EXPECT_EQ(RightEdge(5505), 692);
    EXPECT_EQ(RightEdge(5503), 692);
}

TEST_F(DefinitionFormSizeTest, TheLayoutFormsPageControlFillsTheFormButNeverShrinksBelowItsSize)
{
    auto* pLayout = Add(new CFormularlayout);
    // The page number is a global that outlives a form, so the test sets it rather than depend on
    // the tests run before.
    g_FormularlayoutDialogPage = 0;
    auto* pForm = Open<CFormularlayout_Dialog>(pLayout, wxSize(400, 200));
    ASSERT_NE(pForm, nullptr);
    // Eight pixels short of a 400 by 200 form would be 392 and 192. The page control stays at 688
    // and 352 instead, while the name edit still follows the window to 392.
    const wxRect small = pForm->GetPages()->GetRect();
    EXPECT_EQ(small.x + small.width, 688);
    EXPECT_EQ(small.y + small.height, 352);
    EXPECT_EQ(RightEdge(5508), 392) << "the name edit";

    m_pFrame->SetClientSize(1000, 700);
    PumpFor(50);
    // Now the form is larger than the template, and the edges follow it: 1000 - 8 = 992 and 700 -
    // 8 = 692.
    const wxRect large = pForm->GetPages()->GetRect();
    EXPECT_EQ(large.x + large.width, 992);
    EXPECT_EQ(large.y + large.height, 692);
}

TEST_F(DefinitionFormSizeTest, AFormNarrowerThanItsControlsScrollsAndItsHeaderMovesWithThem)
{
    auto* pText = Add(new CFormular_Text);
    pText->SetBezeichnung(L"Kopfzeile");
    pText->SetText(L"Rechnung Nr. [Nummer]");
    ASSERT_NE(Open<CFormular_Text_Dialog>(pText, wxSize(200, 150)), nullptr);
    const wxSize virtualSize = m_pForm->GetVirtualSize();
    EXPECT_GT(virtualSize.x, m_pForm->GetClientSize().x);
    EXPECT_GT(virtualSize.y, m_pForm->GetClientSize().y);
    EXPECT_TRUE(m_pForm->HasScrollbar(wxHORIZONTAL));
    EXPECT_TRUE(m_pForm->HasScrollbar(wxVERTICAL));
    EXPECT_TRUE(Render(wxT("forms_CFormular_Text_Dialog_narrow.png")));

    // The focus on an edit may have scrolled the form already.
    m_pForm->Scroll(0, 0);
    PumpFor(50);
    // A child's position is relative to the visible client area, so it changes when the form
    // scrolls. The reference is taken after the return to the origin.
    const wxPoint labelBefore = Control(5514)->GetPosition();
    m_pForm->Scroll(3, 2);
    PumpFor(100);
    int unitX = 0;
    int unitY = 0;
    m_pForm->GetScrollPixelsPerUnit(&unitX, &unitY);
    // `Scroll` takes scroll units, not pixels, so the expected shift is 3 and 2 times the unit the
    // form reports. It is negative, as the controls move left and up.
    EXPECT_EQ(Control(5514)->GetPosition(), labelBefore - wxPoint(3 * unitX, 2 * unitY));
    // `Render` returns whether the picture was saved; the header's place beside the moved controls
    // is to be seen in the picture.
    EXPECT_TRUE(Render(wxT("forms_CFormular_Text_Dialog_scrolled.png")));
}

TEST_F(DefinitionFormSizeTest, AChoiceOfThePageShownStoresNothingAndARefusedStoreKeepsThePage)
{
    auto* pLayout = Add(new CFormularlayout);
    pLayout->SetBezeichnung(L"Rechnung");
    g_FormularlayoutDialogPage = 0;
    // The factory finds a form by its class name, so registering the refusing form under the
    // regular name makes `Open` create it.
    RegisterTreeForm<CRefusingLayoutForm>(L"CFormularlayout_Dialog");
    auto* pForm = Open<CRefusingLayoutForm>(pLayout);
    // The regular forms are registered again before the assertion, which could leave the test
    // early and let the refusing form reach later tests.
    RegisterFormLayoutForms();
    ASSERT_NE(pForm, nullptr);
    wxNotebook* pPages = pForm->GetPages();
    // A second page, as a choice of another page needs one.
    pPages->AddPage(new wxPanel(pPages), wxT("Weitere")); // the notebook's
    Type(5508, wxT("Lieferschein"));
    const int storesBefore = pForm->m_nStores;

    // Page 0 is already shown, so the call has to return before storing: the count stays and the
    // typed "Lieferschein" remains in the edit alone.
    pForm->OnPageChanged(0);
    EXPECT_EQ(pForm->m_nStores, storesBefore) << "the page shown already";
    EXPECT_EQ(pLayout->GetBezeichnung(), CString(L"Rechnung"));

    pForm->m_bRefuse = true;
    pPages->SetSelection(1);
    PumpFor(30);
    // Exactly one more store: the refused attempt counts, and the return to page 0 must not start
    // another.
    EXPECT_EQ(pForm->m_nStores, storesBefore + 1);
    EXPECT_EQ(pPages->GetSelection(), 0) << "the refused store keeps the page";
    EXPECT_EQ(g_FormularlayoutDialogPage, 0);
    EXPECT_TRUE(Control(5505)->IsShown());

    pForm->m_bRefuse = false;
    // The same choice now succeeds. The text typed before the refusal is still in the edit, so
    // this store brings it to the record.
    pPages->SetSelection(1);
    PumpFor(30);
    EXPECT_EQ(pPages->GetSelection(), 1);
    EXPECT_EQ(g_FormularlayoutDialogPage, 1);
    EXPECT_EQ(pLayout->GetBezeichnung(), CString(L"Lieferschein"));
    // The controls of the first page have to be hidden once the second is shown.
    for (int nId : {5505, 5504, 5503, 5502, 5500, 5501})
        EXPECT_FALSE(Control(nId)->IsShown()) << nId;
}

TEST_F(DefinitionFormSizeTest, ALayoutReadFromXmlOpensOnTheFirstPage)
{
    // Starts at 1, so that the 0 expected after reading can only come from the reading itself. It
    // is checked before a form is opened, which might change it as well.
    g_FormularlayoutDialogPage = 1;
    TiXmlDocument document;
    document.Parse("<Root><Berichtelement TypeOf=\"Formularlayout\"><Bezeichnung>Neu</Bezeichnung>"
                   "</Berichtelement></Root>");
    ReadXmlChildEntryList(document.FirstChildElement(), L"Berichtelement", m_Project.Root().m_pRecords, &m_Project,
                          &m_Project.Root());
    CObArray* pList = m_Project.Root().m_pRecords;
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->GetSize(), 1);
    EXPECT_EQ(g_FormularlayoutDialogPage, 0);
    auto* pLayout = dynamic_cast<CFormularlayout*>(pList->GetAt(0));
    ASSERT_NE(pLayout, nullptr);
    auto* pForm = Open<CFormularlayout_Dialog>(pLayout);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetPages()->GetSelection(), 0);
    EXPECT_EQ(Shown(5508), CString(L"Neu"));
    EXPECT_TRUE(Control(5505)->IsShown());
}

} // namespace
