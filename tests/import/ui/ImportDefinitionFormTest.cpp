// The import definition's form: its controls, editable and read-only; the separator
// picked into the record at once; the program controls that follow "Programm vor Import
// starten"; the pickers with the quoting of a picked program; storing every control.
#include "ImportFormTestSupport.h"

#include "foundation/text/program/CommandLine.h"
#include "import/ui/Import_aus_Textdatei_Dialog.h"
#include "model/TreeEntryNotify.h"

namespace
{
using Dialog = CImport_aus_Textdatei_Dialog;

// The scratch file, its separator and the open frame come from ImportFormTest. This fixture adds a
// header flag and a program, so the box and the edit have something to show, and leaves the start
// flag to the tests that need it.
class ImportDefinitionFormTest : public ImportFormTest
{
protected:
    ImportDefinitionFormTest()
    {
        m_pDefinition->SetKopfzeile(1);
        m_pDefinition->SetProgramm(L"/usr/bin/iconv");
    }

    Dialog* OpenDefinition(const wxSize& clientSize = wxSize(1280, 800))
    {
        return Open<Dialog>(m_pDefinition, clientSize);
    }
    // Button, box and edit must agree, and the two comparisons report any that differ. False
    // therefore means all three are locked, as long as no comparison failed. The edit is asked
    // whether it is editable, because locking it does not have to disable it.
    bool ProgramControlsUsable() const
    {
        const bool browse = Control(Dialog::ProgramBrowseId)->IsEnabled();
        const bool wait = Control(Dialog::WartenBoxId)->IsEnabled();
        const bool program = Control<wxTextCtrl>(Dialog::ProgrammEditId)->IsEditable();
        EXPECT_EQ(browse, wait);
        EXPECT_EQ(browse, program);
        return browse && wait && program;
    }
};

TEST_F(ImportDefinitionFormTest, TheControlsShowTheDefinitionAndWhichOfThemCanBeUsed)
{
    // Set before the form opens. With the flag at 0 the rows of 5503, 5505 and 5502 would not be
    // usable even in the editable pass.
    m_pDefinition->SetProgrammVorImport(1);
    ASSERT_NE(OpenDefinition(), nullptr);
    EXPECT_EQ(m_pForm->GetTitle(), CString(L"Import aus Textdatei"));
    // A table row holds only a pointer to its text, so this string has to live until the table has
    // been checked.
    const CString file = m_pDefinition->GetDateiname();
    // The last two columns say whether the control is usable while editable and while read-only.
    // The labels stay enabled in both passes.
    ExpectControls({
        {5513, "label", L"  Dateiname:", true, true},
        {5512, "button", L"", true, false},
        {5511, "edit", file, true, false},
        {5509, "label", L"  Trennzeichen:", true, true},
        {5510, "combo", L"Semikolon", true, false},
        {5508, "check", L"Textdatei enthält eine Kopfzeile", true, false},
        {5507, "check", L"immer beim Öffnen des Projektes importieren", true, false},
        {5506, "check", L"Programm vor Import starten", true, false},
        {5504, "label", L"  Programm:", true, true},
        {5503, "button", L"", true, false},
        {5505, "edit", L"/usr/bin/iconv", true, false},
        {5502, "check", L"Warten nach Programmausführung", true, false},
        {5501, "check", L"Datei nach Import löschen", true, false},
        {5500, "check", L"Oben einfügen", true, false},
    });
    EXPECT_EQ(Items(Dialog::TrennzeichenComboId),
              (std::vector<CString>{L"Semikolon", L"Tabulator", L"Komma"}));
    const struct
    {
        int id;
        int check;
    } boxes[] = {{5508, 1}, {5507, 0}, {5506, 1}, {5502, 1}, {5501, 0}, {5500, 0}};
    // 5502 is expected checked although neither the fixture nor this test sets it: a new
    // definition waits for its program.
    for (const auto& box : boxes)
        EXPECT_EQ(Control<CCheckBox>(box.id)->GetCheck(), box.check) << box.id;
    EXPECT_EQ(Control<CNotifyChangeEdit>(5511)->GetOwnerText(), CString(L"CImport_aus_Textdatei_DATEINAME"));
    EXPECT_EQ(Control<CNotifyChangeEdit>(5505)->GetOwnerText(), CString(L"CImport_aus_Textdatei_PROGRAMM"));
    for (int nId : {Dialog::FileBrowseId, Dialog::ProgramBrowseId})
        EXPECT_TRUE(Control<CMFCButton>(nId)->GetBitmap().IsOk()) << nId << " shows the folder";
    CheckAndRender("CImport_aus_Textdatei_Dialog");
}

TEST_F(ImportDefinitionFormTest, TabulatorPickedGoesIntoTheRecordAtOnceAndTellsTheParentOnly)
{
    ASSERT_NE(OpenDefinition(), nullptr);
    int notices = 0;
    CTreeEntryNotify notify([&notices](CTreeEntry*, CObject*) { ++notices; }, nullptr);
    // Added after the form is open, so that only the pick is counted.
    m_pDefinition->AddChangeObserver(&notify);
    // Index 1 of Semikolon, Tabulator, Komma. Pick sends the combo event itself, because setting a
    // selection from code raises none.
    Pick(Dialog::TrennzeichenComboId, 1);
    EXPECT_EQ(m_pDefinition->GetTrennzeichen(), CString(L"Tabulator")) << "the word, not a tab";
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(m_pFrame->Count(KelmoUpdateDocument), 1);
    EXPECT_EQ(m_pFrame->Count(KelmoModified), 0);
    // The observer and its counter live on this function's stack while the definition lives on in
    // the project, so it has to be taken off before the test returns.
    m_pDefinition->RemoveChangeObserver(&notify, 0);
}

TEST_F(ImportDefinitionFormTest, TheProgramControlsFollowTheStartFlagWhileTheDefinitionMayBeEdited)
{
    ASSERT_NE(OpenDefinition(), nullptr);
    EXPECT_FALSE(ProgramControlsUsable()) << "5506 unchecked";
    Click(Dialog::ProgrammVorImportBoxId);
    EXPECT_EQ(m_pDefinition->GetProgrammVorImport(), 1);
    EXPECT_TRUE(ProgramControlsUsable()) << "checking enables them at once";
    Click(Dialog::ProgrammVorImportBoxId);
    EXPECT_FALSE(ProgramControlsUsable());
    // Unchecking only locks the controls. The program and the wait flag stay in the record, so
    // checking again brings them back unchanged.
    EXPECT_EQ(m_pDefinition->GetProgramm(), CString(L"/usr/bin/iconv")) << "kept while unchecked";
    EXPECT_EQ(m_pDefinition->GetWartenNachProgramm(), 1);

    // Checked for the second time, so that being read-only is the one remaining reason for the
    // program controls to be locked.
    Click(Dialog::ProgrammVorImportBoxId);
    m_pForm->SetEditable(0);
    EXPECT_FALSE(ProgramControlsUsable()) << "read-only with 5506 checked";
    // The program's button and box are missing here because ProgramControlsUsable has just covered
    // them. The file edit is asked separately for IsEditable.
    for (int nId : {5512, 5510, 5508, 5507, 5506, 5501, 5500})
        EXPECT_FALSE(Control(nId)->IsEnabled()) << nId;
    EXPECT_FALSE(Control<wxTextCtrl>(Dialog::DateinameEditId)->IsEditable());
    m_pForm->SetEditable(1);
    EXPECT_TRUE(ProgramControlsUsable());
}

TEST_F(ImportDefinitionFormTest, APickedProgramWithABlankEntersQuotedAndStaysOneProgramForTheRun)
{
    CScriptedPicker picker;
    m_pDefinition->SetProgrammVorImport(1);
    ASSERT_NE(OpenDefinition(), nullptr);
    // The answers are used up in the order of the presses, first the file, then the program. Only
    // the second path holds a blank.
    picker.answers = {L"/srv/import/kunden.txt", L"/opt/my tools/imp.sh"};
    Press(Dialog::FileBrowseId);
    EXPECT_EQ(Shown(Dialog::DateinameEditId), CString(L"/srv/import/kunden.txt"));
    Press(Dialog::ProgramBrowseId);
    EXPECT_EQ(Shown(Dialog::ProgrammEditId), CString(L"\"/opt/my tools/imp.sh\""));
    ASSERT_EQ(picker.filters.size(), 2u);
    EXPECT_EQ(picker.filters[0], CString(L"Textdatei (*.txt)|*.txt||"));
    EXPECT_EQ(picker.filters[1], CString(L"Programmauswahl|*||"));
    // The pickers have filled the edits; the record is read only after this store.
    m_pForm->StoreToRecord();
    EXPECT_EQ(m_pDefinition->GetDateiname(), CString(L"/srv/import/kunden.txt"));
    // The quotes keep the blank from parting the path in two, and splitting takes them off again:
    // one parameter, with the bare path as its text.
    const std::vector<CommandLineParam> params = SplitCommandLine(m_pDefinition->GetProgramm());
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].text, CString(L"/opt/my tools/imp.sh"));
}

