// The forms of the three value rules: their controls, editable and read-only; the radio
// pairs, of which a click writes only the clicked button's flag and storing writes what
// the pair shows; the fixed-text edits writable only while their button is chosen; a
// pair whose flags are both on or both off; storing every control; the help topics.
#include "ImportFormTestSupport.h"

#include "import/Nummernkreis.h"
#include "import/Suchtext.h"
#include "import/Vorzeichen.h"
#include "import/ui/Nummernkreis_Dialog.h"
#include "import/ui/Suchtext_Dialog.h"
#include "import/ui/Vorzeichen_Dialog.h"
#include "shell/HelpTopic.h"

namespace
{
// The rules under test hang below a field of the scratch definition, so their forms offer that
// file's headings. A rule's radio pair is two separate flags in the record: a click sets the
// clicked one, and the store brings the other into line. Many expectations here depend on whether
// they come before or after that store.
class ImportRuleFormsTest : public ImportFormTest
{
protected:
    // The base constructor has already made the definition when this member is set up, so the
    // field can be attached to it here.
    ImportRuleFormsTest() : m_pField(AddField(*m_pDefinition)) {}

    // Gives every rule a name and column 2, so the tables can expect both, and hands the rule to
    // the field's list. The three kinds share that one list; the template only keeps the caller's
    // own type for its setters.
    template <class T> T* AddRule(T* pRule)
    {
        pRule->SetBezeichnung(L"Regel");
        pRule->SetSpalte(2);
        return AddBelow(*m_pField, L"Importfeldergänzung", pRule);
    }
    // Also false if the id belongs to no text control.
    bool Writable(int nId) const
    {
        auto* pEdit = Control<wxTextCtrl>(nId);
        return pEdit != nullptr && pEdit->IsEditable();
    }

