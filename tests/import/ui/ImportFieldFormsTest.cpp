// The forms of an import field and of an extra column: their controls, the headings of
// the import file's first line in the column-name list, a picked heading as the column
// name with its position as the column, a column that is no number, a form bound to a
// field of another definition, a name changed elsewhere, and storing every control.
#include "ImportFormTestSupport.h"

#include "import/ui/Import_Feld_Dialog.h"
#include "import/ui/Zusatzspalte_Dialog.h"
#include "model/TreeEntryNotify.h"
#include "platform/MessageBox.h"
#include "shell/HelpTopic.h"

namespace
{
using FieldDialog = CImport_Feld_Dialog;
using ExtraDialog = CZusatzspalte_Dialog;

// The field's values fit the scratch file's first line, Nr;Name;Betrag: its column name is the
// second heading and its column is 2. A test that picks another heading can thus see both values
// move.
class ImportFieldFormsTest : public ImportFormTest
{
protected:
    ImportFieldFormsTest()
    {
        m_pField = AddField(*m_pDefinition);
        m_pField->SetImportname(L"Kunde");
        m_pField->SetSpaltenname(L"Name");
        m_pField->SetSpalte(2);
    }

    CImport_Feld* m_pField = nullptr;
};

TEST_F(ImportFieldFormsTest, TheFieldFormShowsTheFieldAndTheHeadingsOfTheFile)
{
    ASSERT_NE(Open<FieldDialog>(m_pField), nullptr);
    EXPECT_EQ(m_pForm->GetTitle(), CString(L"Import-Feld"));
    ExpectControls({
        {5505, "label", L"  Importname:", true, true},
        {5500, "edit", L"Kunde", true, false},
        {5501, "label", L"  Spaltenname in Textdatei:", true, true},
        {5502, "combo", L"Name", true, false},
        {5503, "label", L"  Spalte in Textdatei:", true, true},
        {5504, "number", L"2", true, false},
    });
    // Only the first line of the file, split at the definition's separator, fills the list; the
    // record line with Anna does not appear.
    EXPECT_EQ(Items(FieldDialog::SpaltennameComboId), (std::vector<CString>{L"Nr", L"Name", L"Betrag"}));
    EXPECT_EQ(Control<CNotifyChangeEdit>(5500)->GetOwnerText(), CString(L"CImport_Feld_IMPORTNAME"));
    EXPECT_EQ(Control<CNotifyChangeEdit>(5504)->GetOwnerText(), CString(L"CImport_Feld_SPALTE_IN_TEXTDATEI"));
    CheckAndRender("CImport_Feld_Dialog");
}

TEST_F(ImportFieldFormsTest, APickedHeadingIsTheColumnNameAtOnceAndItsPositionTheColumnWhenStored)
{
    ASSERT_NE(Open<FieldDialog>(m_pField), nullptr);
    int notices = 0;
    CTreeEntryNotify notify([&notices](CTreeEntry*, CObject*) { ++notices; }, nullptr);
    m_pField->AddChangeObserver(&notify);
    // Index 2 is the third heading, and columns count from 1, so the column edit shows 3. The name
    // goes into the record with the pick, the column only into the edit.
    Pick(FieldDialog::SpaltennameComboId, 2);
    EXPECT_EQ(m_pField->GetSpaltenname(), CString(L"Betrag"));
    EXPECT_EQ(Shown(FieldDialog::SpalteEditId), CString(L"3"));
    EXPECT_EQ(m_pField->GetSpalte(), 2) << "the column waits for the form to be stored";
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(m_pFrame->Count(KelmoUpdateDocument), 1);
    // Storing carries the 3 from the edit into the record, which still held 2.
    m_pForm->StoreToRecord();
    EXPECT_EQ(m_pField->GetSpalte(), 3);
    // Taken off while the observer still exists; the field outlives this function.
    m_pField->RemoveChangeObserver(&notify, 0);
}

TEST_F(ImportFieldFormsTest, AColumnThatIsNoNumberStoresNothing)
{
    ASSERT_NE(Open<FieldDialog>(m_pField), nullptr);
    // A valid new name beside the bad column. It must not be stored either, which shows that one
    // unreadable number stops the whole store and not just its own field.
    Type(FieldDialog::ImportnameEditId, wxT("Betrag"));
    Type(FieldDialog::SpalteEditId, wxT("drei"));
    // Has to exist before the store, so that the message is recorded here instead of waiting for a
    // user.
    const ScopedMessageBoxScript boxes;
    m_pForm->StoreToRecord();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], CString(L"Enter an integer."));
    EXPECT_EQ(m_pField->GetImportname(), CString(L"Kunde"));
    EXPECT_EQ(m_pField->GetSpalte(), 2);
    EXPECT_EQ(m_pForm->GetChanged(), 0);
}

