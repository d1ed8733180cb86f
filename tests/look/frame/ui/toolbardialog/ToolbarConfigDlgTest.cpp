// The tool bar customise dialog run modally on a configuration while a script works its
// controls as the user does; what it hands back after OK, and nothing after Cancel.
#include "../../../../foundation/ui/DialogCloser.h"
#include "../../../ScopedLanguage.h"
#include "../../../ToolbarTestTexts.h"
#include "ToolbarDialogDriver.h"

#include "foundation/system/files/ScratchFolder.h"
#include "look/DefaultToolbarFile.h"
#include "look/ToolbarConfigDialogModel.h"
#include "look/ToolbarFile.h"
#include "look/frame/ui/ToolbarConfigDialog.h"
#include "platform/MessageBox.h"
#include "support/core/ReadOnlyDirectory.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>

#include <deque>

namespace
{
using Step = std::function<void(CToolbarConfigDlg&)>;

// The value GTK gives GTK_RESPONSE_ACCEPT. The overwrite test passes it to RespondToNativeDialog
// to confirm the desktop's own chooser, which belongs to the toolkit and has no button ids of this
// program.
constexpr int kGtkResponseAccept = -3;

// What a run leaves behind: the dialog's answer together with the bars and the size as they stand
// after it has closed. After Cancel the last two still hold what was put in, so a test can tell an
// untouched result from a changed one.
struct Outcome
{
    bool ok;
    std::vector<ToolbarConfig> configs;
    int nIconSize;
};

// The dialog as the customise command runs it, on the bars and size given.
Outcome RunDialog(std::vector<ToolbarConfig> configs, int nIconSize, const std::vector<Step>& steps,
                  wxWindow* pParent = nullptr)
{
    // The dialog does not exist yet while the script is built, so a step cannot be bound to it
    // here. The wrapper takes a copy of the step and looks the dialog up when its turn comes.
    std::vector<std::function<void()>> script;
    for (const Step& step : steps)
        script.push_back(
            [step]
            {
                // ASSERT_NE returns from this lambda alone. A dialog that is not found is recorded
                // as a failure and the step is skipped, instead of a null pointer being
                // dereferenced.
                CToolbarConfigDlg* pDialog = OpenToolbarDialog();
                ASSERT_NE(pDialog, nullptr);
                step(*pDialog);
            });
    // The dialog gets this function's own copies of the bars and the size, and the lambda refers
    // to them, so what OK hands back lands there. The caller's vector stays as it was passed;
    // tests rely on that when they compare the outcome with the bars they started from.
    const bool ok = RunWithScript<CToolbarConfigDlg>(
        [&] { return RunToolbarConfigDialog(pParent, configs, nIconSize); }, std::move(script));
    return {ok, configs, nIconSize};
}

// The dialog is modal, so a run returns only once something closes it. Every script here therefore
// ends in PressOk or PressCancel, as a step of its own: an assertion that breaks off an earlier
// step does not take the closing click with it.
const Step PressOk = [](CToolbarConfigDlg& dialog) { ClickButton(&dialog, CToolbarConfigDlg::OkId); };
const Step PressCancel = [](CToolbarConfigDlg& dialog) { ClickButton(&dialog, CToolbarConfigDlg::CancelId); };

using Dlg = CToolbarConfigDlg;

// Lines and entries do not match one to one. A group shows as "[Gruppe] " and its title, its
// members are indented by eight blanks, and the entry "e" that closes it has no line:
// "6001,gScan,6028,6062,e,6013" holds six entries but shows five lines.
std::vector<std::string> EntryLines(wxWindow* pDialog)
{
    return Lines(pDialog, Dlg::EntryListId);
}

// The text selected in the edit, whole or in part.
std::string SelectedText(wxWindow* pDialog, int nId)
{
    // If there is no such edit the result is an empty text, so the caller's comparison with the
    // expected words fails and the test goes on without touching a null pointer.
    auto* pEdit = Control<wxTextCtrl>(pDialog, nId);
    return pEdit != nullptr ? pEdit->GetStringSelection().utf8_string() : std::string();
}

std::string IconSizeLine(wxWindow* pDialog)
{
    auto* pChoice = Control<wxChoice>(pDialog, Dlg::IconSizeId);
    return pChoice != nullptr ? pChoice->GetStringSelection().utf8_string() : std::string();
}

// The exact bytes of a tool bar file: the UTF-8 byte order mark, then the formatted text in UTF-8.
// It serves both ways, as the input when a test lays down a default file and as the expectation
// when the dialog has saved one.
std::string FileBytes(const std::vector<ToolbarConfig>& configs, int nIconSize)
{
    return "\xEF\xBB\xBF" + ToUTF8(FormatToolbarFile(configs, nIconSize));
}

// No default tool bar file for the test's run unless it writes one into the folder.
class ToolbarConfigDialog : public testing::Test
{
protected:
    // The folder is handed to a free function, so the setting outlives the fixture object.
    // TearDown has to reset it, or later tests in the same process would still look into this
    // test's folder.
    void SetUp() override { SetDefaultToolbarFileFolder(FromUTF8(m_defaultFolder.Path() + "/")); }
    void TearDown() override { SetDefaultToolbarFileFolder(L""); }