TEST_F(ImportDefinitionFormTest, EveryEditedControlIsStoredMarkingTheFormOncePerChangedField)
{
    // Takes the place of the normal form under the same name and must come before opening, or the
    // cast below gives null. The destructor of ImportFormTest registers the normal forms again.
    RegisterTreeForm<CCountingForm<Dialog>>(L"CImport_aus_Textdatei_Dialog");
    m_pDefinition->SetProgrammVorImport(1);
    auto* pForm = dynamic_cast<CCountingForm<Dialog>*>(OpenDefinition());
    ASSERT_NE(pForm, nullptr);
    // Boxes go into the record at once.
    for (int nId : {5508, 5507, 5502, 5501, 5500})
        Click(nId);
    EXPECT_EQ(m_pDefinition->GetKopfzeile(), 0);
    EXPECT_EQ(m_pDefinition->GetImportBeimOeffnen(), 1);
    EXPECT_EQ(m_pDefinition->GetWartenNachProgramm(), 0);
    EXPECT_EQ(m_pDefinition->GetDateiLoeschen(), 1);
    EXPECT_EQ(m_pDefinition->GetObenEinfuegen(), 1);
    Type(Dialog::DateinameEditId, wxT("/srv/import/neu.txt"));
    // A separator that is not in the list can be typed, and is stored as it stands.
    Control<wxComboBox>(Dialog::TrennzeichenComboId)->SetValue(wxT("|"));
    Type(Dialog::ProgrammEditId, wxT("/usr/bin/true"));
    // Marks made by the clicks and the typing do not count; from here on only storing does.
    pForm->changedMarks = 0;
    EXPECT_EQ(pForm->UpdateRecord(1), 1);
    EXPECT_EQ(m_pDefinition->GetDateiname(), CString(L"/srv/import/neu.txt"));
    EXPECT_EQ(m_pDefinition->GetTrennzeichen(), CString(L"|"));
    EXPECT_EQ(m_pDefinition->GetProgramm(), CString(L"/usr/bin/true"));
    EXPECT_EQ(m_pDefinition->GetProgrammVorImport(), 1);
    // File, separator and program make three. The five clicked boxes were already in the record,
    // so storing finds no difference there.
    EXPECT_EQ(pForm->changedMarks, 3);
    pForm->changedMarks = 0;
    pForm->UpdateRecord(1);
    EXPECT_EQ(pForm->changedMarks, 0) << "nothing changed since";
}

TEST_F(ImportDefinitionFormTest, TheFileAndProgramEndTwentyFourAndTheStartFlagSixteenPixelsShortOfTheEdge)
{
    ASSERT_NE(OpenDefinition(wxSize(900, 700)), nullptr);
    // GetRight gives the last pixel inside the rectangle, so one more is the edge: at a width of
    // 900, 876 leaves 24 pixels and 884 leaves 16.
    const auto right = [this](int nId) { return Control(nId)->GetRect().GetRight() + 1; };
    EXPECT_EQ(right(Dialog::DateinameEditId), 876);
    EXPECT_EQ(right(Dialog::ProgrammEditId), 876);
    EXPECT_EQ(right(Dialog::ProgrammVorImportBoxId), 884);
    // Too low for all the rows, so the form has to scroll. The pumping lets the new size reach it
    // first.
    m_pFrame->SetClientSize(300, 200);
    PumpFor(50);
    EXPECT_TRUE(m_pForm->HasScrollbar(wxVERTICAL));
}
} // namespace
