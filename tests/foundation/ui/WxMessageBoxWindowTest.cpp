/*
 * Opens message boxes through AfxMessageBox and checks what they show and what they answer. The
 * call blocks until the box is closed, so each test first creates a CDialogCloser, whose action
 * runs from a timer while the box is open. Press supplies an action that copies the box into a
 * ShownBox and then sends the click; the test compares the copy after the call has returned. The
 * adapters must be installed and CScopedInteractiveMode alive before a box opens.
 */
#include "DialogCloser.h"

#include "foundation/ui/WxAdapters.h"
#include "platform/MessageBox.h"
#include "support/ControlLayoutCheck.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
// What a box showed: its buttons left to right, the default one, its text and whether
// it has an icon; filled while the box is open.
struct ShownBox
{
    std::vector<wxString> buttons;
    wxString defaultButton;
    wxString text;
    bool icon = false;
    // What CControlLayoutCheck reported about the open box; empty when it found nothing.
    std::vector<std::string> findings;
};

// Looks at direct children only and sorts them by x, because the order of the child list need not
// be the order on the screen.
std::vector<wxButton*> ButtonsLeftToRight(wxDialog& dialog)
{
    std::vector<wxButton*> buttons;
    for (wxWindow* pChild : dialog.GetChildren())
        if (auto* pButton = dynamic_cast<wxButton*>(pChild))
            buttons.push_back(pButton);
    std::sort(buttons.begin(), buttons.end(),
              [](const wxButton* a, const wxButton* b) { return a->GetPosition().x < b->GetPosition().x; });
    return buttons;
}

// Reads the box, then presses the button of the label as the user's click does.
CDialogCloser::CloseAction Press(const wxString& label, ShownBox& shown)
{
    // The action runs after Press has returned: the label is copied into it, but shown is held by
    // reference and must outlive the closer.
    return [label, &shown](wxDialog& dialog)
    {
        // The action runs again after answering false; starting afresh keeps the buttons of an
        // earlier try from being listed twice.
        shown = ShownBox();
        for (wxWindow* pChild : dialog.GetChildren())
        {
            if (auto* pText = dynamic_cast<wxStaticText*>(pChild))
                shown.text = pText->GetLabel();
            // Once an icon is found it stays found, whatever children follow.
            shown.icon = shown.icon || dynamic_cast<wxStaticBitmap*>(pChild) != nullptr;
        }
        wxButton* pPressed = nullptr;
        for (wxButton* pButton : ButtonsLeftToRight(dialog))
        {
            shown.buttons.push_back(pButton->GetLabel());
            // Stays empty when the default item is none of the listed buttons.
            if (dialog.GetDefaultItem() == pButton)
                shown.defaultButton = pButton->GetLabel();
            if (pButton->GetLabel() == label)
                pPressed = pButton;
        }
        shown.findings = CControlLayoutCheck(&dialog).Findings();
        // Without a button of that label nothing is pressed, and the closer tries again later.
        if (pPressed == nullptr)
            return false;
        // A command event travels from the button up to its dialog, so it is given the button's id
        // and source as a real click would have.
        wxCommandEvent click(wxEVT_BUTTON, pPressed->GetId());
        click.SetEventObject(pPressed);
        pPressed->GetEventHandler()->ProcessEvent(click);
        return true;
    };
}
} // namespace

// The read-only question of a deletion: Yes, No and Cancel with the question icon
// under the caption "Warning"; the seam answers the button the user chose.
TEST(WxMessageBoxWindow, QuestionWithCaptionAnswersTheChosenButton)
{
    InstallWxAdapters();
    CScopedInteractiveMode interactive;
    const struct
    {
        const wchar_t* label;
        int expected;
    } cases[] = {{L"&Ja", IDYES}, {L"&Nein", IDNO}, {L"Abbrechen", IDCANCEL}};
    for (const auto& c : cases)
    {
        ShownBox shown;
        CDialogCloser closer(Press(c.label, shown));
        const int answer = AfxMessageBox(L"brief.txt is read olny. Do you want delete it?", L"Warning",
                                         MB_YESNOCANCEL | MB_ICONQUESTION);
        EXPECT_EQ(answer, c.expected);
        ASSERT_TRUE(closer.WasClosedFromTheTimer());
        EXPECT_EQ(closer.OpenedCount(), 1);
        EXPECT_EQ(closer.Title(), wxString("Warning"));
        EXPECT_EQ(shown.text, wxString("brief.txt is read olny. Do you want delete it?"));
        // GetLabel keeps the mnemonic mark, so the labels are compared, and looked up by Press,
        // with their "&".
        EXPECT_EQ(shown.buttons, (std::vector<wxString>{wxT("&Ja"), wxT("&Nein"), wxT("Abbrechen")}));
        EXPECT_EQ(shown.defaultButton, wxT("&Ja"));
        EXPECT_TRUE(shown.icon);
        EXPECT_EQ(shown.findings, std::vector<std::string>{});
    }
}

