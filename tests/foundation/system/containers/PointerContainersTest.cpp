/*
 * Checks three containers of pointers for the rules they share: a pointer is held once, the order
 * follows insertions and removals, and membership agrees with the order after each change.
 * CIndexedContainer differs in that it makes an item around each object and finds it again through
 * a map, which needs an accessor from item to object. Static counters of live objects show who
 * deletes what, so each test that reads a counter sets it to 0 first. The numbers and sequences of
 * the main cases come from shared case functions, and the containers' self-tests run at the end.
 */
#include "foundation/system/containers/IndexedContainer.h"
#include "foundation/system/containers/PointerContainerCases.h"
#include "foundation/system/containers/PointerContainerSelfTests.h"
#include "foundation/system/containers/PointerContainerTestObjects.h"
#include "foundation/system/containers/Unique.h"
#include "foundation/system/containers/UniqueTypedArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Counts the live objects, so that deletions and leaks show.
class CCountedObj : public CTestObj
{
public:
    explicit CCountedObj(int nValue = 0) : CTestObj(nValue) { ++live; }
    // Overrides a virtual destructor, so deleting through a CTestObj pointer, as the array does,
    // is counted too.
    ~CCountedObj() override { --live; }
    static int live;
};
int CCountedObj::live = 0;

// The item type for CIndexedContainer. The container makes these itself, so the constructor takes
// no arguments and the counter is the test's way to see them come and go.
class CCountedItem : public CTestObjContainer
{
public:
    CCountedItem() { ++live; }
    ~CCountedItem() override { --live; }
    static int live;
};
int CCountedItem::live = 0;

using Container = CIndexedContainer<CCountedItem, CTestObj>;

// Looks the object up by its address in the container's map. Null means there is no entry, either
// because the object is not held or because the container has no accessor.
CCountedItem* ItemOf(const Container& container, CTestObj* pObject)
{
    CCountedItem* pItem = nullptr;
    return container.GetObjectMap().Lookup(PtrKeyStr(pObject), pItem) ? pItem : nullptr;
}

// Leads from an item back to the object it wraps. The container needs this to enter its items in
// the map.
Container::ObjectAccessor WrappedObject()
{
    return [](CCountedItem* pItem) { return pItem->GetObject(); };
}

// Reads the values in ForEach order, so comparing the result checks order and content together.
// The pointers are dereferenced and must still be valid.
template <class T> std::vector<int> Values(const CUnique<T>& unique)
{
    std::vector<int> values;
    unique.ForEach([&](T* p) { values.push_back(*p); });
    return values;
}
} // namespace

TEST(CUniqueTypedArray, CasesOfAdditionInsertionAndRemoval)
{
    const UniqueTypedArrayValues& values = UniqueTypedArrayCase();
    CTestObj first(values.first);
    CTestObj second(values.second);
    CTestObj inserted(values.inserted);
    CUniqueTypedArray<CTestObj> array;
    array.Add(&first);
    array.Add(&second);
    array.Add(&first);
    ASSERT_EQ(array.GetCount(), 2);
    EXPECT_TRUE(array.Contains(&first));
    EXPECT_TRUE(array.Contains(&second));
    // The array goes from first, second to first, inserted, second. The next call changes nothing,
    // although it names another position for a pointer already held.
    array.InsertAt(1, &inserted);
    array.InsertAt(0, &second); // held already: nothing
    ASSERT_EQ(array.GetCount(), 3);
    EXPECT_EQ(array.GetAt(1), &inserted);
    EXPECT_TRUE(array.Remove(&second));
    EXPECT_FALSE(array.Remove(&second));
    EXPECT_FALSE(array.Contains(&second));
    ASSERT_EQ(array.GetCount(), 2);
    EXPECT_EQ(array.GetAt(1), &inserted);
    // Removes first, the object at position 0, which leaves inserted alone; the sum below is
    // therefore just its value.
    EXPECT_TRUE(array.Remove(array.GetAt(0)));
    ASSERT_EQ(array.GetCount(), 1);
    EXPECT_EQ(array.GetAt(0), &inserted);
    int sum = 0;
    array.ForEach([&](CTestObj* p) { sum += p->GetValue(); });
    EXPECT_EQ(sum, values.sumAfterRemovals);
    array.Clear();
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_FALSE(array.Contains(&inserted));
}

TEST(CUniqueTypedArray, InsertBeyondTheCountAppends)
{
    CTestObj a(1);
    CTestObj b(2);
    CUniqueTypedArray<CTestObj> array;
    array.Add(&a);
    // Position 5 with one element held: b lands at position 1, and no empty places arise between.
    array.InsertAt(5, &b);
    ASSERT_EQ(array.GetCount(), 2);
    EXPECT_EQ(array.GetAt(1), &b);
    EXPECT_TRUE(array.Contains(&b));
}

