/*
 * Checks each container by filling it, running one operation and comparing the outcome with the
 * shared case tables. The four sort tests take the same path: MakeSortElements creates the
 * objects, AddAll puts bare pointers to them into the array, the sort under test runs, and
 * IsSorted judges the joined texts. The objects must outlive the array's use of them, so each sort
 * test keeps their owner in a local declared before the array.
 */
#include "foundation/system/containers/SortingSelfTests.h"

#include "foundation/system/containers/ArrayItemAccess.h"
#include "foundation/system/containers/QuickSort.h"
#include "foundation/system/containers/SortableObArray.h"
#include "foundation/system/containers/SortedArray.h"

#include <memory>
#include <vector>

namespace
{
// The six elements in their order of addition; the arrays only point at them.
std::vector<std::unique_ptr<CTestObject>> MakeSortElements()
{
    std::vector<std::unique_ptr<CTestObject>> elements;
    for (const wchar_t* text : SortInputTexts())
        elements.push_back(std::make_unique<CTestObject>(text));
    return elements;
}

template <class TArray> void AddAll(TArray& array, const std::vector<std::unique_ptr<CTestObject>>& elements)
{
    for (const auto& element : elements)
        array.Add(element.get());
}

BOOL IsSorted(const CObArray& array)
{
    // One comparison with ABCDEF catches a wrong order as well as a lost or doubled element.
    return JoinTestObjectTexts(array) == SortedTexts() ? TRUE : FALSE;
}
} // namespace

BOOL CTest_TestSortedArray::Test()
{
    const auto elements = MakeSortElements();
    CSortedArray<CTestObject> array;
    AddAll(array, elements);
    array.Sort(CompareTestObjectTexts);
    return IsSorted(array);
}

BOOL CTest_TestSortString::Test()
{
    const auto elements = MakeSortElements();
    CSortableObArray array;
    AddAll(array, elements);
    array.Sort(CompareObjectTexts);
    return IsSorted(array);
}

BOOL CTest_TestSortObArray::Test()
{
    const auto elements = MakeSortElements();
    CObArray array;
    AddAll(array, elements);
    SortObArray<CTestObject>(&array, CompareTestObjectTexts);
    return IsSorted(array);
}

BOOL CTest_TestQuickSort::Test()
{
    const auto elements = MakeSortElements();
    CObArray array;
    AddAll(array, elements);
    CQuickSort<CTestObject> sort(CompareTestObjectTexts, &array);
    // The second argument is the element count, 6, not the last position, 5.
    sort.Sort(0, array.GetSize());
    return IsSorted(array);
}

BOOL CTest_LIFO::Test()
{
    CLIFO<int> list;
    // On success every pushed number has been popped again, so the list keeps no pointer into the
    // deque that ends with StackStepsPass.
    return StackStepsPass(list, LifoSteps());
}

BOOL CTest_Stack::Test()
{
    CStack<int> stack;
    return StackStepsPass(stack, StackSteps());
}

BOOL CTest_FirstItem::Test()
{
    CObArray array;
    // An empty array must answer null; this has to be checked before the items are added.
    if (FirstItem<CArrayItem>(array) != nullptr)
        return FALSE;
    CArrayItem first(ArrayItemTexts()[0]);
    CArrayItem second(ArrayItemTexts()[1]);
    array.Add(&first);
    array.Add(&second);
    const CArrayItem* item = FirstItem<CArrayItem>(array);
    return item == &first && item->GetText() == ArrayItemTexts()[0] ? TRUE : FALSE;
}

BOOL CTest_ItemAt::Test()
{
    CArrayItem first(ArrayItemTexts()[0]);
    CArrayItem second(ArrayItemTexts()[1]);
    CObArray array;
    array.Add(&first);
    array.Add(&second);
    // With two elements, position 2 is the first one past the end and must answer null.
    return ItemAt<CArrayItem>(array, 0) == &first && ItemAt<CArrayItem>(array, 1) == &second &&
                   ItemAt<CArrayItem>(array, 2) == nullptr
               ? TRUE
               : FALSE;
}
