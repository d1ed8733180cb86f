/*
 * Runs NameDocumentWithKiChat from a document's text file to its changed record, with the dialogs
 * opening for real. The function makes its own dialogs, so the steps find them with OpenModal
 * instead of being handed a reference. Test body and steps share the fixture's document and fake
 * clipboard: a step reads the prompt from that clipboard and puts the chat's answer in its place.
 * Since the call blocks while a dialog is open, each script is built before it.
 */
#include "DialogSteps.h"
#include "documents/DocumentFolderFixture.h"

#include "ai/KiPrompts.h"
#include "ai/SiblingDocumentNames.h"
#include "ai/ui/KiAnswerPreview.h"
#include "ai/ui/KiChatDialog.h"
#include "ai/ui/KiPreviewDialog.h"
#include "platform/MessageBox.h"
#include "support/ModalScript.h"

#include <wx/app.h>

namespace
{
constexpr int TakeId = 1;
constexpr int ChatCancelId = 2;
constexpr int ApplyAllId = 1;

// Walks the wxWidgets list of top-level windows and returns the first one of the wanted type that
// is in its modal loop, or null. The IsModal test passes over dialogs that exist but are not shown
// modally, for which EndModal is not allowed.
template <class Dialog> Dialog* OpenModal()
{
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pDialog = dynamic_cast<Dialog*>(pWindow); pDialog != nullptr && pDialog->IsModal())
            return pDialog;
    return nullptr;
}

void EndAnyDialog()
{
    if (auto* pPreview = OpenModal<CKiPreviewDialog>())
        pPreview->EndModal(wxID_CANCEL);
    if (auto* pChat = OpenModal<CKiChatDialog>())
        pChat->EndModal(wxID_CANCEL);
}

class KiChatNamingTest : public DocumentFolderTest
{
protected:
    KiChatNamingTest()
    {
        m_pDocument = AddDocument(L"Scan", L"B000001.tif");
        m_pDocument->SetWurdeMitTexterkennungBearbeitet(1);
        AddDocument(L"Rechnung Wasser", L"B000002.tif");
        // Clears the flag after the setup, so that IsModified in a test tells only of what the
        // naming did.
        m_Document->SetModifiedFlag(FALSE);
    }

    CDokumentendatei* m_pDocument = nullptr;
    FakeClipboard m_Clipboard;
};

TEST_F(KiChatNamingTest, ThePromptGoesOnTheClipboardAndTheChatsAnswerThroughThePreviewIntoTheRecord)
{
    CScratchFolder::Write(PathInFolder("B000001.txt"), "  Stromrechnung vom April \n");
    // The expected prompt is built from the text without its outer blanks, so the comparison in
    // the first step also shows that "  Stromrechnung vom April \n" is trimmed on its way from the
    // file.
    const CString prompt =
        BuildKiChatPrompt(L"Stromrechnung vom April", CollectSiblingDocumentNames(m_pDocument, m_pDocument));
    CModalScript script({[&] {
                             CKiChatDialog* pChat = OpenModal<CKiChatDialog>();
                             ASSERT_NE(pChat, nullptr);
                             EXPECT_EQ(m_Clipboard.text, prompt);
                             // The chat's edit stays untouched, so the answer comes from the
                             // clipboard, which this line switches from the prompt to four lines.
                             // The first becomes the description and the last the comment, which
                             // gains a closing \r\n.
                             m_Clipboard.text = L"Rechnung Strom\nRechnung_Strom\n13.04.2024\nStrom im April";
                             PressButton(pChat, TakeId);
                         },
                         [] {
                             CKiPreviewDialog* pPreview = OpenModal<CKiPreviewDialog>();
                             ASSERT_NE(pPreview, nullptr);
                             EXPECT_EQ(TextOf(pPreview, KiPreviewDescription), wxT("Rechnung Strom"));
                             PressButton(pPreview, ApplyAllId);
                         }},
                        EndAnyDialog);
    NameDocumentWithKiChat(*m_pDocument);
    EXPECT_TRUE(script.Finished());
    EXPECT_NE(prompt.Find(L"Rechnung Wasser"), -1) << "the names of the documents beside it";
    EXPECT_EQ(m_pDocument->GetBezeichnung(), L"Rechnung Strom");
    EXPECT_EQ(m_pDocument->GetKommentar(), L"Strom im April\r\n");
    EXPECT_TRUE(m_Document->IsModified());
}

TEST_F(KiChatNamingTest, ACancelledChatChangesNothing)
{
    CScratchFolder::Write(PathInFolder("B000001.txt"), "Stromrechnung");
    CModalScript script({[] {
                            CKiChatDialog* pChat = OpenModal<CKiChatDialog>();
                            ASSERT_NE(pChat, nullptr);
                            PressButton(pChat, ChatCancelId);
                        }},
                        EndAnyDialog);
    NameDocumentWithKiChat(*m_pDocument);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(m_pDocument->GetBezeichnung(), L"Scan");
    EXPECT_FALSE(m_Document->IsModified());
}

TEST_F(KiChatNamingTest, WithoutTextOrWithoutClipboardOnlyABoxIsShown)
{
    struct Case
    {
        const char* text;
        bool placeable;
        const wchar_t* box;
        UINT icon;
    };
    const Case cases[] = {
        {" \r\n", true,
         L"Kein erkannter Text für die KI-Analyse vorhanden.\nBitte prüfen Sie, ob Tesseract eingerichtet ist und "
         L"Text erkannt wurde.",
         MB_ICONWARNING},
        {"Stromrechnung", false, L"Der Prompt konnte nicht in die Zwischenablage kopiert werden.", MB_ICONERROR},
    };
    for (const Case& c : cases)
    {
        CScratchFolder::Write(PathInFolder("B000001.txt"), c.text);
        m_Clipboard.placeable = c.placeable;
        ScopedMessageBoxScript boxes;
        CModalScript script(std::vector<std::function<void()>>(), EndAnyDialog);
        bool chatOpened = false;
        // The queued lambda runs when events are next processed: in the chat's modal loop if one
        // opened, otherwise in the Yield below. That Yield has to come before the pass ends,
        // because the lambda writes to the local chatOpened.
        wxTheApp->CallAfter([&chatOpened] { chatOpened = OpenModal<CKiChatDialog>() != nullptr; });
        NameDocumentWithKiChat(*m_pDocument);
        wxTheApp->Yield(true);
        EXPECT_FALSE(chatOpened) << c.text;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.text;
        EXPECT_EQ(boxes.Shown()[0], CString(c.box));
        EXPECT_EQ(boxes.ShownTypes()[0] & MB_ICONMASK, c.icon);
        EXPECT_EQ(m_pDocument->GetBezeichnung(), L"Scan");
    }
}
} // namespace
