#include "../../ui/controls/wx/EditTestSupport.h"
#include "TestForm.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/jobs/UiLoop.h"
#include "foundation/ui/JobTimer.h"
#include "model/ProjectTreeView.h"
#include "model/TreeDocument.h"
#include "model/TreeModelShell.h"
#include "model/ViewHints.h"
#include "model/ui/JobRecalculateTreeFormView.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/NotifyChangeEdit.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The project tree view as the form asks for the selected record.
class CSelectingTreeView : public IProjectTreeView
{
public:
    CTreeEntry* GetCurrentEntry() override { return m_pSelected; }
    ITreeControl* GetTreeControl() override { return nullptr; }
    HTREEITEM FindItemOfEntry(CTreeEntry*) override { return nullptr; }
    void CollapseItem(HTREEITEM) override {}
    void CommitFormToEntry(int) override {}

    CTreeEntry* m_pSelected = nullptr;
};

class CSelectingShell : public ITreeModelShell
{
public:
    void PostDocumentChanged() override {}
    IProjectTreeView* GetActiveProjectTree() override { return &m_View; }

    CSelectingTreeView m_View;
};

// Another view of the document, the sender of hints that come from elsewhere.
class COtherView : public CView
{
public:
    explicit COtherView(CDocument* pDocument) { pDocument->AddView(this); }
    int m_nHints = 0;

protected:
    void OnUpdate(CView*, LPARAM, CObject*) override { ++m_nHints; }
};

// Each test starts with a record "Akte" whose flag is 1. The form knows this record but has loaded
// nothing, so its counters for loads, stores and exchanges are 0.
class TreeFormViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetTreeModelShell(&m_shell);
        m_record.m_Name = L"Akte";
        m_record.m_nFlag = 1;
        m_record.SetDocument(&m_document);
        m_other.SetDocument(&m_document);
        m_pForm = new CTestForm; // a child of the panel once created
        ASSERT_TRUE(m_pForm->Create(m_frame.Panel()));
        m_pForm->SetSize(0, 0, 300, 200);
        m_pTreeView = new wxWindow(m_frame.Panel(), wxID_ANY); // a child of the panel
        m_pForm->SetEntry(&m_record);
        m_pForm->SetNotificationWindow(m_pTreeView);
        m_document.AddView(m_pForm);
    }
    void TearDown() override
    {
        // The form goes while the shell is still installed. Tests that delete the form themselves
        // set the pointer to null, which makes this delete do nothing.
        delete m_pForm;
        SetTreeModelShell(nullptr);
    }

    void Hint(CView* pSender, LPARAM lHint, CObject* pHint)
    {
        m_document.UpdateAllViews(pSender, lHint, pHint);
    }

    // Members are destroyed in reverse order: the frame goes before the records, and the document
    // outlives the view that was added to it.
    CSelectingShell m_shell;
    CTreeDocument m_document;
    COtherView m_otherView{&m_document};
    CTestRecord m_record;
    CTestRecord m_other;
    CTestFrame m_frame;
    CTestForm* m_pForm = nullptr;
    wxWindow* m_pTreeView = nullptr;
};

TEST_F(TreeFormViewTest, ValuesRoundTripBetweenRecordControlsAndRecord)
{
    m_pForm->LoadFromRecord();
    // The argument gives the direction: 0 fills the controls from the form's members, 1 reads the
    // controls and stores into the record.
    ASSERT_EQ(m_pForm->UpdateRecord(0), 1);
    EXPECT_EQ(m_pForm->NameEdit()->GetWindowText(), L"Akte");
    EXPECT_EQ(m_pForm->FlagBox()->GetCheck(), 1);

    // "Akte" has four characters, so position 4 is behind the last one and typing "n" gives
    // "Akten".
    m_pForm->NameEdit()->SetSelection(4, 4);
    TypeText(m_pForm->NameEdit(), L"n");
    m_pForm->FlagBox()->SetCheck(0);
    ASSERT_EQ(m_pForm->UpdateRecord(1), 1);
    EXPECT_EQ(m_record.m_Name, L"Akten");
    EXPECT_EQ(m_record.m_nFlag, 0);
    EXPECT_EQ(m_pForm->GetChanged(), 1);
    // Name and flag both differ, yet one store recalculates once.
    EXPECT_EQ(m_pForm->m_nRecalculations, 1);
    EXPECT_EQ(m_pForm->GetUpdating(), 0);
}