TEST(CUniqueTypedArray, ClearDeletesNothingAndDeleteAllDeletesEverything)
{
    CCountedObj::live = 0;
    CUniqueTypedArray<CTestObj> array;
    CCountedObj kept(1);
    array.Add(&kept);
    // Needed before the DeleteAll below as well: kept lives on the stack and must be out of the
    // array by then.
    array.Clear();
    EXPECT_EQ(CCountedObj::live, 1);
    array.Add(new CCountedObj(40)); // DeleteAll is its owner
    array.Add(new CCountedObj(50));
    EXPECT_EQ(CCountedObj::live, 3);
    array.DeleteAll();
    EXPECT_EQ(array.GetCount(), 0);
    // Three objects were alive; the two made with new are gone and kept remains.
    EXPECT_EQ(CCountedObj::live, 1);
}

TEST(CIndexedContainer, FindsTheItemOfAnObjectAndRemovesIt)
{
    CCountedItem::live = 0;
    CTestObj first(1);
    CTestObj second(2);
    {
        // The inner block ends the container's life before the last check, which counts what its
        // destructor left.
        Container container(WrappedObject());
        container.AddObject(&first);
        container.AddObject(&second);
        container.AddObject(&first); // held already
        ASSERT_EQ(container.GetCount(), 2);
        EXPECT_EQ(CCountedItem::live, 2);
        EXPECT_TRUE(container.ContainsObject(&first));
        CCountedItem* pSecond = ItemOf(container, &second);
        ASSERT_NE(pSecond, nullptr);
        EXPECT_EQ(pSecond->GetObject(), &second);
        EXPECT_TRUE(container.Contains(pSecond));
        // Remove also deletes the item, as the counter shows next, so pSecond must not be used
        // after this line.
        EXPECT_TRUE(container.Remove(pSecond));
        EXPECT_EQ(CCountedItem::live, 1);
        ASSERT_EQ(container.GetCount(), 1);
        EXPECT_EQ(container.GetAt(0)->GetObject(), &first);
        EXPECT_FALSE(container.ContainsObject(&second));
        EXPECT_EQ(ItemOf(container, &second), nullptr);
        // An item the container did not make is refused. It is destroyed at the end of the block
        // and so does not disturb the final count of 0.
        CCountedItem stranger;
        EXPECT_FALSE(container.Remove(&stranger));
        EXPECT_EQ(container.GetCount(), 1);
    }
    // The container owns the items it made: what it still held goes with it.
    EXPECT_EQ(CCountedItem::live, 0);
}

TEST(CIndexedContainer, ItemNotTakenIsDeleted)
{
    CCountedItem::live = 0;
    CTestObj held(1);
    CTestObj other(2);
    // Every item answers the same object, so only the first item is taken.
    Container container([&](CCountedItem*) { return &held; });
    container.AddObject(&held);
    // The item for other is answered as held, which is in the map already. It is turned away, and
    // a live count of 1 shows that it was not leaked.
    container.AddObject(&other);
    EXPECT_EQ(container.GetCount(), 1);
    EXPECT_EQ(CCountedItem::live, 1);
}

TEST(CIndexedContainer, WithoutAccessorItemsAreHeldButNotMapped)
{
    CCountedItem::live = 0;
    CTestObj object(1);
    Container container;
    container.AddObject(&object);
    EXPECT_EQ(container.GetCount(), 1);
    // Without an accessor nothing enters the map, so the object is not found although its item is
    // held. Removal by item works all the same.
    EXPECT_FALSE(container.ContainsObject(&object));
    EXPECT_TRUE(container.Remove(container.GetAt(0)));
    EXPECT_EQ(CCountedItem::live, 0);
}

TEST(CIndexedContainer, ClearAndDeleteAllForgetTheObjects)
{
    CCountedItem::live = 0;
    CTestObj first(1);
    CTestObj second(2);
    Container container(WrappedObject());
    container.AddObject(&first);
    // Unlike Clear of CUniqueTypedArray, this one deletes, because the items belong to the
    // container.
    container.Clear();
    EXPECT_EQ(CCountedItem::live, 0);
    EXPECT_FALSE(container.ContainsObject(&first));
    EXPECT_EQ(ItemOf(container, &first), nullptr);
    container.AddObject(&first);
    container.AddObject(&second);
    container.DeleteAll();
    EXPECT_EQ(CCountedItem::live, 0);
    EXPECT_FALSE(container.ContainsObject(&second));
    container.AddObject(&second); // no stale entry refuses it
    EXPECT_EQ(container.GetCount(), 1);
}

