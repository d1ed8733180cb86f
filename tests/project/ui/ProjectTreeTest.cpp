// The project tree view in a project window: a splitter with the tree and the form of
// the selected record, over a project of three archives with a folder each.
#include "../ProjectTestSupport.h"

#include "../../platform/MemoryOleClipboard.h"
#include "support/ControlLayoutCheck.h"

#include "folders/FolderClassRegistration.h"
#include "folders/Ordner.h"
#include "model/DragState.h"
#include "model/TreeModelShell.h"
#include "model/ViewHints.h"
#include "model/ui/TreeFormFactory.h"
#include "model/ui/TreeFormView.h"
#include "options/Options.h"
#include "platform/ui/RegisteredEvents.h"
#include "project/ui/ProjectTree.h"
#include "project/ui/ProjectTreeRegistration.h"
#include "shell/MarkedRecord.h"
#include "shell/ProjectChildViews.h"
#include "shell/RegisteredMessages.h"
#include "app/ui/ApplicationImageList.h"
#include "support/ToolkitWaits.h"
#include "ui/controls/TreeItemValues.h"
#include "ui/dialogs/MySplitterWnd.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <filesystem>

namespace
{
// A record's form as the tests need it: it shows the record's name, writes a pending
// new name into the record when it commits, and refuses to be left on request.
class CTestForm : public CTreeFormView
{
public:
    CTestForm() : CTreeFormView(0) {}
    bool Create(wxWindow* pParent)
    {
        // The base window has to exist before a control can be made in it. If that fails, m_pLabel
        // stays null, which LoadFromRecord checks for.
        if (!CTreeFormView::Create(pParent))
            return false;
        m_pLabel = new wxStaticText(this, wxID_ANY, wxT("Formular"), wxPoint(10, 10)); // the form's
        return true;
    }
    void LoadFromRecord() override
    {
        // For a record that is no archive the cast gives null and the label keeps its old text.
        // The same guard covers a load before Create has made the label.
        if (auto* pArchive = dynamic_cast<CVerzeichnis*>(GetEntry()); pArchive && m_pLabel)
            m_pLabel->SetLabel(wxString(pArchive->GetBezeichnung().GetString()));
    }
    void StoreToRecord() override
    {
        ++commits;
        auto* pArchive = dynamic_cast<CVerzeichnis*>(GetEntry());
        // With no pending name the commit writes nothing and does not call SetChanged, so it
        // reports no edit.
        if (pArchive == nullptr || pendingName.IsEmpty())
            return;
        pArchive->SetBezeichnung(pendingName);
        // Emptied after use, so that a later commit of the same form does not write the name a
        // second time, perhaps into another record.
        pendingName.Empty();
        SetChanged(1);
    }
    int CanLeave() override { return refuse ? 0 : 1; }

