// The forms of an export field, a condition and a replace rule: their controls, what they
// write, the field's count and fixed text that follow their boxes, a count that is no
// whole number, the condition's relation picked or typed, the sizes and help pages.
#include "ExportFormTestSupport.h"

#include "export/Bedingung.h"
#include "export/Export_Feld.h"
#include "export/Export_Textaustausch.h"
#include "export/ui/Bedingung_Dialog.h"
#include "export/ui/Export_Feld_Dialog.h"
#include "export/ui/Export_Textaustausch_Dialog.h"
#include "model/TreeEntryNotify.h"
#include "platform/MessageBox.h"
#include "shell/HelpTopic.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/fonts/UiFonts.h"

#include <wx/combobox.h>

namespace
{
class ExportPartsFormsTest : public ExportFormTest
{
protected:
    // The four values differ from each other, so an edit bound to the wrong member shows up. The
    // container owns the field; tests use the returned pointer without deleting it.
    CExport_Feld* AddField()
    {
        auto* pField = AddUnderStandIn(new CExport_Feld);
        pField->SetFeldname(L"Bezeichnung");
        pField->SetExportname(L"Name");
        pField->SetAnzahlZeichen(20);
        pField->SetExporttext(L"fest");
        return pField;
    }
    // A failed ASSERT_NE leaves only this helper, not the calling test, which goes on with its
    // next check. The control's number is streamed into each message because many calls share
    // these lines.
    void ExpectEdit(int nId, const wchar_t* name, const wchar_t* value) const
    {
        auto* pEdit = Control<CNotifyChangeEdit>(nId);
        ASSERT_NE(pEdit, nullptr) << nId;
        EXPECT_EQ(pEdit->GetOwnerText(), CString(name)) << nId;
        EXPECT_EQ(pEdit->GetWindowText(), CString(value)) << nId;
    }
    void ExpectWellLaidOutAndRender(const wxString& fileName) const
    {
        const std::vector<std::string> findings = LayoutFindings();
        EXPECT_TRUE(findings.empty()) << ListFindings(findings);
        EXPECT_TRUE(Render(fileName));
    }
    // The project gives up the view before the frame that holds it goes away. Destroy on a wx
    // frame only marks it for deletion, which happens later in the event loop, hence the pumping.
    // The members are cleared so that nothing reaches the old windows.
    void CloseForm()
    {
        m_Project.RemoveView(m_pForm);
        m_pFrame->Destroy();
        m_pForm = nullptr;
        m_pFrame = nullptr;
        PumpFor(20);
    }
};

TEST_F(ExportPartsFormsTest, TheFieldFormShowsNamesFlagsCountAndFixedText)
{
    CExport_Feld* pField = AddField();
    ASSERT_NE(Open<CExport_Feld_Dialog>(pField), nullptr);
    EXPECT_EQ(m_pForm->GetTitle(), CString(L"Export-Feld"));
    const struct
    {
        int id;
        const wchar_t* text;
    } labels[] = {{5510, L"  Name:"}, {5507, L"  Exportname:"}, {5503, L"  Anzahl Zeichen:"}, {5500, L"  Exporttext:"}};
    for (const auto& label : labels)
        EXPECT_EQ(Control(label.id)->GetLabel(), wxString(label.text)) << label.id;
    // AddField sets a count of 20 and a fixed text, yet both their boxes are expected to be 0:
    // filling in the values does not switch on their use. Only the export box starts at 1.
    const struct
    {
        int id;
        const wchar_t* text;
        int check;
    } boxes[] = {{5506, L"exportieren", 1}, {5505, L"Zeichenanzahl begrenzen", 0}, {5502, L"Exportinhalt vorgeben", 0}};
    for (const auto& box : boxes)
    {
        EXPECT_EQ(Control(box.id)->GetLabel(), wxString(box.text)) << box.id;
        EXPECT_EQ(Control<CCheckBox>(box.id)->GetCheck(), box.check) << box.id;
    }
    ExpectEdit(5509, L"CExport_Feld_FELDNAME", L"Bezeichnung");
    ExpectEdit(5508, L"CExport_Feld_EXPORTNAME", L"Name");
    ExpectEdit(5504, L"CExport_Feld_ANZAHL_ZEICHEN", L"20");
    ExpectEdit(5501, L"CExport_Feld_EXPORTTEXT", L"fest");
    EXPECT_EQ(Control(5504)->GetFont(), GetScaledUiFont(true));
    // With both boxes off the two edits are held back differently: the count is disabled, while
    // the fixed text stays enabled as a control and merely refuses editing.
    EXPECT_FALSE(Control(5504)->IsEnabled());
    EXPECT_FALSE(Control<wxTextCtrl>(5501)->IsEditable());
    ExpectWellLaidOutAndRender(wxT("export_CExport_Feld_Dialog.png"));
}

TEST_F(ExportPartsFormsTest, TheFieldsBoxesLetTheCountAndTheFixedTextBeUsed)
{
    CExport_Feld* pField = AddField();
    ASSERT_NE(Open<CExport_Feld_Dialog>(pField), nullptr);
    // No StoreToRecord follows the clicks; the record has to hold the new flag as soon as the box
    // changes.
    Click(CExport_Feld_Dialog::BegrenzenBoxId);
    EXPECT_EQ(pField->GetZeichenanzahlBegrenzen(), 1);
    EXPECT_TRUE(Control(5504)->IsEnabled());
    Click(CExport_Feld_Dialog::VorgebenBoxId);
    EXPECT_EQ(pField->GetExportinhaltVorgeben(), 1);
    EXPECT_TRUE(Control<wxTextCtrl>(5501)->IsEditable());
    Click(CExport_Feld_Dialog::BegrenzenBoxId);
    EXPECT_FALSE(Control(5504)->IsEnabled());
    Click(CExport_Feld_Dialog::VorgebenBoxId);
    EXPECT_FALSE(Control<wxTextCtrl>(5501)->IsEditable());

    // The box was cleared above and is checked again here. Otherwise the count would be disabled
    // by its box and the check under SetEditable(0) would prove nothing.
    Click(CExport_Feld_Dialog::BegrenzenBoxId);
    m_pForm->SetEditable(0);
    EXPECT_FALSE(Control(5504)->IsEnabled()) << "a read-only field, the box checked";
    m_pForm->SetEditable(1);
    EXPECT_TRUE(Control(5504)->IsEnabled());
}

TEST_F(ExportPartsFormsTest, ACountThatIsNoWholeNumberIsRefusedAndTheFieldKeepsItsValues)
{
    CExport_Feld* pField = AddField();
    // The count edit is disabled while the limit is off, so the flag is set on the record before
    // the form opens on it.
    pField->SetZeichenanzahlBegrenzen(1);
    ASSERT_NE(Open<CExport_Feld_Dialog>(pField), nullptr);
    // This name is valid by itself. It is typed along with the bad count to show that one refused
    // value holds back the whole store, so the record still says Name.
    Type(5508, wxT("Kunde"));
    Type(5504, wxT("12x"));
    const ScopedMessageBoxScript boxes;
    m_pForm->StoreToRecord();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], CString(L"Enter an integer."));
    EXPECT_EQ(pField->GetAnzahlZeichen(), 20);
    EXPECT_EQ(pField->GetExportname(), CString(L"Name"));

    // Only the count is typed anew. The name Kunde is still in its edit from before the refusal,
    // so this store brings both 12 and Kunde into the record.
    Type(5504, wxT("12"));
    m_pForm->StoreToRecord();
    EXPECT_EQ(pField->GetAnzahlZeichen(), 12);
    EXPECT_EQ(pField->GetExportname(), CString(L"Kunde"));
}