    // Two folders, so that a file a test saves or loads through the picker cannot be taken for the
    // default file.
    CScratchFolder m_defaultFolder;
    CScratchFolder m_folder;
    // The expected captions and lines in these tests are German. As a member it is in force before
    // SetUp and lasts until the fixture is destroyed; the language test puts a second one on top
    // of it.
    ScopedLanguage m_german{0};
};

TEST_F(ToolbarConfigDialog, AnEmptyConfigurationOpensAsTheStandardBarCentredInTheWorkArea)
{
    // The frame's centre is at 30 + 450 = 480 and 20 + 350 = 370, away from the middle of most
    // work areas. A dialog centred on its parent would thus normally miss the position checked
    // below.
    auto* pMain =
        new wxFrame(nullptr, wxID_ANY, wxT("main"), wxPoint(30, 20), wxSize(900, 700)); // destroyed below
    pMain->Show();
    const Outcome outcome =
        RunDialog({}, 16,
                  {[&](CToolbarConfigDlg& dialog)
                   {
                       EXPECT_EQ(dialog.GetTitle(), wxT("Symbolleisten anpassen"));
                       EXPECT_EQ(Lines(&dialog, Dlg::BarListId), std::vector<std::string>{"Standard"});
                       EXPECT_EQ(Selection(&dialog, Dlg::BarListId), 0);
                       const std::vector<std::string> entries = EntryLines(&dialog);
                       // The size is asserted before the lines are indexed, since entries[38]
                       // would otherwise read past the end of a shorter list.
                       ASSERT_EQ(entries.size(), 39u);
                       EXPECT_EQ(entries[0], "Neu");
                       EXPECT_EQ(entries[3], "--- Trennlinie ---");
                       EXPECT_EQ(entries[38], "Hilfe");
                       EXPECT_EQ(Selection(&dialog, Dlg::EntryListId), 0);
                       EXPECT_EQ(TextOf(&dialog, Dlg::NameEditId), "Standard");
                       // The first bar is the standard one: its name is fixed, it cannot be
                       // deleted, and it is the one for which the default buttons are offered. The
                       // next test sees these three states turned round on an added bar.
                       EXPECT_FALSE(IsEnabled(&dialog, Dlg::NameEditId));
                       EXPECT_FALSE(IsEnabled(&dialog, Dlg::DeleteBarId));
                       EXPECT_TRUE(IsEnabled(&dialog, Dlg::DefaultButtonsId));
                       EXPECT_TRUE(Control<wxCheckBox>(&dialog, Dlg::ShowBarId)->GetValue());
                       // The selected entry is the command "Neu" and not a group, so there is no
                       // title to show or edit.
                       EXPECT_EQ(TextOf(&dialog, Dlg::GroupTitleId), "");
                       EXPECT_FALSE(IsEnabled(&dialog, Dlg::GroupTitleId));
                       EXPECT_EQ(Lines(&dialog, Dlg::IconSizeId),
                                 (std::vector<std::string>{"16 x 16 (klein)", "24 x 24 (mittel)",
                                                           "32 x 32 (groß)", "48 x 48 (sehr groß)"}));
                       EXPECT_EQ(IconSizeLine(&dialog), "16 x 16 (klein)");
                       const std::vector<std::string> available = Lines(&dialog, Dlg::AvailableListId);
                       // The list offers the whole command table, whatever the bar already holds;
                       // "Neu" is in both lists. Separators and groups are not among its lines, as
                       // they have buttons of their own.
                       ASSERT_EQ(available.size(), g_toolbarCommands.size());
                       EXPECT_EQ(available.front(), "Neu");
                       EXPECT_EQ(available.back(), "Über...");
                       EXPECT_EQ(Selection(&dialog, Dlg::AvailableListId), wxNOT_FOUND);

                       // The client area leaves out panels and task bars. The centres may differ
                       // by one because the halves are rounded down: a dialog 701 wide in an area
                       // 1920 wide starts at 609, and 609 + 350 gives 959 against 960.
                       const wxRect work =
                           wxDisplay(static_cast<unsigned>(wxDisplay::GetFromWindow(pMain))).GetClientArea();
                       const wxRect own = dialog.GetRect();
                       EXPECT_NEAR(own.x + own.width / 2, work.x + work.width / 2, 1);
                       EXPECT_NEAR(own.y + own.height / 2, work.y + work.height / 2, 1);
                       EXPECT_TRUE(work.Contains(own));
                       for (const std::string& finding : CControlLayoutCheck(&dialog).Findings())
                           ADD_FAILURE() << finding;
                   },
                   PressCancel},
                  pMain);
    EXPECT_FALSE(outcome.ok);
    // The dialog showed a standard bar with 39 lines for the empty configuration, yet the vector
    // is still empty: the bar made up for display reaches the caller through OK alone.
    EXPECT_TRUE(outcome.configs.empty()) << "Cancel hands nothing back";
    // Destroy() on a frame only schedules the deletion. Processing the pending events carries it
    // out now, so the frame does not linger into the next test.
    pMain->Destroy();
    wxTheApp->ProcessPendingEvents();
}
TEST_F(ToolbarConfigDialog, NewBarsAreNamedByTheBarsBeforeThemAndTheSixthIsRefused)
{
    ScopedMessageBoxScript boxes;
    const Outcome outcome = RunDialog(
        {}, 16,
        {[](CToolbarConfigDlg& dialog)
         {
             // A new bar takes its number from the count of bars before it: with the standard bar
             // alone that is 1, with two bars it is 2. It starts empty, becomes the current bar,
             // and its name is selected.
             ClickButton(&dialog, Dlg::NewBarId);
             EXPECT_EQ(Lines(&dialog, Dlg::BarListId),
                       (std::vector<std::string>{"Standard", "Symbolleiste 1"}));
             EXPECT_EQ(Selection(&dialog, Dlg::BarListId), 1);
             EXPECT_EQ(TextOf(&dialog, Dlg::NameEditId), "Symbolleiste 1");
             EXPECT_EQ(SelectedText(&dialog, Dlg::NameEditId), "Symbolleiste 1") << "ready to be typed over";
             EXPECT_TRUE(IsEnabled(&dialog, Dlg::NameEditId));
             EXPECT_TRUE(IsEnabled(&dialog, Dlg::DeleteBarId));
             EXPECT_FALSE(IsEnabled(&dialog, Dlg::DefaultButtonsId));
             EXPECT_TRUE(EntryLines(&dialog).empty());
             ClickButton(&dialog, Dlg::NewBarId);
             EXPECT_EQ(Lines(&dialog, Dlg::BarListId),
                       (std::vector<std::string>{"Standard", "Symbolleiste 1", "Symbolleiste 2"}));
         },
         [&](CToolbarConfigDlg& dialog)
         {
             PickLine(&dialog, Dlg::BarListId, 1);
             ClickButton(&dialog, Dlg::DeleteBarId);
             EXPECT_EQ(Lines(&dialog, Dlg::BarListId),
                       (std::vector<std::string>{"Standard", "Symbolleiste 2"}));
             EXPECT_EQ(Selection(&dialog, Dlg::BarListId), 1);
             EXPECT_EQ(TextOf(&dialog, Dlg::NameEditId), "Symbolleiste 2");
             PickLine(&dialog, Dlg::BarListId, 0);
             ClickButton(&dialog, Dlg::DeleteBarId);
             EXPECT_EQ(Lines(&dialog, Dlg::BarListId).size(), 2u) << "the standard bar is never deleted";
             // Two bars are left, so the three new ones are numbered 2, 3 and 4. The number is not
             // checked against names in use, which is why "Symbolleiste 2" appears twice. That
             // makes five bars, and the click after the loop is the one refused.
             for (int i = 0; i < 3; ++i)
                 ClickButton(&dialog, Dlg::NewBarId);
             EXPECT_TRUE(boxes.Shown().empty());
             ClickButton(&dialog, Dlg::NewBarId);
             EXPECT_EQ(Lines(&dialog, Dlg::BarListId),
                       (std::vector<std::string>{"Standard", "Symbolleiste 2", "Symbolleiste 2",
                                                 "Symbolleiste 3", "Symbolleiste 4"}));
             EXPECT_EQ(Selection(&dialog, Dlg::BarListId), 4) << "the last bar added stays current";
         },
         PressOk});
    // Exactly one box is asserted before its text and type are read by index. The mask then picks
    // the icon out of the type, so the buttons do not matter to the comparison.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(ToUTF8(boxes.Shown()[0]), "Es sind höchstens 5 Symbolleisten möglich.");
    EXPECT_EQ(boxes.ShownTypes()[0] & MB_ICONMASK, MB_ICONINFORMATION);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.configs.size(), 5u);
    // OK writes out the standard bar that the dialog put in for the empty configuration, and
    // adding and deleting other bars has not altered it.
    EXPECT_EQ(outcome.configs[0], MakeDefaultToolbarConfig());
}

