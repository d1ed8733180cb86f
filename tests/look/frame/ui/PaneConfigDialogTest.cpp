// The pane arrangements dialog over a frame with the nine panes: its two start modes,
// saving under a name, the limit of twenty, deleting and applying, and the commands that
// show an arrangement. The dialog's picture goes to test-output/look/pane_config.png.
#include "../../../look/ScopedLanguage.h"
#include "../../../options/ui/render/ScreenCapture.h"
#include "PaneTestFrame.h"
#include "support/ControlLayoutCheck.h"
#include "support/ModalScript.h"

#include "look/frame/ui/PaneConfigDlg.h"
#include "look/frame/ui/PaneLayoutCommands.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <map>

namespace
{
// The tests drive the dialog from inside its own modal loop: Run turns their steps into a script,
// appends a click on the close button and then blocks in DoModal until the script has ended it.
// Steps act through Click, Select and CheckOnly and read back through Checked and Enabled. Results
// show in three places: the saved arrangements, the panes the frame shows, and Saves, which the
// frame's pane callbacks count up. The commands that show an arrangement are called without a
// dialog, through the handlers that EnterLookCommands registered by id in SetUp.
class PaneConfigDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        // The saved arrangements live outside the fixture, so they are emptied before and after
        // each test. Otherwise the row numbers and counts below would depend on what ran earlier.
        SaveSavedPaneLayouts({});
        pFrame = new CPaneTestFrame({1567, 1563, 1568}); // a top-level window: destroyed through Destroy
        pFrame->Show();
        Settle();
        // Each handler is stored under its command id instead of being bound to a menu. The pane
        // callbacks keep a reference to Saves and a pointer to the frame, so a handler may be
        // called only while the frame exists.
        EnterLookCommands(pFrame, {[this](UINT nId, std::function<void()> handler) { Handlers[nId] = std::move(handler); },
                                   pFrame->Panes(Saves)});
    }
    void TearDown() override
    {
        SaveSavedPaneLayouts({});
        pFrame->Destroy();
        Settle();
    }

    // Runs the dialog in the start mode with the steps inside its loop, then closes it.
    void Run(int nStartMode, std::vector<std::function<void(CPaneConfigDlg&)>> steps)
    {
        CPaneConfigDlg dialog(pFrame, nStartMode, pFrame);
        std::vector<std::function<void()>> script;
        // Each step is copied into its wrapper, while the dialog is held by reference; both
        // outlive the script, which runs inside DoModal below.
        for (auto& step : steps)
            script.push_back([&dialog, step] { step(dialog); });
        script.push_back([&dialog] { Click(dialog, CPaneConfigDlg::CloseId); });
        CModalScript modal(script, [&dialog] { dialog.OnCancel(); });
        EXPECT_EQ(dialog.DoModal(), 2);
        EXPECT_TRUE(modal.Finished());
    }

    // Hands the event to the dialog directly, so the handler runs even if the button is disabled.
    // Whether a user could press it has to be checked with Enabled.
    static void Click(CPaneConfigDlg& dialog, int nId)
    {
        wxCommandEvent click(wxEVT_BUTTON, nId);
        click.SetEventObject(dialog.FindWindow(nId));
        dialog.GetEventHandler()->ProcessEvent(click);
    }

    // Row i of the list stands for PaneRows[i], so the ids come back in the order of PaneRows,
    // whatever order the boxes were checked in.
    static std::vector<int> Checked(CPaneConfigDlg& dialog)
    {
        std::vector<int> ids;
        for (long i = 0; i < dialog.GetPaneList()->GetItemCount(); ++i)
            if (dialog.GetPaneList()->IsItemChecked(i))
                ids.push_back(PaneRows[static_cast<size_t>(i)].PaneId);
        return ids;
    }

    // Sets every row, so panes that are not in ids are unchecked, not left as they were.
    static void CheckOnly(CPaneConfigDlg& dialog, const std::vector<int>& ids)
    {
        for (long i = 0; i < dialog.GetPaneList()->GetItemCount(); ++i)
            dialog.GetPaneList()->CheckItem(i, std::find(ids.begin(), ids.end(),
                                                         PaneRows[static_cast<size_t>(i)].PaneId) != ids.end());
    }

    // SetSelection sends no event when called from code, so the list box event is built and sent
    // here; without it the dialog would not learn of the new row.
    static void Select(CPaneConfigDlg& dialog, int nRow)
    {
        dialog.GetLayoutList()->SetSelection(nRow);
        wxCommandEvent change(wxEVT_LISTBOX, CPaneConfigDlg::LayoutListId);
        change.SetInt(nRow);
        change.SetEventObject(dialog.GetLayoutList());
        dialog.GetLayoutList()->GetEventHandler()->ProcessEvent(change);
    }

    static bool Enabled(CPaneConfigDlg& dialog, int nId) { return dialog.FindWindow(nId)->IsEnabled(); }

    CPaneTestFrame* pFrame = nullptr;
    std::map<UINT, std::function<void()>> Handlers;
    int Saves = 0;
    ScopedLanguage german{0};
};

