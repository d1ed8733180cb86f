// The folder list pane in a shown window over a small project: its controls with their
// texts and tooltips, the folder search 1500 ms after typing and at once from its
// buttons, going to a row's record, the move into a row's folder from the context
// menu, and the pane rendered for a reviewer.
#include "../../folderlist/FolderListFixture.h"
#include "../../../folders/ui/DialogTestSupport.h"

#include "foundation/system/jobs/JobList.h"
#include "model/ErrorWindow.h"
#include "panes/ui/FolderListPaneRegistration.h"
#include "panes/ui/OrdnerListctrl.h"
#include "panes/ui/Ordnerliste.h"
#include "platform/Menu.h"
#include "shell/ShellPaneRegistry.h"
#include "support/ToolkitWaits.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"

#include <wx/frame.h>
#include <wx/tooltip.h>

namespace
{
// Counts the waiting folder searches without disturbing them. The job list is walked through its
// removal function with a condition that is false for each job, so nothing is removed and only the
// count is taken.
int QueuedFolderSearches()
{
    int count = 0;
    GetJobList().RemoveAllWhere(
        [&count](const CvgJob& job)
        {
            if (job.GetName() == CString(CjbOrdnerSuchen::JobName))
                ++count;
            return false;
        });
    return count;
}

// Builds the pane the way the shell does, through its registration, over the records and the
// settable clock of the base fixture. Tests then act through events sent straight to the pane or
// its list, so that no mouse or popup menu is needed.
class FolderListPaneTest : public FolderListFixture
{
protected:
    FolderListPaneTest()
    {
        // Must come before the lookup below, which finds the pane by its id among the registered
        // ones.
        RegisterFolderListPane();
        m_pFrame =
            new wxFrame(wxTheApp->GetTopWindow(), wxID_ANY, wxT("Ordnerliste"), wxPoint(0, 0), wxSize(720, 360));
        const ShellPaneRegistration* pRegistration = FindShellPane(COrdnerliste::paneId);
        EXPECT_NE(pRegistration, nullptr);
        m_pPane = dynamic_cast<COrdnerliste*>(pRegistration->Create(m_pFrame, true));
        EXPECT_NE(m_pPane, nullptr);
        ShellPaneEntries entries;
        pRegistration->Entries(m_pPane, entries);
        // The registration must hand out this very pane under its interface, since other parts
        // reach it only through these entries.
        EXPECT_EQ(entries.FolderList, static_cast<IFolderListPane*>(m_pPane));
        m_pFrame->Show();
        m_pFrame->SendSizeEvent();
        Settle();
    }
    ~FolderListPaneTest() override
    {
        // The frame's deletion is deferred, so the events are settled here while the records shown
        // by the list still exist in the base fixture.
        m_pFrame->Destroy();
        Settle();
    }

    COrdnerListctrl& List() const { return *m_pPane->GetList(); }
    std::vector<wxString> ListTexts() const
    {
        std::vector<wxString> texts;
        for (long row = 0; row < List().GetItemCount(); ++row)
            texts.push_back(List().GetItemText(row));
        return texts;
    }
    void Type(const wxString& text)
    {
        // Calls the base class's SetValue by name, past any version in the filter edit's own
        // class. Unlike ChangeValue, it sends a text event, so the pane reacts as it does to
        // typing.
        m_pPane->GetFilterEdit()->wxTextCtrl::SetValue(text);
        Settle();
    }
    static void RunDueJobs()
    {
        // A fixed number of rounds instead of a loop until the list is empty: a job whose time has
        // not come stays queued, and such a loop would not end.
        for (int i = 0; i < 20; ++i)
            GetJobList().ProcessNextJob();
    }
    void SelectRowOf(CTreeEntry* pRecord)
    {
        // A row's item data is the address of its record as a CObject. The record is cast to that
        // base first, because the address of a base part may differ from that of the whole object.
        // Without a matching row the selection stays as it was.
        for (long row = 0; row < List().GetItemCount(); ++row)
            if (List().GetItemData(row) == reinterpret_cast<wxUIntPtr>(static_cast<CObject*>(pRecord)))
                List().SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                    wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        Settle();
    }
    void Click(int nId)
    {
        // Sends the button's event directly to the pane, with the button as its source, as a real
        // click would.
        wxCommandEvent event(wxEVT_BUTTON, nId);
        event.SetEventObject(m_pPane->FindWindow(nId));
        m_pPane->ProcessWindowEvent(event);
        Settle();
    }
    void Choose(int nCommand)
    {
        // Sends the menu command to the list as if it had been chosen, without opening the popup,
        // which would wait for a user.
        wxCommandEvent event(wxEVT_MENU, nCommand);
        List().ProcessWindowEvent(event);
        Settle();
    }