TEST_F(ToolbarConfigDialog, AClearedNameShowsTheWordForToolbarAndHidingMarksTheLineAtOnce)
{
    const Outcome outcome =
        RunDialog({Bar(L"", L"6001"), Bar(L"A", L""), Bar(L"B", L"6028")}, 16,
                  {[](CToolbarConfigDlg& dialog)
                   {
                       PickLine(&dialog, Dlg::BarListId, 2);
                       EXPECT_EQ(EntryLines(&dialog), std::vector<std::string>{"Scannen"});
                       // Blanks around a bar's name are cut off, unlike those of a group's title,
                       // which the next test types. The list follows the edit at once, without
                       // waiting for OK.
                       TypeText(&dialog, Dlg::NameEditId, wxT("  Scan  "));
                       EXPECT_EQ(Lines(&dialog, Dlg::BarListId)[2], "Scan");
                       // "Symbolleiste" is only what the list shows for an empty name. The bar
                       // itself is handed back with an empty name, as the expected result at the
                       // end has it.
                       TypeText(&dialog, Dlg::NameEditId, wxT(""));
                       EXPECT_EQ(Lines(&dialog, Dlg::BarListId)[2], "Symbolleiste");
                       ClickCheck(&dialog, Dlg::ShowBarId, false);
                       EXPECT_EQ(Lines(&dialog, Dlg::BarListId)[2], "Symbolleiste (ausgeblendet)");
                       EXPECT_EQ(Selection(&dialog, Dlg::BarListId), 2);
                       // The check box must follow the bar picked. Bar 2 has just been hidden, so
                       // a box still unticked here would show that its state had been carried over
                       // to the standard bar.
                       PickLine(&dialog, Dlg::BarListId, 0);
                       EXPECT_TRUE(Control<wxCheckBox>(&dialog, Dlg::ShowBarId)->GetValue());
                       // The text is set although the edit is disabled for this bar. Neither the
                       // line nor the name handed back may take it up; the standard bar's name
                       // stays empty in the configuration and "Standard" is merely its display
                       // text.
                       TypeText(&dialog, Dlg::NameEditId, wxT("Eigene"));
                       EXPECT_EQ(Lines(&dialog, Dlg::BarListId)[0], "Standard")
                           << "the standard bar keeps its name";
                   },
                   PressOk});
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(Describe(outcome.configs, outcome.nIconSize),
              Describe({Bar(L"", L"6001"), Bar(L"A", L""), Bar(L"", L"6028", false)}, 16));
}

