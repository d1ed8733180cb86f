// The export definition's form: its controls and the captions of the extra flags as the
// component names them, the program controls that follow "Programm nach Export starten",
// the separator picked or typed, the file pickers with their filters and the quoting of a
// picked program, check boxes that write at once, and its sizes.
#include "ExportFormTestSupport.h"

#include "export/Export.h"
#include "export/ui/Export_Dialog.h"
#include "foundation/text/program/CommandLine.h"
#include "model/TreeEntryNotify.h"
#include "platform/MessageBox.h"
#include "shell/HelpTopic.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/fonts/UiFonts.h"

#include <wx/combobox.h>
#include <wx/tooltip.h>

namespace
{
class ExportDefinitionFormTest : public ExportFormTest
{
protected:
    ExportDefinitionFormTest()
    {
        m_pExport = AddUnderStandIn(new CExport);
        m_pExport->SetDateiname(L"/srv/export/adressen.txt");
        m_pExport->SetTrennzeichen(L"Semikolon");
        m_pExport->SetKopfzeileErstellen(1);
        m_pExport->SetProgramm(L"/usr/bin/sort");
    }

    CExport_Dialog* OpenDefinition(const wxSize& clientSize = wxSize(1280, 800))
    {
        return Open<CExport_Dialog>(m_pExport, clientSize);
    }
    // SetSelection alone sends no event in wxWidgets, so the selection event a user would cause is
    // built and processed by hand. The pump afterwards lets queued events run before the caller
    // checks results.
    void Pick(int nComboId, int nIndex)
    {
        auto* pCombo = Control<wxComboBox>(nComboId);
        ASSERT_NE(pCombo, nullptr);
        pCombo->SetSelection(nIndex);
        wxCommandEvent picked(wxEVT_COMBOBOX, nComboId);
        picked.SetEventObject(pCombo);
        picked.SetInt(nIndex);
        pCombo->GetEventHandler()->ProcessEvent(picked);
        PumpFor(20);
    }
    void Press(int nButtonId)
    {
        wxWindow* pButton = Control(nButtonId);
        // A failed assertion returns from this helper only, not from the calling test, which goes
        // on to its own checks.
        ASSERT_NE(pButton, nullptr);
        wxCommandEvent pressed(wxEVT_BUTTON, nButtonId);
        pressed.SetEventObject(pButton);
        pButton->GetEventHandler()->ProcessEvent(pressed);
        PumpFor(20);
    }
    // The three controls have to change together, so a mismatch is itself a failure. EXPECT is
    // used since ASSERT cannot stand in a function that returns a value.
    bool ProgramControlsUsable() const
    {
        const bool browse = Control(CExport_Dialog::ProgramBrowseId)->IsEnabled();
        const bool wait = Control(CExport_Dialog::WartenBoxId)->IsEnabled();
        // The program edit is asked whether it is editable, not whether it is enabled, unlike the
        // button and the check box.
        const bool program = Control<wxTextCtrl>(CExport_Dialog::ProgrammEditId)->IsEditable();
        EXPECT_EQ(browse, wait);
        EXPECT_EQ(browse, program);
        return browse && wait && program;
    }

