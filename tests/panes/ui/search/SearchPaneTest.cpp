// The search pane in a shown window over a small project: its controls with their texts
// and tooltips, the search two seconds after typing, the review marks by key, the list on
// the clipboard, the copy into a folder, and the pane rendered for a reviewer.
#include "../../search/SearchFixture.h"
#include "../../../folders/ui/DialogTestSupport.h"

#include "foundation/system/desktop/Clipboard.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/ui/WxClipboard.h"
#include "model/ViewHints.h"
#include "options/Options.h"
#include "panes/ui/SearchPaneRegistration.h"
#include "panes/ui/SuchListctrl.h"
#include "panes/ui/Suchfenster.h"
#include "platform/View.h"
#include "shell/MainOp.h"
#include "shell/ShellPaneRegistry.h"
#include "support/ToolkitWaits.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"

#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

namespace
{
// The result is empty when the clipboard does not open, when it offers no text and when its text
// is empty, so a caller cannot tell these cases apart.
CString ClipboardText()
{
    CString text;
    if (!wxTheClipboard->Open())
        return text;
    wxTextDataObject object;
    if (wxTheClipboard->GetData(object))
        text = CString(object.GetText().wc_str());
    // Every successful Open needs its Close, as wx lets the clipboard be open only once at a time.
    wxTheClipboard->Close();
    return text;
}

// Puts the pane, made through its shell registration, into a frame of its own. The helpers reach
// the pane by its edit field, its list and its key handling, so a test works on the same objects
// as a user would.
class SearchPaneTest : public SearchFixture
{
protected:
    // The initialiser keeps the editor's name before the body replaces it, because g_Options
    // outlives the fixture and the destructor has to put the old name back.
    SearchPaneTest() : m_Editor(g_Options.GetBearbeiter())
    {
        // The clipboard is a member, so the destructor withdraws this pointer before the member
        // goes.
        SetClipboard(&m_Clipboard);
        g_Options.SetBearbeiter(L"Meier");
        // The registration has to come first: FindShellPane looks for the pane by its id just
        // below.
        RegisterSearchPane();
        m_pFrame = new wxFrame(wxTheApp->GetTopWindow(), wxID_ANY, wxT("Suche"), wxPoint(0, 0), wxSize(1200, 420));
        const ShellPaneRegistration* pRegistration = FindShellPane(CSuchfenster::paneId);
        EXPECT_NE(pRegistration, nullptr);
        m_pPane = dynamic_cast<CSuchfenster*>(pRegistration->Create(m_pFrame, true));
        EXPECT_NE(m_pPane, nullptr);
        ShellPaneEntries entries;
        // The registration must name the pane itself as the search entry. The cast gives the
        // address of its ISearchPane part, which is the pointer to compare with.
        pRegistration->Entries(m_pPane, entries);
        EXPECT_EQ(entries.Search, static_cast<ISearchPane*>(m_pPane));
        m_pFrame->Show();
        // Sent at once and not queued, so the layout is worked out for the frame's size before a
        // test looks at the controls.
        m_pFrame->SendSizeEvent();
        Settle();
    }
    // Destroy only queues a top window for deletion at idle time. Settle therefore stands before
    // the editor's name and the clipboard are put back, while the pane may still use them.
    ~SearchPaneTest() override
    {
        m_pFrame->Destroy();
        Settle();
        g_Options.SetBearbeiter(m_Editor);
        SetClipboard(nullptr);
    }

    // Column 1 holds the name. The names come in row order, so comparing the result also checks
    // the order of the hits.
    std::vector<wxString> ListNames() const
    {
        std::vector<wxString> names;
        for (long row = 0; row < List().GetItemCount(); ++row)
            names.push_back(List().GetItemText(row, 1));
        return names;
    }
    CSuchListctrl& List() const { return *m_pPane->GetList(); }
    void SelectRow(long row)
    {
        // The second argument is the mask of the states to change; both bits stand in it, so the
        // row gets the focus together with the selection.
        List().SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                            wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        Settle();
    }
    // Hands a made-up key event straight to the list's PreTranslateMessage, so no real key and no
    // keyboard focus is needed. The result tells whether the list reports the key as handled,
    // which is not the same as whether it acted: the keypad signs mark a record and still give
    // FALSE.
    BOOL Press(int key, int modifiers = wxMOD_NONE)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
        const BOOL handled = List().PreTranslateMessage(&event);
        Settle();
        return handled;
    }
    // Takes the path of typing without waiting in real time: the text changes, m_Clock moves on by
    // the full delay, and the job list gets its turns. The text must be set before the clock
    // moves, or the delay would not have passed for it.
    void SearchFor(const wxString& text)
    {
        // The qualified call runs wxTextCtrl's own SetValue, which sends the text event as typing
        // does; ChangeValue would send none.
        m_pPane->GetSearchEdit()->wxTextCtrl::SetValue(text);
        m_Clock.Advance(CjbSuchen::DelayMs);
        // A fixed number of turns, so the helper ends even if a job stays in the list.
        for (int i = 0; i < 20; ++i)
            GetJobList().ProcessNextJob();
        Settle();
    }