TEST_F(ImportFieldFormsTest, BoundToAFieldOfAnotherDefinitionTheFormOffersThatFilesHeadings)
{
    ASSERT_NE(Open<FieldDialog>(m_pField), nullptr);
    // Leaves index 1 as the last pick, the same index that is picked again after the form has
    // changed to the other field.
    Pick(FieldDialog::SpaltennameComboId, 1);
    // Another separator and only two headings, so a list left over from the first file would be
    // noticed.
    CImport_aus_Textdatei* pSecond = NewDefinition("zweite.txt", L"Komma", u"A,B\r\n");
    CImport_Feld* pOther = AddField(*pSecond);
    m_pForm->SetEntry(pOther);
    m_pForm->Refresh();
    EXPECT_EQ(Items(FieldDialog::SpaltennameComboId), (std::vector<CString>{L"A", L"B"}));
    // The same index as the pick before the change of field. It has to count as a new pick: B goes
    // into the other field and its column becomes 2.
    Pick(FieldDialog::SpaltennameComboId, 1);
    EXPECT_EQ(pOther->GetSpaltenname(), CString(L"B")) << "the entry at the place of the last pick of the other field";
    EXPECT_EQ(Shown(FieldDialog::SpalteEditId), CString(L"2"));
    // The first field keeps the name of its own pick, so nothing was written through to the old
    // entry.
    EXPECT_EQ(m_pField->GetSpaltenname(), CString(L"Name"));
}

TEST_F(ImportFieldFormsTest, ANameChangedElsewhereReachesTheEditAndIsNotWrittenBack)
{
    ASSERT_NE(Open<FieldDialog>(m_pField), nullptr);
    // Changes the record past the form, whose edit still shows Kunde until the refresh.
    m_pField->SetFieldText(L"Importname", L"neu");
    m_pForm->Refresh();
    EXPECT_EQ(Shown(FieldDialog::ImportnameEditId), CString(L"neu"));
    // An edit still holding the old text would put Kunde back here.
    m_pForm->StoreToRecord();
    EXPECT_EQ(m_pField->GetImportname(), CString(L"neu"));
}

TEST_F(ImportFieldFormsTest, EveryEditedControlOfTheFieldIsStoredMarkingTheFormOncePerChangedField)
{
    RegisterTreeForm<CCountingForm<FieldDialog>>(L"CImport_Feld_Dialog");
    auto* pForm = dynamic_cast<CCountingForm<FieldDialog>*>(Open<FieldDialog>(m_pField));
    ASSERT_NE(pForm, nullptr);
    Type(FieldDialog::ImportnameEditId, wxT("Summe"));
    // Set as typed text without a pick, so no column is derived from it and the 7 typed below
    // stands.
    Control<wxComboBox>(FieldDialog::SpaltennameComboId)->SetValue(wxT("Betrag netto"));
    Type(FieldDialog::SpalteEditId, wxT("7"));
    pForm->changedMarks = 0;
    EXPECT_EQ(pForm->UpdateRecord(1), 1);
    EXPECT_EQ(m_pField->GetImportname(), CString(L"Summe"));
    EXPECT_EQ(m_pField->GetSpaltenname(), CString(L"Betrag netto")) << "typed, not picked";
    EXPECT_EQ(m_pField->GetSpalte(), 7);
    // Import name, column name and column each mark the form once.
    EXPECT_EQ(pForm->changedMarks, 3);
}

TEST_F(ImportFieldFormsTest, AFieldWhoseFileIsMissingOffersNoHeadings)
{
    // A path in the scratch folder that is never written. It is set before the form opens.
    m_pDefinition->SetDateiname(CString((m_Folder / "fehlt.txt").c_str()));
    ASSERT_NE(Open<FieldDialog>(m_pField), nullptr);
    EXPECT_TRUE(Items(FieldDialog::SpaltennameComboId).empty());
    // The stored column name is still shown though the list is empty, so a missing file does not
    // lose it.
    EXPECT_EQ(Control<wxComboBox>(FieldDialog::SpaltennameComboId)->GetValue(), wxT("Name"));
}

TEST_F(ImportFieldFormsTest, AQuotedHeadingKeepsItsSeparatorAndLosesItsQuotes)
{
    // Three semicolons, but the one inside the quotes does not separate: three headings, not four.
    CImport_aus_Textdatei* pQuoted = NewDefinition("quoted.txt", L"Semikolon", u"Nr;\"Name; Vorname\";Ort\r\n");
    ASSERT_NE(Open<FieldDialog>(AddField(*pQuoted)), nullptr);
    EXPECT_EQ(Items(FieldDialog::SpaltennameComboId), (std::vector<CString>{L"Nr", L"Name; Vorname", L"Ort"}));
}