    // Points to the definition under test. This class never deletes it, and a test may point it at
    // another record before opening the form.
    CExport* m_pExport = nullptr;
};

TEST_F(ExportDefinitionFormTest, TheFormShowsTheDefinitionAndOnlyTheExtraFlagsTheComponentNames)
{
    // Only the second extra flag gets a caption, so its box 5502 has to show while the boxes of
    // the other two stay hidden.
    m_StandIn.extra2Text = L"Nur geänderte Adressen";
    ASSERT_NE(OpenDefinition(), nullptr);
    EXPECT_EQ(m_pForm->GetTitle(), CString(L"Export"));
    const struct
    {
        int id;
        const wchar_t* text;
    } labels[] = {{5515, L"  Dateiname:"}, {5512, L"  Trennzeichen:"}, {5507, L"  Programm:"}};
    for (const auto& label : labels)
        EXPECT_EQ(Control(label.id)->GetLabel(), wxString(label.text)) << label.id;
    // Two boxes start checked for different reasons: 5511 because the fixture sets the header
    // flag, 5504 because a new definition has its wait at 1.
    const struct
    {
        int id;
        const wchar_t* text;
        int check;
    } boxes[] = {{5511, L"Kopfzeile erstellen", 1},
                 {5510, L"bei jedem Speichern des Projektes exportieren", 0},
                 {5503, L"Textfelder mit Anführungsstrichen", 0},
                 {5509, L"Programm nach Export starten", 0},
                 {5504, L"Warten nach Programmausführung", 1},
                 {5502, L"Nur geänderte Adressen", 0}};
    for (const auto& box : boxes)
    {
        auto* pBox = Control<CCheckBox>(box.id);
        ASSERT_NE(pBox, nullptr) << box.id;
        EXPECT_EQ(pBox->GetLabel(), wxString(box.text)) << box.id;
        EXPECT_EQ(pBox->GetCheck(), box.check) << box.id;
        EXPECT_TRUE(pBox->IsShown()) << box.id;
    }
    // The control ids do not follow the numbers of the flags: 5500 belongs to the first extra
    // flag, 5502 to the second and 5501 to the third.
    EXPECT_FALSE(Control(5500)->IsShown());
    EXPECT_FALSE(Control(5501)->IsShown());

    auto* pFile = Control<CNotifyChangeEdit>(CExport_Dialog::DateinameEditId);
    EXPECT_EQ(pFile->GetOwnerText(), CString(L"CExport_DATEINAME"));
    EXPECT_EQ(pFile->GetWindowText(), CString(L"/srv/export/adressen.txt"));
    auto* pProgram = Control<CNotifyChangeEdit>(CExport_Dialog::ProgrammEditId);
    EXPECT_EQ(pProgram->GetOwnerText(), CString(L"CExport_PROGRAMM"));
    EXPECT_EQ(pProgram->GetWindowText(), CString(L"/usr/bin/sort"));
    EXPECT_EQ(pProgram->GetFont(), GetScaledUiFont(false));

    auto* pSeparator = Control<wxComboBox>(CExport_Dialog::TrennzeichenComboId);
    ASSERT_NE(pSeparator, nullptr);
    ASSERT_EQ(pSeparator->GetCount(), 3u);
    EXPECT_EQ(pSeparator->GetString(0), wxT("Semikolon"));
    EXPECT_EQ(pSeparator->GetString(1), wxT("Tabulator"));
    EXPECT_EQ(pSeparator->GetString(2), wxT("Komma"));
    EXPECT_EQ(pSeparator->GetValue(), wxT("Semikolon"));

    for (int nId : {CExport_Dialog::FileBrowseId, CExport_Dialog::ProgramBrowseId})
    {
        auto* pButton = Control<CMFCButton>(nId);
        ASSERT_NE(pButton, nullptr) << nId;
        EXPECT_TRUE(pButton->GetLabel().IsEmpty()) << nId;
        EXPECT_TRUE(pButton->GetBitmap().IsOk()) << nId << " shows the folder";
        // A missing tooltip object and one with empty text both count as no tooltip.
        EXPECT_TRUE(pButton->GetToolTip() == nullptr || pButton->GetToolTip()->GetTip().IsEmpty()) << nId;
    }
    const std::vector<std::string> findings = LayoutFindings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("export_CExport_Dialog.png")));
}

TEST_F(ExportDefinitionFormTest, WithoutAComponentAnswerNoExtraFlagShows)
{
    // Beside the stand-in's container, nobody answers the definition's question.
    m_pExport = Add(new CExport);
    // Gives the hidden box a value that could be lost: a form that stored every box, shown or not,
    // might write 0 over it.
    m_pExport->SetExtra1(1);
    ASSERT_NE(OpenDefinition(), nullptr);
    for (int nId : {5500, 5502, 5501})
        EXPECT_FALSE(Control(nId)->IsShown()) << nId;
    // Switching the form to editable and refreshing it both go over the controls again, and
    // neither may bring a box without a caption into view.
    m_pForm->SetEditable(1);
    m_pForm->Refresh();
    for (int nId : {5500, 5502, 5501})
        EXPECT_FALSE(Control(nId)->IsShown()) << nId << " stays hidden";
    m_pForm->StoreToRecord();
    EXPECT_EQ(m_pExport->GetExtra1(), 1) << "the hidden flag keeps its value";
}

