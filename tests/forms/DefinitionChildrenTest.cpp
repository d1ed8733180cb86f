// The kit's child lists: deleting them, their captions, the tree items, the binding to a
// document and the walks over the children.
#include "KitTree.h"

#include "../model/FakeTreeControl.h"

#include "forms/ChildListDeletion.h"
#include "model/SubtreeWalk.h"
#include "model/TreeEntryNotify.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"

#include <string>

namespace
{
// Gives the observers an object to be registered for. The callback ignores its second argument, so
// nothing but the address of this one counts.
class CSubscriber : public CObject
{
};

// Watches which records are destroyed; the one it is told to throw for raises a
// framework exception, as an observer whose work fails would.
struct DestroyWatch
{
    // Filled in the order in which the records go, so comparing it with a literal list also checks
    // the order of deletion.
    std::vector<std::wstring> destroyed;
    CSubscriber subscriber;

    // The lambda captures this watch by pointer, so the watch has to outlive each leaf it is
    // given.
    void Watch(CKitLeaf* pLeaf, bool fails)
    {
        pLeaf->AddDestroyObserver(new CTreeEntryNotify( // the leaf's list holds it; deleted below
            [this, fails](CTreeEntry* pEntry, CObject*)
            {
                // The name is stored before the throw below, so a leaf whose observer fails still
                // shows up in the list. Reading m_Bezeichnung through the cast also requires that
                // the notification comes while the CKitLeaf part of the entry still exists.
                destroyed.push_back(static_cast<CKitLeaf*>(pEntry)->m_Bezeichnung.str());
                if (fails)
                    AfxThrowNotSupportedException();
            },
            &subscriber));
    }
};
} // namespace

TEST_F(KitTest, AFailingChildIsReportedOnceAndTheNextChildIsStillDeleted)
{
    DestroyWatch watch;
    // Collected while the leaves live, because after the deletion no leaf is left to ask for its
    // observers. Destroying a leaf does not free them, so the test does that at its end.
    std::vector<CTreeEntryNotify*> observers;
    CObArray* pList = new CObArray; // deleted by DeleteChildList
    for (const wchar_t* name : {L"a", L"b", L"c"})
    {
        auto* pLeaf = new CKitLeaf; // the list's
        pLeaf->m_Bezeichnung = name;
        // The middle one fails: a shows the normal case before the failure, c that the loop goes
        // on after it.
        watch.Watch(pLeaf, CString(name) == L"b");
        pLeaf->ForEachDestroyObserver([&](CTreeEntryNotify* pObserver) { observers.push_back(pObserver); });
        pList->Add(pLeaf);
    }
    ScopedMessageBoxScript script;
    DeleteChildList(pList);
    // DeleteChildList takes the pointer by reference and clears the caller's variable, even when
    // one of the children failed.
    EXPECT_EQ(pList, nullptr);
    // b is there although its observer threw, and c follows it, so the exception is caught per
    // child and not around the whole loop.
    EXPECT_EQ(watch.destroyed, (std::vector<std::wstring>{L"a", L"b", L"c"}));
    // Three children and one failure give one message box; a and c add none.
    EXPECT_EQ(script.Shown().size(), 1u);
    for (CTreeEntryNotify* pObserver : observers)
        delete pObserver;

    // A null list is a valid argument: nothing is deleted and the variable stays null.
    CObArray* pNone = nullptr;
    DeleteChildList(pNone);
    EXPECT_EQ(pNone, nullptr);
}

TEST_F(KitTreeTest, CaptionsNameTheListsAndMakeAMissingOne)
{
    EXPECT_EQ(m_pContainer->GetChildArrayTypeName(m_pContainer->Elements()), CString(L"Berichtelement"));
    // Null gives no caption although Replacements() is null at this point too, so a missing list
    // is not mistaken for the one asked about.
    EXPECT_EQ(m_pContainer->GetChildArrayTypeName(nullptr), CString());
    // A list is recognized by its address. This one belongs to nobody and therefore has no
    // caption.
    CObArray other;
    EXPECT_EQ(m_pContainer->GetChildArrayTypeName(&other), CString());
    ASSERT_EQ(m_pContainer->Replacements(), nullptr);
    // Asking by caption has a side effect: the list is null before the call, and the call creates
    // it and stores it in the container. The name lookup for an existing list is the reverse of
    // GetChildArrayTypeName.
    CObArray* pMade = m_pContainer->GetChildArrayByTypeName(L"Export Textaustausch");
    ASSERT_NE(pMade, nullptr);
    EXPECT_EQ(pMade, m_pContainer->Replacements());
    EXPECT_EQ(m_pContainer->GetChildArrayTypeName(pMade), CString(L"Export Textaustausch"));
    // The caption has a blank where the type name has an underscore; the type name is not accepted
    // here. The next line shows that case counts as well.
    EXPECT_EQ(m_pContainer->GetChildArrayByTypeName(L"Export_Textaustausch"), nullptr);
    EXPECT_EQ(m_pContainer->GetChildArrayByTypeName(L"berichtelement"), nullptr);
    // A leaf has no child lists, so a caption its parent knows yields null and creates nothing.
    EXPECT_EQ(m_pEins->GetChildArrayByTypeName(L"Berichtelement"), nullptr);
}

