// The report preview's form in a project window: the report the tree filled in its memo,
// its buttons, copying, the font buttons, the hints it leaves alone and its sizing.
#include "ReportWindowSupport.h"

#include "model/ViewHints.h"
#include "shell/HelpTopic.h"
#include "ui/controls/MemoEdit.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/fonts/UiFonts.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/tooltip.h>

namespace
{
// The memo text that FillWith(count) leads to. The underline has 13 signs, one for each letter of
// the heading, and every line ends in CR LF. That makes 3 + 2 * count lines, so Expected(1) has
// five, the last of them empty.
wxString Expected(int count)
{
    wxString text = wxT("Monatsbericht\r\n=============\r\n\r\n");
    for (int i = 1; i <= count; ++i)
        text += wxString::Format(wxT("Zeile %d\r\n\r\n"), i);
    return text;
}

// Hands a button event to the button's own handler. ProcessEvent runs the handlers before it
// returns, so the effect can be checked on the next line. The id and the event object are set
// because a command event climbs to the parent windows, where handlers are matched by id.
void Click(wxWindow* pButton)
{
    wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
    click.SetEventObject(pButton);
    pButton->GetEventHandler()->ProcessEvent(click);
}

class ReportPreviewFormTest : public ReportWindowTest
{
};

TEST_F(ReportPreviewFormTest, TheFormShowsTheFilledReportWithItsThreeButtons)
{
    // The lines must be in the root before the preview is shown, because a memo that already holds
    // text is not filled again.
    FillWith(200);
    OpenAtScreenSize();
    CBericht_Vorschau_Dialog* pForm = ShowPreview(m_pPreview);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTemplateId(), 10542u);
    EXPECT_EQ(pForm->GetPreview(), m_pPreview);
    EXPECT_EQ(pForm->GetReport(), m_pPreview->GetReport());
    EXPECT_EQ(m_pPreview->GetPreviewLines().GetSize(), 3 + 2 * 200);
    auto* pMemo = Control<CMemoEdit>(CBericht_Vorschau_Dialog::MemoId);
    ASSERT_NE(pMemo, nullptr);
    // The text lines of the report: the heading with its underline, then each text with
    // an empty line.
    EXPECT_EQ(pMemo->GetValue(), Expected(200));
    EXPECT_EQ(pMemo->GetOwnerText(), CString(L"CBericht_Vorschau_PREVIEW"));
    // Only the last 25 characters are compared, which is the length of the page's name; the path
    // before it is left open.
    EXPECT_EQ(GetHelpTopic().Right(25), CString(L"FormCBericht_Vorschau.htm"));
    const struct
    {
        int id;
        const wchar_t* tooltip;
    } buttons[] = {
        {CBericht_Vorschau_Dialog::BiggerButtonId, L"Vergrößert die Schrift\nin der Vorschau."},
        {CBericht_Vorschau_Dialog::SmallerButtonId, L"Verkleinert die Schrift\nin der Vorschau."},
        {CBericht_Vorschau_Dialog::CopyButtonId, L"Kopiert den Bericht in die Zwischenablage"},
    };
    // GetRight is the last pixel inside a button, so after one that ends at pixel 99 the next must
    // start at 99 or later. Starting from 0 lets the first button stand at the form's very edge.
    int lastRight = 0;
    for (const auto& button : buttons)
    {
        auto* pButton = Control<CMFCButton>(button.id);
        ASSERT_NE(pButton, nullptr) << button.id;
        EXPECT_TRUE(pButton->IsShown());
        EXPECT_TRUE(pButton->IsEnabled());
        ASSERT_NE(pButton->GetToolTip(), nullptr);
        EXPECT_EQ(pButton->GetToolTip()->GetTip(), wxString(button.tooltip));
        EXPECT_TRUE(pButton->GetBitmap().IsOk()) << button.id;
        EXPECT_GT(pButton->GetRect().x, lastRight - 1) << "the buttons stand side by side";
        EXPECT_LT(pButton->GetRect().GetBottom(), pMemo->GetRect().y) << "above the memo";
        lastRight = pButton->GetRect().GetRight();
    }
    const std::vector<std::string> findings = LayoutFindings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("report_preview.png")));
}