    wxFrame* m_pFrame = nullptr;
    COrdnerliste* m_pPane = nullptr;
};

TEST_F(FolderListPaneTest, ItShowsItsControlsWithTheirTextsAndTooltipsAndIsRendered)
{
    auto* pLabel = dynamic_cast<CTransparentStatic*>(m_pPane->FindWindow(COrdnerliste::LabelId));
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->GetLabel(), wxT("Filter:"));
    EXPECT_NE(dynamic_cast<CNotifyChangeEdit*>(m_pPane->FindWindow(COrdnerliste::FilterId)), nullptr);
    const struct
    {
        int nId;
        const wchar_t* tooltip;
    } buttons[] = {
        {COrdnerliste::ListFoldersId,
         L"Listet alle Ordner mit dem Suchbegriff auf\nListet alle Ordner auf, die den Suchbegriff beinhalten"},
        {COrdnerliste::ClearAndListId, L"Löscht die Eingabe und listet die Ordner auf\nLöscht die Suchliste"},
    };
    for (const auto& button : buttons)
    {
        auto* pButton = dynamic_cast<CMFCButton*>(m_pPane->FindWindow(button.nId));
        ASSERT_NE(pButton, nullptr) << button.nId;
        // These two buttons have no caption, only a bitmap, so the tooltip is the only text that
        // explains them.
        EXPECT_EQ(pButton->GetLabel(), wxString()) << button.nId;
        // Fatal, because the next line reads the text through this pointer.
        ASSERT_NE(pButton->GetToolTip(), nullptr) << button.nId;
        EXPECT_EQ(pButton->GetToolTip()->GetTip(), wxString(button.tooltip)) << button.nId;
        EXPECT_TRUE(pButton->GetBitmap().IsOk()) << button.nId;
    }
    ASSERT_EQ(List().GetColumnCount(), 1);
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
    ASSERT_TRUE(List().GetColumn(0, column));
    EXPECT_EQ(column.GetText(), wxT("Name"));
    EXPECT_EQ(column.GetWidth(), 640);
    EXPECT_EQ(column.GetAlign(), wxLIST_FORMAT_LEFT);
    EXPECT_EQ(List().GetId(), COrdnerliste::ListId);

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(COrdnerListctrl::ContextMenuId));
    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    ASSERT_EQ(pPopup->GetMenuItemCount(), 2);
    // Looked up by position, so the order of the two commands is checked along with their
    // presence.
    EXPECT_EQ(pPopup->GetMenuItemID(0), static_cast<UINT>(COrdnerListctrl::GoToId));
    EXPECT_EQ(pPopup->GetMenuItemID(1), static_cast<UINT>(COrdnerListctrl::MoveMarkedDocumentsHereId));

    // Lists the folders first, so that the layout check and the picture see a filled list.
    Click(COrdnerliste::ListFoldersId);
    EXPECT_EQ(ListFindings(CControlLayoutCheck(m_pPane).Findings()), "");
    // Rendered for a reviewer to look at; made by this test in the build folder.
    EXPECT_TRUE(RenderWindow(m_pPane, wxT("folder_list.png")));
}

TEST_F(FolderListPaneTest, ATypedFilterFillsTheListAfterItsDelay)
{
    // The three inputs come at 0, 500 and 1000 ms, and each starts the delay again. With 1500 ms
    // the search is due at 2500 ms; counted from the first input it would already have run at 1500
    // ms.
    Type(wxT("r"));
    m_Clock.Advance(500);
    Type(wxT("re"));
    m_Clock.Advance(500);
    Type(wxT("rech"));
    // A new input replaces the waiting search instead of adding another, so three inputs leave one
    // job.
    EXPECT_EQ(QueuedFolderSearches(), 1);
    // Stops one millisecond short of the due time; the list must still be empty there and be
    // filled after the next millisecond.
    m_Clock.Advance(CjbOrdnerSuchen::DelayMs - 1);
    RunDueJobs();
    EXPECT_TRUE(ListTexts().empty());
    m_Clock.Advance(1);
    RunDueJobs();
    // The match ignores case and covers the path as well: "2024" does not contain "rech" itself
    // but lies below "Rechnungen".
    EXPECT_EQ(ListTexts(),
              (std::vector<wxString>{wxT("Rechnungen (Archiv, Rechnungen)"), wxT("2024 (Archiv, Rechnungen, 2024)")}));
    EXPECT_EQ(QueuedFolderSearches(), 0);
}