// The extra column hangs below the field, so its form has to find the import file through the
// field's definition, one level further up than the field's own form.
class ExtraColumnFormTest : public ImportFieldFormsTest
{
protected:
    ExtraColumnFormTest()
    {
        m_pExtra = AddBelow(*m_pField, L"Zusatzspalte", new CZusatzspalte);
        m_pExtra->SetPrefix(L"Betrag: ");
    }

    CZusatzspalte* m_pExtra = nullptr;
};

TEST_F(ExtraColumnFormTest, TheExtraColumnFormShowsItsControlsAndTheFirstHeadingGivesColumnOne)
{
    ASSERT_NE(Open<ExtraDialog>(m_pExtra), nullptr);
    EXPECT_EQ(m_pForm->GetTitle(), CString(L"Zusatzspalte"));
    // A new extra column has no column name and column 0, which is no position in the file, since
    // the first heading gives 1.
    ExpectControls({
        {5502, "label", L"  Spaltenname in Textdatei:", true, true},
        {5503, "combo", L"", true, false},
        {5504, "label", L"  Spalte in Textdatei:", true, true},
        {5505, "number", L"0", true, false},
        {5500, "label", L"  Prefix:", true, true},
        {5501, "edit", L"Betrag: ", true, false},
    });
    EXPECT_EQ(Control<CNotifyChangeEdit>(5501)->GetOwnerText(), CString(L"CZusatzspalte_PREFIX"));
    EXPECT_EQ(Control<CNotifyChangeEdit>(5505)->GetOwnerText(), CString(L"CZusatzspalte_SPALTE_IN_TEXTDATEI"));
    EXPECT_EQ(Items(ExtraDialog::SpaltennameComboId), (std::vector<CString>{L"Nr", L"Name", L"Betrag"}));
    CheckAndRender("CZusatzspalte_Dialog");

    // The lower end of the count: index 0 must give column 1, not 0.
    Pick(ExtraDialog::SpaltennameComboId, 0);
    EXPECT_EQ(m_pExtra->GetSpaltenname(), CString(L"Nr"));
    EXPECT_EQ(Shown(ExtraDialog::SpalteEditId), CString(L"1"));
    Type(ExtraDialog::PrefixEditId, wxT("Nr. "));
    m_pForm->StoreToRecord();
    EXPECT_EQ(m_pExtra->GetSpalte(), 1);
    EXPECT_EQ(m_pExtra->GetPrefix(), CString(L"Nr. "));
}

TEST_F(ExtraColumnFormTest, EveryEditedControlOfTheExtraColumnIsStoredMarkingTheFormOncePerChangedField)
{
    RegisterTreeForm<CCountingForm<ExtraDialog>>(L"CZusatzspalte_Dialog");
    auto* pForm = dynamic_cast<CCountingForm<ExtraDialog>*>(Open<ExtraDialog>(m_pExtra));
    ASSERT_NE(pForm, nullptr);
    // Ort is no heading of the scratch file, so a free name is stored as well, and the typed 5 is
    // kept beside it.
    Control<wxComboBox>(ExtraDialog::SpaltennameComboId)->SetValue(wxT("Ort"));
    Type(ExtraDialog::SpalteEditId, wxT("5"));
    Type(ExtraDialog::PrefixEditId, wxT("Ort: "));
    pForm->changedMarks = 0;
    EXPECT_EQ(pForm->UpdateRecord(1), 1);
    EXPECT_EQ(m_pExtra->GetSpaltenname(), CString(L"Ort"));
    EXPECT_EQ(m_pExtra->GetSpalte(), 5);
    EXPECT_EQ(m_pExtra->GetPrefix(), CString(L"Ort: "));
    EXPECT_EQ(pForm->changedMarks, 3);
}

TEST_F(ExtraColumnFormTest, ActivatingTheExtraColumnFormMakesItsPageTheHelpTopic)
{
    ASSERT_NE(Open<ExtraDialog>(m_pExtra), nullptr);
    // Another page first, so that the check below can only pass if activating the form changed the
    // topic.
    SetHelpTopic(L"FormCProjekt.htm");
    m_pForm->OnActivateView(TRUE, m_pForm, nullptr);
    // The page name is 21 characters long; whatever stands before it in the topic is not compared.
    EXPECT_EQ(GetHelpTopic().Right(21), CString(L"FormCZusatzspalte.htm"));
}
} // namespace
