/*
 * Takes each container through a fixed sequence of changes and checks its state in between. Each
 * step builds on the contents left by the one before, so the order of the steps matters. Elements
 * are told apart by address, not by value, and most are local objects that the containers must not
 * delete. Expected values come from the shared cases, except in the indexed-container test, which
 * sets its own.
 */
#include "foundation/system/containers/PointerContainerSelfTests.h"

#include "foundation/system/containers/IndexedContainer.h"
#include "foundation/system/containers/PointerContainerTestObjects.h"
#include "foundation/system/containers/Unique.h"
#include "foundation/system/containers/UniqueTypedArray.h"

#include <vector>

namespace
{
template <class T> bool SequenceIs(const CUnique<T>& unique, std::span<const int> expected)
{
    // Comparing the lengths first keeps GetAt within the container in the loop below.
    if (unique.GetCount() != static_cast<INT_PTR>(expected.size()))
        return false;
    for (size_t i = 0; i < expected.size(); ++i)
        if (*unique.GetAt(static_cast<INT_PTR>(i)) != expected[i])
            return false;
    return true;
}
} // namespace

BOOL CTest_UniqueTypedArray::Test()
{
    const UniqueTypedArrayValues& values = UniqueTypedArrayCase();
    CTestObj first(values.first);
    CTestObj second(values.second);
    CTestObj inserted(values.inserted);
    CUniqueTypedArray<CTestObj> array;
    array.Add(&first);
    array.Add(&second);
    if (array.GetCount() != 2 || !array.Contains(&first) || !array.Contains(&second))
        return FALSE;
    // Adding the same pointer again must leave the count at 2.
    array.Add(&first);
    if (array.GetCount() != 2)
        return FALSE;
    array.InsertAt(1, &inserted);
    if (array.GetCount() != 3 || array.GetAt(1) != &inserted)
        return FALSE;
    // Removing position 2 of first, inserted, second must leave the other two in place, with the
    // inserted one still at position 1.
    if (!array.Remove(&second) || array.GetCount() != 2 || array.GetAt(1) != &inserted ||
        array.Contains(&second))
        return FALSE;
    if (!array.Remove(array.GetAt(0)) || array.GetCount() != 1 || array.GetAt(0) != &inserted)
        return FALSE;
    int sum = 0;
    array.ForEach([&](CTestObj* p) { sum += p->GetValue(); });
    if (sum != values.sumAfterRemovals)
        return FALSE;
    // The element left is a local object, so it has to be out of the array before DeleteAll runs
    // below.
    array.Clear();
    if (array.GetCount() != 0)
        return FALSE;
    array.Add(new CTestObj(values.deleted)); // DeleteAll is its owner
    array.DeleteAll();
    return array.GetCount() == 0 ? TRUE : FALSE;
}

BOOL CTest_IndexedContainer::Test()
{
    CTestObj first(1);
    CTestObj second(2);
    // The accessor lets the container read the wrapped object back from an item; without it no
    // object would enter the object map and the lookup below would fail.
    CIndexedContainer<CTestObjContainer, CTestObj> container([](CTestObjContainer* pItem)
                                                             { return pItem->GetObject(); });
    container.AddObject(&first);
    container.AddObject(&second);
    if (container.GetCount() != 2)
        return FALSE;
    CTestObjContainer* pItem = nullptr;
    if (!container.GetObjectMap().Lookup(PtrKeyStr(&second), pItem) || pItem->GetObject() != &second)
        return FALSE;
    // This deletes the wrapper, so pItem must not be used afterwards; the wrapped object itself
    // stays alive as a local.
    if (!container.Remove(pItem))
        return FALSE;
    return container.GetCount() == 1 && container.GetAt(0)->GetObject() == &first ? TRUE : FALSE;
}

BOOL CTest_Unique::Test()
{
    // A copy, because the cases are const and the container is given pointers to plain int. The
    // vector must not grow from here on, or the stored addresses would dangle.
    std::vector<int> numbers(UniqueNumbers().begin(), UniqueNumbers().end());
    CUnique<int> unique;
    for (size_t i = 0; i < 3; ++i)
        unique.Add(&numbers[i]);
    unique.Add(&numbers[0]);
    if (unique.GetCount() != 3)
        return FALSE;
    // Inserting the 4 at position 1 turns 1, 2, 3 into 1, 4, 2, 3.
    unique.InsertAt(1, &numbers[3]);
    if (!SequenceIs(unique, UniqueSequenceAfterInsert()))
        return FALSE;
    int stranger = 0;
    if (!unique.Contains(&numbers[0]) || unique.Contains(&stranger))
        return FALSE;
    unique.RemoveAt(1);
    if (!SequenceIs(unique, UniqueSequenceAfterRemove()))
        return FALSE;
    unique.Clear();
    if (unique.GetCount() != 0)
        return FALSE;
    // The same addresses must be accepted again after Clear. Had one stayed registered, its Add
    // would be refused and the sum would fall short of 1 + 2 + 3 + 4 = 10.
    for (int& number : numbers)
        unique.Add(&number);
    int sum = 0;
    unique.ForEach([&](int* p) { sum += *p; });
    return sum == UniqueSum() ? TRUE : FALSE;
}