TEST_F(FolderListPaneTest, TheButtonsListAtOnceAndLeaveNoSearchWaiting)
{
    // A lower-case umlaut has to find "Ärzte", so ignoring case must work beyond ASCII letters.
    Type(wxT("ärz"));
    Click(COrdnerliste::ListFoldersId);
    EXPECT_EQ(ListTexts(), std::vector<wxString>{wxT("Ärzte (Archiv, Ärzte)")});
    // The typing had queued a search. The button lists at once and takes that job away, so the
    // same search does not run a second time later.
    EXPECT_EQ(QueuedFolderSearches(), 0);
    Click(COrdnerliste::ClearAndListId);
    EXPECT_EQ(m_pPane->GetFilterEdit()->GetValue(), wxString());
    // An empty filter lists all six entries of the fixture.
    EXPECT_EQ(ListTexts().size(), 6U);
    // Emptying the edit is a change of text too, but it must leave no delayed search behind.
    EXPECT_EQ(QueuedFolderSearches(), 0);
}

TEST_F(FolderListPaneTest, GoToTakesOnlyFoldersWhileADoubleClickGoesToArchivesToo)
{
    m_pPane->RunFolderSearch();
    SelectRowOf(m_pArchive);
    // An archive has a row but is not a folder, so it does not count as a selected folder and the
    // menu command does nothing.
    EXPECT_EQ(List().GetSelectedFolder(), nullptr);
    Choose(COrdnerListctrl::GoToId);
    EXPECT_TRUE(HintsOf(kHintEntryMarked).empty());
    List().OnDoubleClick();
    // The first hint comes from the double click, which accepts archives as well.
    ASSERT_EQ(HintsOf(kHintEntryMarked).size(), 1U);
    EXPECT_EQ(HintsOf(kHintEntryMarked)[0].entry, m_pArchive);

    SelectRowOf(m_pAerzte);
    EXPECT_EQ(List().GetSelectedFolder(), m_pAerzte);
    Choose(COrdnerListctrl::GoToId);
    // Hints add up over the test, so the second one, at index 1, belongs to this command.
    ASSERT_EQ(HintsOf(kHintEntryMarked).size(), 2U);
    EXPECT_EQ(HintsOf(kHintEntryMarked)[1].entry, m_pAerzte);

    // The row is still selected; without an active document the list reports no folder all the
    // same.
    ActiveDocument = false;
    EXPECT_EQ(List().GetSelectedFolder(), nullptr);
}

TEST_F(FolderListPaneTest, TheMoveCommandOnARowMovesTheMarkedDocumentsIntoItsFolder)
{
    // Stands in for the error window and answers 1 at once, so that a message during the move
    // cannot stop the test by waiting for a user.
    SetErrorWindowShower([](const CString&, const CString&) { return 1; });
    CDokumentendatei* pLetter = AddDocument(L"Brief", L"letter.pdf");
    CDokumentendatei* pScan = AddDocument(L"Scan", L"scan.TIF");
    // Stays unmarked, to show that the command moves the marked documents and not the whole
    // folder.
    CDokumentendatei* pKept = AddDocument(L"Notiz", L"note.pdf");
    pLetter->SetMarked(1);
    pScan->SetMarked(1);
    // The target folder's naming text. Below, the scan arrives as "Rechnung0001.TIF", with the
    // number added and its extension kept as written, while the PDF keeps the name "letter.pdf".
    m_pRechnungen->SetDateibezeichnung(L"Rechnung");
    m_pPane->RunFolderSearch();
    SelectRowOf(m_pRechnungen);
    Choose(COrdnerListctrl::MoveMarkedDocumentsHereId);
    EXPECT_EQ(pLetter->GetParent(), m_pRechnungen);
    EXPECT_EQ(pScan->GetParent(), m_pRechnungen);
    EXPECT_EQ(pScan->GetDateiname(), CString(L"Rechnung0001.TIF"));
    EXPECT_EQ(pKept->GetParent(), m_pOrdner);
    // The file itself must have moved on the disk, not only its record in the tree.
    EXPECT_TRUE(std::filesystem::exists(DirectoryOf(m_pRechnungen) / "letter.pdf"));
    // The shower is global, so it is taken out again before other tests run.
    SetErrorWindowShower({});
}

TEST_F(FolderListPaneTest, TheRowsOfADeletedFolderGo)
{
    m_pPane->RunFolderSearch();
    const size_t before = ListTexts().size();
    ASSERT_EQ(m_pAerzte->Delete(), 1);
    Settle();
    // No new search is started: the list drops the row by itself when the folder is deleted, and
    // only that one row goes.
    EXPECT_EQ(ListTexts().size(), before - 1);
}
} // namespace
