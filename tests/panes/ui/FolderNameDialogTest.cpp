// The dialog "Ordnername": the path that follows the designation, what it shows and
// gives back, and the folders' folder-name question that the program's registrations
// answer with it.
#include "ParameterDialogTestSupport.h"

#include "folders/FolderNamePrompt.h"
#include "panes/ui/Eingabe_Ordnername_Dialog.h"
#include "panes/ui/PanesRegistration.h"
#include "platform/FontScale.h"

namespace
{
using Dialog = CEingabe_Ordnername_Dialog;

Dialog* Open()
{
    return OpenDialog<Dialog>();
}

// The steps run while RunDialog is still waiting for the dialog to close, and its answer is handed
// through once one of them has closed it. A step list that never closes the dialog would leave the
// call waiting.
int RunScripted(CEingabe_Ordnername* pParameter, std::vector<std::function<void()>> steps)
{
    return RunWithScript<Dialog>([&] { return RunDialog(pParameter); }, std::move(steps));
}
} // namespace

// The path is derived from the designation as it is typed. For " Über Maße " the outer blanks go,
// Ü becomes Ue, ß becomes ss and the inner blank an underscore, which gives Ueber_Masse. In "Dr.
// Meier" the dot and the blank each become an underscore, hence the two in a row.
TEST(FolderNameDialog, ThePathFollowsTheTypedDesignation)
{
    const struct
    {
        const wchar_t* typed;
        const wchar_t* path;
    } cases[] = {{L" Über Maße ", L"Ueber_Masse"}, {L"Dr. Meier", L"Dr__Meier"}, {L"", L""}};
    for (const auto& c : cases)
    {
        CEingabe_Ordnername parameter;
        wxString shown;
        // Starts as true, the opposite of what is expected, so that the check below cannot pass
        // unless the step really asked the control.
        bool bPathEnabled = true;
        const int answer = RunScripted(&parameter, {[&]
                                                    {
                                                        ASSERT_NE(Open(), nullptr);
                                                        // Some other text goes in first so that each case is
                                                        // a real change. Without it the empty case would
                                                        // start from an empty edit and an empty path, and
                                                        // would pass even if clearing the designation left
                                                        // the old path standing.
                                                        Type(Open(), Dialog::BezeichnerId, wxT("vorher"));
                                                        Type(Open(), Dialog::BezeichnerId, wxString(c.typed));
                                                        shown = TextOf(Open(), Dialog::PfadId);
                                                        bPathEnabled = Open()->FindWindow(Dialog::PfadId)->IsEnabled();
                                                        ClickButton(Open(), Dialog::OkId);
                                                    }});
        EXPECT_EQ(answer, 1);
        EXPECT_EQ(shown, wxString(c.path)) << ToUTF8(c.typed);
        EXPECT_FALSE(bPathEnabled);
        // Only the path is converted. The designation comes back exactly as typed, in the first
        // case with its leading and trailing blank.
        EXPECT_EQ(parameter.GetBezeichner(), CString(c.typed));
        EXPECT_EQ(parameter.GetPfad(), CString(c.path));
    }
}

// The two presets contradict each other on purpose: anderer_pfad is not what "Dr. Meier" converts
// to. The dialog must show Dr__Meier as soon as it opens, without any typing, and OK must store
// that path in place of the preset one.
TEST(FolderNameDialog, APresetPathGivesWayToThePathOfThePresetDesignation)
{
    CEingabe_Ordnername parameter;
    parameter.SetBezeichner(L"Dr. Meier");
    parameter.SetPfad(L"anderer_pfad");
    std::vector<std::string> findings;
    wxPoint corner;
    wxString shown;
    const int answer = RunScripted(&parameter, {[&]
                                                {
                                                    ASSERT_NE(Open(), nullptr);
                                                    Settle();
                                                    corner = Open()->GetPosition();
                                                    findings = CControlLayoutCheck(Open()).Findings();
                                                },
                                                [&]
                                                {
                                                    EXPECT_EQ(Open()->GetTitle(), wxT("Ordnername"));
                                                    EXPECT_EQ(TextOf(Open(), Dialog::BezeichnerLabelId), wxT("Bezeichner"));
                                                    EXPECT_EQ(TextOf(Open(), Dialog::PfadLabelId), wxT("Pfad"));
                                                    EXPECT_EQ(TextOf(Open(), Dialog::BezeichnerId), wxT("Dr. Meier"));
                                                    shown = TextOf(Open(), Dialog::PfadId);
                                                    // Rendered for a reviewer to look at; made by this test in the build folder.
                                                    EXPECT_TRUE(RenderWindow(Open(), wxT("dialog_foldername.png")));
                                                    // Enter in the designation must act as OK; nothing
                                                    // else in this script closes the dialog.
                                                    PressEnterIn(Open(), Dialog::BezeichnerId);
                                                }});
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(shown, wxT("Dr__Meier"));
    EXPECT_EQ(parameter.GetPfad(), CString(L"Dr__Meier"));
    EXPECT_EQ(findings, std::vector<std::string>{});
    EXPECT_EQ(corner, CentredCorner({Dialog::TemplateWidth, Dialog::TemplateHeight}));
}