    CString pendingName;
    // Both values are static, because the tree makes its forms from the registered class and a
    // test has no instance to set up beforehand. They outlast a single test, so the fixture's
    // constructor resets them.
    static inline int commits = 0;
    static inline bool refuse = false;

private:
    wxStaticText* m_pLabel = nullptr;
};

// Counts the signals that reach its slot and keeps the record of the last parameter.
class CCountingHandler : public ISignalHandler
{
public:
    CCountingHandler() { slot.SetHandler(this); }
    void OnSignal(CSlot*, CSignalParameter* pParameter) override
    {
        ++count;
        // A null parameter or one of another type is still counted, but pEntry then keeps the
        // record of an earlier signal.
        if (auto* pEntryParameter = dynamic_cast<CTreeEntryParameter*>(pParameter))
            pEntry = pEntryParameter->GetEntry();
    }
    CSlot slot;
    int count = 0;
    CTreeEntry* pEntry = nullptr;
};

// One project window: the tree on the left, a form on the right.
struct ProjectWindow
{
    // Null means that the window was never opened, and the fixture's destructor then skips it. The
    // frame owns the splitter, and the splitter the tree's window, so none of the three pointers
    // may be used after the frame is destroyed.
    wxFrame* pFrame = nullptr;
    CMySplitterWnd* pSplitter = nullptr;
    CProjectTree* pTree = nullptr;
};

// Each test starts with one open window over the archives Erstes, Zweites and Drittes, each
// holding a folder Akten, and with the project's item still closed. The constructor also changes
// state that outlives the fixture, such as registrations, the drag option and a handler on the top
// window. Whatever is added there needs its counterpart in the destructor.
class ProjectTreeTest : public ProjectTest
{
protected:
    ProjectTreeTest()
    {
        EnsureFolderClassesRegistered();
        RegisterProjectTreeViewClass();
        RegisterTreeForm<CTestForm>(L"CVerzeichnis_Dialog");
        CTestForm::commits = 0;
        CTestForm::refuse = false;
        g_Options.SetDrag___Drop_erlauben(1);
        GetApplicationImageList().Load();
        m_pTop = wxTheApp->GetTopWindow();
        // The top window outlives the fixture, so the destructor has to unbind with exactly the
        // same event, method and object. Otherwise a later command would call into a destroyed
        // test.
        m_pTop->Bind(EVT_REGISTERED_COMMAND, &ProjectTreeTest::OnMainWindowCommand, this);
        m_pDocument = MakeProject(L"Akten", {L"Erstes", L"Zweites", L"Drittes"});
        m_Window = Open(*m_pDocument, wxPoint(0, 0));
    }
    ~ProjectTreeTest() override
    {
        m_pTop->Unbind(EVT_REGISTERED_COMMAND, &ProjectTreeTest::OnMainWindowCommand, this);
        // The windows go before the documents, because each tree was created with a pointer to its
        // document. Destroying a frame only schedules its deletion, so the event loop runs for a
        // moment before the documents are released.
        for (ProjectWindow* pWindow : {&m_Window, &m_Second})
            if (pWindow->pFrame != nullptr)
                pWindow->pFrame->Destroy();
        PumpFor(50);
        m_pDocument.reset();
        m_pSecondDocument.reset();
        RegisterTreeForm(L"CVerzeichnis_Dialog", {});
        RegisterProjectTreeView({});
        // These globals can still point to records that went with the documents or to windows
        // already destroyed. They are cleared so that the next test does not start with them.
        SetMarkedRecord(nullptr);
        DraggedEntry = nullptr;
        DragSourceWindow = nullptr;
        DropTargetTree = nullptr;
        g_Options.SetDrag___Drop_erlauben(0);
    }

    // A new project of archives on directories of the scratch folder, each with one
    // folder on a sub-directory.
    std::unique_ptr<CORVA_Dokument> MakeProject(const CString& folderName, std::vector<CString> archives)
    {
        auto document = std::make_unique<CORVA_Dokument>();
        EXPECT_TRUE(document->OnNewDocument());
        RemoveJobsQueuedByTheTest();
        for (const CString& name : archives)
        {
            const std::filesystem::path directory = m_Folder / std::string(CStringA(name).GetString());
            // One call makes both levels, for example Erstes and, inside it, Akten. The archive
            // below gets the full path of its directory, while the folder gets only the name
            // Akten, relative to the archive.
            std::filesystem::create_directories(directory / std::string(CStringA(folderName).GetString()));
            CVerzeichnis* pArchive = AddArchive(document->GetProjekt());
            pArchive->SetBezeichnung(name);
            pArchive->Set_Verzeichnis(CString(directory.c_str()));
            auto* pFolder = new COrdner; // the archive's
            pFolder->SetPfad(folderName);
            pFolder->SetBezeichner(folderName);
            CObArray* pList = pArchive->GetOrdnerList();
            CTreeEntry::AttachAsChild(pFolder, pList, pArchive, 0);
            pArchive->SetDocument(document.get());
        }
        return document;
    }