TEST(WxMessageBoxWindow, OkBoxWithErrorIconUnderTheProgramsName)
{
    InstallWxAdapters();
    CScopedInteractiveMode interactive;
    ShownBox shown;
    CDialogCloser closer(Press(wxT("OK"), shown));
    // This overload takes no caption, which is why the title checked below is the program's name.
    EXPECT_EQ(AfxMessageBox(L"Testfall fehlgeschlagen: Ärger", MB_OK | MB_ICONERROR), IDOK);
    ASSERT_TRUE(closer.WasClosedFromTheTimer());
    EXPECT_EQ(closer.Title(), wxString("ORVA"));
    EXPECT_EQ(shown.text, wxString::FromUTF8("Testfall fehlgeschlagen: Ärger"));
    EXPECT_EQ(shown.buttons, std::vector<wxString>{wxT("OK")});
    EXPECT_TRUE(shown.icon);
}

// Each kind of box with its buttons in the order of the desktop the program comes
// from, the default button where the type names it.
TEST(WxMessageBoxWindow, EveryKindOfBoxHasItsGermanButtonsInTheirOrder)
{
    InstallWxAdapters();
    CScopedInteractiveMode interactive;
    // In each row the pressed button is also the default one: MB_DEFBUTTON2 moves it to the second
    // of "&Ja" and "&Nein", MB_DEFBUTTON3 to the third, "&Ignorieren"; without such a flag it is
    // the first.
    const struct
    {
        UINT type;
        std::vector<wxString> buttons;
        const wchar_t* pressed;
        int answer;
        const wchar_t* defaultButton;
    } cases[] = {
        {MB_OKCANCEL, {wxT("OK"), wxT("Abbrechen")}, L"OK", IDOK, L"OK"},
        {MB_YESNO | MB_DEFBUTTON2, {wxT("&Ja"), wxT("&Nein")}, L"&Nein", IDNO, L"&Nein"},
        {MB_RETRYCANCEL, {wxT("&Wiederholen"), wxT("Abbrechen")}, L"&Wiederholen", IDRETRY, L"&Wiederholen"},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {wxT("&Abbrechen"), wxT("&Wiederholen"), wxT("&Ignorieren")},
         L"&Ignorieren", IDIGNORE, L"&Ignorieren"},
    };
    for (const auto& c : cases)
    {
        ShownBox shown;
        CDialogCloser closer(Press(c.pressed, shown));
        EXPECT_EQ(AfxMessageBox(L"Frage", c.type), c.answer) << c.type;
        EXPECT_EQ(shown.buttons, c.buttons) << c.type;
        EXPECT_EQ(shown.defaultButton, wxString(c.defaultButton)) << c.type;
        // No row asks for an icon, so none may appear.
        EXPECT_FALSE(shown.icon) << c.type;
    }
}

// Escape answers Cancel where the box has it and OK for a box with OK alone; a yes-or-no
// box waits for its answer.
TEST(WxMessageBoxWindow, EscapeAnswersCancelOrOkAndLeavesAYesNoBoxOpen)
{
    InstallWxAdapters();
    CScopedInteractiveMode interactive;
    const struct
    {
        UINT type;
        int answer;
    } cases[] = {{MB_YESNOCANCEL, IDCANCEL}, {MB_OK, IDOK}, {MB_YESNO, IDNO}};
    for (const auto& c : cases)
    {
        bool bStillOpen = false;
        CDialogCloser closer(
            [&](wxDialog& dialog)
            {
                // wxWidgets offers a key to the dialog as this event before the focused control
                // gets it, so the test does not depend on the focus.
                wxKeyEvent escape(wxEVT_CHAR_HOOK);
                escape.m_keyCode = WXK_ESCAPE;
                escape.SetEventObject(&dialog);
                dialog.GetEventHandler()->ProcessEvent(escape);
                if (c.type != MB_YESNO)
                    return true;
                // Tries the close box as well; a box still modal afterwards has ignored both ways
                // out.
                dialog.Close();
                bStillOpen = dialog.IsModal();
                // The open box still needs an answer, or AfxMessageBox would not return; the click
                // goes straight to the dialog with the id of No.
                wxCommandEvent click(wxEVT_BUTTON, IDNO);
                dialog.GetEventHandler()->ProcessEvent(click);
                return true;
            });
        EXPECT_EQ(AfxMessageBox(L"Frage", c.type), c.answer) << c.type;
        if (c.type == MB_YESNO)
        {
            EXPECT_TRUE(bStillOpen) << "neither Escape nor the close box answers a yes-or-no question";
        }
    }
}
