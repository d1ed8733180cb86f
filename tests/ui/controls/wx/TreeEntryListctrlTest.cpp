// The list of records: colours by record, rows leaving with their records and
// documents, the six signals, and the end of its subscriptions.
#include "../../../model/WalkRecords.h"
#include "ControlTestSupport.h"

#include "foundation/text/html/IdentifierTexts.h"
#include "model/ObserverRegistries.h"
#include "support/ToolkitWaits.h"
#include "ui/controls/TreeEntryListctrl.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

namespace
{
// The list with its rows window in reach of the tests.
class CTestEntryList : public CTreeEntryListctrl
{
public:
    using CListCtrlEx::GetRowsWindow;
};

// Each test gets its own list under the shared main window and its own document with one root
// record. TearDown ends the list before m_document is destroyed as a member, so the document
// closes with no list of the fixture left to hear it.
class TreeEntryListctrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_list = new CTestEntryList; // owned by the main window once created
        ASSERT_TRUE(m_list->Create(MainWindow(), 1001, wxPoint(0, 0), wxSize(400, 300)));
        m_list->InsertColumn(0, wxT("Name"));
        m_pRoot = m_document.MakeRoot(L"Projekt");
    }
    void TearDown() override
    {
        // A test that deletes the list itself sets m_list to null, which keeps it from being
        // destroyed twice.
        if (m_list != nullptr)
            m_list->Destroy();
    }

    // Appends at the end, so the first call answers row 0 and the second row 1. Without pEntry the
    // row stays unbound.
    long AddRow(const wchar_t* text, CTreeEntry* pEntry = nullptr)
    {
        const long row = m_list->InsertItem(m_list->GetItemCount(), text);
        if (pEntry != nullptr)
        {
            EXPECT_TRUE(m_list->SetItemEntry(static_cast<int>(row), pEntry));
        }
        return row;
    }
    // Hands a key event straight to the rows window's handlers, without native input or focus. The
    // answer is true when a handler consumed the key and false when it was skipped or nobody took
    // it.
    bool SendKey(int key, bool control)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        event.SetControlDown(control);
        event.SetEventObject(m_list->GetRowsWindow());
        return m_list->GetRowsWindow()->GetEventHandler()->ProcessEvent(event);
    }
    void SendMouse(wxEventType type)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(300, 250));
        event.SetEventObject(m_list->GetRowsWindow());
        m_list->GetRowsWindow()->GetEventHandler()->ProcessEvent(event);
    }

    CWalkDocument m_document;
    CWalkRecord* m_pRoot = nullptr;
    CTestEntryList* m_list = nullptr;
};

wxColour Rgb(int r, int g, int b)
{
    return wxColour(r, g, b);
}
} // namespace

// The blue follows the row number: 212 for row 0, 236 for row 1. Row 2 would get 212 again if it
// were unbound, so white there can only come from its record.
TEST_F(TreeEntryListctrlTest, UnboundRowsAlternateBlueAndBoundRowsAreWhite)
{
    AddRow(L"ohne");
    AddRow(L"ohne");
    AddRow(L"mit", m_pRoot->AddFolder(L"Akten"));
    m_list->UpdateRowColors();
    EXPECT_EQ(m_list->GetItemBackgroundColour(0), Rgb(212, 212, 255));
    EXPECT_EQ(m_list->GetItemBackgroundColour(1), Rgb(236, 236, 255));
    EXPECT_EQ(m_list->GetItemBackgroundColour(2), Rgb(255, 255, 255));
}

// By the other rules row 0 would be white (bound) and row 1 the lighter blue (unbound, odd). Both
// turn green, so the dash is decided before binding and row number.
TEST_F(TreeEntryListctrlTest, ADashInColumnZeroIsGreenEvenWhenBound)
{
    AddRow(L"-", m_pRoot->AddFolder(L"Akten"));
    AddRow(L"-");
    m_list->UpdateRowColors();
    EXPECT_EQ(m_list->GetItemBackgroundColour(0), Rgb(64, 255, 64));
    EXPECT_EQ(m_list->GetItemBackgroundColour(1), Rgb(64, 255, 64));
}

// The row still carries the address of the deleted record when the colours are computed, so
// UpdateRowColors has to find out by itself that the record is gone. The expected colour is that
// of an unbound row 0.
TEST_F(TreeEntryListctrlTest, ARowWhoseRecordIsGoneIsColouredAsUnbound)
{
    auto* pGone = new CWalkRecord(L"weg");
    AddRow(L"weg", pGone);
    delete pGone; // no notice reaches the list: the record had no document
    m_list->UpdateRowColors();
    EXPECT_EQ(m_list->GetItemBackgroundColour(0), Rgb(212, 212, 255));
}

