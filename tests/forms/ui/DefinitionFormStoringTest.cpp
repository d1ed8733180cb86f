// What the definition forms write into their records: typed values on storing with the
// changed flag as rounding to two decimals decides, decimals typed either way, a whole
// number that is none, check boxes that write at once, the read-only state, texts changed
// elsewhere, and the change notices the forms follow.
#include "DefinitionFormTestSupport.h"

#include "forms/Formular_Bitmap.h"
#include "forms/Formular_Linie.h"
#include "forms/Formular_Text.h"
#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/Formularbedingung.h"
#include "forms/Layouteinstellungen.h"
#include "forms/ui/Formular_Bitmap_Dialog.h"
#include "forms/ui/Formular_Linie_Dialog.h"
#include "forms/ui/Formular_Text_Dialog.h"
#include "forms/ui/Formular_Zeichenelementgruppe_Dialog.h"
#include "forms/ui/Formularbedingung_Dialog.h"
#include "forms/ui/Layouteinstellungen_Dialog.h"
#include "model/RecordViewHints.h"
#include "model/TreeEntryNotify.h"
#include "model/ViewHints.h"
#include "platform/MessageBox.h"

#include <wx/choice.h>

namespace
{
// Another view of the project, the sender of changes made elsewhere.
class COtherView : public CView
{
protected:
    // The view serves as a sender that is not the form; notices that reach it have no effect.
    void OnUpdate(CView*, LPARAM, CObject*) override {}
};

class DefinitionFormStoringTest : public DefinitionFormTest
{
protected:
    // `m_OtherView` is a member of this class and is destroyed before `m_Project` in the base
    // class, so the project must let go of it here. This also runs for tests that never added the
    // view.
    ~DefinitionFormStoringTest() override { m_Project.RemoveView(&m_OtherView); }

    void Hint(CView* pSender, LPARAM lHint, CObject* pHint) { m_Project.UpdateAllViews(pSender, lHint, pHint); }

    COtherView m_OtherView;
};

TEST_F(DefinitionFormStoringTest, ADecimalChangeSetsTheChangedFlagOnlyWhenItShowsInTwoDecimals)
{
    // The flag compares both values as shown with two decimals: 12.004 and 12.001 both show 12,00
    // and leave it at 0, while 5.0 and 5.01 differ. With a comma present the dot groups thousands,
    // so "1.234,5" is 1234.5; in "12.5" the dot is the decimal sign. An empty edit stores 0.
    const struct
    {
        double before;
        const wchar_t* typed;
        double stored;
        int changed;
    } cases[] = {
        {12.004, L"12,001", 12.001, 0},
        {5.0, L"5,004", 5.004, 0},
        {5.0, L"5,01", 5.01, 1},
        {5.0, L"1.234,5", 1234.5, 1},
        {5.0, L"12,5", 12.5, 1},
        {5.0, L"12.5", 12.5, 1},
        {5.0, L"", 0.0, 1},
    };
    auto* pSettings = Add(new CLayouteinstellungen);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << CString(c.typed).str());
        pSettings->SetStartY(c.before);
        // One form serves all cases. From the second case on, `Refresh` loads the value just set
        // in the record, so that the typed one is compared with `before`.
        if (m_pForm == nullptr)
            Open<CLayouteinstellungen_Dialog>(pSettings);
        else
            m_pForm->Refresh();
        // Clears the flag left by the case before, so that the check depends on this store alone.
        m_pForm->SetChanged(0);
        Type(5513, c.typed);
        m_pForm->StoreToRecord();
        EXPECT_DOUBLE_EQ(pSettings->GetStartY(), c.stored) << "stored unrounded";
        EXPECT_EQ(m_pForm->GetChanged(), c.changed);
        EXPECT_DOUBLE_EQ(pSettings->GetAbstandUnten(), 3.0) << "an untouched value stays";
    }
}

