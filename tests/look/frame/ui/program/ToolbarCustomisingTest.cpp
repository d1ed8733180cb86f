// The tool bar customise dialog as the user reaches it: command 6092 of the started
// program's main window opens it on the window's configuration; OK hands the result to
// the window, which stores it in the profile, and Cancel leaves both as they were. The
// dialog's picture goes to test-output/look/toolbar_dialog.png for a reviewer.

#include "../../../../app/start/StartFixture.h"
#include "../toolbardialog/ToolbarDialogDriver.h"

#include "foundation/system/paths/ShellFolders.h"
#include "look/LayoutMenuItems.h"
#include "look/ToolbarFile.h"
#include "look/frame/ui/ClassicToolbars.h"
#include "platform/AppProfile.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "app/ui/MainFrame.h"

#include <wx/evtloop.h>

#include <filesystem>
#include <stdexcept>

namespace
{
using Dlg = CToolbarConfigDlg;
using Steps = std::vector<std::function<void()>>;

// The dialog is modal: the event that opens it returns when the dialog has closed. A test
// therefore hands over its clicks and checks as a list of steps, whose last one presses OK or
// Cancel, and looks at the profile and the window's state afterwards.
class ToolbarCustomising : public ProgramStart
{
protected:
    // Command 6092 as the menu, the ribbon or a bar's menu sends it, with the steps run
    // inside the dialog's loop.
    void Customise(Steps steps)
    {
        ASSERT_NE(Frame(), nullptr);
        RunWithScript<CToolbarConfigDlg>(
            [this]
            {
                // The dialog's own loop runs the script's steps only inside an active event loop.
                wxEventLoop loop;
                wxEventLoopActivator active(&loop);
                wxCommandEvent event(wxEVT_MENU, static_cast<int>(CustomizeToolbarsCommand));
                event.SetEventObject(Frame());
                return Frame()->GetEventHandler()->ProcessEvent(event);
            },
            std::move(steps));
        // Lets the window finish what follows from the dialog's result before the test checks it.
        PumpFor(150);
    }

    static CToolbarConfigDlg& Dialog()
    {
        // Each step fetches the dialog anew and keeps no pointer to it. GoogleTest's ASSERT macros
        // need a function that returns void, so a missing dialog is reported by an exception.
        CToolbarConfigDlg* pDialog = OpenToolbarDialog();
        if (pDialog == nullptr)
            throw std::runtime_error("the customise dialog is not open");
        return *pDialog;
    }

    // A second bar named "Scannen und OCR" that holds the group "Scan" with Scan and
    // Run OCR, hidden, and 24-pixel icons for all bars.
    static Steps ScanBarSession()
    {
        // The order matters: each step works on what the one before it created or selected. The
        // new bar is named, then gets its group, and the two commands added next land inside that
        // group. The session leaves the dialog open, and the caller adds the step that closes it.
        return {[] { ClickButton(&Dialog(), Dlg::NewBarId); },
                [] { TypeText(&Dialog(), Dlg::NameEditId, wxT("Scannen und OCR")); },
                [] { ClickButton(&Dialog(), Dlg::AddGroupId); },
                [] { TypeText(&Dialog(), Dlg::GroupTitleId, wxT("Scan")); },
                [] { PickLine(&Dialog(), Dlg::AvailableListId, "Scannen"); },
                [] { ClickButton(&Dialog(), Dlg::AddId); },
                [] { PickLine(&Dialog(), Dlg::AvailableListId, "OCR ausführen"); },
                [] { ClickButton(&Dialog(), Dlg::AddId); },
                [] { ClickCheck(&Dialog(), Dlg::ShowBarId, false); },
                [] { ChooseIconSize(&Dialog(), "24 x 24 (mittel)"); },
                []
                {
                    // Checked before the dialog closes, so a fault in the session shows here and
                    // not first in the profile. A hidden bar carries a suffix, and the commands of
                    // a group are indented.
                    EXPECT_EQ(Lines(&Dialog(), Dlg::BarListId),
                              (std::vector<std::string>{"Standard", "Scannen und OCR (ausgeblendet)"}));
                    EXPECT_EQ(Lines(&Dialog(), Dlg::EntryListId),
                              (std::vector<std::string>{"[Gruppe] Scan", "        Scannen",
                                                        "        OCR ausführen"}));
                }};
    }