// One record may be shown by several rows: here those at indexes 0, 2 and 4. All three go with a
// single Delete, while the row of the other record and the unbound row stay in their order.
TEST_F(TreeEntryListctrlTest, DeletingARecordRemovesExactlyItsRows)
{
    CWalkRecord* pShown = m_pRoot->AddFolder(L"Akten");
    CWalkRecord* pOther = m_pRoot->AddFolder(L"Briefe");
    AddRow(L"1", pShown);
    AddRow(L"2", pOther);
    AddRow(L"3", pShown);
    AddRow(L"4");
    AddRow(L"5", pShown);
    ASSERT_TRUE(pShown->Delete());
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"2", "4"}));
}

TEST_F(TreeEntryListctrlTest, DeletingARecordNoRowShowsChangesNothing)
{
    CWalkRecord* pShown = m_pRoot->AddFolder(L"Akten");
    CWalkRecord* pHidden = m_pRoot->AddFolder(L"Briefe");
    AddRow(L"1", pShown);
    AddRow(L"2");
    ASSERT_TRUE(pHidden->Delete());
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"1", "2"}));
}

// The deleted folder has no row of its own. The rows that leave show its child and its grandchild,
// so the removal has to cover the whole branch and not just the record Delete was called on.
TEST_F(TreeEntryListctrlTest, DeletingAFolderRemovesTheRowsOfEverythingBelowIt)
{
    CWalkRecord* pFolder = m_pRoot->AddFolder(L"Akten");
    CWalkRecord* pBinder = pFolder->AddBinder(L"Mappe");
    CWalkRecord* pDocument = pBinder->AddFolder(L"Rechnung");
    CWalkRecord* pElsewhere = m_pRoot->AddFolder(L"Briefe");
    AddRow(L"Rechnung", pDocument);
    AddRow(L"Briefe", pElsewhere);
    AddRow(L"Mappe", pBinder);
    ASSERT_TRUE(pFolder->Delete());
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"Briefe"}));
}

// The notice is not matched against the documents of the rows: closing a document that none of
// them belongs to still clears the list, unbound row included.
TEST_F(TreeEntryListctrlTest, LeavingAnyDocumentEmptiesTheList)
{
    AddRow(L"1", m_pRoot->AddFolder(L"Akten"));
    AddRow(L"2");
    {
        CWalkDocument other; // another document, destroyed here
    }
    EXPECT_EQ(m_list->GetItemCount(), 0);
}

// The counts are checked after each key: Ctrl+Enter gives 1 and 0, the plain Enter that follows
// gives 1 and 1. Neither key fires both signals.
TEST_F(TreeEntryListctrlTest, CtrlEnterFiresOnlyItsSignalAndIsConsumed)
{
    CSignalCounter enter;
    CSignalCounter ctrlEnter;
    enter.Connect(m_list->m_SignalEnter);
    ctrlEnter.Connect(m_list->m_SignalCtrlEnter);
    EXPECT_TRUE(SendKey(WXK_RETURN, true));
    EXPECT_EQ(ctrlEnter.Count(), 1);
    EXPECT_EQ(enter.Count(), 0);
    EXPECT_TRUE(SendKey(WXK_RETURN, false));
    EXPECT_EQ(ctrlEnter.Count(), 1);
    EXPECT_EQ(enter.Count(), 1);
}

TEST_F(TreeEntryListctrlTest, OtherKeysAndNoEventAreLeftToTheList)
{
    CSignalCounter enter;
    enter.Connect(m_list->m_SignalEnter);
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'A';
    // PreTranslateMessage is called directly here. False means the key is not consumed and goes on
    // to the list's normal handling; a null event gets the same answer.
    EXPECT_FALSE(m_list->PreTranslateMessage(&key));
    EXPECT_FALSE(m_list->PreTranslateMessage(nullptr));
    EXPECT_EQ(enter.Count(), 0);
}

TEST_F(TreeEntryListctrlTest, MouseButtonsFireTheirSignals)
{
    CSignalCounter left;
    CSignalCounter twice;
    CSignalCounter right;
    left.Connect(m_list->m_SignalLButtonDown);
    twice.Connect(m_list->m_SignalDoubleClick);
    right.Connect(m_list->m_SignalRButtonDown);
    SendMouse(wxEVT_LEFT_DOWN);
    SendMouse(wxEVT_LEFT_UP);
    // The double click has a signal of its own and does not count as another press, so the left
    // button's count stays at 1.
    SendMouse(wxEVT_LEFT_DCLICK);
    SendMouse(wxEVT_RIGHT_DOWN);
    EXPECT_EQ(left.Count(), 1);
    EXPECT_EQ(twice.Count(), 1);
    EXPECT_EQ(right.Count(), 1);
}

