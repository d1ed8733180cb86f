// The project tree's items and its answers to the view hints, on the fake tree control.
#include "ProjectTestSupport.h"
#include "ProjectTreeFake.h"

#include "model/ViewHints.h"
#include "platform/Exceptions.h"
#include "shell/MarkedRecord.h"

#include <memory>

namespace
{
class ProjectTreeUpdatesTest : public ProjectTest
{
protected:
    // The three archives are in the project before the view exists, so InsertIntoTree fills the
    // tree from a finished list. The view must be created before that call, which writes into its
    // fake tree control.
    ProjectTreeUpdatesTest()
    {
        m_Document.OnNewDocument();
        m_pProjekt = m_Document.GetProjekt();
        for (const wchar_t* name : {L"Erstes", L"Zweites", L"Drittes"})
            AddArchive(m_pProjekt)->SetBezeichnung(name);
        m_pView = std::make_unique<CFakeProjectTree>(m_Document);
        m_Document.InsertIntoTree(&m_pView->tree);
        m_pView->updates.SetExpansionHandling(1);
    }
    // The marked record is kept outside the fixture and may point at an archive of m_Document. It
    // is cleared here because the document dies after this body, and the pointer would otherwise
    // dangle into the next test.
    ~ProjectTreeUpdatesTest() override
    {
        m_pView.reset();
        SetMarkedRecord(nullptr);
    }

    // The index counts places in the project's list, which can differ from the order of the items
    // in the tree.
    CVerzeichnis* Archive(int index) { return ArchiveAt(m_pProjekt, index); }
    // The texts of the items under the project's item, in order.
    std::vector<CString> ProjectChildTexts()
    {
        std::vector<CString> texts;
        for (const auto& child : m_pView->ItemOf(m_pProjekt)->children)
            texts.push_back(child->text);
        return texts;
    }
    // With a null sender no view is left out of the update, so the fake tree receives the hint.
    void Hint(LPARAM hint, CObject* pHint = nullptr) { m_Document.UpdateAllViews(nullptr, hint, pHint); }

    CORVA_Dokument m_Document;
    CProjekt* m_pProjekt = nullptr;
    std::unique_ptr<CFakeProjectTree> m_pView;
};
} // namespace

TEST_F(ProjectTreeUpdatesTest, ARecordWithChildrenShowsAPlaceholderThatExpansionReplacesAndCollapseBrings)
{
    auto* pProject = m_pView->ItemOf(m_pProjekt);
    ASSERT_NE(pProject, nullptr);
    // Before the first expansion a single child without data stands in for all three archives,
    // which is enough to give the item an expand button.
    ASSERT_EQ(pProject->children.size(), 1u);
    EXPECT_EQ(pProject->children[0]->data, nullptr);

    m_pView->Expand(m_pProjekt);
    EXPECT_EQ(ProjectChildTexts(), (std::vector<CString>{L"Erstes", L"Zweites", L"Drittes"}));

    // Collapsing drops the three real items and puts one placeholder back. pProject stays usable
    // because only the children of its item change.
    m_pView->updates.OnItemExpanding(m_pView->updates.FindItemOfEntry(m_pProjekt), false);
    ASSERT_EQ(pProject->children.size(), 1u);
    EXPECT_EQ(pProject->children[0]->data, nullptr);
}

TEST_F(ProjectTreeUpdatesTest, AModifyHintShowsTheArrowWithBlankAndTheCommitHintWithout)
{
    m_pView->Expand(m_pProjekt);
    m_pView->updates.MarkEntry(Archive(1));
    EXPECT_EQ(GetMarkedRecord(), Archive(1));
    Archive(1)->SetBezeichnung(L"Umbenannt");
    CTreeModify modify(Archive(1), nullptr);
    // The modify hint rebuilds the text from the record, so the new name appears, and a marked
    // record gets the arrow followed by a blank.
    Hint(kHintEntryModified, &modify);
    EXPECT_EQ(m_pView->TextOf(Archive(1)), CString(L"-> Umbenannt"));

    m_pView->Select(Archive(1));
    // Archive 1 is selected first, which makes it the view's current entry. Hint 7 then commits
    // the form once and writes the arrow without a blank: "-> Umbenannt" becomes "->Umbenannt".
    Hint(7);
    EXPECT_EQ(m_pView->TextOf(Archive(1)), CString(L"->Umbenannt"));
    EXPECT_EQ(m_pView->commits, 1);
}