TEST_F(ExportDefinitionFormTest, AllThreeCaptionsShowAllThreeExtraFlags)
{
    m_StandIn.extra1Text = L"Mit Anhängen";
    m_StandIn.extra2Text = L"Nur geänderte Adressen";
    m_StandIn.extra3Text = L"Protokoll schreiben";
    // Set before the form opens, so that the check of 5501 proves that this box shows the third
    // flag and not the second.
    m_pExport->SetExtra3(1);
    ASSERT_NE(OpenDefinition(), nullptr);
    EXPECT_EQ(Control(5500)->GetLabel(), wxT("Mit Anhängen"));
    EXPECT_EQ(Control(5501)->GetLabel(), wxT("Protokoll schreiben"));
    EXPECT_EQ(Control<CCheckBox>(5501)->GetCheck(), 1);
    const std::vector<std::string> findings = LayoutFindings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("export_CExport_Dialog_extras.png")));
}

TEST_F(ExportDefinitionFormTest, TheProgramControlsFollowTheStartFlagWhileTheDefinitionMayBeEdited)
{
    ASSERT_NE(OpenDefinition(), nullptr);
    // The fixture leaves the start flag at 0, so the program controls begin unusable although the
    // definition may be edited.
    EXPECT_FALSE(ProgramControlsUsable());
    Click(CExport_Dialog::ProgrammStartenBoxId);
    EXPECT_EQ(m_pExport->GetProgrammStarten(), 1);
    EXPECT_TRUE(ProgramControlsUsable()) << "checking enables them at once";
    Click(CExport_Dialog::ProgrammStartenBoxId);
    EXPECT_EQ(m_pExport->GetProgrammStarten(), 0);
    EXPECT_FALSE(ProgramControlsUsable());

    // The start flag is checked again first, so that only the read-only state can explain the
    // disabled controls that follow.
    Click(CExport_Dialog::ProgrammStartenBoxId);
    m_pForm->SetEditable(0);
    EXPECT_FALSE(ProgramControlsUsable()) << "a read-only definition, 5509 checked";
    EXPECT_FALSE(Control(CExport_Dialog::FileBrowseId)->IsEnabled());
    EXPECT_FALSE(Control<wxTextCtrl>(CExport_Dialog::DateinameEditId)->IsEditable());
    EXPECT_FALSE(Control(CExport_Dialog::TrennzeichenComboId)->IsEnabled());
    EXPECT_FALSE(Control(5511)->IsEnabled());
    m_pForm->SetEditable(1);
    // The program controls need both conditions, an editable form and a checked start flag. The
    // flag stayed checked while the form was read-only, so allowing edits is enough to bring them
    // back.
    EXPECT_TRUE(ProgramControlsUsable());
}