TEST_F(ReportPreviewFormTest, TheCopyButtonPutsTheReportOnTheDesktopClipboard)
{
    FillWith(2);
    OpenAtScreenSize();
    ASSERT_NE(ShowPreview(m_pPreview), nullptr);
    CString rtf;
    m_pPreview->GetReport()->GetRtf(rtf);
    wxString rtfRead;
    wxString textRead;
    // Other test programs never share this display's clipboard; one try is enough.
    Click(Control(CBericht_Vorschau_Dialog::CopyButtonId));
    PumpFor(50);
    ASSERT_TRUE(wxTheClipboard->Open());
    // The same RTF is offered under two format names and has to read back alike from both. rtfRead
    // keeps the last one for the checks after the clipboard is closed.
    for (const wxString& name : {wxString(wxT("Rich Text Format")), wxString(wxT("text/rtf"))})
    {
        wxCustomDataObject data{wxDataFormat(name)};
        ASSERT_TRUE(wxTheClipboard->IsSupported(wxDataFormat(name))) << name;
        ASSERT_TRUE(wxTheClipboard->GetData(data)) << name;
        // The size is passed because raw clipboard data need not end in a zero. ISO 8859-1 maps
        // each byte to one character, so the comparison works byte by byte.
        rtfRead = wxString(static_cast<const char*>(data.GetData()), wxConvISO8859_1, data.GetSize());
        EXPECT_EQ(rtfRead, wxString(rtf.GetString())) << name;
    }
    wxTextDataObject text;
    ASSERT_TRUE(wxTheClipboard->GetData(text));
    textRead = text.GetText();
    wxTheClipboard->Close();
    EXPECT_TRUE(rtfRead.StartsWith(wxT("{\\rtf1\\ansi")));
    EXPECT_NE(rtfRead.Find(wxT("Zeile 2")), wxNOT_FOUND);
    // Read back from the clipboard, the lines end in a bare line feed, unlike the memo's CR LF.
    EXPECT_EQ(textRead, wxT("Monatsbericht\n=============\n\nZeile 1\n\nZeile 2\n\n"));
}

TEST_F(ReportPreviewFormTest, ThreeLinesEndInCrLfAndTheMemoIsReadOnlyWhileTheFormIsDisabled)
{
    // FillWith is not called, so heading and lines stay empty and the report holds nothing but
    // these three plain lines.
    m_pRoot->plainLines = {L"a", L"b", L"c"};
    OpenAtScreenSize();
    CBericht_Vorschau_Dialog* pForm = ShowPreview(m_pPreview);
    ASSERT_NE(pForm, nullptr);
    CMemoEdit* pMemo = pForm->GetMemo();
    EXPECT_EQ(pMemo->GetValue(), wxT("a\r\nb\r\nc\r\n"));

    pForm->SetEditable(0);
    EXPECT_FALSE(pMemo->IsEditable());
    for (int id : {CBericht_Vorschau_Dialog::BiggerButtonId, CBericht_Vorschau_Dialog::SmallerButtonId,
                   CBericht_Vorschau_Dialog::CopyButtonId})
        EXPECT_FALSE(Control(id)->IsEnabled()) << id;
    pForm->SetEditable(1);
    EXPECT_TRUE(pMemo->IsEditable());
    for (int id : {CBericht_Vorschau_Dialog::BiggerButtonId, CBericht_Vorschau_Dialog::SmallerButtonId,
                   CBericht_Vorschau_Dialog::CopyButtonId})
        EXPECT_TRUE(Control(id)->IsEnabled()) << id;
}

TEST_F(ReportPreviewFormTest, AnOpenFormKeepsItsTextAndLeavesHint6Alone)
{
    FillWith(1);
    OpenAtScreenSize();
    CBericht_Vorschau_Dialog* pForm = ShowPreview(m_pPreview);
    ASSERT_NE(pForm, nullptr);
    CMemoEdit* pMemo = pForm->GetMemo();
    // Hints from the tree view, which does not hear its own.
    CTreeMark mark(0, 0, m_pPreview, nullptr);
    // The root now has three lines where the memo shows one, so a memo that was wrongly refilled
    // would differ from Expected(1).
    FillWith(3);
    m_pPreview->Refresh();
    m_pDocument->UpdateAllViews(m_pTree, 5, &mark);
    EXPECT_EQ(pMemo->GetValue(), Expected(1)) << "a memo that holds text keeps it";

    // Only an empty memo is open to refilling. Clearing it makes each hint below show whether it
    // fills the form or not.
    pMemo->SetValue(CString());
    m_pDocument->UpdateAllViews(m_pTree, 6, &mark);
    EXPECT_EQ(pMemo->GetValue(), wxString()) << "hint 6 does not touch the form";
    CTreeModify other(m_pRoot, nullptr);
    m_pDocument->UpdateAllViews(m_pTree, 1, &other);
    EXPECT_EQ(pMemo->GetValue(), wxString()) << "a change of a record that is not the marked one";
    // The same hint 1 as before, but now for the preview that the mark named: the empty memo takes
    // the three lines set above.
    CTreeModify marked(m_pPreview, nullptr);
    m_pDocument->UpdateAllViews(m_pTree, 1, &marked);
    EXPECT_EQ(pMemo->GetValue(), Expected(3));
}