TEST_F(TreeEntryListctrlTest, SelectionChangesFireItemChangedAndStayWithTheList)
{
    AddRow(L"1");
    AddRow(L"2");
    CSignalCounter changed;
    changed.Connect(m_list->m_SignalItemChanged);
    int reachedParent = 0;
    // Kept in a variable because Unbind finds a functor by its address; a second, equal lambda
    // would not be removed and would go on writing to reachedParent after the test.
    auto countAtParent = [&reachedParent](wxListEvent& event)
    {
        ++reachedParent;
        event.Skip();
    };
    MainWindow()->Bind(wxEVT_LIST_ITEM_SELECTED, countAtParent);
    // List events travel up to the parent window unless a handler consumes them. A count of 0 at
    // the main window therefore shows that the list kept the event to itself.
    m_list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    MainWindow()->Unbind(wxEVT_LIST_ITEM_SELECTED, countAtParent);
    // At least one, since a single change of state may be reported by more than one list event.
    EXPECT_GE(changed.Count(), 1);
    EXPECT_EQ(reachedParent, 0);
}

TEST_F(TreeEntryListctrlTest, SetItemEntryOutsideTheRowsAnswersZero)
{
    AddRow(L"1");
    AddRow(L"2");
    CWalkRecord* pEntry = m_pRoot->AddFolder(L"Akten");
    EXPECT_FALSE(m_list->SetItemEntry(-1, pEntry));
    // With two rows the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_FALSE(m_list->SetItemEntry(2, pEntry));
    EXPECT_TRUE(m_list->SetItemEntry(1, pEntry));
    // The row stores the address of the CObject part. With several base classes that address can
    // differ from pEntry itself, so code reading the item data must cast back through CObject*.
    EXPECT_EQ(m_list->GetItemData(1), reinterpret_cast<wxUIntPtr>(static_cast<CObject*>(pEntry)));
    CTreeEntryListctrl windowless;
    EXPECT_FALSE(windowless.SetItemEntry(0, pEntry));
}

// The list is constructed but never created, so it has no rows window to work on. Nothing is
// compared at the end: the test passes if both notices run through without a crash or a failed wx
// check.
TEST_F(TreeEntryListctrlTest, AListWithoutWindowIgnoresTheNotices)
{
    CTreeEntryListctrl windowless;
    CWalkRecord* pEntry = m_pRoot->AddFolder(L"Akten");
    ASSERT_TRUE(pEntry->Delete());
    FireDocumentClosed(&m_document);
}

TEST_F(TreeEntryListctrlTest, AfterDestructionNoNoticeReachesTheList)
{
    // Taken while the list is alive, because the key is made from its CObject address and is still
    // needed after the delete.
    const CString key = PtrKeyStr(static_cast<CObject*>(m_list));
    auto isSubscribed = [&key]()
    {
        bool found = false;
        // The results are joined with "or" over both registries, so false means that the list is
        // in neither of them.
        NotifyEntryDeleted([&](CTreeEntryNotify*, const CString& k) { found = found || k == key; });
        NotifyDocumentClosed([&](CDocumentNotify*, const CString& k) { found = found || k == key; });
        return found;
    };
    // Without this check the later EXPECT_FALSE would also pass for a list that had never
    // subscribed.
    EXPECT_TRUE(isSubscribed());
    delete m_list;
    m_list = nullptr;
    EXPECT_FALSE(isSubscribed());
    // Beyond the registry check, both notices are really sent once the list is gone.
    ASSERT_TRUE(m_pRoot->AddFolder(L"Akten")->Delete());
    FireDocumentClosed(&m_document);
}