TEST_F(ToolbarConfigDialog, AGroupWithNothingSelectedGoesToTheEndAndKeepsATypedLeadingBlank)
{
    const Outcome outcome =
        RunDialog({Bar(L"", L"6001,6004")}, 16,
                  {[](CToolbarConfigDlg& dialog)
                   {
                       Control<wxListBox>(&dialog, Dlg::EntryListId)->SetSelection(wxNOT_FOUND);
                       ClickButton(&dialog, Dlg::AddGroupId);
                       EXPECT_EQ(EntryLines(&dialog),
                                 (std::vector<std::string>{"Neu", "Öffnen...", "[Gruppe] Gruppe"}));
                       EXPECT_EQ(Selection(&dialog, Dlg::EntryListId), 2);
                       EXPECT_EQ(TextOf(&dialog, Dlg::GroupTitleId), "Gruppe");
                       EXPECT_TRUE(IsEnabled(&dialog, Dlg::GroupTitleId));
                       EXPECT_EQ(SelectedText(&dialog, Dlg::GroupTitleId), "Gruppe")
                           << "ready to be typed over";
                       TypeText(&dialog, Dlg::GroupTitleId, wxT(" Scan"));
                       // Two blanks follow the bracket: one belongs to the prefix, the other is
                       // the one typed. It is kept in the stored entry "g Scan" as well, and shown
                       // again when the group is picked once more.
                       EXPECT_EQ(EntryLines(&dialog)[2], "[Gruppe]  Scan");
                       EXPECT_EQ(Selection(&dialog, Dlg::EntryListId), 2);
                       PickLine(&dialog, Dlg::EntryListId, 0);
                       EXPECT_EQ(TextOf(&dialog, Dlg::GroupTitleId), "");
                       EXPECT_FALSE(IsEnabled(&dialog, Dlg::GroupTitleId));
                       PickLine(&dialog, Dlg::EntryListId, 2);
                       EXPECT_EQ(TextOf(&dialog, Dlg::GroupTitleId), " Scan");
                   },
                   PressOk});
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(Text(outcome.configs[0].entries), "6001,6004,g Scan,e");
}