    // Builds the window around an existing document, which must live longer than the window. The
    // position matters when two windows are open: frames are 640 wide, so the second one is placed
    // at x = 650, clear of the first.
    ProjectWindow Open(CORVA_Dokument& document, const wxPoint& position)
    {
        ProjectWindow window;
        window.pFrame = new wxFrame(m_pTop, wxID_ANY, wxT("Projekt"), position, wxSize(640, 420)); // the top window's
        window.pSplitter = new CMySplitterWnd(window.pFrame, wxID_ANY);                            // the frame's
        ProjectTreeViewParts parts = CreateProjectTreeView(window.pSplitter, &document);
        // The view and the window to lay out come back separately: pView is the tree the tests
        // talk to, pWindow is what the splitter takes as its left side. The cast gives null for
        // another view class, which the first test asserts against.
        window.pTree = dynamic_cast<CProjectTree*>(parts.pView);
        auto* pForm = new wxPanel(window.pSplitter, wxID_ANY); // the splitter's
        window.pSplitter->SplitVertically(parts.pWindow, pForm, 300);
        // The frame is shown and events are handled before anyone uses the tree, since the drag
        // tests ask for the rectangles of its items.
        window.pFrame->Show();
        PumpFor(50);
        return window;
    }

    // Records the ids of the commands in the order of their arrival. Skip passes the event on, so
    // other handlers of the top window still receive it.
    void OnMainWindowCommand(wxCommandEvent& event)
    {
        m_Commands.push_back(static_cast<UINT>(event.GetId()));
        event.Skip();
    }

    // Without a document the index refers to the first project. The archive is looked up at each
    // call, so after a move the same index can mean another record.
    CVerzeichnis* Archive(int index, CORVA_Dokument* pDocument = nullptr)
    {
        return ArchiveAt((pDocument ? pDocument : m_pDocument.get())->GetProjekt(), index);
    }
    // Finds the item through the tree's own lookup. Archives and folders sit behind placeholders
    // at first, so tests expand the parent before asking for them.
    static wxTreeItemId ItemOf(CProjectTree* pTree, CTreeEntry* pEntry)
    {
        return CWxTreeControl::ItemOf(pTree->FindItemOfEntry(pEntry));
    }
    // The middle of the item's text in the tree's client coordinates: a rectangle at (40, 20) of
    // 60 by 18 gives (70, 29). The item has to be visible, as the control has no rectangle for it
    // otherwise.
    static wxPoint PointOf(CProjectTree* pTree, CTreeEntry* pEntry)
    {
        wxRect rect;
        pTree->GetBoundingRect(ItemOf(pTree, pEntry), rect, true);
        return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    // The texts of the item's children.
    static std::vector<wxString> ChildTexts(CProjectTree* pTree, const wxTreeItemId& item)
    {
        // These are the texts as displayed, including a marker in front of the selected record,
        // such as "->Zweites". The cookie carries the position between the calls, and the walk
        // ends at the first invalid item.
        std::vector<wxString> texts;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = pTree->GetFirstChild(item, cookie); child.IsOk();
             child = pTree->GetNextChild(item, cookie))
            texts.push_back(pTree->GetItemText(child));
        return texts;
    }
    // The names of the records the item's children show, in the order of the items.
    static std::vector<CString> ChildNames(CProjectTree* pTree, const wxTreeItemId& item)
    {
        // Goes from the item to its record and reads the name there, so a marker in the text makes
        // no difference. Items that show something other than an archive are left out.
        std::vector<CString> names;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = pTree->GetFirstChild(item, cookie); child.IsOk();
             child = pTree->GetNextChild(item, cookie))
            if (auto* pArchive = dynamic_cast<CVerzeichnis*>(pTree->GetUpdates().GetEntryOfItem(
                    pTree->FindItemOfEntry(reinterpret_cast<CTreeEntry*>(GetItemValue(*pTree, child))))))
                names.push_back(pArchive->GetBezeichnung());
        return names;
    }
    std::vector<CString> ArchiveNames(CORVA_Dokument& document)
    {
        // This is the order in the project's own list. The drag tests compare it with ChildNames
        // to see that records and items agree.
        std::vector<CString> names;
        for (INT_PTR i = 0; i < document.GetProjekt()->GetVerzeichnisse()->GetSize(); ++i)
            names.push_back(ArchiveAt(document.GetProjekt(), i)->GetBezeichnung());
        return names;
    }
    void ExpandProject(ProjectWindow& window, CORVA_Dokument& document)
    {
        window.pTree->Expand(ItemOf(window.pTree, document.GetProjekt()));
    }
    void Select(CTreeEntry* pEntry) { m_Window.pTree->SelectItem(ItemOf(m_Window.pTree, pEntry)); }
    // A drag of the record in the source window, dropped on the target record of the
    // target window with the key state; answers the drag's end as the drop gave it.
    DROPEFFECT DragOnto(ProjectWindow& source, CTreeEntry* pDragged, ProjectWindow& target, CTreeEntry* pTarget,
                        DWORD keyState)
    {
        // Stays at none if BeginDrag never runs the callback, so a drag that does not start looks
        // like a refused one.
        DROPEFFECT over = DROPEFFECT_NONE;
        source.pTree->SetDragAllowed(1);
        // The callback takes the place of the system's drag loop and plays the target's side. It
        // captures by reference and sets the result read after this call, so it has to run before
        // BeginDrag returns.
        source.pTree->BeginDrag(ItemOf(source.pTree, pDragged),
                                [&](COleDataSource& data)
                                {
                                    COleDataObject dropped;
                                    AttachDataSource(dropped, data);
                                    const wxPoint point = PointOf(target.pTree, pTarget);
                                    over = target.pTree->OnDragOver(&dropped, keyState, point);
                                    // A refused target gets a leave and no drop, the same sequence
                                    // as when the pointer moves away.
                                    if (over == DROPEFFECT_NONE)
                                    {
                                        target.pTree->OnDragLeave();
                                        return DROPEFFECT_NONE;
                                    }
                                    // The source learns of a move or copy only when the drop
                                    // succeeded; after a failed drop it is told none.
                                    return target.pTree->OnDrop(&dropped, over, point) ? over : DROPEFFECT_NONE;
                                });
        return over;
    }