TEST_F(DefinitionFormStoringTest, TypedValuesOfEveryKindReachTheRecord)
{
    auto* pText = Add(new CFormular_Text);
    pText->SetBezeichnung(L"Kopfzeile");
    ASSERT_NE(Open<CFormular_Text_Dialog>(pText), nullptr);
    Type(5515, wxT("Fußzeile"));
    Type(5513, wxT("Seite [Seite]"));
    Type(5511, wxT("2,5"));
    // The decimal point is accepted beside the comma used for the edit above, although the locale
    // is German.
    Type(5509, wxT("27.5"));
    Type(5507, wxT("Verdana"));
    // Blanks around a whole number are accepted, and 14 is stored.
    Type(5505, wxT(" 14 "));
    Control<wxChoice>(5501)->SetSelection(1);
    m_pForm->StoreToRecord();
    EXPECT_EQ(pText->GetBezeichnung(), CString(L"Fußzeile"));
    EXPECT_EQ(pText->GetText(), CString(L"Seite [Seite]"));
    EXPECT_DOUBLE_EQ(pText->GetX(), 2.5);
    EXPECT_DOUBLE_EQ(pText->GetY(), 27.5);
    EXPECT_EQ(pText->GetSchriftname(), CString(L"Verdana"));
    EXPECT_EQ(pText->GetSchriftgroesse(), 14);
    EXPECT_EQ(pText->GetAusrichtung(), CFormular_Text::Rechtsbuendig);
    EXPECT_EQ(m_pForm->GetChanged(), 1);

    m_pForm->SetChanged(0);
    m_pForm->StoreToRecord();
    EXPECT_EQ(m_pForm->GetChanged(), 0) << "storing the same values again changes nothing";
}

TEST_F(DefinitionFormStoringTest, AFontSizeThatIsNoWholeNumberIsRefusedAndTheRecordStaysAsItWas)
{
    auto* pText = Add(new CFormular_Text);
    pText->SetBezeichnung(L"Kopfzeile");
    pText->SetSchriftgroesse(10);
    ASSERT_NE(Open<CFormular_Text_Dialog>(pText), nullptr);
    // A valid name is typed along with the invalid size. Storing is all or nothing, so the name
    // must not reach the record either.
    Type(5515, wxT("Fußzeile"));
    Type(5505, wxT("abc"));
    // Has to exist before the store, as it takes the message box and keeps its text for the
    // checks.
    const ScopedMessageBoxScript boxes;
    m_pForm->StoreToRecord();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], CString(L"Enter an integer."));
    EXPECT_EQ(pText->GetSchriftgroesse(), 10);
    EXPECT_EQ(pText->GetBezeichnung(), CString(L"Kopfzeile")) << "nothing of the failed store reaches the record";
    EXPECT_EQ(m_pForm->GetChanged(), 0);
}