// The counterpart of the test above: with an empty designation there is nothing to derive a path
// from, so the preset one must stay visible. An empty path here would mean that opening the dialog
// had converted the empty designation over it.
TEST(FolderNameDialog, WithoutAPresetDesignationThePresetPathShows)
{
    CEingabe_Ordnername parameter;
    parameter.SetPfad(L"vorgabe");
    wxString shown;
    RunScripted(&parameter, {[&]
                             {
                                 ASSERT_NE(Open(), nullptr);
                                 shown = TextOf(Open(), Dialog::PfadId);
                                 ClickButton(Open(), Dialog::CancelId);
                             }});
    EXPECT_EQ(shown, wxT("vorgabe"));
}

// Typing Neu changes the path shown in the dialog as well as the designation, so both values of
// the parameter are compared afterwards. Neither may have moved away from Akten, whichever way the
// dialog was closed.
TEST(FolderNameDialog, CancelEscapeAndTheCloseBoxGiveZeroAndLeaveTheParameter)
{
    for (CloseWay way : {CloseWay::CancelButton, CloseWay::Escape, CloseWay::CloseBox})
    {
        CEingabe_Ordnername parameter;
        parameter.SetBezeichner(L"Akten");
        parameter.SetPfad(L"Akten");
        const int answer = RunScripted(&parameter, {[&]
                                                    {
                                                        ASSERT_NE(Open(), nullptr);
                                                        Type(Open(), Dialog::BezeichnerId, wxT("Neu"));
                                                        CloseWithout(Open(), way, Dialog::CancelId);
                                                    }});
        EXPECT_EQ(answer, 0) << CloseWayName(way);
        EXPECT_EQ(parameter.GetBezeichner(), CString(L"Akten")) << CloseWayName(way);
        EXPECT_EQ(parameter.GetPfad(), CString(L"Akten")) << CloseWayName(way);
    }
}

TEST(FolderNameDialog, WithoutAParameterTheEditsAreEmptyAndOkGivesOne)
{
    wxString shown = wxT("<not shown>");
    const int answer = RunScripted(nullptr, {[&]
                                             {
                                                 ASSERT_NE(Open(), nullptr);
                                                 shown = TextOf(Open(), Dialog::BezeichnerId) +
                                                         TextOf(Open(), Dialog::PfadId);
                                                 ClickButton(Open(), Dialog::OkId);
                                             }});
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(shown, wxString());
}

TEST(FolderNameDialog, TheFoldersFolderNameQuestionOpensIt)
{
    // Ties PromptFolderName to the dialog and must run before the question is asked.
    RegisterPanes();
    // Both strings are passed in as presets and receive the result. Only the designation is typed,
    // so the new path Vertraege shows that the derived value, with ä turned into ae, also travels
    // back to the caller.
    CString bezeichner = L"Neuer Ordner";
    CString pfad = L"Neuer_Ordner";
    const BOOL bAnswered = RunWithScript<Dialog>([&] { return PromptFolderName(bezeichner, pfad); },
                                                 {[&]
                                                  {
                                                      ASSERT_NE(Open(), nullptr);
                                                      Type(Open(), Dialog::BezeichnerId, wxT("Verträge"));
                                                      ClickButton(Open(), Dialog::OkId);
                                                  }});
    // Takes the registered answer out again, because it would otherwise stay in force for the
    // tests that run after this one.
    SetFolderNamePrompt(nullptr);
    EXPECT_TRUE(bAnswered);
    EXPECT_EQ(bezeichner, CString(L"Verträge"));
    EXPECT_EQ(pfad, CString(L"Vertraege"));
}

// With the dialog font enlarged in the options, every control still lies whole inside
// the dialog, the buttons of its last row included.
TEST(FolderNameDialog, EveryControlFitsAlsoWithALargerDialogFont)
{
    // The plain size is included as the base case; a finding that appears only at 1.25 or 1.5 then
    // points to the scaling and not to the layout as such.
    for (double scale : {1.0, 1.25, 1.5})
    {
        // Set before the dialog is created, so that its controls are built and laid out with the
        // scaled font from the start.
        SetFontScaleFactor(scale);
        CEingabe_Ordnername parameter;
        parameter.SetBezeichner(L"Dr. Meier");
        std::vector<std::string> findings;
        RunScripted(&parameter, {[&]
                                 {
                                     ASSERT_NE(Open(), nullptr);
                                     Settle();
                                 },
                                 [&]
                                 {
                                     // Measured in a second step, after the first one has let the
                                     // window settle, so that the check sees the final positions
                                     // of the controls.
                                     findings = CControlLayoutCheck(Open()).Findings();
                                     ClickButton(Open(), Dialog::CancelId);
                                 }});
        EXPECT_EQ(findings, std::vector<std::string>{}) << scale;
    }
    // The factor is not tied to one dialog and would carry over into later tests, so it goes back
    // to the plain size.
    SetFontScaleFactor(1.0);
}