TEST_F(ToolbarConfigDialog, SeparatorsGoAfterTheLineOrIntoTheGroupAndADoubleClickRemovesALine)
{
    const Outcome outcome = RunDialog(
        {Bar(L"", L"6001,gScan,6028,6062,e,6013")}, 16,
        {[](CToolbarConfigDlg& dialog)
         {
             EXPECT_EQ(EntryLines(&dialog),
                       (std::vector<std::string>{"Neu", "[Gruppe] Scan", "        Scannen",
                                                 "        OCR ausführen", "Hilfe"}));
             PickLine(&dialog, Dlg::EntryListId, 0);
             ClickButton(&dialog, Dlg::AddSeparatorId);
             EXPECT_EQ(EntryLines(&dialog)[1], "--- Trennlinie ---");
             EXPECT_EQ(Selection(&dialog, Dlg::EntryListId), 1);
             PickLine(&dialog, Dlg::EntryListId, "[Gruppe] Scan");
             // With the heading selected the separator goes inside the group, behind its last
             // member. The heading is on 2 and the members on 3 and 4, so it lands on 5, before
             // "Hilfe"; the indent shows that it belongs to the group.
             ClickButton(&dialog, Dlg::AddSeparatorId);
             EXPECT_EQ(SelectedLine(&dialog, Dlg::EntryListId), "        --- Trennlinie ---");
             EXPECT_EQ(Selection(&dialog, Dlg::EntryListId), 5) << "at the end of the group";
             PickLine(&dialog, Dlg::EntryListId, "        Scannen");
             ClickButton(&dialog, Dlg::AddSeparatorId);
             EXPECT_EQ(
                 EntryLines(&dialog),
                 (std::vector<std::string>{"Neu", "--- Trennlinie ---", "[Gruppe] Scan", "        Scannen",
                                           "        --- Trennlinie ---", "        OCR ausführen",
                                           "        --- Trennlinie ---", "Hilfe"}));
             EXPECT_EQ(Selection(&dialog, Dlg::EntryListId), 4);
         },
         [](CToolbarConfigDlg& dialog)
         {
             DoubleClickLine(&dialog, Dlg::EntryListId, 1);
             EXPECT_EQ(EntryLines(&dialog)[1], "[Gruppe] Scan");
             EXPECT_EQ(Selection(&dialog, Dlg::EntryListId), 1);
             DoubleClickLine(&dialog, Dlg::EntryListId, 1);
             EXPECT_EQ(EntryLines(&dialog),
                       (std::vector<std::string>{"Neu", "Scannen", "--- Trennlinie ---", "OCR ausführen",
                                                 "--- Trennlinie ---", "Hilfe"}))
                 << "the group's commands stay as plain lines";
             DoubleClickLine(&dialog, Dlg::EntryListId, 5);
             EXPECT_EQ(Selection(&dialog, Dlg::EntryListId), 4) << "the last line after the last one went";
             // "OCR ausführen" goes from 3 to 2, past a separator, and stays selected. The command
             // double-clicked in the other list is then inserted after it on 3. This leaves 6001,
             // 6028, 6062, 6042 and the two separators, stored as 0.
             PickLine(&dialog, Dlg::EntryListId, "OCR ausführen");
             ClickButton(&dialog, Dlg::MoveUpId);
             EXPECT_EQ(SelectedLine(&dialog, Dlg::EntryListId), "OCR ausführen");
             EXPECT_EQ(Selection(&dialog, Dlg::EntryListId), 2);
             DoubleClickLine(&dialog, Dlg::AvailableListId, 10);
             EXPECT_EQ(SelectedLine(&dialog, Dlg::EntryListId), "Drucken...");
             EXPECT_EQ(Selection(&dialog, Dlg::EntryListId), 3);
         },
         PressOk});
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(Text(outcome.configs[0].entries), "6001,6028,6062,6042,0,0");
}

TEST_F(ToolbarConfigDialog, DefaultButtonsWithoutADefaultFileResetOnlyTheFirstBar)
{
    const Outcome outcome =
        RunDialog({Bar(L"", L"6001"), Bar(L"A", L"6028")}, 24,
                  {[](CToolbarConfigDlg& dialog)
                   {
                       // With no default file in the folder the built-in bar is used, and it
                       // covers the standard bar alone: bar "A" and the size of 24 stay as they
                       // were.
                       ClickButton(&dialog, Dlg::DefaultButtonsId);
                       EXPECT_EQ(EntryLines(&dialog).size(), 39u);
                       EXPECT_EQ(Selection(&dialog, Dlg::EntryListId), 0);
                       EXPECT_EQ(IconSizeLine(&dialog), "24 x 24 (mittel)");
                       PickLine(&dialog, Dlg::BarListId, 1);
                       EXPECT_EQ(EntryLines(&dialog), std::vector<std::string>{"Scannen"});
                   },
                   PressOk});
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(Describe(outcome.configs, outcome.nIconSize),
              Describe({MakeDefaultToolbarConfig(), Bar(L"A", L"6028")}, 24));
}