TEST_F(DefinitionFormStoringTest, ACheckBoxWritesItsRecordAtOnceAndTellsParentAndTree)
{
    const struct
    {
        CTreeEntry* pRecord;
        int boxId;
        // Reads the flag through `m_pForm` at the time of the call, since no form is open yet
        // while this table is built.
        std::function<int()> flag;
    } cases[] = {
        {Add(new CFormular_Text), CFormular_Text_Dialog::FettBoxId,
         [this] { return static_cast<CFormular_Text*>(m_pForm->GetRecord())->GetFett(); }},
        {Add(new CFormular_Text), CFormular_Text_Dialog::KursivBoxId,
         [this] { return static_cast<CFormular_Text*>(m_pForm->GetRecord())->GetKursiv(); }},
        {Add(new CFormular_Linie), CFormular_Linie_Dialog::RechteckBoxId,
         [this] { return static_cast<CFormular_Linie*>(m_pForm->GetRecord())->GetRechteck(); }},
        {Add(new CFormular_Bitmap), CFormular_Bitmap_Dialog::NichtIsometrischBoxId,
         [this] { return static_cast<CFormular_Bitmap*>(m_pForm->GetRecord())->GetNichtIsometrisch(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.boxId);
        // Opened as the common base class, because the cases use three different form classes.
        ASSERT_NE(Open<CDefinitionForm>(c.pRecord), nullptr);
        int notices = 0;
        // The observer is a local of this pass, so it is removed from the record below before the
        // pass ends.
        CTreeEntryNotify notify([&notices](CTreeEntry*, CObject*) { ++notices; }, nullptr);
        c.pRecord->AddChangeObserver(&notify);
        Click(c.boxId);
        EXPECT_EQ(c.flag(), 1);
        EXPECT_EQ(m_pForm->GetChanged(), 1);
        EXPECT_EQ(notices, 1);
        // `Open` clears the frame's counts as its last step, so these commands come from the
        // click. No store is called in this test: the check box alone has to write the record and
        // set the flag.
        EXPECT_EQ(m_pFrame->Count(KelmoUpdateDocument), 1);
        EXPECT_EQ(m_pFrame->Count(KelmoModified), 1);
        Click(c.boxId);
        EXPECT_EQ(c.flag(), 0);
        EXPECT_EQ(notices, 2);
        EXPECT_EQ(m_pFrame->Count(KelmoUpdateDocument), 2);
        c.pRecord->RemoveChangeObserver(&notify, 0);
        // The form leaves the project's views before its frame is destroyed, so that the project
        // keeps no pointer to it. With both pointers null the fixture's destructor does not repeat
        // this, and pumping lets the delayed destruction of the frame happen before the next case.
        m_Project.RemoveView(m_pForm);
        m_pFrame->Destroy();
        m_pForm = nullptr;
        m_pFrame = nullptr;
        PumpFor(20);
    }
}

TEST_F(DefinitionFormStoringTest, TheWidthEditFollowsTheIsometryBoxButNotAReload)
{
    auto* pBitmap = Add(new CFormular_Bitmap);
    pBitmap->SetNichtIsometrisch(1);
    auto* pForm = Open<CFormular_Bitmap_Dialog>(pBitmap);
    ASSERT_NE(pForm, nullptr);
    wxWindow* pBreite = Control(CFormular_Bitmap_Dialog::BreiteEditId);
    EXPECT_TRUE(pBreite->IsEnabled()) << "after set-up";
    Click(CFormular_Bitmap_Dialog::NichtIsometrischBoxId);
    EXPECT_FALSE(pBreite->IsEnabled()) << "after a click";
    Click(CFormular_Bitmap_Dialog::NichtIsometrischBoxId);
    EXPECT_TRUE(pBreite->IsEnabled());

    // The reload clears the box but leaves the edit enabled: its state follows the box at set-up,
    // on a click and when the form becomes editable, not in `Refresh`.
    pBitmap->SetNichtIsometrisch(0);
    pForm->Refresh();
    EXPECT_EQ(Control<CCheckBox>(CFormular_Bitmap_Dialog::NichtIsometrischBoxId)->GetCheck(), 0);
    EXPECT_TRUE(pBreite->IsEnabled()) << "a reload leaves the edit as it was";

    pForm->SetEditable(0);
    EXPECT_FALSE(pBreite->IsEnabled());
    // The box is set again while the form is read-only. When `SetEditable(1)` then enables the
    // controls, the width edit has to take its state from the box, which is 1.
    pBitmap->SetNichtIsometrisch(1);
    pForm->Refresh();
    pForm->SetEditable(1);
    EXPECT_TRUE(pBreite->IsEnabled()) << "editable again, the edit follows the box";
}

TEST_F(DefinitionFormStoringTest, AReadOnlyRecordMakesTextEditsReadOnlyAndDisablesTheOtherControls)
{
    auto* pText = Add(new CFormular_Text);
    auto* pForm = Open<CFormular_Text_Dialog>(pText);
    ASSERT_NE(pForm, nullptr);
    pForm->SetEditable(0);
    // Read-only text edits stay enabled, so their text can still be selected and copied.
    for (int nId : {5515, 5513, 5507})
    {
        EXPECT_FALSE(Control<wxTextCtrl>(nId)->IsEditable()) << nId;
        EXPECT_TRUE(Control(nId)->IsEnabled()) << nId;
    }
    // The number edits 5511, 5509 and 5505 are text controls too, but they are disabled like the
    // choice and not made read-only.
    for (int nId : {5511, 5509, 5505, 5501, 5503, 5502})
        EXPECT_FALSE(Control(nId)->IsEnabled()) << nId;
    for (int nId : {5514, 5510, 5500})
        EXPECT_TRUE(Control(nId)->IsEnabled()) << "label " << nId;
    pForm->SetEditable(1);
    EXPECT_TRUE(Control<wxTextCtrl>(5515)->IsEditable());
    EXPECT_TRUE(Control(5511)->IsEnabled());
    EXPECT_TRUE(Control(5501)->IsEnabled());
}

TEST_F(DefinitionFormStoringTest, ANameChangedElsewhereReachesAnUntouchedEditAndLeavesTypedTextAlone)
{
    auto* pGroup = Add(new CFormular_Zeichenelementgruppe);
    pGroup->SetBezeichnung(L"Kopf");
    ASSERT_NE(Open<CFormular_Zeichenelementgruppe_Dialog>(pGroup), nullptr);
    pGroup->SetBezeichnung(L"Briefkopf");
    // Built from the entry and the sender without the name, so the same object serves the second
    // renaming below.
    CTreeModify renamed(pGroup, &m_OtherView);
    Hint(&m_OtherView, kHintEntryModified, &renamed);
    EXPECT_EQ(Shown(5501), CString(L"Briefkopf"));
    m_pForm->StoreToRecord();
    EXPECT_EQ(pGroup->GetBezeichnung(), CString(L"Briefkopf")) << "the old name is not written back";

    // From here the edit differs from what was loaded. The notice must not overwrite it, and the
    // next store replaces "Kopf rechts" with the typed text.
    Type(5501, wxT("Kopf links"));
    pGroup->SetBezeichnung(L"Kopf rechts");
    Hint(&m_OtherView, kHintEntryModified, &renamed);
    EXPECT_EQ(Shown(5501), CString(L"Kopf links")) << "typed text stays";
    m_pForm->StoreToRecord();
    EXPECT_EQ(pGroup->GetBezeichnung(), CString(L"Kopf links"));
}

TEST_F(DefinitionFormStoringTest, TheFormFollowsChangesMadeElsewhereButNotItsOwn)
{
    auto* pLine = Add(new CFormular_Linie);
    pLine->SetX(1.0);
    auto* pForm = Open<CFormular_Linie_Dialog>(pLine);
    ASSERT_NE(pForm, nullptr);
    m_Project.AddView(&m_OtherView);

    pLine->SetX(2.0);
    // The form is the sender here and must not reload: the record already holds 2.0 while the edit
    // still shows 1,00. The same change reported by the other view then brings 2,00.
    CTreeModify own(pLine, pForm);
    Hint(pForm, kHintEntryModified, &own);
    EXPECT_EQ(Shown(5510), CString(L"1,00")) << "the form's own change";

    CTreeModify elsewhere(pLine, &m_OtherView);
    Hint(&m_OtherView, kHintEntryModified, &elsewhere);
    EXPECT_EQ(Shown(5510), CString(L"2,00"));

    pLine->SetX(3.0);
    // The record is set to 3.0 first, so a reload would be visible in the edit.
    Hint(&m_OtherView, 6, nullptr);
    EXPECT_EQ(Shown(5510), CString(L"2,00")) << "hint 6 is left alone";
    // Hints 4 and 5 reload the form without naming an entry. The hint's number is used as the new
    // value, so each reload shows a text the edit did not have before.
    for (LPARAM lHint : {LPARAM(4), LPARAM(5)})
    {
        pLine->SetX(static_cast<double>(lHint));
        Hint(&m_OtherView, lHint, nullptr);
        EXPECT_EQ(Shown(5510), lHint == 4 ? CString(L"4,00") : CString(L"5,00")) << lHint;
    }
}

TEST_F(DefinitionFormStoringTest, ARelationTheListHasNoEntryForStaysWhenTheFormIsStored)
{
    auto* pCondition = Add(new CFormularbedingung);
    pCondition->SetRelation(5);
    pCondition->SetText2(L"alt");
    ASSERT_NE(Open<CFormularbedingung_Dialog>(pCondition), nullptr);
    // The relation 5 has no entry, so the list shows no selection. Storing must take this as no
    // choice made and keep 5, rather than write the -1 of `wxNOT_FOUND`, while the changed text is
    // stored as usual.
    EXPECT_EQ(Control<wxChoice>(5501)->GetSelection(), wxNOT_FOUND);
    Type(5503, wxT("neu"));
    m_pForm->StoreToRecord();
    EXPECT_EQ(pCondition->GetRelation(), 5);
    EXPECT_EQ(pCondition->GetText2(), CString(L"neu"));

    // Once an entry is chosen, its relation replaces the kept one.
    Control<wxChoice>(5501)->SetSelection(0);
    m_pForm->StoreToRecord();
    EXPECT_EQ(pCondition->GetRelation(), 0);
}

} // namespace