    CWxClipboard m_Clipboard;
    CString m_Editor;
    wxFrame* m_pFrame = nullptr;
    // Created under m_pFrame and deleted with it, so the destructor destroys only the frame.
    CSuchfenster* m_pPane = nullptr;
};

TEST_F(SearchPaneTest, ItShowsItsControlsWithTheirTextsAndTooltipsAndIsRendered)
{
    auto* pLabel = dynamic_cast<CTransparentStatic*>(m_pPane->FindWindow(CSuchfenster::LabelId));
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->GetLabel(), wxT("Filter:"));
    const std::vector<wxString> scopes{wxT("Gesamtsuche"), wxT("Teilsuche"), wxT("Indexdatei")};
    const std::vector<wxString> modes{wxT("Bezeichnung"),   wxT("Volltextsuche"), wxT("Kontrolle"),
                                      wxT("Überprüfen"),    wxT("zu löschende"),  wxT("ohne Texterkennung"),
                                      wxT("ohne Datei"),    wxT("Ohne Datumsangabe")};
    // Both choices are compared as whole lists, so a changed order fails as well as a changed
    // text.
    const wxArrayString scopeItems = m_pPane->GetScopeCombo()->GetStrings();
    const wxArrayString modeItems = m_pPane->GetModeCombo()->GetStrings();
    EXPECT_EQ(std::vector<wxString>(scopeItems.begin(), scopeItems.end()), scopes);
    EXPECT_EQ(std::vector<wxString>(modeItems.begin(), modeItems.end()), modes);
    EXPECT_EQ(m_pPane->GetScopeCombo()->GetSelection(), 0);
    EXPECT_EQ(m_pPane->GetModeCombo()->GetSelection(), 0);
    ASSERT_NE(m_pPane->GetSearchEdit(), nullptr);
    // The four image buttons have an empty label, so their tooltip is the only text that explains
    // them; the three marking buttons have a label and no image.
    const struct
    {
        int nId;
        const wchar_t* text;
        const wchar_t* tooltip;
        bool image;
    } buttons[] = {
        {CSuchfenster::StartSearchId, L"",
         L"Beginnt die Suche nach Dokumenten.\nDabei wird der Suchbegriff als Filter verwendet.", true},
        {CSuchfenster::ClearAndSearchId, L"",
         L"Löscht zunächst den Suchbegriff als Filter\n und beginnt dann mit der Suche.", true},
        {CSuchfenster::CopyToDirectoryId, L"",
         L"Kopieren nach...\nKopiert die Dokumente aus dem Suchfenster in ein Zielverzeichnis", true},
        {CSuchfenster::CopyToClipboardId, L"", L"Kopiert die Dokumente aus dem Suchfenster in die Zwischenablage",
         true},
        {CSuchfenster::MarkToDeleteId, L"zu löschen", L"Dokument als zu löschen markieren\nTastatur:  [-]", false},
        {CSuchfenster::MarkToCheckId, L"zu überprüfen", L"Dokument noch mal überprüfen\nTastatur:  [+]", false},
        {CSuchfenster::MarkCheckedId, L"Dokument ok", L"Dokument als überprüft markieren\nTastatur:  [Eingabe]",
         false},
    };
    for (const auto& button : buttons)
    {
        auto* pButton = dynamic_cast<CMFCButton*>(m_pPane->FindWindow(button.nId));
        // The cast also gives null for a control of another class under the same id; the id in the
        // message names the button that failed.
        ASSERT_NE(pButton, nullptr) << button.nId;
        EXPECT_EQ(pButton->GetLabel(), wxString(button.text)) << button.nId;
        ASSERT_NE(pButton->GetToolTip(), nullptr) << button.nId;
        EXPECT_EQ(pButton->GetToolTip()->GetTip(), wxString(button.tooltip)) << button.nId;
        EXPECT_EQ(pButton->GetBitmap().IsOk(), button.image) << button.nId;
    }
    const struct
    {
        const wchar_t* title;
        int width;
        int format;
    } columns[] = {{L"Datum", 96, wxLIST_FORMAT_LEFT},
                   {L"Name", 144, wxLIST_FORMAT_LEFT},
                   {L"Ordner", 352, wxLIST_FORMAT_LEFT},
                   {L"Datei", 160, wxLIST_FORMAT_LEFT},
                   {L"Dateigröße", 192, wxLIST_FORMAT_RIGHT}};
    ASSERT_EQ(List().GetColumnCount(), 5);
    for (int i = 0; i < 5; ++i)
    {
        wxListItem column;
        // GetColumn fills in only what the mask asks for; without the width and format bits those
        // two checks would compare values that were never read.
        column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
        ASSERT_TRUE(List().GetColumn(i, column));
        EXPECT_EQ(column.GetText(), wxString(columns[i].title));
        EXPECT_EQ(column.GetWidth(), columns[i].width);
        EXPECT_EQ(column.GetAlign(), columns[i].format) << i;
    }
    // The search fills the list first, so the layout check and the picture both see a pane with
    // rows. An empty text means that the check found nothing.
    SearchFor(wxT("rech"));
    EXPECT_EQ(ListFindings(CControlLayoutCheck(m_pPane).Findings()), "");
    // Rendered for a reviewer to look at; made by this test in the build folder.
    EXPECT_TRUE(RenderWindow(m_pPane, wxT("search_pane.png")));
}

