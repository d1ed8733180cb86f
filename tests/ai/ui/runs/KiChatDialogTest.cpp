/*
 * Drives the chat dialog through its real modal loop and checks its texts, its buttons and the
 * answer it hands back. Each test supplies a list of steps that act on the open dialog; RunChat
 * makes the dialog, hands the steps to a CModalScript and enters DoModal. A FakeClipboard set up
 * before the run supplies the clipboard text. Values that must be seen while the window exists are
 * copied into locals by the steps, since RunChat destroys the dialog before it returns.
 */
#include "DialogSteps.h"

#include "ai/KiDialogLayouts.h"
#include "ai/ui/KiChatDialog.h"
#include "ai/ui/KiPaintedCtrl.h"
#include "platform/MessageBox.h"
#include "support/ControlLayoutCheck.h"
#include "support/ModalScript.h"

#include <gtest/gtest.h>

namespace
{
constexpr int TakeId = 1;
constexpr int CancelId = 2;

struct ChatRun
{
    int result = 0;
    CString answer;
};

// steps(dialog) only builds the lambdas, and the script takes them before DoModal, because DoModal
// returns only once the dialog has ended. The script's second argument is a callback that ends the
// dialog with wxID_CANCEL. The steps keep a reference to the local dialog, so they must not run
// after this function returns.
ChatRun RunChat(const std::function<std::vector<std::function<void()>>(CKiChatDialog&)>& steps)
{
    CKiChatDialog dialog(nullptr);
    CModalScript script(steps(dialog), [&dialog] { dialog.EndModal(wxID_CANCEL); });
    ChatRun run;
    run.result = dialog.DoModal();
    EXPECT_TRUE(script.Finished());
    run.answer = dialog.Answer();
    return run;
}

TEST(KiChatDialog, OpensWithItsTextsAndFlowAndIsDrawnWhole)
{
    FakeClipboard clipboard;
    wxImage image;
    wxImage flow;
    std::vector<std::string> findings;
    bool focusOnAnswer = false;
    wxSize client;
    RunChat(
        [&](CKiChatDialog& dialog) -> std::vector<std::function<void()>>
        {
            return {[&] {
                        EXPECT_EQ(dialog.GetTitle(), wxT("Dokument mit KI benennen"));
                        EXPECT_EQ(dialog.FindWindow(3002)->GetLabel(),
                                  wxT("Antwort der KI (bleibt das Feld leer, wird die Zwischenablage verwendet):"));
                        EXPECT_EQ(dialog.GetDefaultItem(), dialog.FindWindow(TakeId));
                        focusOnAnswer = wxWindow::FindFocus() == dialog.FindWindow(KiChatAnswer);
                        client = dialog.GetClientSize();
                        findings = CControlLayoutCheck(&dialog).Findings();
                        // Refresh only marks the window for repainting, so the capture sits in the
                        // next step, after the loop has had a chance to paint.
                        dialog.Refresh();
                    },
                    [&] {
                        image = CaptureClient(&dialog);
                        auto* pFlow = dynamic_cast<CKiPaintedCtrl*>(dialog.FindWindow(KiChatFlow));
                        // A failed ASSERT leaves just this lambda, so the press of Cancel below is
                        // then skipped while the test body still runs on.
                        ASSERT_NE(pFlow, nullptr);
                        flow = pFlow->Render().ConvertToImage();
                        PressButton(&dialog, CancelId);
                    }};
        });
    EXPECT_TRUE(focusOnAnswer);
    EXPECT_EQ(client.x, 580);
    EXPECT_GE(client.y, 446);
    for (const std::string& finding : findings)
        ADD_FAILURE() << finding;
    ASSERT_TRUE(image.IsOk());
    // Rendered for a reviewer to look at; made by this test in the build folder.
    image.SaveFile(wxT("ki_chat.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(flow.IsOk());
    EXPECT_EQ(wxColour(flow.GetRed(3, 3), flow.GetGreen(3, 3), flow.GetBlue(3, 3)).GetAsString(),
              wxColour(243, 247, 252).GetAsString());
    // Inside the first card, below its number.
    EXPECT_EQ(wxColour(flow.GetRed(20, 150), flow.GetGreen(20, 150), flow.GetBlue(20, 150)).GetAsString(),
              wxWHITE->GetAsString());
}

TEST(KiChatDialog, AnEditOfBlanksTakesTheClipboard)
{
    FakeClipboard clipboard;
    clipboard.text = L"  Beschreibung: x  ";
    const ChatRun run = RunChat(
        [](CKiChatDialog& dialog) -> std::vector<std::function<void()>>
        {
            return {[&dialog] {
                // Blanks and line breaks alone count as no answer, so the dialog falls back to the
                // clipboard and trims that too: "  Beschreibung: x  " comes back as "Beschreibung:
                // x".
                EditOf(&dialog, KiChatAnswer)->ChangeValue(wxT("  \n \n "));
                PressButton(&dialog, TakeId);
            }};
        });
    EXPECT_EQ(run.result, wxID_OK);
    EXPECT_EQ(run.answer, L"Beschreibung: x");
}

TEST(KiChatDialog, ATypedAnswerWinsOverTheClipboard)
{
    FakeClipboard clipboard;
    clipboard.text = L"Prompt";
    const ChatRun run = RunChat(
        [](CKiChatDialog& dialog) -> std::vector<std::function<void()>>
        {
            return {[&dialog] {
                // The typed text is trimmed at both ends and its line feed becomes \r\n: "
                // Antwort\nZeile 2 " comes back as "Antwort\r\nZeile 2".
                EditOf(&dialog, KiChatAnswer)->ChangeValue(wxT(" Antwort\nZeile 2 "));
                PressButton(&dialog, TakeId);
            }};
        });
    EXPECT_EQ(run.result, wxID_OK);
    EXPECT_EQ(run.answer, L"Antwort\r\nZeile 2");
}

TEST(KiChatDialog, PasteWithAnEmptyClipboardEmptiesTheEdit)
{
    FakeClipboard clipboard;
    RunChat(
        [](CKiChatDialog& dialog) -> std::vector<std::function<void()>>
        {
            return {[&dialog] {
                        // The old text gives the check its meaning: an edit that the paste left
                        // untouched would still read "alt" in the next step.
                        EditOf(&dialog, KiChatAnswer)->ChangeValue(wxT("alt"));
                        PressButton(&dialog, KiChatPaste);
                    },
                    [&dialog] {
                        EXPECT_EQ(TextOf(&dialog, KiChatAnswer), wxT(""));
                        PressButton(&dialog, CancelId);
                    }};
        });
}

TEST(KiChatDialog, PasteReplacesTheEditsText)
{
    FakeClipboard clipboard;
    clipboard.text = L"Antwort\r\nZeile 2";
    RunChat(
        [](CKiChatDialog& dialog) -> std::vector<std::function<void()>>
        {
            return {[&dialog] {
                        EditOf(&dialog, KiChatAnswer)->ChangeValue(wxT("alt"));
                        PressButton(&dialog, KiChatPaste);
                    },
                    [&dialog] {
                        // The edit reads back with bare line feeds, so the clipboard's \r\n is
                        // seen as \n here.
                        EXPECT_EQ(TextOf(&dialog, KiChatAnswer), wxT("Antwort\nZeile 2"));
                        PressButton(&dialog, CancelId);
                    }};
        });
}

TEST(KiChatDialog, WithoutAnyAnswerItSaysSoAndStaysOpen)
{
    FakeClipboard clipboard;
    ScopedMessageBoxScript boxes;
    bool stillOpen = false;
    const ChatRun run = RunChat(
        [&](CKiChatDialog& dialog) -> std::vector<std::function<void()>>
        {
            return {[&dialog] { PressButton(&dialog, TakeId); },
                    [&] {
                        stillOpen = dialog.IsModal();
                        PressButton(&dialog, CancelId);
                    }};
        });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(run.result, wxID_CANCEL);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0],
              L"Es liegt keine Antwort vor. Bitte kopieren Sie die Antwort der KI in die Zwischenablage.");
    EXPECT_EQ(boxes.ShownTypes()[0] & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
}

TEST(KiChatDialog, TheCloseBoxCancels)
{
    FakeClipboard clipboard;
    // The clipboard holds usable text, so an empty answer shows that closing does not fall back to
    // it.
    clipboard.text = L"x";
    const ChatRun run =
        RunChat([](CKiChatDialog& dialog) -> std::vector<std::function<void()>> { return {[&dialog] { dialog.Close(); }}; });
    EXPECT_EQ(run.result, wxID_CANCEL);
    EXPECT_TRUE(run.answer.IsEmpty());
}
} // namespace