TEST_F(PaneConfigDialog, ManageModeSelectsTheFirstBuiltInArrangement)
{
    Run(0, {[](CPaneConfigDlg& dialog)
            {
                EXPECT_EQ(dialog.GetTitle(), wxString(L"Fensteranordnungen verwalten"));
                // With nothing saved, the list holds just the five built-in arrangements in rows 0
                // to 4. Saved ones follow from row 5, which the row numbers in the other tests
                // rely on.
                ASSERT_EQ(dialog.GetLayoutList()->GetCount(), 5u);
                EXPECT_EQ(dialog.GetLayoutList()->GetString(0),
                          wxString(L"\u2460 Einrichten (Baum & Vorlagen)  (Vorschlag)"));
                EXPECT_EQ(dialog.GetLayoutList()->GetSelection(), 0);
                EXPECT_EQ(Checked(dialog), (std::vector<int>{1567, 1545, 1566}));
                EXPECT_TRUE(dialog.GetNameEdit()->GetValue().empty());
                EXPECT_FALSE(Enabled(dialog, CPaneConfigDlg::DeleteId));
                EXPECT_TRUE(Enabled(dialog, CPaneConfigDlg::ApplyId));
                // Saving needs a name, and the name edit is empty for a built-in arrangement.
                EXPECT_FALSE(Enabled(dialog, CPaneConfigDlg::SaveId));
                Settle();
                const std::vector<std::string> findings = CControlLayoutCheck(&dialog).Findings();
                EXPECT_TRUE(findings.empty()) << ListFindings(findings);
                std::filesystem::create_directories(ORVA_TEST_OUTPUT);
                EXPECT_TRUE(CaptureWindow(&dialog).SaveFile(wxString(ORVA_TEST_OUTPUT) + wxT("/pane_config.png"),
                                                            wxBITMAP_TYPE_PNG));
            },
            [](CPaneConfigDlg& dialog)
            {
                // The last built-in row shows all nine panes and cannot be deleted either, so the
                // rule is not tied to the first row.
                Select(dialog, 4);
                EXPECT_EQ(Checked(dialog).size(), 9u);
                EXPECT_FALSE(Enabled(dialog, CPaneConfigDlg::DeleteId));
            }});
}

TEST_F(PaneConfigDialog, CaptureModeChecksTheShownPanesAndFocusesTheName)
{
    Run(1, {[](CPaneConfigDlg& dialog)
            {
                EXPECT_EQ(Checked(dialog), (std::vector<int>{1567, 1563, 1568}));
                EXPECT_EQ(dialog.GetLayoutList()->GetSelection(), wxNOT_FOUND);
                EXPECT_EQ(wxWindow::FindFocus(), dialog.GetNameEdit());
                // No arrangement is selected in this mode, so there is nothing to apply.
                EXPECT_FALSE(Enabled(dialog, CPaneConfigDlg::ApplyId));
            }});
}

TEST_F(PaneConfigDialog, SavingUnderAnExistingNameInOtherCaseReplacesItsPanes)
{
    SaveSavedPaneLayouts({{L"Lesen", {1546}}, {L"Suche", {1563}}});
    Run(1, {[](CPaneConfigDlg& dialog)
            {
                // The blanks around the name and its case are ignored, so this matches the saved
                // "Lesen" and no third arrangement is added.
                dialog.GetNameEdit()->SetValue(wxT("  LESEN "));
                EXPECT_TRUE(Enabled(dialog, CPaneConfigDlg::SaveId));
                CheckOnly(dialog, {1565, 1591});
                Click(dialog, CPaneConfigDlg::SaveId);
                // Five built-in rows plus index 0 among the saved ones.
                EXPECT_EQ(dialog.GetLayoutList()->GetSelection(), 5);
                EXPECT_TRUE(Enabled(dialog, CPaneConfigDlg::DeleteId));
            }});
    const std::vector<SavedPaneLayout> saved = LoadSavedPaneLayouts();
    ASSERT_EQ(saved.size(), 2u);
    // The stored spelling is kept; only the panes are replaced.
    EXPECT_EQ(saved[0].Name, CString(L"Lesen"));
    EXPECT_EQ(saved[0].PaneIds, (std::vector<int>{1565, 1591}));
}