TEST_F(ExportDefinitionFormTest, APickedSeparatorIsStoredAtOnceATypedOneOnlyWhenTheFormIsStored)
{
    ASSERT_NE(OpenDefinition(), nullptr);
    int notices = 0;
    // The observer is a local object registered by address, so it has to be removed before the
    // test ends; the definition would otherwise keep a pointer to an object that is gone.
    CTreeEntryNotify notify([&notices](CTreeEntry*, CObject*) { ++notices; }, nullptr);
    m_pExport->AddChangeObserver(&notify);
    // Index 1 is Tabulator in the list of three. A single pick has to give exactly one notice and
    // one update message.
    Pick(CExport_Dialog::TrennzeichenComboId, 1);
    EXPECT_EQ(m_pExport->GetTrennzeichen(), CString(L"Tabulator"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(m_pFrame->Count(KelmoUpdateDocument), 1);
    EXPECT_EQ(m_pForm->GetChanged(), 1);

    Control<wxComboBox>(CExport_Dialog::TrennzeichenComboId)->SetValue(wxT("|"));
    PumpFor(20);
    // Text put into the box reaches neither the record nor its observers yet. The old Tabulator
    // stays until the form is stored, and then the free text is taken although it is not in the
    // list.
    EXPECT_EQ(m_pExport->GetTrennzeichen(), CString(L"Tabulator"));
    EXPECT_EQ(notices, 1);
    m_pForm->StoreToRecord();
    EXPECT_EQ(m_pExport->GetTrennzeichen(), CString(L"|"));
    m_pExport->RemoveChangeObserver(&notify, 0);
}

TEST_F(ExportDefinitionFormTest, TypedTextsAndFlagsAreWrittenWhenTheFormIsStored)
{
    ASSERT_NE(OpenDefinition(), nullptr);
    Click(CExport_Dialog::ProgrammStartenBoxId);
    Type(CExport_Dialog::DateinameEditId, wxT("/srv/export/kunden.csv"));
    Type(CExport_Dialog::ProgrammEditId, wxT("/usr/bin/wc -l"));
    // Clears the mark that the click and the typing may have left, so that the 1 expected at the
    // end can only come from storing.
    m_pForm->SetChanged(0);
    m_pForm->StoreToRecord();
    EXPECT_EQ(m_pExport->GetDateiname(), CString(L"/srv/export/kunden.csv"));
    EXPECT_EQ(m_pExport->GetProgramm(), CString(L"/usr/bin/wc -l"));
    EXPECT_EQ(m_pExport->GetProgrammStarten(), 1);
    // The header flag and the separator were not touched, and storing has to write them back with
    // the values they had.
    EXPECT_EQ(m_pExport->GetKopfzeileErstellen(), 1);
    EXPECT_EQ(m_pExport->GetTrennzeichen(), CString(L"Semikolon"));
    EXPECT_EQ(m_pForm->GetChanged(), 1);
}

TEST_F(ExportDefinitionFormTest, ClickingABoxTwiceLeavesTheDefinitionAsItWasAfterTwoNotices)
{
    ASSERT_NE(OpenDefinition(), nullptr);
    int notices = 0;
    CTreeEntryNotify notify([&notices](CTreeEntry*, CObject*) { ++notices; }, nullptr);
    m_pExport->AddChangeObserver(&notify);
    // Box 5511 starts checked and the other two unchecked, so both directions of the double click
    // are covered.
    for (int nId : {5511, 5510, 5503})
    {
        SCOPED_TRACE(nId);
        // The counts start again for each box, as the expected 2 holds for one pair of clicks.
        notices = 0;
        m_pFrame->ResetCounts();
        // The copy keeps the state before the clicks for the comparison of contents. It belongs to
        // the test and is deleted at the end of each round.
        auto* pCopy = m_pExport->Clone();
        Click(nId);
        Click(nId);
        // Each click is announced on its own, even though the second one undoes the first and the
        // content ends up equal to the copy.
        EXPECT_EQ(notices, 2);
        EXPECT_EQ(m_pFrame->Count(KelmoUpdateDocument), 2);
        EXPECT_EQ(m_pFrame->Count(KelmoModified), 2);
        EXPECT_TRUE(CTreeEntry::IsSameContent(m_pExport, pCopy));
        delete pCopy;
    }
    m_pExport->RemoveChangeObserver(&notify, 0);
}

TEST_F(ExportDefinitionFormTest, TheFilePickersFillTheirEditsWithTheConfirmedPath)
{
    CScriptedPicker picker;
    ASSERT_NE(OpenDefinition(), nullptr);
    // The answers are used up in order, one for each press: two for the file button, then two for
    // the program button. An empty answer stands for a cancelled dialog.
    picker.answers = {L"/home/anna/kunden.txt", L"", L"/opt/my tools/run.sh", L"/usr/bin/env"};
    Press(CExport_Dialog::FileBrowseId);
    EXPECT_EQ(Shown(CExport_Dialog::DateinameEditId), CString(L"/home/anna/kunden.txt"));
    EXPECT_EQ(m_pExport->GetDateiname(), CString(L"/srv/export/adressen.txt")) << "the edit reaches it when stored";
    Press(CExport_Dialog::FileBrowseId);
    EXPECT_EQ(Shown(CExport_Dialog::DateinameEditId), CString(L"/home/anna/kunden.txt")) << "cancelled";
    ASSERT_EQ(picker.filters.size(), 2u);
    // The filter is in the MFC form, which ends in two bars. The wx wildcard has the same pairs of
    // text and pattern without that ending.
    EXPECT_EQ(picker.filters[0], CString(L"Textdatei (*.txt)|*.txt||"));
    EXPECT_EQ(WxWildcardFromFilter(picker.filters[0]), CString(L"Textdatei (*.txt)|*.txt"));
    // The cancelled dialog counts as well, since both presses send the message even though only
    // the first changed the edit.
    EXPECT_EQ(m_pFrame->Count(KelmoUpdateDocument), 2) << "the form tells its tree after each pick";

    // The program's browse button is usable only while the start flag is checked, so the flag
    // comes before the press.
    Click(CExport_Dialog::ProgrammStartenBoxId);
    Press(CExport_Dialog::ProgramBrowseId);
    EXPECT_EQ(picker.filters.back(), CString(L"Programmauswahl|*||"));
    EXPECT_EQ(WxWildcardFromFilter(picker.filters.back()), CString(L"Programmauswahl|*"));
    const CString quoted = Shown(CExport_Dialog::ProgrammEditId);
    // The path holds a blank and is put in quotes. Without them, splitting the stored line would
    // give /opt/my and tools/run.sh as two parts instead of one.
    EXPECT_EQ(quoted, CString(L"\"/opt/my tools/run.sh\""));
    m_pForm->StoreToRecord();
    const std::vector<CommandLineParam> params = SplitCommandLine(m_pExport->GetProgramm());
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].text, CString(L"/opt/my tools/run.sh"));

    Press(CExport_Dialog::ProgramBrowseId);
    // A path without a blank goes in without quotes and replaces the whole earlier text, quotes
    // included.
    EXPECT_EQ(Shown(CExport_Dialog::ProgrammEditId), CString(L"/usr/bin/env"));
    EXPECT_EQ(m_pExport->GetDateiname(), CString(L"/home/anna/kunden.txt")) << "stored with the program";
}