    CMemoryOleClipboard m_Clipboard;
    wxWindow* m_pTop = nullptr;
    std::unique_ptr<CORVA_Dokument> m_pDocument;
    std::unique_ptr<CORVA_Dokument> m_pSecondDocument;
    ProjectWindow m_Window;
    ProjectWindow m_Second;
    std::vector<UINT> m_Commands;
};
} // namespace

TEST_F(ProjectTreeTest, TheTreeShowsProjectArchivesAndFoldersWithTheirIconsBehindPlaceholders)
{
    CProjectTree* pTree = m_Window.pTree;
    ASSERT_NE(pTree, nullptr);
    const wxTreeItemId project = ItemOf(pTree, m_pDocument->GetProjekt());
    ASSERT_TRUE(project.IsOk());
    EXPECT_EQ(pTree->GetItemImage(project), m_pDocument->GetProjekt()->GetImageIndex());
    // Before expansion the project has only its placeholder.
    EXPECT_TRUE(pTree->HasDummyChild(project));
    // Only direct children are counted, and the placeholder is one of them.
    EXPECT_EQ(pTree->GetChildrenCount(project, false), 1u);

    pTree->Expand(project);
    EXPECT_EQ(ChildTexts(pTree, project), (std::vector<wxString>{wxT("Erstes"), wxT("Zweites"), wxT("Drittes")}));
    const wxTreeItemId archive = ItemOf(pTree, Archive(1));
    EXPECT_EQ(pTree->GetItemImage(archive), Archive(1)->GetImageIndex());
    // Rules out that the comparison above matched two missing images, since an item without one
    // answers -1.
    EXPECT_GE(Archive(1)->GetImageIndex(), 0);

    pTree->Expand(archive);
    EXPECT_EQ(ChildTexts(pTree, archive), std::vector<wxString>{wxT("Akten")});
    auto* pFolder = static_cast<COrdner*>(Archive(1)->GetOrdnerList()->GetAt(0));
    EXPECT_EQ(pTree->GetItemImage(ItemOf(pTree, pFolder)), pFolder->GetImageIndex());

    pTree->Collapse(archive);
    // The count was 1 before the collapse too, because the archive has a single folder. Only the
    // check for the placeholder shows that the folder's item has been replaced.
    EXPECT_EQ(pTree->GetChildrenCount(archive, false), 1u);
    EXPECT_TRUE(pTree->HasDummyChild(archive));
}