TEST_F(ReportPreviewFormTest, TheSecondTextGoesBackUnchanged)
{
    // The form takes this text when it is shown. The later change goes past the form, and
    // UpdateRecord then writes the form's own copy back over it.
    m_pPreview->SetSecondText(L"Notiz");
    OpenAtScreenSize();
    CBericht_Vorschau_Dialog* pForm = ShowPreview(m_pPreview);
    ASSERT_NE(pForm, nullptr);
    m_pPreview->SetSecondText(L"von außen");
    // Cleared first, so that the 1 checked at the end can only come from UpdateRecord.
    pForm->SetChanged(0);
    pForm->UpdateRecord(1);
    EXPECT_EQ(m_pPreview->GetSecondText(), CString(L"Notiz"));
    EXPECT_EQ(pForm->GetChanged(), 1);
}

TEST_F(ReportPreviewFormTest, TheMemoFillsTheFormButIsAtLeast200High)
{
    OpenAtScreenSize();
    CBericht_Vorschau_Dialog* pForm = ShowPreview(m_pPreview);
    ASSERT_NE(pForm, nullptr);
    CMemoEdit* pMemo = pForm->GetMemo();
    const int left = pMemo->GetRect().x;
    // A known top of 40 and a size that neither layout below leads to, so both results must come
    // from RecalcLayout.
    pMemo->SetSize(left, 40, 300, 50);
    pForm->SetClientSize(600, 100);
    pForm->RecalcLayout();
    // With a height of 100 the memo would end at 100 - 24 = 76 and be 36 high. The minimum of 200
    // wins, and it ends at 40 + 200 = 240, below the form's visible part. GetBottom and GetRight
    // name the last pixel inside, hence the + 1.
    const wxRect low = pMemo->GetRect();
    EXPECT_EQ(low.x, left);
    EXPECT_EQ(low.y, 40);
    EXPECT_EQ(low.GetBottom() + 1, 240) << "not 100 - 24";
    EXPECT_EQ(low.GetRight() + 1, pForm->GetClientSize().x - 16);

    // Here the form is high enough: 500 - 24 = 476 leaves the memo 436 pixels, so the minimum
    // plays no part.
    pForm->SetClientSize(800, 500);
    pForm->RecalcLayout();
    EXPECT_EQ(pMemo->GetRect().GetBottom() + 1, pForm->GetClientSize().y - 24);
    EXPECT_EQ(pMemo->GetRect().GetRight() + 1, pForm->GetClientSize().x - 16);
}

TEST_F(ReportPreviewFormTest, TheFontButtonsMoveTheSharedHeightByTwo)
{
    CBericht_Vorschau* pSecond = AddPreview();
    OpenAtScreenSize();
    CBericht_Vorschau_Dialog* pForm = ShowPreview(m_pPreview);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetMemo()->GetFont().GetFaceName().Lower(), wxT("courier new"));
    // The fixture sets the shared height to 0, so three steps of two give 6, and one step back
    // gives 4.
    for (int i = 0; i < 3; ++i)
        Click(Control(CBericht_Vorschau_Dialog::BiggerButtonId));
    EXPECT_EQ(g_nReportPreviewFontHeight, 6);
    EXPECT_EQ(pForm->GetMemo()->GetFont().GetPixelSize().y, 6);
    Click(Control(CBericht_Vorschau_Dialog::SmallerButtonId));
    EXPECT_EQ(g_nReportPreviewFontHeight, 4);
    EXPECT_EQ(pForm->GetMemo()->GetFont().GetPixelSize().y, 4);

    CBericht_Vorschau_Dialog* pOther = ShowPreview(pSecond);
    ASSERT_NE(pOther, nullptr);
    // Makes sure that the form found belongs to the second preview; the first form's memo has
    // height 4 as well and would pass the check below.
    ASSERT_EQ(pOther->GetPreview(), pSecond);
    EXPECT_EQ(pOther->GetMemo()->GetFont().GetPixelSize().y, 4) << "the next form set up takes the height";
}
} // namespace