TEST_F(ToolbarConfigDialog, DefaultButtonsWithADefaultFileReplaceEveryBarAndTheIconSize)
{
    // The defaults differ from the starting bars in number, names, entries, visibility and icon
    // size, so a part that was not replaced would show.
    const std::vector<ToolbarConfig> defaults = {Bar(L"", L"6001,6013"), Bar(L"Scan", L"6028", false)};
    // The file has to be in place before the button is clicked. It lies in the folder that SetUp
    // named, under the file name the dialog's default lookup expects.
    CScratchFolder::Write(m_defaultFolder / "default.orvabar", FileBytes(defaults, 32));
    const Outcome outcome =
        RunDialog({Bar(L"", L"6004"), Bar(L"A", L""), Bar(L"B", L"")}, 16,
                  {[](CToolbarConfigDlg& dialog)
                   {
                       ClickButton(&dialog, Dlg::DefaultButtonsId);
                       EXPECT_EQ(Lines(&dialog, Dlg::BarListId),
                                 (std::vector<std::string>{"Standard", "Scan (ausgeblendet)"}));
                       // Three bars have become two, so an index kept from before could point past
                       // the end; the selection is put on the first bar.
                       EXPECT_EQ(Selection(&dialog, Dlg::BarListId), 0);
                       EXPECT_EQ(EntryLines(&dialog), (std::vector<std::string>{"Neu", "Hilfe"}));
                       EXPECT_EQ(IconSizeLine(&dialog), "32 x 32 (groß)");
                   },
                   PressOk});
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(Describe(outcome.configs, outcome.nIconSize), Describe(defaults, 32));
}

TEST_F(ToolbarConfigDialog, AForeignFileAndOneOfMoreThanAMebibyteLoadNothing)
{
    // Apart from its first heading the content is that of a tool bar file, so the heading alone
    // decides that it is refused.
    const std::string foreign = m_folder / "fremd.orvabar";
    CScratchFolder::Write(foreign, "[Andere Datei]\r\n[Leiste]\r\nButtons=6001\r\n");
    // A tool bar file in every respect but its size.
    const std::string large = m_folder / "gross.orvabar";
    // The three lines take 22 + 10 + 14 = 46 bytes. Blanks fill up to one byte over the limit,
    // less two for the closing line break: 46 + 1048529 + 2 = 1048577. The assertion pins that
    // sum, so a changed limit is noticed here.
    std::string bytes = "[ORVA-Symbolleisten]\r\n[Leiste]\r\nButtons=6001\r\n";
    bytes += std::string(MaxToolbarFileBytes + 1 - bytes.size() - 2, ' ') + "\r\n";
    ASSERT_EQ(bytes.size(), 1048577u);
    CScratchFolder::Write(large, bytes);
    CScriptedFilePicker picker(FromUTF8(foreign));
    ScopedMessageBoxScript boxes;
    const std::vector<ToolbarConfig> before = {Bar(L"", L"6004"), Bar(L"A", L"6028", false)};
    const Outcome outcome =
        RunDialog(before, 24,
                  {[&](CToolbarConfigDlg& dialog)
                   {
                       // The second bar is picked first, since a refused load that rebuilt the
                       // lists anyway would throw the selection back to the first one.
                       PickLine(&dialog, Dlg::BarListId, 1);
                       ClickButton(&dialog, Dlg::LoadFileId);
                       // The picker answers with whatever path it holds at the click, so both
                       // files can be tried in one run of the dialog.
                       picker.SetPath(FromUTF8(large));
                       ClickButton(&dialog, Dlg::LoadFileId);
                       EXPECT_EQ(Lines(&dialog, Dlg::BarListId),
                                 (std::vector<std::string>{"Standard", "A (ausgeblendet)"}));
                       EXPECT_EQ(Selection(&dialog, Dlg::BarListId), 1);
                       EXPECT_EQ(EntryLines(&dialog), std::vector<std::string>{"Scannen"});
                       EXPECT_EQ(IconSizeLine(&dialog), "24 x 24 (mittel)");
                   },
                   PressOk});
    // The parentheses choose the vector's count constructor: two equal texts, one for each refused
    // file. The same message covers a foreign heading and a file over the limit.
    EXPECT_EQ(boxes.Shown(), (std::vector<CString>(2, L"Die Datei enthält keine Symbolleisten.")));
    for (UINT type : boxes.ShownTypes())
        EXPECT_EQ(type & MB_ICONMASK, MB_ICONWARNING);
    EXPECT_EQ(picker.Filters, (std::vector<CString>(
                                  2, L"ORVA-Symbolleisten (*.orvabar)|*.orvabar|Alle Dateien (*.*)|*.*||")));
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(Describe(outcome.configs, outcome.nIconSize), Describe(before, 24));
}