TEST_F(ProjectTreeTest, SelectingCommitsTheFormIntoTheOldRecordAndTellsTheMainWindow)
{
    ExpandProject(m_Window, *m_pDocument);
    // The tree took its first selection when it was filled: the user's first one binds the form.
    Select(Archive(1));
    auto* pForm = dynamic_cast<CTestForm*>(m_Window.pTree->GetFormView());
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetEntry(), Archive(1));
    EXPECT_EQ(GetMarkedRecord(), Archive(1));
    // Only this command is counted, so other commands reaching the top window do not disturb the
    // check.
    EXPECT_EQ(std::count(m_Commands.begin(), m_Commands.end(), g_nMsgMarkedTreeEntryChanged), 1);
    EXPECT_EQ(m_Window.pTree->GetItemText(ItemOf(m_Window.pTree, Archive(1))), wxT("->Zweites"));

    // Nothing is stored yet. The name reaches the record when the next selection makes the tree
    // commit the form.
    pForm->pendingName = L"Umbenannt";
    Select(Archive(2));
    EXPECT_EQ(Archive(1)->GetBezeichnung(), CString(L"Umbenannt"));
    EXPECT_TRUE(m_pDocument->IsModified());
    EXPECT_EQ(m_Window.pTree->GetItemText(ItemOf(m_Window.pTree, Archive(1))), wxT("Umbenannt"));
    // The form is fetched again instead of using pForm, since the selection may have replaced it.
    EXPECT_EQ(dynamic_cast<CTestForm*>(m_Window.pTree->GetFormView())->GetEntry(), Archive(2));
    EXPECT_EQ(std::count(m_Commands.begin(), m_Commands.end(), g_nMsgMarkedTreeEntryChanged), 2);
}

TEST_F(ProjectTreeTest, ARefusingFormKeepsTheSelectionAndTellsNothing)
{
    ExpandProject(m_Window, *m_pDocument);
    Select(Archive(0));
    Select(Archive(1));
    const size_t told = m_Commands.size();
    // From here CanLeave answers 0. The selection below therefore has to end where it began, on
    // the second archive, with no further command sent.
    CTestForm::refuse = true;
    Select(Archive(2));
    EXPECT_EQ(m_Window.pTree->GetSelection(), ItemOf(m_Window.pTree, Archive(1)));
    EXPECT_EQ(GetMarkedRecord(), Archive(1));
    EXPECT_EQ(m_Commands.size(), told);
    // The form still refuses to be left, and the refresh of the document's trees answers 0.
    EXPECT_EQ(RefreshAllTreeViews(m_pDocument.get()), 0);
}

