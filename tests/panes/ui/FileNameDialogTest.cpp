// The dialog "Eingabe Dateiname": what it shows, where it opens, what OK, Cancel,
// Escape and the close box leave in the parameter, and the archives' and folders'
// file-name question that the program's registrations answer with it.
#include "ParameterDialogTestSupport.h"

#include "panes/ui/Eingabe_Dateiname_Dialog.h"
#include "panes/ui/PanesRegistration.h"
#include "project/NewDocumentFiles.h"

namespace
{
using Dialog = CEingabe_Dateiname_Dialog;

// Looks the dialog up afresh at every call, so no step keeps a pointer to a window that OK or
// Cancel has since closed. The steps check it for null once before they use it.
Dialog* Open()
{
    return OpenDialog<Dialog>();
}

// The call under test does not return until the dialog closes, so the steps have to act on the
// dialog from inside that wait, and the last step must close it. The typed pointer also lets a
// test pass a bare nullptr and still reach the RunDialog for this parameter.
int RunScripted(CEingabe_Dateiname* pParameter, std::vector<std::function<void()>> steps)
{
    return RunWithScript<Dialog>([&] { return RunDialog(pParameter); }, std::move(steps));
}
} // namespace

TEST(FileNameDialog, OpensCentredWithItsControlsAndOkGivesBackTheTypedName)
{
    // Corner, client size and findings are read while the window exists but compared only after it
    // has closed. They are therefore declared out here and captured by reference.
    CEingabe_Dateiname parameter;
    parameter.SetDateiname(L"a.pdf");
    std::vector<std::string> findings;
    wxPoint corner;
    wxSize client;
    const int answer = RunScripted(&parameter, {[&]
                                        {
                                            // ASSERT_NE returns from the enclosing function only,
                                            // which here is the lambda of this step; the test body
                                            // itself goes on to its own checks.
                                            ASSERT_NE(Open(), nullptr);
                                            Settle();
                                            corner = Open()->GetPosition();
                                            client = Open()->GetClientSize();
                                            findings = CControlLayoutCheck(Open()).Findings();
                                        },
                                        [&]
                                        {
                                            EXPECT_EQ(Open()->GetTitle(), wxT("Eingabe Dateiname"));
                                            EXPECT_EQ(TextOf(Open(), Dialog::DateinameLabelId), wxT("Dateiname"));
                                            EXPECT_EQ(TextOf(Open(), Dialog::DateinameId), wxT("a.pdf"));
                                            EXPECT_EQ(TextOf(Open(), Dialog::OkId), wxT("Ok"));
                                            EXPECT_EQ(TextOf(Open(), Dialog::CancelId), wxT("Abbrechen"));
                                            // Rendered for a reviewer to look at; made by this test in the build folder.
                                            EXPECT_TRUE(RenderWindow(Open(), wxT("dialog_filename.png")));
                                            Type(Open(), Dialog::DateinameId, wxT("b.pdf"));
                                            ClickButton(Open(), Dialog::OkId);
                                        }});
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(parameter.GetDateiname(), CString(L"b.pdf"));
    EXPECT_EQ(findings, std::vector<std::string>{});
    // The expected corner comes from the size of the template frame and the rectangle of the main
    // window, not from the size the open dialog reports.
    EXPECT_EQ(corner, CentredCorner({Dialog::TemplateWidth, Dialog::TemplateHeight}));
    EXPECT_EQ(client.x, 500);
}

// The parameter starts as a.pdf and the edit is changed to getippt.pdf before each way of closing.
// A dialog that wrote its edit back on every close, not just on OK, would show up in the second
// comparison. The name of the way is added to the message because the loop shares the same two
// checks.
TEST(FileNameDialog, CancelEscapeAndTheCloseBoxGiveZeroAndLeaveTheParameter)
{
    for (CloseWay way : {CloseWay::CancelButton, CloseWay::Escape, CloseWay::CloseBox})
    {
        CEingabe_Dateiname parameter;
        parameter.SetDateiname(L"a.pdf");
        const int answer = RunScripted(&parameter, {[&]
                                            {
                                                ASSERT_NE(Open(), nullptr);
                                                Type(Open(), Dialog::DateinameId, wxT("getippt.pdf"));
                                                CloseWithout(Open(), way, Dialog::CancelId);
                                            }});
        EXPECT_EQ(answer, 0) << CloseWayName(way);
        EXPECT_EQ(parameter.GetDateiname(), CString(L"a.pdf")) << CloseWayName(way);
    }
}

TEST(FileNameDialog, OkWithAnEmptyEditGivesOneAndTheEmptyName)
{
    CEingabe_Dateiname parameter;
    // A name is preset so that the empty result can only come from OK writing the emptied edit
    // back; a parameter left untouched would still hold a.pdf.
    parameter.SetDateiname(L"a.pdf");
    const int answer = RunScripted(&parameter, {[&]
                                        {
                                            ASSERT_NE(Open(), nullptr);
                                            Type(Open(), Dialog::DateinameId, wxEmptyString);
                                            // Enter stands in for the button here: the edit
                                            // receives the text-enter event, and the answer must
                                            // be 1 just as after a click on OK.
                                            PressEnterIn(Open(), Dialog::DateinameId);
                                        }});
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(parameter.GetDateiname(), CString());
}

TEST(FileNameDialog, WithoutAParameterTheEditIsEmptyAndOkGivesOne)
{
    // The placeholder differs from the expected empty text, so the comparison below fails if the
    // step stops before it has read the edit.
    wxString shown = wxT("<not shown>");
    const int answer = RunScripted(nullptr, {[&]
                                     {
                                         ASSERT_NE(Open(), nullptr);
                                         shown = TextOf(Open(), Dialog::DateinameId);
                                         Type(Open(), Dialog::DateinameId, wxT("x.pdf"));
                                         ClickButton(Open(), Dialog::OkId);
                                     }});
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(shown, wxString());
}

TEST(FileNameDialog, TheFoldersFileNameQuestionOpensIt)
{
    // The registration has to come before the question, since it is what ties PromptForFileName to
    // this dialog. The name goes in as the proposal and comes back through the same variable: Scan
    // 1.pdf is shown, Scan 2.pdf is typed and returned.
    RegisterPanes();
    CString name = L"Scan 1.pdf";
    const bool bAnswered = RunWithScript<Dialog>([&] { return PromptForFileName(name); },
                                                 {[&]
                                                  {
                                                      ASSERT_NE(Open(), nullptr);
                                                      EXPECT_EQ(TextOf(Open(), Dialog::DateinameId), wxT("Scan 1.pdf"));
                                                      Type(Open(), Dialog::DateinameId, wxT("Scan 2.pdf"));
                                                      ClickButton(Open(), Dialog::OkId);
                                                  }});
    // The registered answer outlives the test, so it is taken out again before the checks; a later
    // test would otherwise find it still in place.
    SetFileNamePrompt(nullptr);
    EXPECT_TRUE(bAnswered);
    EXPECT_EQ(name, CString(L"Scan 2.pdf"));
}
