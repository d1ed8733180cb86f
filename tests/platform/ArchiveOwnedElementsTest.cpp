// An owning slot of an object array read for its elements alone: the elements taken join
// the reader's array in their order, what was made for the array and not taken goes when
// the archive is done, and the array read can be named no more, as when the array is
// made, emptied and deleted one step after the other.

#include "ArchiveBytes.h"
#include "ArchiveTestItem.h"
#include "platform/Archive.h"
#include "platform/Arrays.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Holds a list of its own, read the same way, so that lists are read inside lists.
class COwnedElementsHolder : public CArchiveTestItem
{
    DECLARE_SERIAL(COwnedElementsHolder)
public:
    ~COwnedElementsHolder() override
    {
        for (INT_PTR i = 0; i < m_list.GetSize(); ++i)
            delete m_list.GetAt(i);
    }
    void Serialize(CArchive& ar) override
    {
        CArchiveTestItem::Serialize(ar);
        if (ar.IsStoring())
            ar.WriteObject(&m_list);
        else
            EXPECT_EQ(ar.ReadOwnedElements(m_list, [](const CObject*) { return true; }), nullptr);
    }
    CObArray m_list;
};
IMPLEMENT_SERIAL(COwnedElementsHolder, CArchiveTestItem, 1)

// An array of a class of its own.
class COwnedElementsList : public CObArray
{
    DECLARE_SERIAL(COwnedElementsList)
};
IMPLEMENT_SERIAL(COwnedElementsList, CObArray, 1)

namespace
{
// Every element that is not item 2.
bool NotTwo(const CObject* pOb)
{
    const auto* pItem = dynamic_cast<const CArchiveTestItem*>(pOb);
    return pItem == nullptr || pItem->m_value != 2;
}

std::vector<LONG> Values(const CObArray& array)
{
    std::vector<LONG> values;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        values.push_back(static_cast<CArchiveTestItem*>(array.GetAt(i))->m_value);
    return values;
}

void DeleteElements(CObArray& array)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        delete array.GetAt(i);
    array.RemoveAll();
}

// Items 1, 2 and 3 in an array, which is named again after it.
Bytes ArrayOfThreeNamedTwice(CObArray& array)
{
    CArchiveTestItem first(1);
    CArchiveTestItem second(2);
    CArchiveTestItem third(3);
    array.Add(&first);
    array.Add(&second);
    array.Add(&third);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &array << &array; });
    array.RemoveAll();
    return bytes;
}
} // namespace

TEST(ArchiveOwnedElements, TheElementsTakenJoinTheTargetAndTheRestGoesWhenTheArchiveIsDone)
{
    CObArray stored;
    const Bytes bytes = ArrayOfThreeNamedTwice(stored);
    const int liveBefore = CArchiveTestItem::s_live;
    CArchiveTestItem held(0);
    CObArray target;
    target.Add(&held);
    {
        LoadingArchive in(bytes);
        EXPECT_EQ(in.ar->ReadOwnedElements(target, NotTwo), nullptr);
        ASSERT_EQ(Values(target), (std::vector<LONG>{0, 1, 3}));
        // Item 2 stays until the archive is done; the array read can be named no more.
        EXPECT_EQ(CArchiveTestItem::s_live, liveBefore + 1 + 3);
        EXPECT_EQ(ArchiveFailureCause([&] { in.ar->ReadObject(nullptr); }), CArchiveException::badIndex);
        in.ar->Close();
    }
    EXPECT_EQ(CArchiveTestItem::s_live, liveBefore + 1 + 2);
    target.RemoveAt(0);
    DeleteElements(target);
    EXPECT_EQ(CArchiveTestItem::s_live, liveBefore + 1);
}