TEST_F(ProjectTreeTest, KeysReachTheMainWindowAsRegisteredCommandsAndEmitTheirSignals)
{
    CCountingHandler dot;
    CCountingHandler space;
    CCountingHandler refill;
    for (auto [pSignal, pHandler] : {std::pair{&m_Window.pTree->GetDotSignal(), &dot},
                                     std::pair{&m_Window.pTree->GetSpaceSignal(), &space},
                                     std::pair{&m_Window.pTree->GetBeforeRefillSignal(), &refill}})
    {
        // The connection is entered on both sides, in the signal and in the slot. The handlers are
        // locals and go before the tree, which the fixture destroys later.
        pSignal->Connect(&pHandler->slot);
        pHandler->slot.AddSignal(pSignal);
    }
    ExpandProject(m_Window, *m_pDocument);
    // Expanding the project fills its item once, and the signal names the record whose children
    // are about to be filled in.
    EXPECT_EQ(refill.count, 1);
    EXPECT_EQ(refill.pEntry, m_pDocument->GetProjekt());
    Select(Archive(0));
    // Only the keys count here, not the selection told before them.
    m_Commands.clear();
    for (int code : {int('.'), int(WXK_SPACE)})
    {
        // The key event is made by hand and processed at once, so the test needs neither keyboard
        // focus nor a wait.
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        wxTreeEvent event(wxEVT_TREE_KEY_DOWN, m_Window.pTree);
        event.SetKeyEvent(key);
        m_Window.pTree->GetEventHandler()->ProcessEvent(event);
    }
    // The whole list is compared, so an extra command or another order fails too. The dot key
    // arrives as g_nMsgDeletePressed.
    EXPECT_EQ(m_Commands, (std::vector<UINT>{g_nMsgDeletePressed, g_nMsgSpacePressed}));
    EXPECT_EQ(dot.count, 1);
    EXPECT_EQ(space.count, 1);
}

TEST_F(ProjectTreeTest, TheSelectedRecordAnswersCommandStatesAndTakesItsCommands)
{
    ExpandProject(m_Window, *m_pDocument);
    Select(Archive(0));
    Archive(0)->Set_Verzeichnis(CString());
    wxUpdateUIEvent state(13022);
    m_Window.pTree->GetEventHandler()->ProcessEvent(state);
    // Shows that a handler answered at all. Without this check, a state nobody handled could pass
    // for a disabled command.
    EXPECT_TRUE(state.GetSetEnabled());
    EXPECT_FALSE(state.GetEnabled());

    wxCommandEvent command(wxEVT_MENU, 13020);
    m_Window.pTree->GetEventHandler()->ProcessEvent(command);
    // An assertion that ends the test, because the next step reads the first element of this list.
    ASSERT_EQ(Archive(0)->GetMappen()->GetSize(), 1);
    // The new binder is shown and marked, its archive opened for it.
    auto* pBinder = static_cast<CTreeEntry*>(Archive(0)->GetMappen()->GetAt(0));
    EXPECT_TRUE(ItemOf(m_Window.pTree, pBinder).IsOk());
    EXPECT_TRUE(m_Window.pTree->IsExpanded(ItemOf(m_Window.pTree, Archive(0))));
    EXPECT_EQ(GetMarkedRecord(), pBinder);
}

TEST_F(ProjectTreeTest, DraggingTheThirdArchiveOntoTheFirstReordersThem)
{
    ExpandProject(m_Window, *m_pDocument);
    // Key state 0 means a move. Dragged upwards, the record lands in front of its target: Drittes
    // dropped on Erstes becomes the first of the three.
    EXPECT_EQ(DragOnto(m_Window, Archive(2), m_Window, Archive(0), 0), DROPEFFECT_MOVE);
    EXPECT_EQ(ArchiveNames(*m_pDocument), (std::vector<CString>{L"Drittes", L"Erstes", L"Zweites"}));
    const wxTreeItemId project = ItemOf(m_Window.pTree, m_pDocument->GetProjekt());
    EXPECT_EQ(ChildNames(m_Window.pTree, project), (std::vector<CString>{L"Drittes", L"Erstes", L"Zweites"}));

    // The indices now refer to the new order: Archive(0) is Drittes and Archive(2) is Zweites.
    // Dragged downwards, the record lands behind its target, which restores the original order.
    EXPECT_EQ(DragOnto(m_Window, Archive(0), m_Window, Archive(2), 0), DROPEFFECT_MOVE);
    EXPECT_EQ(ArchiveNames(*m_pDocument), (std::vector<CString>{L"Erstes", L"Zweites", L"Drittes"}));
}