TEST_F(ProjectTreeUpdatesTest, ControlKeepsTheFirstMarkerAndWithoutItOnlyTheNewRecordIsMarked)
{
    m_pView->Expand(m_pProjekt);
    m_pView->updates.SelectEntry(Archive(0), 1);
    // With the control key down, marking archive 1 leaves the arrow on archive 0, so two items
    // carry it at once.
    m_pView->controlDown = TRUE;
    m_pView->updates.SelectEntry(Archive(1), 1);
    EXPECT_EQ(m_pView->TextOf(Archive(0)), CString(L"-> Erstes"));
    EXPECT_EQ(m_pView->TextOf(Archive(1)), CString(L"-> Zweites"));

    m_pView->controlDown = FALSE;
    // Without the key both earlier arrows disappear and the global marked record moves to archive
    // 2.
    m_pView->updates.SelectEntry(Archive(2), 1);
    EXPECT_EQ(ProjectChildTexts(), (std::vector<CString>{L"Erstes", L"Zweites", L"-> Drittes"}));
    EXPECT_EQ(GetMarkedRecord(), Archive(2));
}

TEST_F(ProjectTreeUpdatesTest, InsertedBehindAPredecessorWithoutItemGoesLast)
{
    m_pView->Expand(m_pProjekt);
    // This archive is never attached to the project, so the tree has no item for it. The new
    // record then goes to the end of its parent's items.
    CVerzeichnis notShown;
    CVerzeichnis* pNew = AddArchive(m_pProjekt);
    pNew->SetBezeichnung(L"Neu");
    CTreeAddBehind added(0, 1, &notShown, m_pProjekt, pNew);
    Hint(kHintEntryAddedBehind, &added);
    EXPECT_EQ(ProjectChildTexts(), (std::vector<CString>{L"Erstes", L"Zweites", L"Drittes", L"Neu"}));
}

TEST_F(ProjectTreeUpdatesTest, InsertedBehindAPredecessorWithItemFollowsIt)
{
    m_pView->Expand(m_pProjekt);
    CVerzeichnis* pNew = AddArchive(m_pProjekt);
    pNew->SetBezeichnung(L"Neu");
    // AddArchive put the new record last in the list, at index 3, but the hint names archive 0 as
    // predecessor. The item follows the hint and lands second, not fourth.
    CTreeAddBehind added(1, 1, Archive(0), m_pProjekt, pNew);
    Hint(kHintEntryAddedBehind, &added);
    EXPECT_EQ(ProjectChildTexts(), (std::vector<CString>{L"Erstes", L"Neu", L"Zweites", L"Drittes"}));
    EXPECT_EQ(m_pView->tree.GetSelectedItem(), m_pView->updates.FindItemOfEntry(pNew));
}

TEST_F(ProjectTreeUpdatesTest, InsertedAsChildGoesFirstWhateverItsPlaceInTheList)
{
    m_pView->Expand(m_pProjekt);
    CVerzeichnis* pNew = AddArchive(m_pProjekt);
    pNew->SetBezeichnung(L"Neu");
    // The list holds the new archive at index 3, yet the child hint makes its item the first one
    // under the project.
    CTreeAddChild added(0, 0, m_pProjekt, pNew);
    Hint(kHintEntryAddedChild, &added);
    EXPECT_EQ(ProjectChildTexts(), (std::vector<CString>{L"Neu", L"Erstes", L"Zweites", L"Drittes"}));
    // A new archive is not reconciled yet and so shows its expand button.
    EXPECT_EQ(m_pView->ItemOf(pNew)->children.size(), 1u);
}

