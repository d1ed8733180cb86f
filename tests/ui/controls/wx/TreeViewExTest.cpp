// The tree view base: placeholders, the search by item value, and the release of the
// document observer the derived view registered.
#include "ControlTestSupport.h"

#include "model/DocumentNotify.h"
#include "model/TreeDocument.h"
#include "ui/controls/TreeItemValues.h"
#include "ui/controls/TreeViewEx.h"

#include <gtest/gtest.h>

namespace
{
// A derived view as the project tree view is one: it registers its observer itself.
class CTestTreeView : public CTreeViewEx
{
public:
    // The document's list owns the observer and the view keeps only a pointer to it. Storing it in
    // m_pDocumentObserver is what lets the base class find and release it when the view ends.
    void RegisterObserver(CTreeDocument& document)
    {
        m_pDocumentObserver =
            new CDocumentNotify([](CTreeDocument*) {}, this); // owned by the document's list
        document.AddDocumentObserver(m_pDocumentObserver);
    }

protected:
    void OnUpdate(CView*, LPARAM, CObject*) override {}
};

int ObserverCount(CTreeDocument& document)
{
    int count = 0;
    document.ForEachDocumentObserver([&count](CDocumentNotify*) { ++count; });
    return count;
}

class TreeViewExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_view = new CTestTreeView; // owned by the main window once created
        ASSERT_TRUE(m_view->Create(MainWindow(), wxID_ANY, wxPoint(0, 0), wxSize(200, 200)));
    }
    void TearDown() override
    {
        // Null after the tests that delete the view themselves.
        if (m_view != nullptr)
            m_view->Destroy();
    }
    wxTreeItemId Add(const wxTreeItemId& parent, const wxChar* text, DWORD_PTR value)
    {
        // An invalid parent id stands for the top level, so tests pass wxTreeItemId() to add a
        // top-level item.
        const wxTreeItemId item = m_view->AppendItem(parent.IsOk() ? parent : TopLevelParent(*m_view), text);
        SetItemValue(*m_view, item, value);
        return item;
    }

    CTestTreeView* m_view = nullptr;
};
} // namespace

namespace
{
// Item data that counts its own end.
class CCountedItemData : public wxTreeItemData
{
public:
    explicit CCountedItemData(int& ended) : m_ended(ended) {}
    ~CCountedItemData() override { ++m_ended; }

private:
    // A reference to the test's own counter, which can still be read after the item data is gone.
    int& m_ended;
};
} // namespace

// wxTreeCtrl does not delete the data it replaces, so SetItemValue has to. The counter reaches 1
// at the first new value; the second call replaces data that SetItemValue itself put there.
TEST_F(TreeViewExTest, ANewItemValueFreesTheItemsOldData)
{
    int ended = 0;
    const wxTreeItemId item = m_view->AppendItem(TopLevelParent(*m_view), wxT("Akten"), -1, -1,
                                                 new CCountedItemData(ended)); // owned by the item
    SetItemValue(*m_view, item, 2);
    EXPECT_EQ(ended, 1);
    SetItemValue(*m_view, item, 3);
    EXPECT_EQ(GetItemValue(*m_view, item), 3u);
}

TEST_F(TreeViewExTest, FindItemByDataOnAnEmptyTreeFindsNothing)
{
    EXPECT_FALSE(m_view->FindItemByData(1, wxTreeItemId()).IsOk());
}

// In tree order the values are 1, 2, 3, 1. From the second item, 1 is found at its child and not
// at the first item, and 2 is not found because the search does not wrap round. From firstChild, 3
// is found, so the search also leaves the branch it started in.
TEST_F(TreeViewExTest, FindItemByDataSearchesFromTheStartToTheEndOnly)
{
    const wxTreeItemId first = Add(wxTreeItemId(), wxT("Erster"), 1);
    const wxTreeItemId firstChild = Add(first, wxT("Kind"), 2);
    const wxTreeItemId second = Add(wxTreeItemId(), wxT("Zweiter"), 3);
    const wxTreeItemId secondChild = Add(second, wxT("Kind"), 1);
    EXPECT_EQ(m_view->FindItemByData(1, wxTreeItemId()), first);
    EXPECT_EQ(m_view->FindItemByData(2, wxTreeItemId()), firstChild);
    EXPECT_EQ(m_view->FindItemByData(1, second), secondChild);
    EXPECT_FALSE(m_view->FindItemByData(2, second).IsOk());
    EXPECT_EQ(m_view->FindItemByData(3, firstChild), second);
}

TEST_F(TreeViewExTest, APlaceholderComesFirstAndGivesTheExpandButton)
{
    const wxTreeItemId item = Add(wxTreeItemId(), wxT("Akten"), 1);
    const wxTreeItemId real = Add(item, wxT("Brief"), 2);
    m_view->Expand(item);
    // The item is expanded beforehand, so that IsExpanded answering false below is due to this
    // call.
    m_view->AddDummyChildAndCollapse(item);
    EXPECT_TRUE(m_view->HasDummyChild(item));
    EXPECT_TRUE(m_view->HasChildItems(item));
    EXPECT_TRUE(m_view->ItemHasChildren(item));
    EXPECT_FALSE(m_view->IsExpanded(item));
    // The placeholder is recognisable by the value 0 and stands before the real child.
    EXPECT_EQ(GetItemValue(*m_view, FirstChildOf(*m_view, item)), 0u);
    m_view->DeleteDummyChildren(item);
    EXPECT_FALSE(m_view->HasDummyChild(item));
    EXPECT_EQ(FirstChildOf(*m_view, item), real);
    // No sibling follows the real child, so exactly the placeholder was removed.
    EXPECT_FALSE(m_view->GetNextSibling(real).IsOk());
}

// The item holds a placeholder and a real child when its children are deleted; both go, and the
// item is still the first at the top level.
TEST_F(TreeViewExTest, DeleteChildItemsLeavesTheItem)
{
    const wxTreeItemId item = Add(wxTreeItemId(), wxT("Akten"), 1);
    Add(item, wxT("Brief"), 2);
    m_view->AddDummyChildAndCollapse(item);
    m_view->DeleteChildItems(item);
    EXPECT_FALSE(m_view->HasChildItems(item));
    EXPECT_EQ(FirstChildOf(*m_view, wxTreeItemId()), item);
}

// The document outlives the view here, so an observer left in its list would later call into a
// deleted view. The count goes from 1 to 0 with the delete alone.
TEST_F(TreeViewExTest, TheViewReleasesItsObserverWithItsTreeDocument)
{
    CTreeDocument document;
    document.AddView(m_view);
    m_view->RegisterObserver(document);
    ASSERT_EQ(ObserverCount(document), 1);
    delete m_view;
    m_view = nullptr;
    EXPECT_EQ(ObserverCount(document), 0);
}

// The observer here was registered under the document's address and not the view's. It must
// survive the end of the view, which leaves the count at 1, and the test then removes it itself.
TEST_F(TreeViewExTest, AViewThatRegisteredNothingReleasesNothing)
{
    CTreeDocument document;
    auto* pOther = new CDocumentNotify([](CTreeDocument*) {}, &document); // owned by the document's list
    document.AddDocumentObserver(pOther);
    document.AddView(m_view);
    delete m_view;
    m_view = nullptr;
    EXPECT_EQ(ObserverCount(document), 1);
    document.RemoveDocumentObserver(pOther, 1);
}