TEST_F(ExportPartsFormsTest, TheFieldsFixedTextEndsSixteenPixelsShortOfTheRightEdgeAndItsNameKeepsItsWidth)
{
    CExport_Feld* pField = AddField();
    ASSERT_NE(Open<CExport_Feld_Dialog>(pField, wxSize(1000, 600)), nullptr);
    // wxRect::GetRight gives the last pixel inside the rectangle, so one is added to get the edge:
    // 1000 - 16 = 984 here, and 1200 - 16 = 1184 after the resize.
    EXPECT_EQ(Control(5501)->GetRect().GetRight() + 1, 984);
    const int nameWidth = Control(5509)->GetSize().x;
    m_pFrame->SetClientSize(1200, 600);
    PumpFor(50);
    EXPECT_EQ(Control(5501)->GetRect().GetRight() + 1, 1184);
    EXPECT_EQ(Control(5509)->GetSize().x, nameWidth);
}

TEST_F(ExportPartsFormsTest, TheConditionFormStoresAPickedRelationAtOnceAndATypedOneWhenStored)
{
    auto* pCondition = AddUnderStandIn(new CBedingung);
    pCondition->SetBeziehung(L"=");
    pCondition->SetWert(L"Berlin");
    ASSERT_NE(Open<CBedingung_Dialog>(pCondition), nullptr);
    EXPECT_EQ(m_pForm->GetTitle(), CString(L"Bedingung"));
    auto* pRelation = Control<wxComboBox>(CBedingung_Dialog::BeziehungComboId);
    ASSERT_NE(pRelation, nullptr);
    // The order counts as well as the content, because the pick below selects by index: 5 is the
    // last entry, <>.
    const wchar_t* const relations[] = {L"=", L"<", L">", L">=", L"<=", L"<>"};
    ASSERT_EQ(pRelation->GetCount(), 6u);
    for (unsigned int i = 0; i < 6; ++i)
        EXPECT_EQ(pRelation->GetString(i), wxString(relations[i])) << i;
    EXPECT_EQ(pRelation->GetValue(), wxT("="));
    ExpectEdit(CBedingung_Dialog::WertEditId, L"CBedingung_WERT", L"Berlin");
    ExpectWellLaidOutAndRender(wxT("export_CBedingung_Dialog.png"));

    int notices = 0;
    CTreeEntryNotify notify([&notices](CTreeEntry*, CObject*) { ++notices; }, nullptr);
    pCondition->AddChangeObserver(&notify);
    // SetSelection changes a wxComboBox without sending an event, so the event a user's pick would
    // cause is built and processed by hand.
    pRelation->SetSelection(5);
    wxCommandEvent picked(wxEVT_COMBOBOX, CBedingung_Dialog::BeziehungComboId);
    picked.SetEventObject(pRelation);
    pRelation->GetEventHandler()->ProcessEvent(picked);
    PumpFor(20);
    EXPECT_EQ(pCondition->GetBeziehung(), CString(L"<>"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(m_pFrame->Count(KelmoUpdateDocument), 1);

    // This relation is not among the six listed ones. It stays in the box alone until
    // StoreToRecord, which then stores it as typed, without holding it against the list.
    pRelation->SetValue(wxT("=>"));
    PumpFor(20);
    EXPECT_EQ(pCondition->GetBeziehung(), CString(L"<>"));
    m_pForm->StoreToRecord();
    EXPECT_EQ(pCondition->GetBeziehung(), CString(L"=>"));
    // The observer is a local object while the condition lives on in the fixture's container, so
    // it has to be taken off before the test ends.
    pCondition->RemoveChangeObserver(&notify, 0);

    m_pForm->SetEditable(0);
    EXPECT_FALSE(pRelation->IsEnabled());
    EXPECT_FALSE(Control<wxTextCtrl>(CBedingung_Dialog::WertEditId)->IsEditable());
}

TEST_F(ExportPartsFormsTest, TheReplaceRuleFormShowsAndStoresBothTextsWhichReachTheRightEdge)
{
    auto* pRule = AddUnderStandIn(new CExport_Textaustausch);
    pRule->SetSuchenNach(L"ä");
    pRule->SetErsetzenMit(L"ae");
    ASSERT_NE(Open<CExport_Textaustausch_Dialog>(pRule, wxSize(800, 500)), nullptr);
    EXPECT_EQ(m_pForm->GetTitle(), CString(L"Export Textaustausch"));
    EXPECT_EQ(Control(5502)->GetLabel(), wxT("  Suchen nach:"));
    EXPECT_EQ(Control(5500)->GetLabel(), wxT("  Ersetzen mit:"));
    ExpectEdit(5503, L"CExport_Textaustausch_SUCHEN_NACH", L"ä");
    ExpectEdit(5501, L"CExport_Textaustausch_ERSETZEN_MIT", L"ae");
    // Both texts end 8 pixels short of the client width, 800 - 8 = 792, where the field form keeps
    // 16.
    EXPECT_EQ(Control(5503)->GetRect().GetRight() + 1, 792);
    EXPECT_EQ(Control(5501)->GetRect().GetRight() + 1, 792);
    ExpectWellLaidOutAndRender(wxT("export_CExport_Textaustausch_Dialog.png"));
    Type(5503, wxT("ö"));
    Type(5501, wxT("oe"));
    m_pForm->StoreToRecord();
    EXPECT_EQ(pRule->GetSuchenNach(), CString(L"ö"));
    EXPECT_EQ(pRule->GetErsetzenMit(), CString(L"oe"));
    EXPECT_EQ(m_pForm->GetChanged(), 1);
    m_pForm->SetEditable(0);
    EXPECT_FALSE(Control<wxTextCtrl>(5503)->IsEditable());
    EXPECT_FALSE(Control<wxTextCtrl>(5501)->IsEditable());
}

TEST_F(ExportPartsFormsTest, ActivatingAFormMakesItsRecordsPageTheHelpTopic)
{
    const struct
    {
        CTreeEntry* pRecord;
        const wchar_t* page;
    } cases[] = {
        {AddField(), L"FormCExport_Feld.htm"},
        {AddUnderStandIn(new CBedingung), L"FormCBedingung.htm"},
        {AddUnderStandIn(new CExport_Textaustausch), L"FormCExport_Textaustausch.htm"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << CString(c.page).str());
        // Opening through the common base type lets one loop serve the three kinds of record.
        ASSERT_NE(Open<CDefinitionForm>(c.pRecord), nullptr);
        // A page that none of the cases expects is set first, so the check can pass only through
        // what OnActivateView does, not through a topic left by opening the form.
        SetHelpTopic(L"FormCProjekt.htm");
        m_pForm->OnActivateView(TRUE, m_pForm, nullptr);
        const CString page(c.page);
        // Only the end of the topic is compared, over the length of the page name, which leaves
        // open what stands before it.
        EXPECT_EQ(GetHelpTopic().Right(page.GetLength()), page);
        CloseForm();
    }
}

} // namespace