TEST_F(ToolbarConfigDialog, SaveWritesTheWorkingBarsWithTheSelectedSizeAndLoadShowsThemAgain)
{
    const std::vector<ToolbarConfig> bars = {Bar(L"", L"6001,0,6013"),
                                             Bar(L"Scan", L"gScan,6028,6062,e", false)};
    // The picker answers the name with its extension, as the desktop's puts it on.
    CScriptedFilePicker picker(FromUTF8(m_folder / "Leisten.orvabar"));
    ScopedMessageBoxScript boxes;
    RunDialog(bars, 16,
              {[](CToolbarConfigDlg& dialog)
               {
                   // The size is changed after opening, so the file must hold 24, the dialog's
                   // present choice, and not the 16 it was opened with. The run then ends with
                   // Cancel, which does not undo a file already saved.
                   ChooseIconSize(&dialog, "24 x 24 (mittel)");
                   ClickButton(&dialog, Dlg::SaveFileId);
               },
               PressCancel});
    EXPECT_EQ(picker.ProposedNames, std::vector<CString>{L"Symbolleisten.orvabar"});
    EXPECT_EQ(picker.Filters,
              std::vector<CString>{L"ORVA-Symbolleisten (*.orvabar)|*.orvabar|Alle Dateien (*.*)|*.*||"});
    EXPECT_EQ(CScratchFolder::Read(m_folder / "Leisten.orvabar"), FileBytes(bars, 24));
    EXPECT_TRUE(boxes.Shown().empty());

    // The second run starts from no bars and size 16, so the hidden bar, its group and the size of
    // 24 can only have come from the file. The picker still answers with the path that was saved
    // to.
    const Outcome outcome = RunDialog(
        {}, 16,
        {[](CToolbarConfigDlg& dialog)
         {
             ClickButton(&dialog, Dlg::LoadFileId);
             EXPECT_EQ(IconSizeLine(&dialog), "24 x 24 (mittel)");
             EXPECT_EQ(Lines(&dialog, Dlg::BarListId),
                       (std::vector<std::string>{"Standard", "Scan (ausgeblendet)"}));
             EXPECT_EQ(Selection(&dialog, Dlg::BarListId), 0);
             EXPECT_EQ(EntryLines(&dialog), (std::vector<std::string>{"Neu", "--- Trennlinie ---", "Hilfe"}));
             PickLine(&dialog, Dlg::BarListId, 1);
             EXPECT_EQ(EntryLines(&dialog), (std::vector<std::string>{"[Gruppe] Scan", "        Scannen",
                                                                      "        OCR ausführen"}));
         },
         PressOk});
    EXPECT_TRUE(boxes.Shown().empty());
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(Describe(outcome.configs, outcome.nIconSize), Describe(bars, 24));
}

// Through the desktop's real save dialog, the path typed without its extension: the
// picker puts it on and asks once before the file is replaced; after Nein its dialog
// comes back and is cancelled.
TEST_F(ToolbarConfigDialog, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    const std::string path = m_folder / "Leisten.orvabar";
    CScratchFolder::Write(path, "alt");
    std::vector<wxString> proposed;
    // One answer for each time the chooser is expected to show: type the name, cancel when it
    // comes back after Nein, and type it again on the second click.
    std::deque<bool> typeTheName = {true, false, true};
    CDialogCloser closer(
        [&](wxDialog& dialog)
        {
            // The chooser takes up its folder a while after it shows.
            if (NativeChooserFolder(dialog).empty())
                return false;
            // Read before anything is typed, so it is the chooser's own proposal. Once the answers
            // have run out the chooser is cancelled, so one more than expected shows up as an
            // extra name and does not leave the run stuck.
            proposed.push_back(NativeChooserName(dialog));
            const bool type = !typeTheName.empty() && typeTheName.front();
            if (!typeTheName.empty())
                typeTheName.pop_front();
            // The whole path, as a user may type it: the dialog opens in the working folder.
            if (type)
                TypeInNativeChooser(dialog, wxString::FromUTF8(m_folder / "Leisten"));
            RespondToNativeDialog(dialog, type ? kGtkResponseAccept : kGtkResponseCancel);
            return true;
        });
    // The answers are used in order. The first click meets Nein, so "alt" must still be in the
    // file between the two clicks; the second meets Ja and replaces it.
    ScopedMessageBoxScript boxes({IDNO, IDYES});
    RunDialog({Bar(L"", L"6001")}, 16,
              {[&](CToolbarConfigDlg& dialog)
               {
                   ClickButton(&dialog, Dlg::SaveFileId);
                   EXPECT_EQ(CScratchFolder::Read(path), "alt");
                   ClickButton(&dialog, Dlg::SaveFileId);
               },
               PressCancel});
    // The middle name belongs to the chooser that returned after Nein: it holds the name just
    // typed, with the extension added. The second click starts afresh with the standard proposal.
    EXPECT_EQ(proposed, (std::vector<wxString>{wxT("Symbolleisten.orvabar"), wxT("Leisten.orvabar"),
                                               wxT("Symbolleisten.orvabar")}));
    EXPECT_EQ(boxes.Shown(),
              (std::vector<CString>(
                  2, L"File 'Leisten.orvabar' already exists, do you really want to overwrite it?")))
        << "the toolkit's own question, in English without its German texts loaded";
    for (UINT type : boxes.ShownTypes())
        EXPECT_EQ(type, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) << "unattended, the file is kept";
    EXPECT_EQ(CScratchFolder::Read(path), FileBytes({Bar(L"", L"6001")}, 16));
}

