// The new-name dialog that the window side installs for the document commands: it shows
// the proposed name under its caption and gives back what the user entered.
#include "../../options/ui/render/ScreenCapture.h"
#include "support/ControlLayoutCheck.h"
#include "support/ModalScript.h"

#include "documents/DocumentCommandSeams.h"
#include "documents/ui/DocumentDialogs.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/textdlg.h>
#include <wx/toplevel.h>

namespace
{
// Finds the dialog among the application's top-level windows, because RunNewNameDialog creates it
// itself and hands out no pointer. Null when no text entry dialog is shown.
wxTextEntryDialog* OpenNewNameDialog()
{
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pDialog = dynamic_cast<wxTextEntryDialog*>(pWindow); pDialog && pDialog->IsShown())
            return pDialog;
    return nullptr;
}

void Press(wxDialog* pDialog, int id)
{
    // Sends the button event straight to the dialog, so its handler has run by the time Press
    // returns and no real mouse input is needed.
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(pDialog->FindWindow(id));
    pDialog->GetEventHandler()->ProcessEvent(click);
}

class NewNameDialogTest : public ::testing::Test
{
protected:
    NewNameDialogTest() { InstallDocumentDialogs(); }
    ~NewNameDialogTest() override { SetNewNameDialog(nullptr); }

    // Runs the dialog with the steps; the rescue closes whatever dialog is open.
    int Run(const CString& proposed, CString& entered, std::vector<std::function<void()>> steps)
    {
        // The script has to exist before the dialog runs: the next call blocks in the modal loop,
        // and only a step or the rescue can end it from there.
        CModalScript script(std::move(steps),
                            []
                            {
                                if (wxTextEntryDialog* pDialog = OpenNewNameDialog())
                                    pDialog->EndModal(wxID_CANCEL);
                            });
        const int answer = RunNewNameDialog(proposed, entered);
        EXPECT_TRUE(script.Finished());
        return answer;
    }
};
} // namespace

TEST_F(NewNameDialogTest, ShowsTheProposedNameAndGivesBackTheEnteredOne)
{
    CString entered;
    // Filled in by the steps while the dialog is open and compared after it has closed, when its
    // controls can no longer be read.
    wxString caption;
    wxString shown;
    std::vector<std::string> findings;
    const int answer = Run(L"Vorlage_Brief", entered,
                           {[&]
                            {
                                wxTextEntryDialog* pDialog = OpenNewNameDialog();
                                // A failed ASSERT leaves only this lambda, not the test, so the
                                // dialog would still be open and need the rescue.
                                ASSERT_NE(pDialog, nullptr);
                                caption = pDialog->GetTitle();
                                shown = pDialog->GetValue();
                                findings = CControlLayoutCheck(pDialog).Findings();
                                // Forces a repaint now, so that the next step captures a fully
                                // drawn dialog.
                                pDialog->Refresh();
                                pDialog->Update();
                            },
                            [&]
                            {
                                wxTextEntryDialog* pDialog = OpenNewNameDialog();
                                ASSERT_NE(pDialog, nullptr);
                                // Rendered for a reviewer to look at; made by this test in the build folder.
                                CaptureClient(pDialog).SaveFile(wxT("new-name-dialog.png"), wxBITMAP_TYPE_PNG);
                                // Typed only after the picture is taken, so the picture shows the
                                // proposed name.
                                pDialog->SetValue(wxT("Brief an Meier"));
                                Press(pDialog, wxID_OK);
                            }});
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(entered, CString(L"Brief an Meier"));
    EXPECT_EQ(caption, wxString(NewNameDialogCaption));
    EXPECT_EQ(shown, wxT("Vorlage_Brief"));
    EXPECT_EQ(findings, std::vector<std::string>{});
}

TEST_F(NewNameDialogTest, CancelAnswersZeroAndLeavesTheNameAlone)
{
    // Starts with a text of its own: an empty start could not tell an untouched name from a
    // cleared one.
    CString entered = L"unverändert";
    const int answer = Run(L"Vorlage_Brief", entered,
                           {[&]
                            {
                                wxTextEntryDialog* pDialog = OpenNewNameDialog();
                                ASSERT_NE(pDialog, nullptr);
                                Press(pDialog, wxID_CANCEL);
                            }});
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(entered, CString(L"unverändert"));
}