TEST(ArchiveOwnedElements, ListsReadInsideListsKeepTheirOwnElements)
{
    COwnedElementsHolder outer;
    outer.m_value = 10;
    auto* pInner = new COwnedElementsHolder; // owned by the outer list
    pInner->m_value = 20;
    pInner->m_list.Add(new CArchiveTestItem(21)); // owned by the inner list
    pInner->m_list.Add(new CArchiveTestItem(22));
    outer.m_list.Add(new CArchiveTestItem(11));
    outer.m_list.Add(pInner);
    outer.m_list.Add(new CArchiveTestItem(12));
    CObArray stored;
    stored.Add(&outer);
    stored.Add(new COwnedElementsHolder); // an empty list after a full one
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &stored; });
    delete stored.GetAt(1);

    const int liveBefore = CArchiveTestItem::s_live;
    CObArray target;
    {
        LoadingArchive in(bytes);
        EXPECT_EQ(in.ar->ReadOwnedElements(target, [](const CObject*) { return true; }), nullptr);
        in.ar->Close();
    }
    ASSERT_EQ(Values(target), (std::vector<LONG>{10, 0}));
    const auto& outerRead = *static_cast<COwnedElementsHolder*>(target.GetAt(0));
    ASSERT_EQ(Values(outerRead.m_list), (std::vector<LONG>{11, 20, 12}));
    EXPECT_EQ(Values(static_cast<COwnedElementsHolder*>(outerRead.m_list.GetAt(1))->m_list),
              (std::vector<LONG>{21, 22}));
    EXPECT_EQ(static_cast<COwnedElementsHolder*>(target.GetAt(1))->m_list.GetSize(), 0);
    EXPECT_EQ(CArchiveTestItem::s_live, liveBefore + 7);
    DeleteElements(target);
    EXPECT_EQ(CArchiveTestItem::s_live, liveBefore);
}

TEST(ArchiveOwnedElements, AnArrayOfAClassOfItsOwnIsMadeAsStoredAndNothingIsTaken)
{
    CArchiveTestItem item(5);
    COwnedElementsList stored;
    stored.Add(&item);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &stored; });
    stored.RemoveAll();

    CObArray target;
    LoadingArchive in(bytes);
    std::unique_ptr<CObArray> read(in.ar->ReadOwnedElements(target, [](const CObject*) { return true; }));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsKindOf(RUNTIME_CLASS(COwnedElementsList)));
    EXPECT_EQ(target.GetSize(), 0);
    ASSERT_EQ(Values(*read), (std::vector<LONG>{5}));
    // The caller takes its elements as from any array it was handed.
    in.ar->TakeElements(*read, [](const CObject*) { return true; });
    DeleteElements(*read);
}

TEST(ArchiveOwnedElements, ANullSlotTakesNothingAndABackReferenceIsRefused)
{
    CObArray stored;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << static_cast<CObject*>(nullptr) << &stored << &stored; });
    CObArray target;
    LoadingArchive in(bytes);
    EXPECT_EQ(in.ar->ReadOwnedElements(target, [](const CObject*) { return true; }), nullptr);
    EXPECT_EQ(in.ar->ReadOwnedElements(target, [](const CObject*) { return true; }), nullptr);
    EXPECT_EQ(ArchiveFailureCause([&] { in.ar->ReadOwnedElements(target, [](const CObject*) { return true; }); }),
              CArchiveException::badIndex);
    EXPECT_EQ(target.GetSize(), 0);
}

TEST(ArchiveOwnedElements, AnElementTakenThatWasNotMadeForTheArrayFailsAndLeavesTheTargetAsItWas)
{
    // The array names an item read before it, which its reader owns.
    CArchiveTestItem before(1);
    CArchiveTestItem own(2);
    CObArray stored;
    stored.Add(&own);
    stored.Add(&before);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &before << &stored; });

    const int liveBefore = CArchiveTestItem::s_live;
    CObArray target;
    {
        LoadingArchive in(bytes);
        std::unique_ptr<CObject> first(in.ar->ReadObject(nullptr));
        EXPECT_EQ(ArchiveFailureCause([&] { in.ar->ReadOwnedElements(target, [](const CObject*) { return true; }); }),
                  CArchiveException::badIndex);
        EXPECT_EQ(target.GetSize(), 0);
        in.ar->Close();
    }
    EXPECT_EQ(CArchiveTestItem::s_live, liveBefore);
}

TEST(ArchiveOwnedElements, ACutOffArrayLeavesTheTargetAsItWasAndLeaksNothing)
{
    CObArray stored;
    const Bytes whole = ArrayOfThreeNamedTwice(stored);
    const size_t firstArray = whole.size() - 2; // the back-reference last
    for (size_t length = 0; length < firstArray; ++length)
    {
        const int liveBefore = CArchiveTestItem::s_live;
        CObArray target;
        {
            LoadingArchive in(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
            EXPECT_EQ(ArchiveFailureCause([&] { in.ar->ReadOwnedElements(target, NotTwo); }),
                      CArchiveException::endOfFile)
                << length;
            EXPECT_EQ(target.GetSize(), 0) << length;
        }
        EXPECT_EQ(CArchiveTestItem::s_live, liveBefore) << length;
    }
}
