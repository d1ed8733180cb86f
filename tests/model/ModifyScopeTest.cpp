#include "../foundation/system/CStringPrinter.h"
#include "ArchiveTestRecords.h"
#include "RecordingView.h"
#include "WalkRecords.h"

#include "model/ObserverRegistries.h"
#include "model/TreeEntryNotify.h"
#include "model/TreeModifyScope.h"
#include "model/TreeWalkVisitors.h"

#include <gtest/gtest.h>

namespace
{
class CSubscriber : public CObject
{
};

// A record class whose clone fails without an exception.
class CUncloneableRecord : public CTestListRecord
{
public:
    CTreeEntry* Clone() override { return nullptr; }
};

// Everything a modify scope may tell, for a record with real archive images below the
// root of a document with one view.
struct ModifyFixture
{
    explicit ModifyFixture(CTestListRecord* pRecord = new CTestListRecord) // owned by the root
        : record(pRecord)
    {
        root = document.MakeRoot();
        CTreeEntry::AttachAsChild(record, root->m_Folders, root, 0);
        record->m_Text = L"vorher";
        SubscribeEntryChanged([this](CTreeEntry* e, CObject*) { entryChanged += e == record; }, &subscriber);
        record->AddChangeObserver(&changeObserver);
        document.SetModifiedFlag(FALSE);
    }
    ~ModifyFixture()
    {
        record->RemoveChangeObserver(&changeObserver, 0);
        UnsubscribeEntryChanged(&subscriber);
    }
    ModifyFixture(const ModifyFixture&) = delete;
    ModifyFixture& operator=(const ModifyFixture&) = delete;

    std::vector<LPARAM> Hints() const
    {
        std::vector<LPARAM> hints;
        for (const RecordedHint& h : view.hints)
            hints.push_back(h.hint);
        return hints;
    }

    CWalkShell shell;
    CWalkDocument document;
    CRecordingView view{&document};
    CTestListRecord* record;
    CWalkRecord* root;
    CSubscriber subscriber;
    int entryChanged = 0;
    int observed = 0;
    CTreeEntryNotify changeObserver{[this](CTreeEntry*, CObject*) { ++observed; }, nullptr};
};
} // namespace

TEST(TreeModifyScope, AnUnchangedLeafSendsNothing)
{
    ModifyFixture f;
    {
        CTreeModifyScope scope(f.record);
        EXPECT_EQ(f.record->GetEditing(), 1);
        EXPECT_EQ(f.document.current, f.record);
    }
    EXPECT_EQ(f.record->GetEditing(), 0);
    EXPECT_TRUE(f.view.hints.empty());
    EXPECT_FALSE(f.document.IsModified());
    EXPECT_EQ(f.entryChanged, 0);
    EXPECT_EQ(f.observed, 0);
    EXPECT_TRUE(f.root->upTypes.empty());
}

TEST(TreeModifyScope, AChangedRecordTellsObserversViewsFlagsAndAncestorsOnce)
{
    ModifyFixture f;
    {
        CTreeModifyScope scope(f.record);
        f.record->m_Text = L"nachher";
        EXPECT_TRUE(f.view.hints.empty());
    }
    // NotifyChanged fires the registry twice, SetModified once more through the document.
    EXPECT_EQ(f.entryChanged, 3);
    EXPECT_EQ(f.observed, 1);
    EXPECT_EQ(f.Hints(), std::vector<LPARAM>{kHintEntryModified});
    EXPECT_EQ(f.view.hints[0].entry, f.record);
    EXPECT_EQ(f.view.hints[0].sender, nullptr);
    EXPECT_TRUE(f.document.IsModified());
    EXPECT_EQ(f.root->upTypes, std::vector<int>{CTree_modified::ClassTypeNumber()});
    EXPECT_EQ(f.shell.documentChangedPosts, 1);
    EXPECT_EQ(f.record->GetEditing(), 0);
}

TEST(TreeModifyScope, AContainerAlwaysCountsAsChanged)
{
    ModifyFixture f;
    f.record->AddChild(new CTestListRecord); // owned by the record
    f.view.hints.clear();
    {
        CTreeModifyScope scope(f.record);
    }
    EXPECT_EQ(f.Hints(), std::vector<LPARAM>{kHintEntryModified});
    EXPECT_TRUE(f.document.IsModified());
}

TEST(TreeModifyScope, ARecordOfASubDocumentIsReportedForBothDocuments)
{
    CWalkDocument top;
    CRecordingView topView(&top);
    CWalkDocument sub;
    CRecordingView subView(&sub);
    sub.SetParentDocument(&top);
    CTestListRecord record;
    record.SetDocument(&sub);
    {
        CTreeModifyScope scope(&record);
        record.m_Number = 5;
    }
    // Both hints go to the top of the chain, one for the document, one for the root document.
    ASSERT_EQ(topView.hints.size(), 2u);
    EXPECT_EQ(topView.hints[0].hint, kHintEntryModified);
    EXPECT_EQ(topView.hints[1].hint, kHintEntryModified);
    EXPECT_TRUE(subView.hints.empty());
    EXPECT_TRUE(sub.IsModified());
    EXPECT_TRUE(top.IsModified());
}

TEST(TreeModifyScope, ANullRecordMakesAScopeThatDoesNothing)
{
    CTreeModifyScope scope(nullptr);
}

// Without a snapshot nothing can be compared, but the record must not stay in edit.
TEST(TreeModifyScope, ARecordThatCannotBeClonedLeavesTheEditAtTheEnd)
{
    ModifyFixture f(new CUncloneableRecord);
    {
        CTreeModifyScope scope(f.record);
        f.record->m_Text = L"nachher";
        EXPECT_EQ(f.record->GetEditing(), 1);
    }
    EXPECT_EQ(f.record->GetEditing(), 0);
    EXPECT_TRUE(f.view.hints.empty());
}