TEST_F(ToolbarConfigDialog, AFileThatCannotBeWrittenIsReported)
{
    CReadOnlyDirectory readOnly(m_folder.Path());
    // Some accounts, root for one, may write despite the permissions. The test then stops here
    // with the probe's error, as the save would succeed and no message would come.
    ASSERT_TRUE(readOnly.Stops()) << readOnly.ProbeError();
    CScriptedFilePicker picker(FromUTF8(m_folder / "Leisten.orvabar"));
    ScopedMessageBoxScript boxes;
    RunDialog({Bar(L"", L"6001")}, 16,
              {[](CToolbarConfigDlg& dialog) { ClickButton(&dialog, Dlg::SaveFileId); }, PressCancel});
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{L"Die Datei konnte nicht gespeichert werden."});
    // The whole type is compared, without the mask: MB_OK is zero, so a warning with a single OK
    // button equals the icon value.
    EXPECT_EQ(boxes.ShownTypes(), std::vector<UINT>{MB_ICONWARNING});
}

TEST_F(ToolbarConfigDialog, TheTextsFollowTheLanguageOption)
{
    // The German texts are covered by the other tests; these rows hold the remaining expectations,
    // one language each.
    const struct
    {
        int language;
        const char* caption;
        const char* newBar;
        const char* hint;
        const char* newBarName;
        const char* groupLine;
        const char* sizeLine;
    } cases[] = {
        {1, "Customize Toolbars", "New", "Up to 5 toolbars. Shown in the Menu + Toolbars layout.",
         "Toolbar 1", "[Group] Group", "16 x 16 (small)"},
        {2, "Personnaliser les barres d'outils", "Nouvelle",
         "Jusqu'à 5 barres. Affichées en mode Menu + barres.", "Barre 1", "[Groupe] Groupe",
         "16 x 16 (petit)"},
    };
    for (const auto& c : cases)
    {
        // Set inside the loop, so it is in force before the dialog builds its texts and ends after
        // the dialog has closed, before the next language begins.
        ScopedLanguage language(c.language);
        RunDialog({}, 16,
                  {[&](CToolbarConfigDlg& dialog)
                   {
                       EXPECT_EQ(dialog.GetTitle().utf8_string(), c.caption);
                       EXPECT_EQ(TextOf(&dialog, Dlg::NewBarId), c.newBar);
                       // The label is broken into lines to fit the dialog. Turning the breaks back
                       // into blanks compares the wording without depending on where they fall.
                       wxString hint = dialog.FindWindow(Dlg::HintId)->GetLabel();
                       hint.Replace(wxT("\n"), wxT(" "));
                       EXPECT_EQ(hint.utf8_string(), c.hint);
                       EXPECT_EQ(IconSizeLine(&dialog), c.sizeLine);
                       // Checked again for each language, because captions of different length can
                       // overlap or be cut off in one and fit in another.
                       for (const std::string& finding : CControlLayoutCheck(&dialog).Findings())
                           ADD_FAILURE() << c.language << ": " << finding;
                       ClickButton(&dialog, Dlg::NewBarId);
                       EXPECT_EQ(SelectedLine(&dialog, Dlg::BarListId), c.newBarName);
                       // The bar just added is current and empty, so the group becomes its first
                       // line and is selected.
                       ClickButton(&dialog, Dlg::AddGroupId);
                       EXPECT_EQ(SelectedLine(&dialog, Dlg::EntryListId), c.groupLine);
                   },
                   PressCancel});
    }
}
} // namespace