    CImport_Feld* m_pField;
};

TEST_F(ImportRuleFormsTest, TheNumberRangeFormShowsItsControlsEditableAndReadOnly)
{
    auto* pRule = AddRule(new CNummernkreis);
    pRule->SetMinNummer(4000);
    pRule->SetMaxNummer(4999);
    pRule->SetAlternativtext(L"ohne Nummer");
    ASSERT_NE(Open<CNummernkreis_Dialog>(pRule), nullptr);
    EXPECT_EQ(m_pForm->GetTitle(), CString(L"Nummernkreis"));
    // 5507 is not usable even in the editable pass, because a new rule takes over the number and
    // the fixed text is then locked. Unlike the labels, the group box 5510 is disabled with the
    // record.
    ExpectControls({
        {5515, "label", L"  Bezeichnung:", true, true},
        {5516, "edit", L"Regel", true, false},
        {5502, "label", L"  Spaltenname in Textdatei:", true, true},
        {5503, "combo", L"", true, false},
        {5505, "number", L"2", true, false},
        {5504, "label", L"  Spalte in Textdatei:", true, true},
        {5513, "label", L"  min-Nummer:", true, true},
        {5514, "number", L"4000", true, false},
        {5511, "label", L"  max-Nummer:", true, true},
        {5512, "number", L"4999", true, false},
        {5510, "group", L"Übernahme", true, false},
        {5509, "radio", L"Nummer übernehmen", true, false},
        {5508, "radio", L"Text übernehmen", true, false},
        {5507, "edit", L"", false, false},
        {5506, "label", L"  Wert:", true, true},
        {5500, "label", L"  Alternativtext:", true, true},
        {5501, "edit", L"ohne Nummer", true, false},
    });
    EXPECT_TRUE(Chosen(CNummernkreis_Dialog::NummerUebernehmenId));
    EXPECT_EQ(Items(CNummernkreis_Dialog::SpaltennameComboId), (std::vector<CString>{L"Nr", L"Name", L"Betrag"}));
    const struct
    {
        int id;
        const wchar_t* name;
    } names[] = {{5516, L"CNummernkreis_BEZEICHNUNG"},         {5505, L"CNummernkreis_SPALTE_IN_TEXTDATEI"},
                 {5514, L"CNummernkreis_MIN_NUMMER"},          {5512, L"CNummernkreis_MAX_NUMMER"},
                 {5507, L"CNummernkreis_WERT"},                {5501, L"CNummernkreis_ALTERNATIVTEXT"}};
    // The names the edits carry for their fields, checked one by one because a mix-up would not
    // show on the form.
    for (const auto& name : names)
        EXPECT_EQ(Control<CNotifyChangeEdit>(name.id)->GetOwnerText(), CString(name.name)) << name.id;
    CheckAndRender("CNummernkreis_Dialog");
}

TEST_F(ImportRuleFormsTest, ChoosingTextUebernehmenWritesOnlyItsFlagAndOpensTheValue)
{
    auto* pRule = AddRule(new CNummernkreis);
    ASSERT_NE(Open<CNummernkreis_Dialog>(pRule), nullptr);
    EXPECT_FALSE(Writable(CNummernkreis_Dialog::WertEditId));
    // The click sets the text flag to 1 and leaves the number flag at 1, so for now the record
    // holds both while the form shows one choice.
    Choose(CNummernkreis_Dialog::TextUebernehmenId);
    EXPECT_EQ(pRule->GetTextUebernehmen(), 1);
    EXPECT_EQ(pRule->GetNummerUebernehmen(), 1) << "two flags, one choice shown";
    EXPECT_TRUE(Writable(CNummernkreis_Dialog::WertEditId));
    EXPECT_EQ(m_pFrame->Count(KelmoUpdateDocument), 1);
    // A radio click sends both messages to the frame, whereas a pick in the separator list sends
    // only the update.
    EXPECT_EQ(m_pFrame->Count(KelmoModified), 1);
    // Storing writes the pair as shown: 1 and 1 become 0 for the number and 1 for the text.
    m_pForm->StoreToRecord();
    EXPECT_EQ(pRule->GetNummerUebernehmen(), 0) << "stored as the pair shows it";
    EXPECT_EQ(pRule->GetTextUebernehmen(), 1);

    // The way back: the click sets the number flag again, the text flag stays 1 until the store,
    // and the store clears it.
    Choose(CNummernkreis_Dialog::NummerUebernehmenId);
    EXPECT_FALSE(Writable(CNummernkreis_Dialog::WertEditId));
    m_pForm->StoreToRecord();
    EXPECT_EQ(pRule->GetNummerUebernehmen(), 1);
    EXPECT_EQ(pRule->GetTextUebernehmen(), 0) << "clicked away and back again";
    // The value edit is locked here for two reasons, the chosen number and the read-only record.
    m_pForm->SetEditable(0);
    EXPECT_FALSE(Writable(CNummernkreis_Dialog::WertEditId));
}

TEST_F(ImportRuleFormsTest, APairTheUserLeavesAloneKeepsBothFlagsOnOrBothOff)
{
    auto* pBoth = AddRule(new CNummernkreis);
    // The number flag is 1 from the start, so this makes a record with both flags on, a state the
    // form cannot show as it is.
    pBoth->SetTextUebernehmen(1);
    ASSERT_NE(Open<CNummernkreis_Dialog>(pBoth), nullptr);
    EXPECT_TRUE(Chosen(CNummernkreis_Dialog::NummerUebernehmenId)) << "the number wins";
    EXPECT_FALSE(Writable(CNummernkreis_Dialog::WertEditId));
    // A store that wrote the shown pair regardless would clear the text flag here, although the
    // user touched nothing. The form must not even be marked changed.
    m_pForm->StoreToRecord();
    EXPECT_EQ(pBoth->GetNummerUebernehmen(), 1);
    EXPECT_EQ(pBoth->GetTextUebernehmen(), 1);
    EXPECT_EQ(m_pForm->GetChanged(), 0);

    auto* pNeither = AddRule(new CSuchtext);
    // The only flag that is on in a new search text, so now both are off.
    pNeither->SetGesuchtenTextUebernehmen(0);
    m_pForm->SetEntry(pNeither);
    ASSERT_NE(Open<CSuchtext_Dialog>(pNeither), nullptr);
    // Storing must not turn two flags that are off into a choice nobody made.
    m_pForm->StoreToRecord();
    EXPECT_EQ(pNeither->GetGesuchtenTextUebernehmen(), 0);
    EXPECT_EQ(pNeither->GetAnderenTextUebernehmen(), 0);
    EXPECT_EQ(m_pForm->GetChanged(), 0);
}

TEST_F(ImportRuleFormsTest, EveryEditedControlOfTheNumberRangeIsStoredMarkingTheFormOncePerChangedField)
{
    RegisterTreeForm<CCountingForm<CNummernkreis_Dialog>>(L"CNummernkreis_Dialog");
    auto* pRule = AddRule(new CNummernkreis);
    auto* pForm = dynamic_cast<CCountingForm<CNummernkreis_Dialog>*>(Open<CNummernkreis_Dialog>(pRule));
    ASSERT_NE(pForm, nullptr);
    // Comes before the typing because it opens the value edit 5507. It also puts the text flag
    // into the record at once, so that flag adds no mark when the form is stored.
    Choose(CNummernkreis_Dialog::TextUebernehmenId);
    Type(5516, wxT("Rechnung"));
    Control<wxComboBox>(5503)->SetValue(wxT("Betrag"));
    Type(5505, wxT("3"));
    Type(5514, wxT("100"));
    Type(5512, wxT("999"));
    Type(5507, wxT("mit Nummer"));
    Type(5501, wxT("ohne"));
    // Drops the marks of the click and the typing, so that the number below belongs to the store
    // alone.
    pForm->changedMarks = 0;
    EXPECT_EQ(pForm->UpdateRecord(1), 1);
    EXPECT_EQ(pRule->GetBezeichnung(), CString(L"Rechnung"));
    EXPECT_EQ(pRule->GetSpaltenname(), CString(L"Betrag"));
    EXPECT_EQ(pRule->GetSpalte(), 3);
    EXPECT_EQ(pRule->GetMinNummer(), 100);
    EXPECT_EQ(pRule->GetMaxNummer(), 999);
    EXPECT_EQ(pRule->GetNummerUebernehmen(), 0);
    EXPECT_EQ(pRule->GetTextUebernehmen(), 1);
    EXPECT_EQ(pRule->GetWert(), CString(L"mit Nummer"));
    EXPECT_EQ(pRule->GetAlternativtext(), CString(L"ohne"));
    // Seven typed fields and the flag the pair no longer shows.
    EXPECT_EQ(pForm->changedMarks, 8);
}

TEST_F(ImportRuleFormsTest, EveryEditedControlOfTheSearchTextIsStoredMarkingTheFormOncePerChangedField)
{
    RegisterTreeForm<CCountingForm<CSuchtext_Dialog>>(L"CSuchtext_Dialog");
    auto* pRule = AddRule(new CSuchtext);
    auto* pForm = dynamic_cast<CCountingForm<CSuchtext_Dialog>*>(Open<CSuchtext_Dialog>(pRule));
    ASSERT_NE(pForm, nullptr);
    // Writes its own flag at once and leaves the flag for the searched text at 1, which the store
    // then has to clear.
    Choose(CSuchtext_Dialog::AnderenTextUebernehmenId);
    Type(5514, wxT("Gutschriften"));
    Control<wxComboBox>(5505)->SetValue(wxT("Art"));
    Type(5507, wxT("4"));
    Type(5501, wxT("GS"));
    Type(5509, wxT("Gutschrift"));
    Type(5503, wxT("Rechnung"));
    pForm->changedMarks = 0;
    EXPECT_EQ(pForm->UpdateRecord(1), 1);
    EXPECT_EQ(pRule->GetBezeichnung(), CString(L"Gutschriften"));
    EXPECT_EQ(pRule->GetSpaltenname(), CString(L"Art"));
    EXPECT_EQ(pRule->GetSpalte(), 4);
    EXPECT_EQ(pRule->GetSuchtext(), CString(L"GS"));
    EXPECT_EQ(pRule->GetGesuchtenTextUebernehmen(), 0);
    EXPECT_EQ(pRule->GetAnderenTextUebernehmen(), 1);
    EXPECT_EQ(pRule->GetWert(), CString(L"Gutschrift"));
    EXPECT_EQ(pRule->GetAlternativtext(), CString(L"Rechnung"));
    // Six typed fields and the cleared flag for the searched text make seven.
    EXPECT_EQ(pForm->changedMarks, 7);
}

TEST_F(ImportRuleFormsTest, EveryEditedControlOfTheSignIsStoredMarkingTheFormOncePerChangedField)
{
    RegisterTreeForm<CCountingForm<CVorzeichen_Dialog>>(L"CVorzeichen_Dialog");
    auto* pRule = AddRule(new CVorzeichen);
    auto* pForm = dynamic_cast<CCountingForm<CVorzeichen_Dialog>*>(Open<CVorzeichen_Dialog>(pRule));
    ASSERT_NE(pForm, nullptr);
    // Only the positive group is clicked. The negative one must come through the store with its
    // flags as they were, 0 for the fixed value and 1 for the amount.
    Choose(CVorzeichen_Dialog::FesterWertPositivId);
    Type(5515, wxT("Soll oder Haben"));
    Control<wxComboBox>(5511)->SetValue(wxT("Betrag"));
    Type(5513, wxT("3"));
    Type(5502, wxT("Haben"));
    pForm->changedMarks = 0;
    EXPECT_EQ(pForm->UpdateRecord(1), 1);
    EXPECT_EQ(pRule->GetBezeichnung(), CString(L"Soll oder Haben"));
    EXPECT_EQ(pRule->GetSpaltenname(), CString(L"Betrag"));
    EXPECT_EQ(pRule->GetSpalte(), 3);
    EXPECT_EQ(pRule->GetFesterWertPositiv(), 1);
    EXPECT_EQ(pRule->GetGroesserwert(), CString(L"Haben"));
    EXPECT_EQ(pRule->GetBetragPositiv(), 0);
    EXPECT_EQ(pRule->GetFesterWertNegativ(), 0) << "the negative group was not clicked";
    EXPECT_EQ(pRule->GetBetragNegativ(), 1);
    // Four typed fields and the cleared flag for the positive amount make five; the negative group
    // adds none.
    EXPECT_EQ(pForm->changedMarks, 5);
}

TEST_F(ImportRuleFormsTest, TheSearchTextFormShowsItsControlsAndOpensTheValueForAnotherText)
{
    auto* pRule = AddRule(new CSuchtext);
    pRule->SetSuchtext(L"Gutschrift");
    // Set although the rule takes over the searched text: the locked value edit still shows what
    // the record holds.
    pRule->SetWert(L"G");
    ASSERT_NE(Open<CSuchtext_Dialog>(pRule), nullptr);
    EXPECT_EQ(m_pForm->GetTitle(), CString(L"Suchtext"));
    // The row of 5509 shows G but is usable in neither pass, because the other button is chosen.
    ExpectControls({
        {5513, "label", L"  Bezeichnung:", true, true},
        {5514, "edit", L"Regel", true, false},
        {5504, "label", L"  Spaltenname in Textdatei:", true, true},
        {5505, "combo", L"", true, false},
        {5507, "number", L"2", true, false},
        {5506, "label", L"  Spalte in Textdatei:", true, true},
        {5500, "label", L"  Suchtext:", true, true},
        {5501, "edit", L"Gutschrift", true, false},
        {5512, "group", L"Übernahme", true, false},
        {5511, "radio", L"gesuchten Text übernehmen", true, false},
        {5510, "radio", L"anderen Text übernehmen", true, false},
        {5509, "edit", L"G", false, false},
        {5508, "label", L"  Wert:", true, true},
        {5502, "label", L"  Alternativtext:", true, true},
        {5503, "edit", L"", true, false},
    });
    EXPECT_EQ(Control<CNotifyChangeEdit>(5501)->GetOwnerText(), CString(L"CSuchtext_SUCHTEXT_"));
    CheckAndRender("CSuchtext_Dialog");
    // Chosen after the picture is taken, so the picture shows the form as it opens. The click
    // opens the value, and the flag of the other button stays 1, since nothing is stored here.
    Choose(CSuchtext_Dialog::AnderenTextUebernehmenId);
    EXPECT_EQ(pRule->GetAnderenTextUebernehmen(), 1);
    EXPECT_EQ(pRule->GetGesuchtenTextUebernehmen(), 1);
    EXPECT_TRUE(Writable(CSuchtext_Dialog::WertEditId));
}

TEST_F(ImportRuleFormsTest, TheSignFormOpensEachValueOnlyWithItsGroupsFixedValue)
{
    auto* pRule = AddRule(new CVorzeichen);
    pRule->SetGroesserwert(L"Haben");
    pRule->SetKleinerwert(L"Soll");
    ASSERT_NE(Open<CVorzeichen_Dialog>(pRule), nullptr);
    EXPECT_EQ(m_pForm->GetTitle(), CString(L"Vorzeichen"));
    // The two buttons of the positive group have a blank at the end of their captions and those of
    // the negative group have none. Texts are compared exactly, so the blanks belong in the table.
    ExpectControls({
        {5514, "label", L"  Bezeichnung:", true, true},
        {5515, "edit", L"Regel", true, false},
        {5510, "label", L"  Spaltenname in Textdatei:", true, true},
        {5511, "combo", L"", true, false},
        {5513, "number", L"2", true, false},
        {5512, "label", L"  Spalte in Textdatei:", true, true},
        {5504, "group", L"Bei positivem Wert", true, false},
        {5503, "radio", L"fester Wert ", true, false},
        {5500, "radio", L"Betrag ", true, false},
        {5501, "label", L"  Wert:", true, true},
        {5502, "edit", L"Haben", false, false},
        {5509, "group", L"Bei negativem Wert", true, false},
        {5507, "radio", L"fester Wert", true, false},
        {5508, "radio", L"Betrag", true, false},
        {5505, "label", L"  Wert:", true, true},
        {5506, "edit", L"Soll", false, false},
    });
    // Both groups start with the amount, which is why 5502 and 5506 are locked in the table
    // although they show Haben and Soll.
    EXPECT_TRUE(Chosen(CVorzeichen_Dialog::BetragPositivId));
    EXPECT_TRUE(Chosen(CVorzeichen_Dialog::BetragNegativId));
    EXPECT_EQ(Control<CNotifyChangeEdit>(5502)->GetOwnerText(), CString(L"CVorzeichen_GROESSERWERT"));
    EXPECT_EQ(Control<CNotifyChangeEdit>(5506)->GetOwnerText(), CString(L"CVorzeichen_KLEINERWERT"));
    CheckAndRender("CVorzeichen_Dialog");

    // Must open the positive value alone. The flag for the amount stays 1 until the store, as with
    // the other rules.
    Choose(CVorzeichen_Dialog::FesterWertPositivId);
    EXPECT_EQ(pRule->GetFesterWertPositiv(), 1);
    EXPECT_EQ(pRule->GetBetragPositiv(), 1);
    EXPECT_TRUE(Writable(CVorzeichen_Dialog::GroesserwertEditId));
    EXPECT_FALSE(Writable(CVorzeichen_Dialog::KleinerwertEditId)) << "the other group";
    EXPECT_TRUE(Chosen(CVorzeichen_Dialog::BetragNegativId)) << "the groups choose apart";
    Choose(CVorzeichen_Dialog::FesterWertNegativId);
    EXPECT_TRUE(Writable(CVorzeichen_Dialog::KleinerwertEditId));
    // The same the other way round: a choice in the negative group must not take away the one in
    // the positive group. If the four buttons formed a single set, it would.
    EXPECT_TRUE(Chosen(CVorzeichen_Dialog::FesterWertPositivId));
    // Both groups have been clicked, so the store clears both amount flags, and the record holds
    // the fixed value for either sign.
    m_pForm->StoreToRecord();
    EXPECT_EQ(pRule->GetBetragPositiv(), 0);
    EXPECT_EQ(pRule->GetFesterWertNegativ(), 1);
    EXPECT_EQ(pRule->GetBetragNegativ(), 0);
    m_pForm->SetEditable(0);
    // The group boxes, the radio buttons, the list and the column edit are disabled.
    for (int nId : {5504, 5503, 5500, 5509, 5507, 5508, 5511, 5513})
        EXPECT_FALSE(Control(nId)->IsEnabled()) << nId;
    // Locked although the fixed value is still chosen: a read-only record outweighs the choice.
    EXPECT_FALSE(Writable(CVorzeichen_Dialog::GroesserwertEditId));
}

TEST_F(ImportRuleFormsTest, TheSignFormsGroupsEndEightButtonsSixteenAndValuesTwentyFourPixelsShortOfTheEdge)
{
    ASSERT_NE(Open<CVorzeichen_Dialog>(AddRule(new CVorzeichen), wxSize(900, 700)), nullptr);
    // The edge is one past the last pixel that GetRight names. At a width of 900, 892 leaves 8
    // pixels, 884 leaves 16 and 876 leaves 24.
    const auto right = [this](int nId) { return Control(nId)->GetRect().GetRight() + 1; };
    for (int nId : {5515, 5504, 5509})
        EXPECT_EQ(right(nId), 892) << nId;
    // The fixed-value button of each group; the amount buttons are not measured.
    for (int nId : {5503, 5507})
        EXPECT_EQ(right(nId), 884) << nId;
    for (int nId : {5502, 5506})
        EXPECT_EQ(right(nId), 876) << nId;
}

TEST_F(ImportRuleFormsTest, TheNumberRangeAndSearchTextValuesEndFiftySixPixelsShortOfTheEdge)
{
    ASSERT_NE(Open<CNummernkreis_Dialog>(AddRule(new CNummernkreis), wxSize(900, 700)), nullptr);
    const auto right = [this](int nId) { return Control(nId)->GetRect().GetRight() + 1; };
    EXPECT_EQ(right(5516), 892);
    // 900 less 56. The value edit lies in the group and the alternative text outside it, yet both
    // end at the same edge, while the name above them runs on to 892.
    EXPECT_EQ(right(5507), 844);
    EXPECT_EQ(right(5501), 844);
}

TEST_F(ImportRuleFormsTest, ActivatingARuleFormMakesItsPageTheHelpTopic)
{
    // All three rules hang below the same field before the first form opens. The common base type
    // lets one loop take them all.
    const struct
    {
        CTreeEntry* pRule;
        const wchar_t* page;
    } rules[] = {{AddRule(new CNummernkreis), L"FormCNummernkreis.htm"},
                 {AddRule(new CSuchtext), L"FormCSuchtext.htm"},
                 {AddRule(new CVorzeichen), L"FormCVorzeichen.htm"}};
    for (const auto& rule : rules)
    {
        SCOPED_TRACE(testing::Message() << ToUTF8(rule.page));
        // The base class is enough, as the loop uses nothing of the particular form. Which form
        // really opened is shown by its help page.
        ASSERT_NE(Open<CDefinitionForm>(rule.pRule), nullptr);
        // Set anew in each round, so that a page can only come from the form activated in that
        // round.
        SetHelpTopic(L"FormCProjekt.htm");
        m_pForm->OnActivateView(TRUE, m_pForm, nullptr);
        const CString page(rule.page);
        EXPECT_EQ(GetHelpTopic().Right(page.GetLength()), page);
        // Each round clears up for the next one. The project lets go of the view before the frame
        // is destroyed, so it keeps no pointer to a form that is gone, and both members are set to
        // null so that nothing reaches the old windows through them.
        m_Project.RemoveView(m_pForm);
        m_pFrame->Destroy();
        m_pForm = nullptr;
        m_pFrame = nullptr;
        // A top-level window is not deleted inside Destroy but later, when the event loop is idle,
        // so the loop gets time before the next form opens.
        PumpFor(20);
    }
}
} // namespace