TEST_F(PaneConfigDialog, ATwentyFirstNameIsRefusedWithAMessage)
{
    std::vector<SavedPaneLayout> twenty;
    // Fills the list to its limit with A0 to A19.
    for (int i = 0; i < 20; ++i)
    {
        CString name;
        name.Format(L"A%d", i);
        twenty.push_back({name, {1567}});
    }
    SaveSavedPaneLayouts(twenty);
    ScopedMessageBoxScript messages;
    Run(1, {[](CPaneConfigDlg& dialog)
            {
                dialog.GetNameEdit()->SetValue(wxT("Neu"));
                Click(dialog, CPaneConfigDlg::SaveId);
                // Still 5 built-in plus 20 saved: the refused name was not added.
                EXPECT_EQ(dialog.GetLayoutList()->GetCount(), 25u);
                EXPECT_EQ(dialog.GetLayoutList()->GetSelection(), wxNOT_FOUND);
                // An existing name is still replaced.
                dialog.GetNameEdit()->SetValue(wxT("a3"));
                Click(dialog, CPaneConfigDlg::SaveId);
                // "a3" matches A3, the fourth saved one: 5 + 3 = 8.
                EXPECT_EQ(dialog.GetLayoutList()->GetSelection(), 8);
            }});
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0], CString(L"Es können höchstens 20 Anordnungen gespeichert werden."));
    // The mask leaves only the icon bits, so the kind of buttons does not matter here.
    EXPECT_EQ(messages.ShownTypes()[0] & MB_ICONMASK, MB_ICONINFORMATION);
    const std::vector<SavedPaneLayout> saved = LoadSavedPaneLayouts();
    ASSERT_EQ(saved.size(), 20u);
    EXPECT_EQ(saved.back().Name, CString(L"A19"));
    // The check boxes were not touched, so A3 received the panes the frame showed when the dialog
    // opened.
    EXPECT_EQ(saved[3].PaneIds, (std::vector<int>{1567, 1563, 1568}));
}

TEST_F(PaneConfigDialog, DeleteRemovesTheSavedArrangementAndApplyShowsOne)
{
    SaveSavedPaneLayouts({{L"Leer", {}}, {L"Kalender", {1568}}});
    Run(0, {[](CPaneConfigDlg& dialog)
            {
                Select(dialog, 5);
                EXPECT_EQ(dialog.GetNameEdit()->GetValue(), wxT("Leer"));
                Click(dialog, CPaneConfigDlg::DeleteId);
                EXPECT_EQ(dialog.GetLayoutList()->GetCount(), 6u);
                EXPECT_TRUE(dialog.GetNameEdit()->GetValue().empty());
                // Deleting "Leer" moved "Kalender" up from row 6 to row 5, so the same number now
                // selects the other arrangement.
                Select(dialog, 5);
                Click(dialog, CPaneConfigDlg::ApplyId);
            }});
    EXPECT_EQ(pFrame->ShownPanes(), (std::vector<int>{1568}));
    // Applying saves once for the whole arrangement, although several panes change.
    EXPECT_EQ(Saves, 1);
    ASSERT_EQ(LoadSavedPaneLayouts().size(), 1u);
}

TEST_F(PaneConfigDialog, ArrangementCommandsShowTheirPanes)
{
    // "B" names a pane the frame does not have; 9999 must be passed over while 1565 is still
    // shown.
    SaveSavedPaneLayouts({{L"A", {1546}}, {L"B", {1565, 9999}}, {L"C", {}}});
    Handlers.at(6084)();
    EXPECT_EQ(pFrame->ShownPanes().size(), 9u);
    Handlers.at(6101)();
    EXPECT_EQ(pFrame->ShownPanes(), (std::vector<int>{1565}));
    // Both ids have a handler, since at would throw otherwise, yet neither may change the panes or
    // count a saving: Saves stays at 2, from 6084 and 6101.
    Handlers.at(6086)();
    Handlers.at(6105)();
    EXPECT_EQ(pFrame->ShownPanes(), (std::vector<int>{1565}));
    EXPECT_EQ(Saves, 2);
    // Shows the same three panes that row 0 of the dialog checks in manage mode.
    Handlers.at(6080)();
    EXPECT_EQ(pFrame->ShownPanes(), (std::vector<int>{1567, 1545, 1566}));
}
} // namespace