TEST_F(ProjectTreeTest, ARecordOfAnotherClassOrItselfIsNoTargetAndWithControlItselfGetsACopy)
{
    ExpandProject(m_Window, *m_pDocument);
    // The folder has an item of its own, and so a point to drop on, only once its archive is open.
    m_Window.pTree->Expand(ItemOf(m_Window.pTree, Archive(0)));
    auto* pFolder = static_cast<COrdner*>(Archive(0)->GetOrdnerList()->GetAt(0));
    EXPECT_EQ(DragOnto(m_Window, Archive(1), m_Window, pFolder, 0), DROPEFFECT_NONE);
    EXPECT_EQ(DragOnto(m_Window, Archive(1), m_Window, Archive(1), 0), DROPEFFECT_NONE);
    EXPECT_EQ(ArchiveNames(*m_pDocument), (std::vector<CString>{L"Erstes", L"Zweites", L"Drittes"}));

    const int idsBefore = m_pDocument->GetIdCounter();
    // The same drag that was just refused is accepted with the control key held, because a copy
    // leaves the original where it is.
    EXPECT_EQ(DragOnto(m_Window, Archive(1), m_Window, Archive(1), MK_CONTROL), DROPEFFECT_COPY);
    EXPECT_EQ(ArchiveNames(*m_pDocument), (std::vector<CString>{L"Erstes", L"Zweites", L"Zweites", L"Drittes"}));
    // At least one new id for the copied archive; the check leaves room for more, as the archive
    // also contains a folder.
    EXPECT_GE(m_pDocument->GetIdCounter(), idsBefore + 1);
    const wxTreeItemId project = ItemOf(m_Window.pTree, m_pDocument->GetProjekt());
    EXPECT_EQ(m_Window.pTree->GetChildrenCount(project, false), 4u);
}

TEST_F(ProjectTreeTest, AnArchiveMovedToAnotherProjectWindowLeavesItsOwn)
{
    m_pSecondDocument = MakeProject(L"Post", {L"Fremd"});
    m_Second = Open(*m_pSecondDocument, wxPoint(650, 0));
    ExpandProject(m_Window, *m_pDocument);
    ExpandProject(m_Second, *m_pSecondDocument);
    // Between two projects the record leaves one list and enters the other, here behind its
    // target: Fremd, then Zweites. Both trees are checked as well, since each window has to follow
    // its own document.
    EXPECT_EQ(DragOnto(m_Window, Archive(1), m_Second, Archive(0, m_pSecondDocument.get()), 0), DROPEFFECT_MOVE);
    EXPECT_EQ(ArchiveNames(*m_pDocument), (std::vector<CString>{L"Erstes", L"Drittes"}));
    EXPECT_EQ(ArchiveNames(*m_pSecondDocument), (std::vector<CString>{L"Fremd", L"Zweites"}));
    EXPECT_EQ(ChildNames(m_Window.pTree, ItemOf(m_Window.pTree, m_pDocument->GetProjekt())),
              (std::vector<CString>{L"Erstes", L"Drittes"}));
    EXPECT_EQ(ChildNames(m_Second.pTree, ItemOf(m_Second.pTree, m_pSecondDocument->GetProjekt())),
              (std::vector<CString>{L"Fremd", L"Zweites"}));
}

TEST_F(ProjectTreeTest, AProjectNeverSavedIsNamedByItsDesignationWithTheMarkerWhileModified)
{
    // The precondition of this test: without a file path the title comes from the project's
    // designation.
    EXPECT_TRUE(m_pDocument->GetPathName().IsEmpty());
    m_pDocument->GetProjekt()->SetBezeichnung(L"Haushalt");
    m_pDocument->SetModifiedFlag(TRUE);
    EXPECT_EQ(m_pDocument->GetTitle(), CString(L"Haushalt*"));
    m_pDocument->SetModifiedFlag(FALSE);
    EXPECT_EQ(m_pDocument->GetTitle(), CString(L"Haushalt"));
}