// One millisecond before the delay ends, a turn of the job list must still leave the list empty.
// SearchFor then sets the same text again and moves the clock by a whole delay, which is enough
// even if the second input starts the delay anew.
TEST_F(SearchPaneTest, TypingFillsTheListTwoSecondsLater)
{
    m_pPane->GetSearchEdit()->wxTextCtrl::SetValue(wxT("rech"));
    m_Clock.Advance(CjbSuchen::DelayMs - 1);
    GetJobList().ProcessNextJob();
    EXPECT_TRUE(ListNames().empty());
    SearchFor(wxT("rech"));
    // The search ignores case and also finds the word at the end of a name. The other tests
    // searching for "rech" rely on this order: row 0 is m_pRechnung, row 1 m_pPage and row 2
    // m_pMahnung.
    EXPECT_EQ(ListNames(), (std::vector<wxString>{wxT("Rechnung Meier 2024"), wxT("Rechnung Seite 2"),
                                                  wxT("Mahnung Rechnung")}));
    EXPECT_EQ(List().GetItemText(0, 3), wxT("r.tif"));
    // The size is filled up with zeros to twelve digits, 5 becoming 000000000005, so that sorting
    // by text gives the order by number.
    EXPECT_EQ(List().GetItemText(0, 4), wxT("000000000005"));
}

TEST_F(SearchPaneTest, EnterMarksTheDocumentCheckedAndSelectsTheNext)
{
    SearchFor(wxT("rech"));
    SelectRow(0);
    EXPECT_TRUE(Press(WXK_RETURN));
    EXPECT_EQ(m_pRechnung->GetUberpruft(), 1);
    // The name comes from the options, where the fixture has set it.
    EXPECT_EQ(m_pRechnung->GetUberpruftVon(), L"Meier");
    EXPECT_EQ(List().GetSelectedRow(), 1);
    // On the last row the mark is set and the selection stays.
    SelectRow(2);
    EXPECT_TRUE(Press(WXK_RETURN));
    EXPECT_EQ(m_pMahnung->GetUberpruft(), 1);
    EXPECT_EQ(List().GetSelectedRow(), 2);
}

// The signs of the main keyboard change neither record nor selection. Each keypad sign marks the
// selected record and moves down one row: plus on row 0 marks m_pRechnung and selects row 1, then
// minus marks m_pPage there and selects row 2.
TEST_F(SearchPaneTest, OnlyTheKeypadsPlusAndMinusMark)
{
    SearchFor(wxT("rech"));
    SelectRow(0);
    EXPECT_FALSE(Press('+'));
    EXPECT_FALSE(Press('-'));
    EXPECT_EQ(m_pRechnung->GetNochMalUberprufen(), 0);
    EXPECT_EQ(m_pRechnung->GetLoschen(), 0);
    EXPECT_EQ(List().GetSelectedRow(), 0);
    EXPECT_FALSE(Press(WXK_NUMPAD_ADD));
    EXPECT_EQ(m_pRechnung->GetNochMalUberprufen(), 1);
    EXPECT_EQ(List().GetSelectedRow(), 1);
    EXPECT_FALSE(Press(WXK_NUMPAD_SUBTRACT));
    EXPECT_EQ(m_pPage->GetLoschen(), 1);
    EXPECT_EQ(List().GetSelectedRow(), 2);
}