TEST_F(TreeFormViewTest, UpdateRecordWhileUpdatingAnswersOneAndWithoutRecordZero)
{
    // While the updating flag is set, UpdateRecord reports success without an exchange or a store.
    // Without a record it answers 0, also before any exchange.
    m_pForm->SetUpdating(1);
    EXPECT_EQ(m_pForm->UpdateRecord(1), 1);
    EXPECT_EQ(m_pForm->m_nExchanges, 0);
    EXPECT_EQ(m_pForm->m_nStores, 0);
    m_pForm->SetUpdating(0);
    m_pForm->SetEntry(nullptr);
    EXPECT_EQ(m_pForm->UpdateRecord(1), 0);
    EXPECT_EQ(m_pForm->m_nExchanges, 0);
}

TEST_F(TreeFormViewTest, ModifyHintNamingTheFormAsSenderLeavesItUntouched)
{
    // The view that sends the hint is the other one; the form is named only inside the hint
    // object, and that alone must keep it from reloading.
    CTreeModify modify(&m_record, m_pForm);
    Hint(&m_otherView, kHintEntryModified, &modify);
    EXPECT_EQ(m_pForm->m_nLoads, 0);
    EXPECT_EQ(m_pForm->m_nExchanges, 0);
    EXPECT_EQ(m_pForm->m_nStores, 0);
}

TEST_F(TreeFormViewTest, ModifyHintForAnotherRecordReloadsTheControlsWithoutRefresh)
{
    m_shell.m_View.m_pSelected = &m_record;
    m_record.m_Name = L"Neuer Name";
    // The hint names m_other although m_record is selected, so the form reloads its controls but
    // leaves out the refresh that would store them.
    CTreeModify modify(&m_other, nullptr);
    Hint(&m_otherView, kHintEntryModified, &modify);
    EXPECT_EQ(m_pForm->m_nLoads, 1);
    EXPECT_EQ(m_pForm->m_nStores, 0);
    EXPECT_EQ(m_pForm->NameEdit()->GetWindowText(), L"Neuer Name");
}

TEST_F(TreeFormViewTest, ModifyHintForTheSelectedRecordReloadsAndRefreshes)
{
    m_shell.m_View.m_pSelected = &m_record;
    CTreeModify modify(&m_record, nullptr);
    Hint(&m_otherView, kHintEntryModified, &modify);
    // Once for the reload, once for the refresh, which also writes the controls back.
    EXPECT_EQ(m_pForm->m_nLoads, 2);
    EXPECT_EQ(m_pForm->m_nStores, 1);
}

TEST_F(TreeFormViewTest, MarkHintFromAnotherViewRefreshesAndHintSixDoesNothing)
{
    CTreeMark mark(0, 0, &m_other, nullptr);
    Hint(&m_otherView, kHintEntryMarked, &mark);
    EXPECT_EQ(m_pForm->m_nLoads, 1);
    EXPECT_EQ(m_pForm->m_nStores, 1);
    Hint(&m_otherView, 6, nullptr);
    EXPECT_EQ(m_pForm->m_nLoads, 1);
    EXPECT_EQ(m_pForm->m_nStores, 1);
    // The one refresh made one load, one store and one exchange; hint 6 added to none of them.
    EXPECT_EQ(m_pForm->m_nExchanges, 1);
}