TEST_F(ProjectTreeTest, HintsOnTheRealControlInsertFirstAndShowTheMarker)
{
    ExpandProject(m_Window, *m_pDocument);
    CVerzeichnis* pNew = AddArchive(m_pDocument->GetProjekt());
    pNew->SetBezeichnung(L"Neu");
    // The parameter lives on the stack, so it serves only for the duration of the UpdateAllViews
    // call. The null sender there means that no view is left out.
    CTreeAddChild added(0, 0, m_pDocument->GetProjekt(), pNew);
    m_pDocument->UpdateAllViews(nullptr, kHintEntryAddedChild, &added);
    const wxTreeItemId project = ItemOf(m_Window.pTree, m_pDocument->GetProjekt());
    EXPECT_EQ(ChildTexts(m_Window.pTree, project),
              (std::vector<wxString>{wxT("Neu"), wxT("Erstes"), wxT("Zweites"), wxT("Drittes")}));
    m_Window.pTree->GetUpdates().MarkEntry(pNew);
    CTreeModify modify(pNew, nullptr);
    m_pDocument->UpdateAllViews(nullptr, kHintEntryModified, &modify);
    // This path puts a space after the arrow, whereas selecting a record gives "->Zweites" without
    // one.
    EXPECT_EQ(m_Window.pTree->GetItemText(ItemOf(m_Window.pTree, pNew)), wxT("-> Neu"));
}

TEST_F(ProjectTreeTest, ThePeriodicRefreshRunsOnTheFirstTickAndThenOnlyAfterItsLongInterval)
{
    ExpandProject(m_Window, *m_pDocument);
    const wxTreeItemId item = ItemOf(m_Window.pTree, Archive(0));
    Archive(0)->SetBezeichnung(L"Neu benannt");
    // The tick is called directly instead of waiting for a timer. The second call follows at once,
    // well inside the interval, so the item keeps the older name although the record already has
    // another.
    m_Window.pTree->OnRefreshTick();
    EXPECT_EQ(m_Window.pTree->GetItemText(item), wxT("Neu benannt"));
    Archive(0)->SetBezeichnung(L"Wieder anders");
    m_Window.pTree->OnRefreshTick();
    EXPECT_EQ(m_Window.pTree->GetItemText(item), wxT("Neu benannt"));
}

TEST_F(ProjectTreeTest, TheProjectWindowIsRenderedWithoutOverlaps)
{
    ExpandProject(m_Window, *m_pDocument);
    m_Window.pTree->Expand(ItemOf(m_Window.pTree, Archive(0)));
    Select(Archive(0));
    // The second selection also takes the tree through a commit of the first archive's form before
    // the layout is checked.
    Select(Archive(1));
    PumpFor(200);
    const std::vector<std::string> findings = CControlLayoutCheck(m_Window.pFrame).Findings();
    std::string listed;
    for (const std::string& finding : findings)
        listed += finding + "\n";
    EXPECT_TRUE(findings.empty()) << listed;

    // Rendered for a reviewer to look at; made by this test in the build folder.
    m_Window.pFrame->Raise();
    // The picture is copied from the screen, so the frame has to be on top and fully painted;
    // otherwise whatever covers it would end up in the file.
    PumpFor(100);
    m_Window.pFrame->Update();
    const wxSize size = m_Window.pFrame->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        // The inner block ends the memory DC before the bitmap is converted, as a bitmap should
        // not be read while it is still selected into a DC.
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        // The screen DC counts from the corner of the screen, so the client area's origin is
        // converted first. Title bar and borders stay out of the picture.
        const wxPoint origin = m_Window.pFrame->ClientToScreen(wxPoint(0, 0));
        memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    }
    EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(wxT("project_tree.png"), wxBITMAP_TYPE_PNG));
}