TEST_F(ExportDefinitionFormTest, AProgramPathWithABlankAndAQuoteIsRefusedAndTheEditStays)
{
    CScriptedPicker picker;
    ASSERT_NE(OpenDefinition(), nullptr);
    Click(CExport_Dialog::ProgrammStartenBoxId);
    picker.answers = {L"/opt/a \"b"};
    // The script has to be in place before the press, so that the message of the refusal is
    // recorded for the checks below.
    const ScopedMessageBoxScript boxes;
    Press(CExport_Dialog::ProgramBrowseId);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], CString(L"Dieser Pfad kann nicht als Programm eingetragen werden."));
    // The edit still shows the program set by the fixture, so a refused path leaves no partial
    // text behind.
    EXPECT_EQ(Shown(CExport_Dialog::ProgrammEditId), CString(L"/usr/bin/sort"));
}

TEST_F(ExportDefinitionFormTest, TheFileNameAndStartFlagEndEightPixelsAndTheProgramSixteenShortOfTheRightEdge)
{
    ASSERT_NE(OpenDefinition(wxSize(900, 700)), nullptr);
    // GetRight gives the last pixel inside the rectangle, so one is added to get the edge. At a
    // width of 900, 892 leaves 8 pixels and 884 leaves 16.
    const auto right = [this](int nId) { return Control(nId)->GetRect().GetRight() + 1; };
    EXPECT_EQ(right(CExport_Dialog::DateinameEditId), 892);
    EXPECT_EQ(right(CExport_Dialog::ProgrammStartenBoxId), 892);
    EXPECT_EQ(right(CExport_Dialog::ProgrammEditId), 884);
    // After widening by 200 the edges move by 200 as well, so the margins hold and the edits grow
    // with the form.
    m_pFrame->SetClientSize(1100, 700);
    PumpFor(50);
    EXPECT_EQ(right(CExport_Dialog::DateinameEditId), 1092);
    EXPECT_EQ(right(CExport_Dialog::ProgrammEditId), 1084);

    // This size is too small for the controls in both directions, so the form has to offer both
    // scrollbars.
    m_pFrame->SetClientSize(300, 200);
    PumpFor(50);
    EXPECT_TRUE(m_pForm->HasScrollbar(wxHORIZONTAL));
    EXPECT_TRUE(m_pForm->HasScrollbar(wxVERTICAL));
}

TEST_F(ExportDefinitionFormTest, ActivatingTheFormMakesItsPageTheHelpTopic)
{
    ASSERT_NE(OpenDefinition(), nullptr);
    // Another page is set first, so the check cannot pass on a topic left over from opening the
    // form or from an earlier test.
    SetHelpTopic(L"FormCProjekt.htm");
    m_pForm->OnActivateView(TRUE, m_pForm, nullptr);
    // FormCExport.htm has 15 characters, so just the end of the topic is compared and whatever
    // stands before it does not matter.
    EXPECT_EQ(GetHelpTopic().Right(15), CString(L"FormCExport.htm"));
}

} // namespace
