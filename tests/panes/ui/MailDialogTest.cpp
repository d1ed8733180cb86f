// The dialog "E-Mail": its three fields, a text of several lines, Enter in the one-line
// fields as OK, and the mail commands' compose question that the program's
// registrations answer with it.
#include "ParameterDialogTestSupport.h"

#include "folders/MappeMail.h"
#include "panes/ui/EMailDialog_Dialog.h"
#include "panes/ui/PanesRegistration.h"

#include <wx/button.h>

namespace
{
using Dialog = CEMailDialog_Dialog;

// Called anew for each access, so that a step works on the dialog that is open at that moment and
// not on one from an earlier loop pass.
Dialog* Open()
{
    return OpenDialog<Dialog>();
}

// Hands the steps over to be run while RunDialog waits, and returns what RunDialog answers after a
// step has closed the dialog: 1 for OK, 0 for the other ways.
int RunScripted(CEMailDialog* pParameter, std::vector<std::function<void()>> steps)
{
    return RunWithScript<Dialog>([&] { return RunDialog(pParameter); }, std::move(steps));
}
} // namespace

TEST(MailDialog, ATextOfSeveralLinesComesBackWithItsLineBreaks)
{
    // The parameter starts empty, so the three texts compared at the end can only have come from
    // the edits.
    CEMailDialog parameter;
    std::vector<std::string> findings;
    wxPoint corner;
    wxSize client;
    bool bOkIsDefault = false;
    const int answer = RunScripted(&parameter, {[&]
                                                {
                                                    ASSERT_NE(Open(), nullptr);
                                                    Settle();
                                                    corner = Open()->GetPosition();
                                                    client = Open()->GetClientSize();
                                                    findings = CControlLayoutCheck(Open()).Findings();
                                                    // Read while the dialog is open and checked after it
                                                    // has closed. The default item is the button that a
                                                    // dialog triggers on Enter when the focused control
                                                    // does not use the key itself.
                                                    bOkIsDefault = Open()->GetDefaultItem() == Open()->FindWindow(Dialog::OkId);
                                                },
                                                [&]
                                                {
                                                    EXPECT_EQ(Open()->GetTitle(), wxT("E-Mail"));
                                                    EXPECT_EQ(TextOf(Open(), Dialog::AnLabelId), wxT("An"));
                                                    EXPECT_EQ(TextOf(Open(), Dialog::BetreffLabelId), wxT("Betreff"));
                                                    EXPECT_EQ(TextOf(Open(), Dialog::TextLabelId), wxT("Text"));
                                                    Type(Open(), Dialog::AnId, wxT("meier@example.org"));
                                                    Type(Open(), Dialog::BetreffId, wxT("Rechnung 12"));
                                                    // The text has a break in the middle and one at the
                                                    // very end. Both must come back as a single \n,
                                                    // neither turned into another line ending nor
                                                    // trimmed at the end.
                                                    Type(Open(), Dialog::TextId, wxT("Guten Tag,\nanbei die Rechnung.\n"));
                                                    // Rendered for a reviewer to look at; made by this test in the build folder.
                                                    EXPECT_TRUE(RenderWindow(Open(), wxT("dialog_mail.png")));
                                                    ClickButton(Open(), Dialog::OkId);
                                                }});
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(parameter.GetAn(), CString(L"meier@example.org"));
    EXPECT_EQ(parameter.GetBetreff(), CString(L"Rechnung 12"));
    EXPECT_EQ(parameter.GetText(), CString(L"Guten Tag,\nanbei die Rechnung.\n"));
    EXPECT_EQ(findings, std::vector<std::string>{});
    EXPECT_EQ(corner, CentredCorner({Dialog::TemplateWidth, Dialog::TemplateHeight}));
    // Width only: the client area is compared in one direction, while the height is left to the
    // layout findings above.
    EXPECT_EQ(client.x, 500);
    EXPECT_TRUE(bOkIsDefault);
}