TEST_F(TreeFormViewTest, RefreshWritesWhatTheControlsShowIntoTheRecord)
{
    m_pForm->LoadFromRecord();
    m_pForm->UpdateRecord(0);
    // The test changes just the control, so the new name has to travel through the exchange into
    // m_Name and through the store into the record.
    m_pForm->NameEdit()->SetValue(L"Vertrag");
    CTreeMark mark(0, 0, &m_other, nullptr);
    Hint(&m_otherView, kHintEntryMarked, &mark);
    EXPECT_EQ(m_record.m_Name, L"Vertrag");
}

TEST_F(TreeFormViewTest, NoticeDuringTheFormsOwnExchangeIsIgnored)
{
    // The hint arrives in the middle of DoDataExchange. If the form reacted to it, m_nLoads would
    // be 1 and a second exchange could overwrite the values being moved.
    m_pForm->m_DuringExchange = [this] { Hint(&m_otherView, kHintEntryMarked, nullptr); };
    m_pForm->UpdateRecord(0);
    EXPECT_EQ(m_pForm->m_nExchanges, 1);
    EXPECT_EQ(m_pForm->m_nLoads, 0);
}

TEST_F(TreeFormViewTest, ClickingTheCheckBoxTwiceWritesOneThenZeroAndPostsBothCommandsEachTime)
{
    CCommandRecorder parent(m_frame.Panel());
    CCommandRecorder treeView(m_pTreeView);
    m_pForm->LoadFromRecord();
    m_pForm->UpdateRecord(0);
    // Record, member and box all start at 0, so the first click must give 1 and the second 0.
    m_record.m_nFlag = 0;
    m_pForm->m_nFlag = 0;
    m_pForm->FlagBox()->SetCheck(0);
    const int hintsBefore = m_otherView.m_nHints;

    for (const int expected : {1, 0})
    {
        // The flag is cleared before each click, so it proves that this click set it and not the
        // one before.
        m_pForm->SetChanged(0);
        Click(m_pForm->FlagBox(), wxPoint(5, 12));
        // The commands are posted, so the recorders see them only after the queue has been
        // delivered.
        DeliverQueuedEvents();
        EXPECT_EQ(m_record.m_nFlag, expected);
        EXPECT_EQ(m_pForm->m_nFlag, expected);
        EXPECT_EQ(m_pForm->GetChanged(), 1);
    }
    EXPECT_EQ(parent.Count(KelmoUpdateDocument), 2);
    EXPECT_EQ(parent.Parameters(KelmoUpdateDocument), (std::vector<wxObject*>{nullptr, nullptr}));
    EXPECT_EQ(treeView.Count(KelmoModified), 2);
    EXPECT_EQ(treeView.Parameters(KelmoModified),
              (std::vector<wxObject*>{static_cast<wxScrolledWindow*>(m_pForm),
                                      static_cast<wxScrolledWindow*>(m_pForm)}));
    // Each click also sends one hint to the document's other view.
    EXPECT_EQ(m_otherView.m_nHints, hintsBefore + 2);
}

TEST_F(TreeFormViewTest, CheckBoxHandlerWithoutRecordOrFieldDoesNothing)
{
    CCommandRecorder treeView(m_pTreeView);
    int bound = 0;
    // The box is checked while bound is 0, so a handler that went on despite the missing record or
    // field would show up as bound 1.
    m_pForm->FlagBox()->SetCheck(1);
    m_pForm->OnCheckBoxClicked(m_pForm->FlagBox(), bound, nullptr, &m_record.m_nFlag);
    m_pForm->OnCheckBoxClicked(m_pForm->FlagBox(), bound, &m_record, nullptr);
    DeliverQueuedEvents();
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(treeView.Total(), 0u);
    EXPECT_EQ(m_pForm->GetChanged(), 0);
}