TEST_F(SearchPaneTest, TheNextHitIsTheRowBelowTheSelection)
{
    SearchFor(wxT("rech"));
    SelectRow(0);
    // The call both moves the selection and returns the record of the new row, so the two are
    // checked together.
    EXPECT_EQ(m_pPane->SelectNextHit(), static_cast<CObject*>(m_pPage));
    EXPECT_EQ(List().GetSelectedRow(), 1);
}

TEST_F(SearchPaneTest, TheClipboardGetsNameAndPathOfEachRow)
{
    SearchFor(wxT("angebot"));
    // This row comes from no search, which shows that the copy goes by the rows of the list and
    // not by the last hits.
    List().AddRow(L"", L"Brief", L"", L"b.pdf", m_pBrief);
    ClickButton(m_pPane, CSuchfenster::CopyToClipboardId);
    // A row gives its name, a tab, the path and a line end; the last row has its line end too.
    const CString expected = CString(L"Angebot Firma Meier\t") + m_pAngebot->GetFilePath() + L"\r\nBrief\t" +
                             m_pBrief->GetFilePath() + L"\r\n";
    EXPECT_EQ(ClipboardText(), expected);
    // With no rows the button must not leave the earlier text on the clipboard.
    List().DeleteAllItems();
    ClickButton(m_pPane, CSuchfenster::CopyToClipboardId);
    EXPECT_EQ(ClipboardText(), L"");
}

TEST_F(SearchPaneTest, ARowShowsTheImageOfItsRecordsKind)
{
    List().AddRow(L"", L"Brief", L"", L"b.pdf", m_pBrief);
    // A row may have no record behind it; it then shows image 0.
    List().AddRow(L"", L"Warnung", L"", L"", nullptr);
    wxListItem item;
    item.SetId(0);
    item.SetMask(wxLIST_MASK_IMAGE);
    ASSERT_TRUE(List().GetItem(item));
    EXPECT_EQ(item.GetImage(), m_pBrief->GetImageIndex());
    item.SetId(1);
    ASSERT_TRUE(List().GetItem(item));
    EXPECT_EQ(item.GetImage(), 0);
}

// The progress window of the copy, while it waits for its "Schließen".
wxDialog* CopyProgressWindow()
{
    // The copy hands out no pointer to its window, so it is found by the start of its title.
    // Hidden dialogs are passed over because a destroyed one can stay in this list until idle
    // time.
    for (wxWindow* pWindow : wxTopLevelWindows)
    {
        auto* pDialog = dynamic_cast<wxDialog*>(pWindow);
        if (pDialog != nullptr && pDialog->IsShown() && pDialog->GetTitle().StartsWith(wxT("Kopiere Dokumente")))
            return pDialog;
    }
    return nullptr;
}

// The copy returns only after its window has been closed, so the script that reads and closes the
// window must exist before the call. The search for "meier" gives two hits, the invoice and the
// offer, which the final text counts.
TEST_F(SearchPaneTest, ACopyToAFolderCreatesTheFilesAndWaitsWithTheFinalText)
{
    SearchFor(wxT("meier"));
    const std::string target = m_Folder / "Ziel";
    wxString shownText;
    wxString buttonText;
    // Clicks the window's buttons whatever their caption, and does nothing when no such window is
    // shown.
    auto close = []
    {
        if (wxDialog* pDialog = CopyProgressWindow())
            for (wxWindow* pChild : pDialog->GetChildren())
                if (auto* pButton = dynamic_cast<wxButton*>(pChild))
                {
                    wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
                    click.SetEventObject(pButton);
                    pButton->GetEventHandler()->ProcessEvent(click);
                }
    };
    // The copy pumps the window's events while it runs: the step waits for the window's
    // last state, in which it waits for its "Schließen".
    auto waitsToBeClosed = []
    {
        if (wxDialog* pDialog = CopyProgressWindow())
            for (wxWindow* pChild : pDialog->GetChildren())
                if (auto* pButton = dynamic_cast<wxButton*>(pChild);
                    pButton && pButton->GetLabel() == wxT("Schließen"))
                    return true;
        return false;
    };
    CModalScript script(std::vector<CModalStep>{{waitsToBeClosed,
                                                 [&]
                                                 {
                                                     wxDialog* pDialog = CopyProgressWindow();
                                                     // A failed ASSERT leaves only this lambda and not
                                                     // the test; both texts then stay empty and the
                                                     // comparisons after the copy fail as well.
                                                     ASSERT_NE(pDialog, nullptr);
                                                     for (wxWindow* pChild : pDialog->GetChildren())
                                                     {
                                                         if (auto* pText =
                                                                 dynamic_cast<wxStaticText*>(pChild))
                                                             shownText = pText->GetLabelText();
                                                         if (auto* pButton = dynamic_cast<wxButton*>(pChild))
                                                             buttonText = pButton->GetLabel();
                                                     }
                                                     // Closing comes last, since the texts can be read
                                                     // only while the window exists.
                                                     close();
                                                 }}},
                        close);
    List().CopyDocumentsToDirectory(CDirectory(CString(target.c_str())), FALSE);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(shownText, wxString(L"2 Dokumente nach ") + wxString(target) + wxT(" kopiert."));
    EXPECT_EQ(buttonText, wxT("Schließen"));
    // The file is named after the record, with underscores for the spaces: "Rechnung Meier 2024"
    // becomes Rechnung_Meier_2024.tif.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(target) / "Rechnung_Meier_2024.tif"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(target) / "Angebot_Firma_Meier.tif"));
}