TEST_F(ProjectTreeUpdatesTest, SuspendedHintsLeaveTheTextAndAfterResumeTheNextApplies)
{
    m_pView->Expand(m_pProjekt);
    // Hint 15 suspends the updates and hint 16 resumes them. The modify hint sent in between
    // leaves the old text, so the test sends it again after 16 instead of counting on it being
    // made up for.
    Hint(15);
    Archive(0)->SetBezeichnung(L"Später");
    CTreeModify modify(Archive(0), nullptr);
    Hint(kHintEntryModified, &modify);
    EXPECT_EQ(m_pView->TextOf(Archive(0)), CString(L"Erstes"));
    Hint(16);
    Hint(kHintEntryModified, &modify);
    EXPECT_EQ(m_pView->TextOf(Archive(0)), CString(L"Später"));
}

TEST_F(ProjectTreeUpdatesTest, TheLeaveQuestionThrowsWhenTheFormRefusesAndRefreshAnswersFalse)
{
    EXPECT_NO_THROW(Hint(14));
    EXPECT_EQ(RefreshAllTreeViews(&m_Document), 1);
    m_pView->canLeave = FALSE;
    try
    {
        // Hint 14 asks the form whether the current entry may be left. A refusal arrives as an
        // exception that leaves UpdateAllViews, so the line after it runs only if nothing was
        // thrown.
        Hint(14);
        ADD_FAILURE() << "no refusal";
    }
    catch (CUserException* e)
    {
        // The exception is thrown as a pointer, so the handler that ends it must also release it.
        e->Delete();
    }
    // RefreshAllTreeViews turns the same refusal into the result 0 and lets no exception out.
    EXPECT_EQ(RefreshAllTreeViews(&m_Document), 0);
}

TEST_F(ProjectTreeUpdatesTest, ADeletedRecordLosesItsItemAndItsMark)
{
    m_pView->Expand(m_pProjekt);
    m_pView->updates.MarkEntry(Archive(1));
    CVerzeichnis* pGone = Archive(1);
    CTreeDelete deleted(pGone);
    // The test takes nothing out of the project's list itself; the item and the mark must
    // disappear through the hint alone.
    Hint(kHintEntryDeleted, &deleted);
    EXPECT_EQ(ProjectChildTexts(), (std::vector<CString>{L"Erstes", L"Drittes"}));
    EXPECT_FALSE(m_pView->updates.IsMarked(pGone));
}

TEST_F(ProjectTreeUpdatesTest, AMarkHintSelectsTheRecordAfterExpandingItsParents)
{
    // The project is not expanded here, so archive 2 has no item yet, only the placeholder above
    // it. The hint has to open the parents before it can find an item to select.
    CTreeMark mark(1, 0, Archive(2), nullptr);
    Hint(kHintEntryMarked, &mark);
    EXPECT_EQ(m_pView->tree.GetSelectedItem(), m_pView->updates.FindItemOfEntry(Archive(2)));
    EXPECT_EQ(GetMarkedRecord(), Archive(2));
}

// This test does without the fixture, because its constructor already calls OnNewDocument and the
// state before the first project could not be seen.
TEST(ProjectTreeRebuild, TheRebuildHintChangesNothingBeforeAnyProjectWasLoaded)
{
    // CTest runs each test in a process of its own, so no project was loaded before.
    ASSERT_FALSE(IsProjectLoaded());
    EnsureProjectClassesRegistered();
    CORVA_Dokument document;
    AddArchive(document.GetProjekt());
    {
        CFakeProjectTree view(document);
        // This item without a record is the witness: it survives the rebuild hint while no project
        // is loaded, and after OnNewDocument the same hint replaces it with the project's item.
        view.tree.InsertLastChild(nullptr, L"Alt", 0, 0, nullptr);
        document.UpdateAllViews(nullptr, 6, nullptr);
        ASSERT_EQ(view.tree.Root().children.size(), 1u);
        EXPECT_EQ(view.tree.Root().children[0]->text, CString(L"Alt"));

        document.OnNewDocument();
        document.UpdateAllViews(nullptr, 6, nullptr);
        ASSERT_EQ(view.tree.Root().children.size(), 1u);
        EXPECT_EQ(view.tree.Root().children[0]->data, document.GetProjekt());
    }
    // No fixture destructor runs here, so the refresh job queued by OnNewDocument has to be
    // removed by hand.
    RemoveJobsQueuedByTheTest();
}
