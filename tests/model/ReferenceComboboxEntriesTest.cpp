/*
 * Checks how the names offered by a reference combobox are collected and cached. The first request
 * for a key walks the records from the root and stores the result in a cache that the document
 * keeps as a named object; later requests are answered from there. The tests tell the two apart by
 * counting Accept calls. Others cover a walk upwards, missing arguments and the document's
 * ownership of its named objects.
 */
#include "../foundation/system/CStringPrinter.h"
#include "ReferenceTestRecords.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "model/ReferenceComboboxEntries.h"
#include "model/ReferenzComboboxCache.h"
#include "model/UpWalkVisitors.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Copies the array into a vector, which has the comparison that CStringArray lacks. Order and
// duplicates are kept, as the tests depend on both.
std::vector<CString> Listed(const CStringArray& list)
{
    std::vector<CString> values;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        values.push_back(list[i]);
    return values;
}

// A project with one container and the web users Bert, Anna and Bert. The repeated name shows
// where duplicates survive and where they are dropped.
class ReferenceChooser : public testing::Test
{
protected:
    ReferenceChooser()
    {
        m_document.m_pRoot = &m_project;
        m_pSession = m_project.Add(L"Sitzung", CReferenceTestRecord::Container);
        m_project.Add(L"Bert", CReferenceTestRecord::WebUser);
        m_project.Add(L"Anna", CReferenceTestRecord::WebUser);
        m_project.Add(L"Bert", CReferenceTestRecord::WebUser);
        m_project.SetDocument(&m_document);
    }
    ~ReferenceChooser() override { m_project.SetDocument(nullptr); }

    // Declared before the project and so destroyed after it.
    CRootedDocument m_document;
    CReferenceTestRecord m_project{L"Projekt"};
    CReferenceTestRecord* m_pSession = nullptr;
};
} // namespace

TEST_F(ReferenceChooser, CollectsOnceAndAnswersEachCachedNameOnce)
{
    CStringArray list;
    EXPECT_EQ(CollectReferenceComboboxEntries(L"WebUserAuswahl", m_pSession, &list), 1);
    // The list from the first walk holds each match in tree order, with Bert twice.
    EXPECT_EQ(Listed(list), (std::vector<CString>{L"Bert", L"Anna", L"Bert"}));

    // The counter is static and runs on through all tests, so only the difference to this snapshot
    // means anything.
    const int walked = CReferenceTestRecord::acceptCalls;
    // A leftover value shows that the list is emptied before the cached names go in.
    list.Add(L"stale");
    EXPECT_EQ(CollectReferenceComboboxEntries(L"WebUserAuswahl", m_pSession, &list), 1);
    // The cache itself still holds three values, as checked below. The second Bert is thus dropped
    // while the list is filled from the cache, not when the result is stored.
    EXPECT_EQ(Listed(list), (std::vector<CString>{L"Bert", L"Anna"}));
    EXPECT_EQ(CReferenceTestRecord::acceptCalls, walked);

    auto* pCache = dynamic_cast<IReferenzComboboxCache*>(
        m_document.GetNamedObject(IReferenzComboboxCache::GetInterfaceNumber()));
    ASSERT_NE(pCache, nullptr);
    EXPECT_EQ(pCache->GetDocument(), &m_document);
    ASSERT_NE(pCache->Lookup(L"WebUserAuswahl"), nullptr);
    EXPECT_EQ(pCache->Lookup(L"WebUserAuswahl")->m_Values.GetSize(), 3);
}

TEST_F(ReferenceChooser, StoresAnEmptyListForAKeyNoRecordAnswers)
{
    CStringArray list;
    // The 1 says that the request was answered, not that names were found. The empty result is
    // cached too, so the second call makes no new walk.
    EXPECT_EQ(CollectReferenceComboboxEntries(L"FormularlayoutAuswahl", m_pSession, &list), 1);
    EXPECT_EQ(list.GetSize(), 0);
    const int walked = CReferenceTestRecord::acceptCalls;
    EXPECT_EQ(CollectReferenceComboboxEntries(L"FormularlayoutAuswahl", m_pSession, &list), 1);
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_EQ(CReferenceTestRecord::acceptCalls, walked);
}

