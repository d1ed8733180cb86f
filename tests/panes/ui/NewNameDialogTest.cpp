// The dialog "Neuer Name", which the document commands and the image window reach
// through their new-name question once the program's registrations ran: it shows the
// proposed name under its caption, gives back what the user entered, and leaves the
// name alone on cancel.
#include "ParameterDialogTestSupport.h"

#include "documents/DocumentCommandSeams.h"
#include "panes/ui/NeuerName_Dialog.h"
#include "panes/ui/PanesRegistration.h"
#include "ui/dialogs/MFCButton.h"

namespace
{
using Dialog = CNeuerName_Dialog;

// Finds the open dialog by its type. The tests here do not create it themselves, as it is opened
// behind the new-name question, so this lookup is their way to reach it.
Dialog* Open()
{
    return OpenDialog<Dialog>();
}

// The test framework builds a new object of this class for every test. Registration and removal
// therefore enclose each test, and the destructor runs even when an assertion has ended the test
// body early.
class NewNameDialogTest : public ::testing::Test
{
protected:
    NewNameDialogTest() { RegisterPanes(); }
    ~NewNameDialogTest() override { SetNewNameDialog(nullptr); }

    // Goes through RunNewNameDialog, the question the commands ask, and not straight to RunDialog.
    // The proposal and the result are separate strings here: the first is only shown, the second
    // is written on OK.
    int Run(const CString& proposed, CString& entered, std::vector<std::function<void()>> steps)
    {
        return RunWithScript<Dialog>([&] { return RunNewNameDialog(proposed, entered); }, std::move(steps));
    }
};
} // namespace

TEST_F(NewNameDialogTest, ShowsTheProposedNameAndGivesBackTheEnteredOne)
{
    CString entered;
    wxString caption;
    wxString shown;
    std::vector<std::string> findings;
    wxPoint corner;
    const int answer = Run(L"Vorlage_Brief", entered,
                           {[&]
                            {
                                ASSERT_NE(Open(), nullptr);
                                Settle();
                                caption = Open()->GetTitle();
                                shown = TextOf(Open(), Dialog::NameId);
                                corner = Open()->GetPosition();
                                findings = CControlLayoutCheck(Open()).Findings();
                            },
                            [&]
                            {
                                EXPECT_EQ(TextOf(Open(), Dialog::NameLabelId), wxT("Neuer Name"));
                                EXPECT_EQ(TextOf(Open(), Dialog::CancelId), wxT("Abbrechen"));
                                EXPECT_EQ(TextOf(Open(), Dialog::OkId), wxT("Ok"));
                                for (int nId : {Dialog::CancelId, Dialog::OkId})
                                {
                                    // The cast gives null both for a missing control and for one
                                    // of another type, so the assertion below covers the two cases
                                    // before the button is used.
                                    auto* pButton = dynamic_cast<CMFCButton*>(Open()->FindWindow(nId));
                                    ASSERT_NE(pButton, nullptr);
                                    EXPECT_TRUE(pButton->GetBitmap().IsOk()) << nId;
                                    // The face colour is asked of the button itself, so the check
                                    // does not depend on how the rendered picture turns out.
                                    EXPECT_EQ(pButton->GetFaceColor(), RGB(255, 255, 255)) << nId;
                                }
                                // Rendered for a reviewer to look at; made by this test in the build folder.
                                EXPECT_TRUE(RenderWindow(Open(), wxT("dialog_newname.png")));
                                Type(Open(), Dialog::NameId, wxT("Brief an Meier"));
                                ClickButton(Open(), Dialog::OkId);
                            }});
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(entered, CString(L"Brief an Meier"));
    EXPECT_EQ(caption, wxT("Neuer Name"));
    EXPECT_EQ(shown, wxT("Vorlage_Brief"));
    EXPECT_EQ(findings, std::vector<std::string>{});
    EXPECT_EQ(corner, CentredCorner({Dialog::TemplateWidth, Dialog::TemplateHeight}));
}

TEST_F(NewNameDialogTest, CancelAnswersZeroAndLeavesTheNameAlone)
{
    for (CloseWay way : {CloseWay::CancelButton, CloseWay::Escape, CloseWay::CloseBox})
    {
        // This text is neither the proposal nor what is typed. If the cancelled dialog wrote
        // either of them into the result, the comparison below would tell.
        CString entered = L"unverändert";
        const int answer = Run(L"Vorlage_Brief", entered,
                               {[&]
                                {
                                    ASSERT_NE(Open(), nullptr);
                                    Type(Open(), Dialog::NameId, wxT("getippt"));
                                    CloseWithout(Open(), way, Dialog::CancelId);
                                }});
        EXPECT_EQ(answer, 0) << CloseWayName(way);
        EXPECT_EQ(entered, CString(L"unverändert")) << CloseWayName(way);
    }
}

// Calls RunDialog directly, since the question always comes with a proposal and a result string
// and so cannot express a missing parameter. Enter must still answer 1, with nowhere to store the
// name.
TEST_F(NewNameDialogTest, WithoutAParameterOkGivesOneAndWritesNothing)
{
    wxString shown = wxT("<not shown>");
    // The cast gives the null pointer its type, which is how the call finds the RunDialog that
    // belongs to this dialog.
    const int answer = RunWithScript<Dialog>([&] { return RunDialog(static_cast<CNeuerName*>(nullptr)); },
                                             {[&]
                                              {
                                                  ASSERT_NE(Open(), nullptr);
                                                  shown = TextOf(Open(), Dialog::NameId);
                                                  PressEnterIn(Open(), Dialog::NameId);
                                              }});
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(shown, wxString());
}
