// The AI result window: plain answers in a read-only edit, Markdown as a page from a file
// of its own that goes with the window, the copy of the source, the buttons' places and
// the placement kept for the next window.
#include "../../../folders/ui/DialogTestSupport.h"

#include "ai/OllamaResultPlacement.h"
#include "ai/ui/OllamaResultFrame.h"
#include "foundation/ui/WxClipboard.h"
#include "platform/AppProfile.h"
#include "support/ToolkitWaits.h"
#include "viewer/ui/AlternateBrowser.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace
{
// Clipboard, stored placement and monitor test are shared by the process, so the fixture sets them
// up afresh for each test. The result frames belong to themselves: a test closes its frame and
// lets the event loop delete it.
class ResultWindowTest : public ::testing::Test
{
protected:
    ResultWindowTest()
    {
        SetClipboard(&m_Clipboard);
        // Forgets a placement stored by an earlier test, so that the first window opens at its
        // default size of 780 by 540.
        WriteProfileInt(L"COllamaResultFrame", L"HasSaved", 0);
    }
    ~ResultWindowTest() override
    {
        SetClipboard(nullptr);
        SetResultWindowMonitorTest({});
    }

    CWxClipboard m_Clipboard;
};
} // namespace

TEST_F(ResultWindowTest, PlainSentencesOpenInAReadOnlyEditAndTheCopyTakesTheSource)
{
    COllamaResultFrame* pFrame = ShowOllamaResult(L"Ollama Analyse-Ergebnis (Rechnung - qwen3:8b)",
                                                  L"Die Rechnung ist bezahlt.\r\nBetrag: 12 Euro.");
    ASSERT_NE(pFrame, nullptr);
    Settle();
    EXPECT_FALSE(pFrame->IsMarkdownMode());
    EXPECT_EQ(pFrame->GetTitle(), wxT("Ollama Analyse-Ergebnis (Rechnung - qwen3:8b)"));
    ASSERT_NE(pFrame->GetAnswerEdit(), nullptr);
    EXPECT_FALSE(pFrame->GetAnswerEdit()->IsEditable());
    EXPECT_EQ(pFrame->GetAnswerEdit()->GetNumberOfLines(), 2);
    EXPECT_EQ(pFrame->GetAnswerEdit()->GetBackgroundColour(), *wxWHITE);
    EXPECT_EQ(pFrame->GetSize(), wxSize(780, 540));
    ClickButton(pFrame, COllamaResultFrame::CopyId);
    CString copied;
    EXPECT_TRUE(m_Clipboard.ReadText(copied));
    // The line break must still be \r\n, as it was in the answer handed in.
    EXPECT_EQ(copied, CString(L"Die Rechnung ist bezahlt.\r\nBetrag: 12 Euro."));
    EXPECT_EQ(CControlLayoutCheck(pFrame).Findings(), std::vector<std::string>{});
    EXPECT_TRUE(RenderWindow(pFrame, wxT("ai_result_plain.png")));
    // Closing leads to the frame's deletion in the event loop, so pFrame must not be used after
    // Settle.
    pFrame->Close();
    Settle();
}

TEST_F(ResultWindowTest, AMarkdownAnswerIsAPageWhoseFileGoesWithTheWindow)
{
    const CString answer = L"# Ergebnis\n\n| Feld | Wert |\n|---|---|\n| Betrag | 12 € |\n";
    COllamaResultFrame* pFrame = ShowOllamaResult(L"Ergebnis", answer);
    ASSERT_NE(pFrame, nullptr);
    Settle();
    ASSERT_TRUE(pFrame->IsMarkdownMode());
    // Kept in a local because the frame can no longer be asked for it once it has closed, which is
    // when the file must be gone.
    const CString page = pFrame->GetPageFile();
    ASSERT_FALSE(page.IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(ToUTF8(page)));
    ASSERT_NE(pFrame->GetBrowser(), nullptr);
    EXPECT_EQ(pFrame->GetBrowser()->GetCurrentAddress(), L"file://" + page);
    EXPECT_EQ(pFrame->GetBrowser()->GetCurrentAddress().Left(8), CString(L"file:///"));
    // The browser takes the place of the edit, so callers must expect null here in Markdown mode.
    EXPECT_EQ(pFrame->GetAnswerEdit(), nullptr);
    ClickButton(pFrame, COllamaResultFrame::CopyId);
    CString copied;
    EXPECT_TRUE(m_Clipboard.ReadText(copied));
    EXPECT_EQ(copied, answer);
    ClickButton(pFrame, COllamaResultFrame::CloseId);
    Settle();
    EXPECT_FALSE(std::filesystem::exists(ToUTF8(page)));
}