TEST_F(KitTreeTest, ThePredecessorIsTheLastRecordBeforeTheChildAcrossTheLists)
{
    CKitLeaf* pDrei = new CKitLeaf; // the list's
    // The second list does not exist yet in this fixture; attaching through the accessor creates
    // it and puts drei there.
    CTreeEntry::AttachAsChild(pDrei, m_pContainer->Replacements(), m_pContainer, 0);
    EXPECT_EQ(m_pContainer->GetVisiblePredecessor(m_pEins), nullptr);
    EXPECT_EQ(m_pContainer->GetVisiblePredecessor(m_pZwei), m_pEins);
    // The lists count as one sequence, Elements before Replacements: eins, zwei, drei. The first
    // record of the second list thus follows the last one of the first.
    EXPECT_EQ(m_pContainer->GetVisiblePredecessor(pDrei), m_pZwei);
    CKitLeaf outside;
    EXPECT_EQ(m_pContainer->GetVisiblePredecessor(&outside), pDrei) << "the last record of the lists";
    // With both lists missing there is no last record to fall back on, so the same outside record
    // now gets null.
    CKitContainer empty;
    EXPECT_EQ(empty.GetVisiblePredecessor(&outside), nullptr);
}

TEST_F(KitTreeTest, TheTreeShowsEachRecordWithItsImageAndItsChildrenOnExpansion)
{
    CFakeTreeControl tree;
    // With 0 as last argument the children are not inserted. A single item without data stands in
    // for them, so that the container can be expanded.
    m_pContainer->InsertIntoTree(&tree, nullptr, 0);
    HTREEITEM hContainer = tree.GetRootItem();
    ASSERT_NE(hContainer, nullptr);
    EXPECT_EQ(tree.GetItemData(hContainer), m_pContainer);
    EXPECT_EQ(tree.GetItemImage(hContainer), 7);
    HTREEITEM hPlaceholder = tree.GetFirstChild(hContainer);
    ASSERT_NE(hPlaceholder, nullptr);
    EXPECT_EQ(tree.GetItemData(hPlaceholder), nullptr) << "filled when expanded";

    CFakeTreeControl expanded;
    // Adds a record to the second list, so that the order across both lists can be seen in the
    // tree. It has no name set and is recognized by its address below.
    CTreeEntry::AttachAsChild(new CKitLeaf, m_pContainer->Replacements(), m_pContainer, 0);
    // With 1 the children are inserted at once and the placeholder is left out: three items for
    // two elements and one replacement.
    m_pContainer->InsertIntoTree(&expanded, nullptr, 1);
    std::vector<CObject*> children;
    for (HTREEITEM h = expanded.GetFirstChild(expanded.GetRootItem()); h != nullptr;
         h = expanded.GetNextSibling(h))
        children.push_back(expanded.GetItemData(h));
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], m_pEins);
    EXPECT_EQ(children[1], m_pZwei);
    EXPECT_EQ(children[2], m_pContainer->Replacements()->GetAt(0));
    EXPECT_EQ(expanded.GetItemImage(expanded.GetFirstChild(expanded.GetRootItem())), 1);
}

TEST_F(KitTest, BindingADocumentGivesTheWholeSubtreeItsNotes)
{
    std::unique_ptr<CKitContainer> pContainer = GoldenContainer();
    // Takes away the note the container may already have, so the one found at the end must come
    // from the binding.
    pContainer->SetDataNote(nullptr);
    CRecordProcessingProject project;
    pContainer->SetDocument(&project);
    EXPECT_EQ(pContainer->GetDocumentLink(), &project);
    std::vector<int> ids;
    // The walk starts below the record it is given: three ids are collected for three children,
    // and the container is not among them. Returning true lets it continue.
    ForEachInSubtree(pContainer.get(),
                     [&](CTreeEntry* pEntry)
                     {
                         EXPECT_EQ(pEntry->GetDocumentLink(), &project);
                         ids.push_back(pEntry->GetDataNote() != nullptr ? pEntry->GetDataNote()->GetId() : 0);
                         return true;
                     });
    EXPECT_EQ(ids.size(), 3u) << "the walk reaches every child of both lists";
    EXPECT_NE(pContainer->GetDataNote(), nullptr);
    // Null is a valid document and releases the link again.
    pContainer->SetDocument(nullptr);
    EXPECT_EQ(pContainer->GetDocumentLink(), nullptr);
}

TEST_F(KitTest, CheckingTheNotesOfASubtreeNumbersEveryRecord)
{
    std::unique_ptr<CKitContainer> pContainer = GoldenContainer();
    CRecordProcessingProject project;
    // Sets the link first, because the numbering below takes its ids from the counter of the
    // linked document.
    pContainer->SetDocumentOnly(&project);
    pContainer->CheckDataNoteInSubtree();
    for (CObArray* pList : {pContainer->Elements(), pContainer->Replacements()})
        for (INT_PTR i = 0; i < pList->GetSize(); ++i)
            EXPECT_NE(static_cast<CTreeEntry*>(pList->GetAt(i))->GetDataNote(), nullptr);
    // The counter holds the last id given out, not the next free one: 1 for the container plus
    // three children makes 4.
    EXPECT_EQ(project.GetIdCounter(), 4) << "note 1 is the container's, three children get 2 to 4";
}

TEST_F(KitTest, AResetDeletesTheChildListsAndTheNote)
{
    std::unique_ptr<CKitContainer> pContainer = GoldenContainer();
    pContainer->ResetForLoad();
    EXPECT_EQ(pContainer->Elements(), nullptr);
    EXPECT_EQ(pContainer->Replacements(), nullptr);
    EXPECT_EQ(pContainer->GetDataNote(), nullptr);
    EXPECT_EQ(pContainer->m_Bezeichnung, CString());
    // A reset restores the defaults of a new record, 14.0 and 1, and does not simply zero the
    // fields.
    EXPECT_DOUBLE_EQ(pContainer->m_SchriftgroesseUeberschrift, 14.0);
    EXPECT_EQ(pContainer->m_Warten, 1);
}