// The clock is not moved here, so the button must search without the delay. Setting the text and
// clearing it both change the edit field, yet no delayed search may be left in the job list
// afterwards.
TEST_F(SearchPaneTest, ClearAndSearchListsEveryDocument)
{
    m_pPane->GetSearchEdit()->wxTextCtrl::SetValue(wxT("vertrag"));
    ClickButton(m_pPane, CSuchfenster::ClearAndSearchId);
    Settle();
    EXPECT_EQ(ListNames().size(), 6U);
    EXPECT_TRUE(m_pPane->GetSearchEdit()->GetValue().empty());
    EXPECT_FALSE(GetJobList().HasJob(CjbSuchen::JobName));
}
} // namespace

namespace
{
// Remembers the reconciliation switch as the views see it while they are told to select.
class CSwitchRecordingView : public CView
{
public:
    // Adds itself to the document, so that the document's hints reach OnUpdate.
    explicit CSwitchRecordingView(CDocument* document) { document->AddView(this); }
    // Starts as TRUE, so that only a mark hint arriving while the switch is off can turn it to
    // FALSE.
    BOOL SwitchDuringMark = TRUE;

protected:
    void OnUpdate(CView*, LPARAM lHint, CObject*) override
    {
        // The switch has to be read during the hint, as it is on again once GoToSelectedRecord has
        // returned.
        if (lHint == kHintEntryMarked)
            SwitchDuringMark = g_MainOp.RefillReconcileSwitch;
    }
};

// Row 1 is a follow page, yet the single mark hint must carry its document m_pRechnung. The
// handler is called directly, without a mouse event.
TEST_F(SearchPaneTest, ADoubleClickOnAFollowPageMarksItsDocumentAndReconcilesNothingMeanwhile)
{
    SearchFor(wxT("rech"));
    SelectRow(1);
    // Drops the hints recorded up to here, so that the count below covers the one call alone.
    m_pView->hints.clear();
    CSwitchRecordingView switchView(m_Document.get());
    List().GoToSelectedRecord();
    const std::vector<RecordedHint> marks = HintsOf(kHintEntryMarked);
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_EQ(marks[0].entry, m_pRechnung);
    EXPECT_FALSE(switchView.SwitchDuringMark);
    EXPECT_TRUE(g_MainOp.RefillReconcileSwitch);
    // The row is still selected, but with ActiveDocument off the same call must send no hint.
    ActiveDocument = false;
    m_pView->hints.clear();
    List().GoToSelectedRecord();
    EXPECT_TRUE(m_pView->hints.empty());
}

TEST_F(SearchPaneTest, AfterALanguageSwitchBothChoicesAreBackOnTheirFirstItem)
{
    // Neither choice stands on its first item, so a missing reset would show. The counts of 3 and
    // 8 show that the items are replaced and not added a second time.
    m_pPane->GetScopeCombo()->SetSelection(2);
    m_pPane->GetModeCombo()->SetSelection(5);
    m_pPane->UpdateLanguageTexts();
    EXPECT_EQ(m_pPane->GetScopeCombo()->GetCount(), 3U);
    EXPECT_EQ(m_pPane->GetModeCombo()->GetCount(), 8U);
    EXPECT_EQ(m_pPane->GetScopeCombo()->GetSelection(), 0);
    EXPECT_EQ(m_pPane->GetModeCombo()->GetSelection(), 0);
    EXPECT_EQ(m_pPane->FindWindow(CSuchfenster::MarkCheckedId)->GetLabel(), wxT("Dokument ok"));
}
} // namespace