TEST_F(ResultWindowTest, AVeryNarrowWindowPutsBothButtonsAtTheLeft)
{
    COllamaResultFrame* pFrame = ShowOllamaResult(L"Ergebnis", L"Kurz.");
    ASSERT_NE(pFrame, nullptr);
    // Both buttons are placed from the right edge: at a width of 700, Close stands at 700 - 120
    // and Copy at 700 - 360. At 100 that would give -20 and -260, so both stop at the margin of
    // 10.
    pFrame->SetClientSize(100, 300);
    pFrame->LayoutControls();
    EXPECT_EQ(pFrame->FindWindow(COllamaResultFrame::CopyId)->GetPosition().x, 10);
    EXPECT_EQ(pFrame->FindWindow(COllamaResultFrame::CloseId)->GetPosition().x, 10);
    pFrame->SetClientSize(700, 400);
    pFrame->LayoutControls();
    EXPECT_EQ(pFrame->FindWindow(COllamaResultFrame::CloseId)->GetPosition(), wxPoint(580, 362));
    EXPECT_EQ(pFrame->FindWindow(COllamaResultFrame::CopyId)->GetPosition(), wxPoint(340, 362));
    // The edit fills the width between margins of 10 and ends at 352, 10 above the buttons.
    EXPECT_EQ(pFrame->GetAnswerEdit()->GetRect(), wxRect(10, 10, 680, 342));
    pFrame->Close();
    Settle();
}

TEST_F(ResultWindowTest, TheClosedWindowsPlacementOpensTheNextOneOnlyWhenItLiesOnAMonitor)
{
    COllamaResultFrame* pFrame = ShowOllamaResult(L"Erstes", L"Eins.");
    ASSERT_NE(pFrame, nullptr);
    pFrame->SetSize(40, 50, 500, 400);
    Settle();
    // Read back after settling, because the window manager may not grant exactly the rectangle
    // asked for.
    const wxRect closedAt = pFrame->GetRect();
    pFrame->Close();
    Settle();
    EXPECT_EQ(GetProfileInt(L"COllamaResultFrame", L"HasSaved", 0), 1u);
    // The placement is stored as edges, not as a size, so the right edge is x plus width.
    // GetProfileInt gives an unsigned value, hence the cast.
    EXPECT_EQ(static_cast<int>(GetProfileInt(L"COllamaResultFrame", L"Right", 0)), closedAt.x + closedAt.width);
    COllamaResultFrame* pNext = ShowOllamaResult(L"Zweites", L"Zwei.");
    ASSERT_NE(pNext, nullptr);
    Settle();
    EXPECT_EQ(pNext->GetSize(), closedAt.GetSize());
    pNext->Close();
    Settle();
    // Claims that no monitor holds the stored rectangle. The placement saved by the second window
    // is then passed over and the default size returns. The destructor takes this function away
    // again.
    SetResultWindowMonitorTest([](const ResultWindowRect&) { return false; });
    COllamaResultFrame* pElsewhere = ShowOllamaResult(L"Drittes", L"Drei.");
    ASSERT_NE(pElsewhere, nullptr);
    EXPECT_EQ(pElsewhere->GetSize(), wxSize(780, 540));
    pElsewhere->Close();
    Settle();
}