TEST_F(TreeFormViewTest, FieldChangeReachesTheTreeViewWithTheFormAsParameter)
{
    CCommandRecorder treeView(m_pTreeView);
    TypeText(m_pForm->NameEdit(), L"x");
    // Two rounds are delivered so that a command posted while the first is being handled arrives
    // as well.
    DeliverQueuedEvents();
    DeliverQueuedEvents();
    EXPECT_EQ(treeView.Parameters(KelmoModified),
              (std::vector<wxObject*>{static_cast<wxScrolledWindow*>(m_pForm)}));
}

class CTmpSaveJob : public CvgJob
{
public:
    // The job lives on the test's stack, so the job list must not delete it.
    CTmpSaveJob() { SetAutoDelete(FALSE); }
    CString GetName() const override { return L"jbSaveTmpDocument1"; }
    int GetDelay() const override { return 60000; }
};

TEST_F(TreeFormViewTest, UpdateDocumentCommandPostponesTemporarySavesAndGoesOnToTheApplicationWithoutTreeView)
{
    CTmpSaveJob save;
    ASSERT_TRUE(AddJob(&save));
    // With a due time of 0 the job would be due at once; the later check passes only if the
    // command moved it at least 50000 ticks ahead.
    save.SetDueTime(0);
    // With no tree view window to notify, the command has to reach the application object instead.
    m_pForm->SetNotificationWindow(nullptr);
    CCommandRecorder application(wxTheApp);
    EXPECT_TRUE(m_pForm->OnCommand(GetRegisteredCommandId(KelmoUpdateDocument), nullptr));
    EXPECT_GE(save.GetDueTime(), CurrentTick() + 50000);
    DeliverQueuedEvents();
    EXPECT_EQ(application.Parameters(KelmoUpdateDocument),
              (std::vector<wxObject*>{static_cast<wxScrolledWindow*>(m_pForm)}));
    EXPECT_FALSE(m_pForm->OnCommand(GetRegisteredCommandId(L"KELMOMARKEDTREEENTRYCHANGED"), nullptr));
    // The job must leave the list before it goes out of scope, or the list would keep a pointer to
    // a dead object.
    RemoveJobByName(save.GetName());
}

TEST_F(TreeFormViewTest, RecalcLayoutSendsTheFormASizeEvent)
{
    const int before = m_pForm->m_nSizeEvents;
    m_pForm->RecalcLayout();
    EXPECT_EQ(m_pForm->m_nSizeEvents, before + 1);
}

TEST_F(TreeFormViewTest, SignalHandlerInterfaceIsTheFormsOwnUnlessTheMapHoldsOne)
{
    const int number = ISignalHandler::GetInterfaceNumber();
    auto* pHandler = dynamic_cast<CTreeFormView::I_SignalHandler*>(m_pForm->GetInterface(number));
    ASSERT_NE(pHandler, nullptr);
    EXPECT_EQ(pHandler->GetOuter(), m_pForm);
    // A number far from the known one stands for an interface the form does not have.
    EXPECT_EQ(m_pForm->GetInterface(number + 1000), nullptr);

    // CreateInterface hands out a new object that belongs to the caller, unlike GetInterface,
    // which answers the form's own.
    std::unique_ptr<CObject> created(m_pForm->CreateInterface(number));
    auto* pCreated = dynamic_cast<CTreeFormView::I_SignalHandler*>(created.get());
    ASSERT_NE(pCreated, nullptr);
    EXPECT_NE(pCreated, pHandler);
    EXPECT_EQ(pCreated->GetOuter(), m_pForm);
    EXPECT_EQ(m_pForm->CreateInterface(number + 1000), nullptr);

    CTestRecord stored;
    CString name;
    // The map is keyed by the interface number as decimal text. An entry under that key takes
    // precedence over the form's own handler.
    name.Format(L"%d", number);
    m_pForm->AddInterface(name, &stored);
    EXPECT_EQ(m_pForm->GetInterface(number), &stored);
}