TEST(CUnique, CasesOfAdditionInsertionAndRemoval)
{
    // A copy gives the test int pointers that are not const. The vector must not grow afterwards,
    // since the container holds addresses of its elements.
    std::vector<int> numbers(UniqueNumbers().begin(), UniqueNumbers().end());
    CUnique<int> unique;
    unique.Add(&numbers[0]);
    unique.Add(&numbers[1]);
    unique.Add(&numbers[2]);
    unique.Add(&numbers[0]);
    EXPECT_EQ(unique.GetCount(), 3);
    // With n0 to n3 for the elements of numbers, the order becomes n0, n3, n1, n2. RemoveAt(1)
    // later takes n3 out again.
    unique.InsertAt(1, &numbers[3]);
    unique.InsertAt(0, &numbers[2]); // held already
    EXPECT_EQ(Values(unique),
              std::vector<int>(UniqueSequenceAfterInsert().begin(), UniqueSequenceAfterInsert().end()));
    int stranger = 1;
    EXPECT_TRUE(unique.Contains(&numbers[0]));
    EXPECT_FALSE(unique.Contains(&stranger)); // equal value, other pointer
    unique.RemoveAt(1);
    EXPECT_EQ(Values(unique),
              std::vector<int>(UniqueSequenceAfterRemove().begin(), UniqueSequenceAfterRemove().end()));
    EXPECT_FALSE(unique.Contains(&numbers[3]));
    // Three elements are left, so 3 is the first position past the end. Removing there or at 30 is
    // ignored without an exception.
    unique.RemoveAt(3);
    unique.RemoveAt(30);
    EXPECT_EQ(unique.GetCount(), 3);
    unique.Clear();
    EXPECT_EQ(unique.GetCount(), 0);
    EXPECT_FALSE(unique.Contains(&numbers[0]));
    for (int& number : numbers)
        unique.Add(&number);
    int sum = 0;
    unique.ForEach([&](int* p) { sum += *p; });
    EXPECT_EQ(sum, UniqueSum());
}

// The position index follows every insertion and removal: removing a pointer and adding
// it again puts it at the end, and a pointer removed is free to come back.
TEST(CUnique, PositionsFollowInsertionsAndRemovals)
{
    std::vector<int> numbers = {1, 2, 3, 4, 5};
    CUnique<int> unique;
    // Inserting at the front each time reverses the order and moves every earlier pointer by one
    // place.
    for (int& number : numbers)
        unique.InsertAt(0, &number);
    EXPECT_EQ(Values(unique), (std::vector<int>{5, 4, 3, 2, 1}));
    unique.RemoveAt(0);
    // Positions count after the first removal: 5, 4, 3, 2, 1 becomes 4, 3, 2, 1, and position 1 is
    // then the 3.
    unique.RemoveAt(1);
    EXPECT_EQ(Values(unique), (std::vector<int>{4, 2, 1}));
    unique.Add(&numbers[4]);
    unique.InsertAt(9, &numbers[2]); // beyond the count: appended
    EXPECT_EQ(Values(unique), (std::vector<int>{4, 2, 1, 5, 3}));
    // Ties the index to the sequence: each pointer found by position must also be found by
    // address.
    for (INT_PTR i = 0; i < unique.GetCount(); ++i)
        EXPECT_TRUE(unique.Contains(unique.GetAt(i)));
}

// Negative positions throw for insertion and removal, and reading position 0 of an empty container
// throws too.
TEST(CUnique, NegativeOrOutsidePositionsThrow)
{
    int value = 1;
    CUnique<int> unique;
    for (const auto& action :
         std::vector<std::function<void()>>{[&] { unique.InsertAt(-1, &value); },
                                            [&] { unique.RemoveAt(-1); }, [&] { unique.GetAt(0); }})
    {
        try
        {
            action();
            // Reached only if the action returned normally. It records the failure without ending
            // the test, so the remaining actions still run.
            ADD_FAILURE() << "no exception";
        }
        catch (CInvalidArgException* e)
        {
            // The exception is thrown as a pointer in the MFC manner, so whoever catches it has to
            // release it with Delete.
            e->Delete();
        }
    }
    // The refused insertion left nothing behind.
    EXPECT_EQ(unique.GetCount(), 0);
}

// Runs the containers' own self-tests, which report success as a single truth value.
TEST(PointerContainerSelfTests, AllThreeAnswerTrue)
{
    EXPECT_TRUE(CTest_UniqueTypedArray().Test());
    EXPECT_TRUE(CTest_IndexedContainer().Test());
    EXPECT_TRUE(CTest_Unique().Test());
}