namespace
{
// The objects of the teardown test that still live; a handler called on one that is not
// among them is called on a dead object.
std::set<const void*>& Living()
{
    static std::set<const void*> living;
    return living;
}
int g_nCallsIntoGone = 0;

// Only compares the address and never follows it, so it may be given an object that is already
// destroyed. The event is skipped so that the remaining handlers still get it.
void CountIfGone(const void* pObject, wxEvent& event)
{
    if (Living().count(pObject) == 0)
        ++g_nCallsIntoGone;
    event.Skip();
}

const wxEventTypeTag<wxListEvent> RowReports[] = {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED,
                                                  wxEVT_LIST_ITEM_FOCUSED, wxEVT_LIST_DELETE_ITEM,
                                                  wxEVT_LIST_DELETE_ALL_ITEMS};

// A list derived as the panes derive theirs, with a handler of its own for its rows.
class CListWithItsOwnHandler : public CTreeEntryListctrl
{
public:
    CListWithItsOwnHandler() { Living().insert(this); }
    // Runs before the base destructors, so a row report sent while those take the list apart
    // already counts as a call on a dead object.
    ~CListWithItsOwnHandler() override { Living().erase(this); }
    bool Create(wxWindow* pParent)
    {
        if (!CTreeEntryListctrl::Create(pParent, wxID_ANY, wxPoint(0, 0), wxSize(300, 200), wxLC_SINGLE_SEL))
            return false;
        for (const auto& type : RowReports)
            Bind(type, &CListWithItsOwnHandler::OnRowReport, this);
        return true;
    }

private:
    void OnRowReport(wxListEvent& event) { CountIfGone(this, event); }
};

// A pane that binds its own handler on its list and listens to the list's signal.
class CPaneWithAList : public wxPanel, public ISignalHandler
{
public:
    explicit CPaneWithAList(wxWindow* pParent) : wxPanel(pParent, wxID_ANY)
    {
        Living().insert(this);
        m_pList = new CListWithItsOwnHandler; // a child of the pane once made
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(m_pList->Create(this));
        m_pList->InsertColumn(0, wxT("Name"));
        for (const wxChar* text : {wxT("Brief"), wxT("Rechnung"), wxT("Vertrag")})
            m_pList->InsertItem(m_pList->GetItemCount(), text);
        // The lambda is bound on the list but captures the pane, so wx does not remove it when the
        // pane ends.
        for (const auto& type : RowReports)
            m_pList->Bind(type, [this](wxListEvent& event) { CountIfGone(this, event); });
        m_pList->m_SignalItemChanged.Connect(&m_Slot);
        m_Slot.SetHandler(this);
        m_Slot.AddSignal(&m_pList->m_SignalItemChanged);
        // Done after the handlers are bound and the signal is connected, and leaves "Rechnung"
        // selected and focused, which gives the teardown a selection to undo.
        m_pList->SetItemState(1, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                              wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    // The pane's own part ends first, then m_Slot, and only then does the wxPanel base destroy the
    // child list. The list thus outlives the pane's part for a while, and a report in that span
    // would reach the lambda above.
    ~CPaneWithAList() override { Living().erase(this); }
    void OnSignal(CSlot*, CSignalParameter*) override
    {
        if (Living().count(this) == 0)
            ++g_nCallsIntoGone;
    }

    CListWithItsOwnHandler* m_pList = nullptr;

private:
    CSlot m_Slot;
};
} // namespace

// However a list with a selected row is taken apart, no handler of the list, of a list
// derived from it or of its pane is called on an object already gone.
TEST(TreeEntryListctrlTeardown, NoRowReportReachesAHandlerThatIsGone)
{
    struct Case
    {
        const char* name;
        std::function<void(wxFrame*, CPaneWithAList*)> tearDown;
    };
    // Destroy and delete are both tried, on the pane and on the list, because they start the
    // destruction differently. The frame is only destroyed, as wx defers the deletion of top-level
    // windows.
    const Case cases[] = {
        {"the frame destroyed", [](wxFrame* pFrame, CPaneWithAList*) { pFrame->Destroy(); }},
        {"the pane destroyed", [](wxFrame*, CPaneWithAList* pPane) { pPane->Destroy(); }},
        {"the pane deleted", [](wxFrame*, CPaneWithAList* pPane) { delete pPane; }},
        {"the list destroyed", [](wxFrame*, CPaneWithAList* pPane) { pPane->m_pList->Destroy(); }},
        {"the list deleted", [](wxFrame*, CPaneWithAList* pPane) { delete pPane->m_pList; }},
    };
    for (const Case& c : cases)
    {
        g_nCallsIntoGone = 0;
        auto* pFrame = new wxFrame(MainWindow(), wxID_ANY, wxT("Liste"), wxPoint(0, 0), wxSize(400, 300));
        auto* pPane = new CPaneWithAList(pFrame); // a child of the frame
        pFrame->Show();
        wxTheApp->Yield(true);
        wxWeakRef<wxFrame> pWatched(pFrame);
        c.tearDown(pFrame, pPane);
        // In the cases that end only the pane or the list, the frame is still there and has to go
        // as well.
        if (pWatched.get() != nullptr)
            pFrame->Destroy();
        // The deferred deletion needs the event loop to run; the weak reference turns null once
        // the frame is really gone.
        PumpUntil([&pWatched] { return pWatched.get() == nullptr; });
        EXPECT_EQ(pWatched.get(), nullptr) << c.name;
        EXPECT_EQ(g_nCallsIntoGone, 0) << c.name;
        // Shows that the destructors of pane and list both ran, and that the next case starts with
        // an empty set.
        EXPECT_TRUE(Living().empty()) << c.name;
    }
}
