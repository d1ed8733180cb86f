/*
 * Tests the cache by itself, without a document, as a store of containers under text keys.
 * SetEntry passes ownership to the cache, and a container class that counts its living instances
 * makes the deletes visible. The remaining tests cover removal, with and without handing the
 * container to the caller, and the listing of keys and entries.
 */
#include "../foundation/system/CStringPrinter.h"

#include "model/ReferenzComboboxCache.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A container that counts the containers alive, to show what the cache frees.
class CCountedContainer : public CReferenzComboboxContainer
{
public:
    CCountedContainer() { ++alive; }
    ~CCountedContainer() override { --alive; }
    static inline int alive = 0;
};
} // namespace

TEST(ReferenzComboboxCache, HasAnInterfaceNumberOfItsOwn)
{
    const int number = IReferenzComboboxCache::GetInterfaceNumber();
    // A document finds the cache by this number, so it must differ from that of another interface
    // and stay the same from call to call.
    EXPECT_GT(number, 0);
    EXPECT_NE(number, DrawInterfaceNumber());
    EXPECT_EQ(IReferenzComboboxCache::GetInterfaceNumber(), number);
}

TEST(ReferenzComboboxCache, FreesItsContainersWhenDestroyed)
{
    {
        IReferenzComboboxCache cache(nullptr);
        cache.SetEntry(L"WebUserAuswahl", new CCountedContainer); // owned by the cache
        cache.SetEntry(L"FormularlayoutAuswahl", new CCountedContainer);
        cache.SetEntry(L"WebUserAuswahl", new CCountedContainer); // replaces and frees the first
        EXPECT_EQ(CCountedContainer::alive, 2);
    }
    EXPECT_EQ(CCountedContainer::alive, 0);
}

TEST(ReferenzComboboxCache, RemovesEntriesOnRequestOnly)
{
    IReferenzComboboxCache cache(nullptr);
    cache.SetEntry(L"a", new CCountedContainer); // owned by the cache
    cache.SetEntry(L"b", nullptr);
    CReferenzComboboxContainer* pKept = new CCountedContainer;
    cache.SetEntry(L"c", pKept);

    // The result tells whether an entry was removed: 0 for the unknown key, 1 for a known one.
    EXPECT_EQ(cache.RemoveEntry(L"x", 1), 0);
    EXPECT_EQ(cache.RemoveEntry(L"a", 1), 1);
    EXPECT_EQ(cache.Lookup(L"a"), nullptr);
    // The null entry under b outlives the call with 1 and goes with the first 0. The second 0
    // finds nothing left, so the order of these three calls matters.
    EXPECT_EQ(cache.RemoveNullEntry(1), 0);
    EXPECT_EQ(cache.RemoveNullEntry(0), 1);
    EXPECT_EQ(cache.RemoveNullEntry(0), 0);
    EXPECT_EQ(cache.RemoveEntry(L"c", 0), 1);
    // After removal with 0 the cache no longer deletes this container, so without an owner here it
    // would leak.
    std::unique_ptr<CReferenzComboboxContainer> owned(pKept); // the caller took it
    CStringArray names;
    cache.GetEntryNames(names);
    EXPECT_EQ(names.GetSize(), 0);
}

TEST(ReferenzComboboxCache, ListsItsKeysAndEntries)
{
    IReferenzComboboxCache cache(nullptr);
    auto* pContainer = new CReferenzComboboxContainer; // owned by the cache
    pContainer->m_Values.Add(L"Anna");
    cache.SetEntry(L"WebUserAuswahl", pContainer);
    CStringArray names;
    cache.GetEntryNames(names);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names[0], CString(L"WebUserAuswahl"));
    int calls = 0;
    cache.ForEachEntry([&](CReferenzComboboxContainer* pEntry, const CString& key) {
        ++calls;
        // The callback gets the stored pointer itself, not a copy of the container.
        EXPECT_EQ(pEntry, pContainer);
        EXPECT_EQ(key, CString(L"WebUserAuswahl"));
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cache.Lookup(L"WebUserAuswahl"), pContainer);
    // Keys are compared with regard to case.
    EXPECT_EQ(cache.Lookup(L"webuserauswahl"), nullptr);
}