// Runs once for each of the two one-line fields. The multi-line text is left out, since Enter
// there belongs to the text as a line break.
TEST(MailDialog, EnterInTheRecipientOrTheSubjectIsOk)
{
    for (int nId : {Dialog::AnId, Dialog::BetreffId})
    {
        CEMailDialog parameter;
        const int answer = RunScripted(&parameter, {[&]
                                                    {
                                                        ASSERT_NE(Open(), nullptr);
                                                        // The recipient is filled in both passes, also when
                                                        // Enter is pressed in the subject. The check below
                                                        // thus shows that OK collects the other fields too,
                                                        // not just the one in which Enter was pressed.
                                                        Type(Open(), Dialog::AnId, wxT("a@b.de"));
                                                        PressEnterIn(Open(), nId);
                                                    }});
        EXPECT_EQ(answer, 1) << nId;
        EXPECT_EQ(parameter.GetAn(), CString(L"a@b.de")) << nId;
    }
}

// The typed address differs from the preset one, so a value written back on any of the three ways
// out would be noticed. The answer 0 is what tells the caller that nothing was accepted.
TEST(MailDialog, CancelEscapeAndTheCloseBoxGiveZeroAndLeaveTheParameter)
{
    for (CloseWay way : {CloseWay::CancelButton, CloseWay::Escape, CloseWay::CloseBox})
    {
        CEMailDialog parameter;
        parameter.SetAn(L"vorher@x.de");
        const int answer = RunScripted(&parameter, {[&]
                                                    {
                                                        ASSERT_NE(Open(), nullptr);
                                                        Type(Open(), Dialog::AnId, wxT("getippt@x.de"));
                                                        CloseWithout(Open(), way, Dialog::CancelId);
                                                    }});
        EXPECT_EQ(answer, 0) << CloseWayName(way);
        EXPECT_EQ(parameter.GetAn(), CString(L"vorher@x.de")) << CloseWayName(way);
    }
}

// The dialog accepts a mail without recipient, subject or text: OK is not held back and still
// answers 1. A caller that needs a recipient cannot rely on the answer alone.
TEST(MailDialog, AllFieldsEmptyAndOkGiveOneAndThreeEmptyTexts)
{
    CEMailDialog parameter;
    // Preset so that emptying the field has something to remove; the other two fields start empty
    // and are not touched.
    parameter.SetAn(L"a@b.de");
    const int answer = RunScripted(&parameter, {[&]
                                                {
                                                    ASSERT_NE(Open(), nullptr);
                                                    Type(Open(), Dialog::AnId, wxEmptyString);
                                                    ClickButton(Open(), Dialog::OkId);
                                                }});
    EXPECT_EQ(answer, 1);
    // The joined text is empty only if all three parts are, so one comparison covers the three
    // fields.
    EXPECT_EQ(parameter.GetAn() + parameter.GetBetreff() + parameter.GetText(), CString());
}

TEST(MailDialog, TheMailCommandsComposeQuestionOpensIt)
{
    // Without this call RunEMailDialog would not be tied to the dialog that the script waits for.
    RegisterPanes();
    // The three strings are filled by the call. The subject is passed along because the question
    // takes it, but the script types nothing there.
    CString an, betreff, text;
    const BOOL bAnswered = RunWithScript<Dialog>([&] { return RunEMailDialog(an, betreff, text); },
                                                 {[&]
                                                  {
                                                      ASSERT_NE(Open(), nullptr);
                                                      Type(Open(), Dialog::AnId, wxT("a@b.de"));
                                                      Type(Open(), Dialog::TextId, wxT("eins\nzwei"));
                                                      ClickButton(Open(), Dialog::OkId);
                                                  }});
    // Removes the composer before the checks, so that it is gone for later tests even if one of
    // the comparisons fails.
    SetEMailComposer(nullptr);
    EXPECT_TRUE(bAnswered);
    EXPECT_EQ(an, CString(L"a@b.de"));
    EXPECT_EQ(text, CString(L"eins\nzwei"));
}