    static std::string Profile(const wchar_t* entry)
    {
        // The default tells a missing entry from an empty one: after OK the first bar's name is
        // stored as empty text.
        return ToUTF8(GetProfileString(L"Toolbar", entry, L"(none)"));
    }
    // -1 when the value is missing.
    static int ProfileInt(const wchar_t* entry)
    {
        // The default of -1 passes through the unsigned result and is -1 again after the cast.
        return static_cast<int>(GetProfileInt(L"Toolbar", entry, -1));
    }
};

// One row of the expected dialog: the control's id, its text as ShownText returns it, and whether
// it can be used.
struct ControlShown
{
    int nId;
    const char* text;
    bool enabled;
};

// Every control of the dialog opened on the built-in bar, with its German text.
const ControlShown GermanControls[] = {
    {7101, "Symbolleisten:", true},
    {7102, "", true},
    {7103, "Neu", true},
    {7104, "Löschen", false},
    {7105, "Name:", true},
    {7106, "Standard", false},
    {7107, "Leiste anzeigen", true},
    {7108, "Standardbelegung", true},
    {7109, "Symbolgröße (alle Leisten):", true},
    {7110, "16 x 16 (klein)", true},
    {7111, "Verfügbare Befehle:", true},
    {7112, "", true},
    {7113, "Hinzufügen >", true},
    {7114, "< Entfernen", true},
    {7115, "Nach oben", true},
    {7116, "Nach unten", true},
    {7117, "Trennlinie >", true},
    {7118, "Befehle der Leiste:", true},
    {7119, "", true},
    {7120, "Maximal 5 Leisten. Sichtbar im Layout Menü + Symbolleisten.", true},
    {7121, "Gruppe >", true},
    {7122, "Gruppentitel:", true},
    {7123, "", false},
    {7124, "Speichern...", true},
    {7125, "Laden...", true},
    {1, "OK", true},
    {2, "Abbrechen", true},
};

std::string ShownText(wxWindow* pDialog, int nId)
{
    // A choice shows its selected line. A list box gives an empty text here, since its lines are
    // compared separately with Lines.
    if (auto* pChoice = dynamic_cast<wxChoice*>(pDialog->FindWindow(nId)))
        return pChoice->GetStringSelection().utf8_string();
    if (dynamic_cast<wxListBox*>(pDialog->FindWindow(nId)) != nullptr)
        return "";
    // The hint is wrapped into two lines.
    wxString text = wxString::FromUTF8(TextOf(pDialog, nId));
    text.Replace(wxT("\n"), wxT(" "));
    return text.utf8_string();
}

TEST_F(ToolbarCustomising, TheCommandOpensTheDialogWithEveryControlOnTheWindowsBars)
{
    Start({});
    Customise({[this]
               {
                   CToolbarConfigDlg& dialog = Dialog();
                   EXPECT_EQ(dialog.GetTitle(), wxT("Symbolleisten anpassen"));
                   // Counting the visible children catches a control that the table does not list,
                   // while the loop below catches one that is listed but absent.
                   size_t nControls = 0;
                   for (wxWindow* pChild : dialog.GetChildren())
                       nControls += pChild->IsShown() ? 1 : 0;
                   EXPECT_EQ(nControls, std::size(GermanControls));
                   for (const ControlShown& control : GermanControls)
                   {
                       // A failed ASSERT leaves only this step, so the next one still cancels the
                       // dialog and the test can end.
                       ASSERT_NE(dialog.FindWindow(control.nId), nullptr) << control.nId;
                       EXPECT_EQ(ShownText(&dialog, control.nId), control.text) << control.nId;
                       EXPECT_EQ(IsEnabled(&dialog, control.nId), control.enabled) << control.nId;
                   }
                   EXPECT_EQ(Lines(&dialog, Dlg::BarListId), std::vector<std::string>{"Standard"});
                   EXPECT_EQ(Lines(&dialog, Dlg::EntryListId).size(), 39u);
                   EXPECT_FALSE(Frame()->IsEnabled()) << "the main window waits for the dialog";
                   // Each finding becomes a failure of its own, so one run names them all.
                   for (const std::string& finding : CControlLayoutCheck(&dialog).Findings())
                       ADD_FAILURE() << finding;
                   std::filesystem::create_directories(ORVA_TEST_OUTPUT);
                   // Rendered for a reviewer to look at; made by this test in the build folder.
                   EXPECT_TRUE(
                       RenderWindow(&dialog, wxString(ORVA_TEST_OUTPUT) + wxT("/toolbar_dialog.png")));
               },
               [] { ClickButton(&Dialog(), Dlg::CancelId); }});
    // Closing the dialog must make the main window usable again.
    EXPECT_TRUE(Frame()->IsEnabled());
}

TEST_F(ToolbarCustomising, OkStoresTheNewBarsAndTheIconSizeInTheProfile)
{
    Start({});
    Steps steps = ScanBarSession();
    steps.push_back([] { ClickButton(&Dialog(), Dlg::OkId); });
    Customise(std::move(steps));
    EXPECT_EQ(ProfileInt(L"Count"), 2);
    EXPECT_EQ(ProfileInt(L"IconSize"), 24);
    // The built-in bar is listed as "Standard" in the dialog but is stored without a name.
    EXPECT_EQ(Profile(L"Name0"), "");
    EXPECT_EQ(Profile(L"Name1"), "Scannen und OCR");
    EXPECT_EQ(ProfileInt(L"Visible1"), 0);
    // The session's result in the stored form: the group's title after g, its two commands, then e
    // as its end.
    EXPECT_EQ(Profile(L"Buttons1"), "gScan,6028,6062,e");
    const ToolbarState& state = GetMainToolbarState();
    // An ASSERT, because the second bar is accessed below and must exist.
    ASSERT_EQ(state.m_toolbarConfigs.size(), 2u);
    EXPECT_EQ(state.m_nToolbarIconSize, 24);
    EXPECT_FALSE(state.m_toolbarConfigs[1].visible);
}

TEST_F(ToolbarCustomising, CancelWritesNothing)
{
    Start({});
    // A copy is needed: a reference would follow the window's state and compare it with itself.
    const ToolbarState before = GetMainToolbarState();
    Steps steps = ScanBarSession();
    steps.push_back([] { ClickButton(&Dialog(), Dlg::CancelId); });
    Customise(std::move(steps));
    // None of these entries was stored before the start, so finding them still missing shows that
    // neither the start nor the cancelled dialog wrote them.
    for (const wchar_t* entry : {L"Count", L"IconSize", L"Visible1"})
        EXPECT_EQ(ProfileInt(entry), -1) << ToUTF8(entry);
    for (const wchar_t* entry : {L"Name1", L"Buttons1", L"Buttons0"})
        EXPECT_EQ(Profile(entry), "(none)") << ToUTF8(entry);
    EXPECT_EQ(GetMainToolbarState().m_toolbarConfigs, before.m_toolbarConfigs);
    EXPECT_EQ(GetMainToolbarState().m_nToolbarIconSize, before.m_nToolbarIconSize);
}

TEST_F(ToolbarCustomising, CancelAfterALoadedFileLeavesTheWindowsBarsAsTheyWere)
{
    const std::string path = NativePath(GetAppDataFolder()) + "/Leisten.orvabar";
    // The first and the third bar have no name. The dialog lists them as "Standard" and
    // "Symbolleiste".
    std::vector<ToolbarConfig> loaded(3);
    loaded[1].name = L"Zweite";
    loaded[2].entries = {MakeToolbarCommandEntry(6013)};
    ASSERT_TRUE(WriteToolbarFileText(FromUTF8(path), FormatToolbarFile(loaded, 48)));
    // Stands in for the file dialog and answers with the path written above. It has to live until
    // the dialog has closed, as does the message box script.
    CScriptedFilePicker picker(FromUTF8(path));
    ScopedMessageBoxScript boxes;
    Start({});
    const ToolbarState before = GetMainToolbarState();
    Customise({[] { ClickButton(&Dialog(), Dlg::LoadFileId); },
               []
               {
                   // Shows that the file really reached the dialog. Without it the checks after
                   // Cancel would also pass if nothing had been loaded.
                   EXPECT_EQ(Lines(&Dialog(), Dlg::BarListId),
                             (std::vector<std::string>{"Standard", "Zweite", "Symbolleiste"}));
                   EXPECT_EQ(Control<wxChoice>(&Dialog(), Dlg::IconSizeId)->GetStringSelection(),
                             wxT("48 x 48 (sehr groß)"));
                   ClickButton(&Dialog(), Dlg::CancelId);
               }});
    // Loading a well-formed file must not bring up a message.
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(GetMainToolbarState().m_toolbarConfigs, before.m_toolbarConfigs);
    EXPECT_EQ(GetMainToolbarState().m_nToolbarIconSize, before.m_nToolbarIconSize);
    EXPECT_EQ(ProfileInt(L"Count"), -1);
}
} // namespace