TEST_F(TreeFormViewTest, InterfaceMapRemovesByNameAndTheFirstNullEntry)
{
    auto* pOwned = new CTestRecord; // deleted by the removal below
    m_pForm->AddInterface(L"7", pOwned);
    m_pForm->AddInterface(L"8", nullptr);
    CStringArray names;
    m_pForm->GetInterfaceNames(names);
    EXPECT_EQ(names.GetSize(), 2);
    int visited = 0;
    m_pForm->ForEachInterface([&](CObject*, const CString&) { ++visited; });
    EXPECT_EQ(visited, 2);

    // The map holds a single null entry: argument 1 removes nothing, argument 0 removes it, and a
    // second call with 0 finds none left.
    EXPECT_EQ(m_pForm->RemoveNullInterface(1), 0);
    EXPECT_EQ(m_pForm->RemoveNullInterface(0), 1);
    EXPECT_EQ(m_pForm->RemoveNullInterface(0), 0);
    EXPECT_EQ(m_pForm->RemoveInterface(L"7", 1), 1);
    EXPECT_EQ(m_pForm->RemoveInterface(L"7", 1), 0);
}

class RecalculationJobTest : public TreeFormViewTest
{
protected:
    // Runs the job list's ticks until the job of that name has run or time is up.
    void RunJobsFor(int milliseconds)
    {
        CJobTimer timer;
        timer.StartTicking();
        WaitWithMessages(milliseconds);
    }
};

TEST_F(RecalculationJobTest, ScheduledJobRecalculatesItsFormOnceEvenWhenScheduledTwice)
{
    // Both jobs are for the same form, and only one recalculation may come of them.
    for (int i = 0; i < 2; ++i)
    {
        auto* pJob = new CJobRecalculateTreeFormView; // the job list's once scheduled
        pJob->SetForm(m_pForm);
        pJob->Schedule();
    }
    EXPECT_TRUE(GetJobList().HasJob(L"RecalculateTreeFormView"));
    RunJobsFor(400);
    EXPECT_EQ(m_pForm->m_nRecalculations, 1);
    EXPECT_FALSE(GetJobList().HasJob(L"RecalculateTreeFormView"));
}

TEST_F(RecalculationJobTest, NoJobRunsForADestroyedForm)
{
    auto* pJob = new CJobRecalculateTreeFormView; // the job list's once scheduled
    pJob->SetForm(m_pForm);
    pJob->Schedule();
    // Destroying the form must take its pending job along, since the job would otherwise run with
    // a pointer to a deleted form.
    delete m_pForm;
    m_pForm = nullptr;
    EXPECT_FALSE(GetJobList().HasJob(L"RecalculateTreeFormView"));
}

TEST_F(RecalculationJobTest, DestroyedFormLeavesTheJobOfAnotherForm)
{
    auto* pOtherForm = new CTestForm; // a child of the panel once created
    ASSERT_TRUE(pOtherForm->Create(m_frame.Panel()));
    auto* pJob = new CJobRecalculateTreeFormView; // the job list's once scheduled
    pJob->SetForm(pOtherForm);
    pJob->Schedule();
    // Both forms' jobs would carry the same name, so the removal has to go by the form and not by
    // the name alone.
    delete m_pForm;
    m_pForm = nullptr;
    EXPECT_TRUE(GetJobList().HasJob(L"RecalculateTreeFormView"));
    RunJobsFor(400);
    EXPECT_EQ(pOtherForm->m_nRecalculations, 1);
    // TearDown deletes just m_pForm, so the second form is deleted here.
    delete pOtherForm;
}

TEST_F(RecalculationJobTest, ScheduleAndWaitReturnsOnceTheRecalculationRan)
{
    CJobTimer timer;
    // The timer has to tick before the wait begins, because the wait ends only when the job has
    // run.
    timer.StartTicking();
    auto* pJob = new CJobRecalculateTreeFormView; // deleted by the wait
    pJob->SetForm(m_pForm);
    pJob->ScheduleAndWait();
    EXPECT_EQ(m_pForm->m_nRecalculations, 1);
    EXPECT_FALSE(GetJobList().HasJob(L"RecalculateTreeFormView"));
}
} // namespace