TEST_F(ReferenceChooser, KeepsACachedListWhenAWebUserIsAdded)
{
    CStringArray list;
    CollectReferenceComboboxEntries(L"WebUserAuswahl", m_pSession, &list);
    m_project.Add(L"Carla", CReferenceTestRecord::WebUser);
    CollectReferenceComboboxEntries(L"WebUserAuswahl", m_pSession, &list);
    // Carla is missing because adding a record leaves the stored list as it was.
    EXPECT_EQ(Listed(list), (std::vector<CString>{L"Bert", L"Anna"}));
}

TEST_F(ReferenceChooser, AnUpWalkGetsTheListAtTheRoot)
{
    CStringArray list;
    CTopReferenzCombobox chooser;
    chooser.SetKey(L"WebUserAuswahl");
    // The visitor writes into this list through the pointer, so the list must live until the walk
    // is over.
    chooser.SetValues(&list);
    // The session has no children, so the three names can only come from the project above it.
    EXPECT_EQ(m_pSession->AcceptToTop(&chooser), 1);
    EXPECT_EQ(Listed(list), (std::vector<CString>{L"Bert", L"Anna", L"Bert"}));
}

TEST_F(ReferenceChooser, ReplacesAnotherObjectUnderTheCachesNumber)
{
    // The cache is filed under its interface number written as text. An object of another class in
    // that place fails the cast to the cache and has to be replaced.
    const CString name = IntStr(IReferenzComboboxCache::GetInterfaceNumber(), 0);
    m_document.SetNamedObject(name, new CReferenzComboboxContainer); // owned by the document
    CStringArray list;
    EXPECT_EQ(CollectReferenceComboboxEntries(L"WebUserAuswahl", m_pSession, &list), 1);
    EXPECT_NE(dynamic_cast<IReferenzComboboxCache*>(
                  m_document.GetNamedObject(IReferenzComboboxCache::GetInterfaceNumber())),
              nullptr);
}

TEST(ReferenceChooserWithout, RecordListOrDocumentAnswers0AndLeavesTheList)
{
    CStringArray list;
    list.Add(L"unverändert");
    CReferenceTestRecord loose(L"lose");
    // Each of the three refusals must return before the list is touched, or the old entry would be
    // lost.
    EXPECT_EQ(CollectReferenceComboboxEntries(L"WebUserAuswahl", nullptr, &list), 0);
    EXPECT_EQ(CollectReferenceComboboxEntries(L"WebUserAuswahl", &loose, nullptr), 0);
    EXPECT_EQ(CollectReferenceComboboxEntries(L"WebUserAuswahl", &loose, &list), 0);
    EXPECT_EQ(Listed(list), std::vector<CString>{L"unverändert"});

    // A document without a root record empties the list and answers 0.
    CRootedDocument document;
    loose.SetDocument(&document);
    EXPECT_EQ(CollectReferenceComboboxEntries(L"WebUserAuswahl", &loose, &list), 0);
    EXPECT_EQ(list.GetSize(), 0);
    loose.SetDocument(nullptr);
}

TEST(TreeDocumentNamedObjects, AreDeletedWithTheDocument)
{
    struct CCounted : CObject
    {
        explicit CCounted(int& alive) : m_alive(alive) { ++m_alive; }
        ~CCounted() override { --m_alive; }
        int& m_alive;
    };
    int alive = 0;
    {
        CTreeDocument document;
        document.SetNamedObject(L"1", new CCounted(alive)); // owned by the document
        document.SetNamedObject(L"2", new CCounted(alive));
        document.SetNamedObject(L"1", new CCounted(alive)); // the first goes now
        // Three objects were created and one was replaced, which leaves 2.
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}
