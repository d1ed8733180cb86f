/*
 * Exercises the growable arrays in memory and then through an archive. The in-memory tests change
 * an array step by step and compare its content along the way, so later expectations depend on the
 * calls before them. The archive tests store with StoreBytes, compare the bytes with fixed
 * expectations or read them back through a LoadingArchive; a damaged count and elements without an
 * archive form must end in an exception. CArraysTestItem is the serializable object for the
 * pointer arrays, while Values and ThrowsInvalidArg turn contents and exceptions into plain values
 * to compare.
 */
#include "ArchiveBytes.h"

#include "platform/Arrays.h"

#include <gtest/gtest.h>

#include <memory>

// The class name is part of the expected archive bytes, where 0x0F is its length of 15 characters,
// so renaming the class means changing those bytes too.
class CArraysTestItem : public CObject
{
    DECLARE_SERIAL(CArraysTestItem)
public:
    // Loading creates the object with this constructor and then fills it through Serialize, so it
    // has to stay.
    CArraysTestItem() = default;
    explicit CArraysTestItem(LONG value) : m_value(value) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    LONG m_value = 0;
};
// The schema number 1 is stored after the class tag and appears in the expected bytes as 01 00.
IMPLEMENT_SERIAL(CArraysTestItem, CObject, 1)

namespace
{
std::vector<int> Values(const CArray<int, int>& array)
{
    // The two pointers bound the elements; for an empty array they are equal, even if null, and
    // the vector is empty.
    return std::vector<int>(array.GetData(), array.GetData() + array.GetSize());
}

bool ThrowsInvalidArg(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (CInvalidArgException* e)
    {
        // The exception is thrown by pointer, so the handler has to release it or it leaks.
        e->Delete();
        return true;
    }
    return false;
}

// An element type that owns text through its CString, so its raw bytes would be no usable archive
// form.
struct PlainPair
{
    CString text;
    int number;
};
} // namespace

TEST(Arrays, AddInsertRemoveKeepTheOrder)
{
    CArray<int, int> a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add(1), 0);
    EXPECT_EQ(a.Add(2), 1);
    // The last argument is a repeat count: two nines go in before the element at index 1.
    a.InsertAt(1, 9, 2);
    EXPECT_EQ(Values(a), (std::vector<int>{1, 9, 9, 2}));
    a.RemoveAt(0, 2);
    EXPECT_EQ(Values(a), (std::vector<int>{9, 2}));
    a.InsertAt(4, 7); // beyond the end: the gap is filled with zeros
    EXPECT_EQ(Values(a), (std::vector<int>{9, 2, 0, 0, 7}));
    // Five elements end at index 4, so writing index 6 grows the array to seven and leaves a zero
    // at index 5.
    a.SetAtGrow(6, 5);
    EXPECT_EQ(Values(a), (std::vector<int>{9, 2, 0, 0, 7, 0, 5}));
    a.SetAt(0, 3);
    a.ElementAt(1) = 4;
    a[2] = 8;
    EXPECT_EQ(a.GetAt(0) + a.GetAt(1) + a[2], 15);
    EXPECT_EQ(a.GetCount(), 7);
    EXPECT_EQ(a.GetUpperBound(), 6);
    a.SetSize(2);
    EXPECT_EQ(Values(a), (std::vector<int>{3, 4}));
    a.FreeExtra();
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(Arrays, AppendCopyAndInsertAnArray)
{
    CArray<int, int> a;
    CArray<int, int> b;
    a.Add(1);
    a.Add(2);
    b.Add(3);
    // Append answers the index of the first element it added, which is the old size: 2 here, and 3
    // for the next call.
    EXPECT_EQ(a.Append(b), 2);
    EXPECT_EQ(a.Append(a), 3); // appending itself doubles the array
    EXPECT_EQ(Values(a), (std::vector<int>{1, 2, 3, 1, 2, 3}));
    b.Copy(a);
    EXPECT_EQ(Values(b), Values(a));
    // Copying an array onto itself must not empty it before reading from it.
    b.Copy(b);
    EXPECT_EQ(b.GetSize(), 6);
    CArray<int, int> c;
    c.Add(0);
    c.Add(4);
    // This overload takes a pointer to an array and inserts its whole content, moving the 4 from
    // index 1 to index 7.
    c.InsertAt(1, &b);
    EXPECT_EQ(Values(c), (std::vector<int>{0, 1, 2, 3, 1, 2, 3, 4}));
}

TEST(Arrays, ElementsOfTheArrayItselfCanBeAddedAndInserted)
{
    // Growing may move the elements, so a reference to one of them can dangle unless the value is
    // secured before the storage changes. A hundred additions make such moves likely.
    CStringArray texts;
    texts.Add(L"eins");
    for (int i = 0; i < 100; ++i)
        texts.Add(texts[0]); // the argument lives in the array that grows
    texts.InsertAt(0, texts[1], 3);
    // The array holds 1 + 100 + 3 = 104 texts here, so indexes 104 to 199 become empty texts and
    // the size becomes 201.
    texts.SetAtGrow(200, texts[0]);
    EXPECT_EQ(texts.GetSize(), 201);
    EXPECT_EQ(texts[200], CString(L"eins"));
    EXPECT_EQ(texts[2], CString(L"eins"));
    EXPECT_TRUE(texts[199].IsEmpty());
}

TEST(Arrays, IndexOutsideTheArrayThrowsInvalidArgument)
{
    CArray<int, int> a;
    a.Add(1);
    // With one element, index 1 is the first invalid one for access, and removing two from index 0
    // overruns by one. The nullptr can't convert to int, so that call picks the overload inserting
    // an array.
    const std::function<void()> actions[] = {
        [&] { a.GetAt(1); },         [&] { a.GetAt(-1); },
        [&] { a.SetAt(1, 0); },      [&] { a.ElementAt(5); },
        [&] { a.RemoveAt(0, 2); },   [&] { a.RemoveAt(-1); },
        [&] { a.InsertAt(-1, 0); },  [&] { a.SetSize(-1); },
        [&] { a.SetAtGrow(-1, 0); }, [&] { a.InsertAt(0, nullptr); },
    };
    for (const auto& action : actions)
        EXPECT_TRUE(ThrowsInvalidArg(action));
    // A refused call must leave the array as it was, with its single element.
    EXPECT_EQ(a.GetSize(), 1);
}

TEST(Arrays, TypedPointerArrayAnswersItsElementType)
{
    // The items live on the stack, so this relies on the arrays holding bare pointers and not
    // deleting what they point to.
    CArraysTestItem first(1);
    CArraysTestItem second(2);
    CTypedPtrArray<CObArray, CArraysTestItem*> items;
    items.Add(&first);
    items.InsertAt(0, &second);
    CArraysTestItem* front = items[0];
    EXPECT_EQ(front->m_value, 2);
    // ElementAt gives a reference that can be assigned through, so both places now hold the second
    // item.
    items.ElementAt(1) = &second;
    EXPECT_EQ(items.GetAt(1), &second);
    CTypedPtrArray<CObArray, CArraysTestItem*> more;
    more.Copy(items);
    more.Append(items);
    EXPECT_EQ(more.GetSize(), 4);

    int value = 5;
    CTypedPtrArray<CPtrArray, int*> pointers;
    // Growing from empty to index 2 fills places 0 and 1 with null pointers.
    pointers.SetAtGrow(2, &value);
    EXPECT_EQ(pointers[0], nullptr);
    EXPECT_EQ(*pointers[2], 5);
}

TEST(Arrays, FrameworkArraysWriteTheirArchiveForm)
{
    struct Case
    {
        const char* name;
        std::function<void(CArchive&)> write;
        Bytes expected;
    };
    // Expected bytes written out by hand from the framework's rules (schema 0, count, elements).
    const Case cases[] = {
        {"CStringArray as object",
         [](CArchive& ar)
         {
             CStringArray texts;
             texts.Add(L"a");
             texts.Add(L"b");
             ar << &texts;
         },
         Concat({{0xFF, 0xFF, 0x00, 0x00, 0x0C, 0x00},
                 Ascii("CStringArray"),
                 {0x02, 0x00},
                 {0xFF, 0xFE, 0xFF, 0x01, 0x61, 0x00},
                 {0xFF, 0xFE, 0xFF, 0x01, 0x62, 0x00}})},
        {"CObArray with an item, a null and the item again",
         [](CArchive& ar)
         {
             // Classes and objects share one numbering: the CObArray class is 1, the array 2, the
             // CArraysTestItem class 3 and the item 4. The second mention of the item is therefore
             // just 04 00, and the null pointer is 00 00.
             CArraysTestItem item(7);
             CObArray objects;
             objects.Add(&item);
             objects.Add(nullptr);
             objects.Add(&item);
             ar << &objects;
         },
         Concat({{0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00},
                 Ascii("CObArray"),
                 {0x03, 0x00},
                 {0xFF, 0xFF, 0x01, 0x00, 0x0F, 0x00},
                 Ascii("CArraysTestItem"),
                 {0x07, 0x00, 0x00, 0x00},
                 {0x00, 0x00},
                 {0x04, 0x00}})},
        {"CDWordArray",
         [](CArchive& ar)
         {
             // Calling Serialize directly writes no class header, so the bytes start with the
             // two-byte count, followed by little-endian elements.
             CDWordArray ids;
             ids.Add(1);
             ids.Add(0x01020304);
             ids.Serialize(ar);
         },
         {0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01}},
        {"CWordArray",
         [](CArchive& ar)
         {
             CWordArray words;
             words.Add(0x0102);
             words.Serialize(ar);
         },
         {0x01, 0x00, 0x02, 0x01}},
        {"CByteArray",
         [](CArchive& ar)
         {
             CByteArray bytes;
             bytes.Add(0xAB);
             bytes.Add(0xCD);
             bytes.Serialize(ar);
         },
         {0x02, 0x00, 0xAB, 0xCD}},
        {"CArray of int",
         [](CArchive& ar)
         {
             CArray<int, int> numbers;
             numbers.Add(-1);
             numbers.Serialize(ar);
         },
         {0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"CArray of CString",
         [](CArchive& ar)
         {
             // CString elements are written in the archive's text form, not as raw memory: a
             // three-byte mark, the length 1 and one two-byte unit.
             CArray<CString> texts;
             texts.Add(L"x");
             texts.Serialize(ar);
         },
         {0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 0x78, 0x00}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreBytes(c.write), c.expected) << c.name;
}

TEST(Arrays, FrameworkArraysReadBack)
{
    CArraysTestItem item(3);
    CObArray objects;
    objects.Add(&item);
    objects.Add(nullptr);
    CStringArray texts;
    texts.Add(L"ä");
    // 70000 exceeds 65535, so both this text length and the count of ids need the archive's longer
    // length forms.
    texts.Add(CString(L'x', 70000));
    CDWordArray ids;
    for (DWORD i = 0; i < 70000; ++i)
        ids.Add(i * 3);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &objects << &texts << &ids; });

    LoadingArchive in(bytes);
    CObArray* readObjects = nullptr;
    CStringArray* readTexts = nullptr;
    CDWordArray* readIds = nullptr;
    *in.ar >> readObjects >> readTexts >> readIds;
    ASSERT_NE(readObjects, nullptr);
    ASSERT_EQ(readObjects->GetSize(), 2);
    // The cast gives null for an object of another class, so it is checked before the value is
    // read.
    auto* readItem = DYNAMIC_DOWNCAST(CArraysTestItem, readObjects->GetAt(0));
    ASSERT_NE(readItem, nullptr);
    EXPECT_EQ(readItem->m_value, 3);
    EXPECT_EQ(readObjects->GetAt(1), nullptr);
    ASSERT_NE(readTexts, nullptr);
    ASSERT_EQ(readTexts->GetSize(), 2);
    EXPECT_EQ(readTexts->GetAt(0), CString(L"ä"));
    EXPECT_EQ(readTexts->GetAt(1).GetLength(), 70000);
    ASSERT_NE(readIds, nullptr);
    ASSERT_EQ(readIds->GetSize(), 70000);
    EXPECT_EQ(readIds->GetAt(69999), 69999u * 3);
    // Loading allocated these objects and the caller owns them. Deleting the object array doesn't
    // delete its items, so the item is deleted separately.
    delete readItem;
    delete readObjects;
    delete readTexts;
    delete readIds;
}

// An empty array of plain values has no element storage: only its count is written,
// and no null element pointer is copied from.
TEST(Arrays, EmptyPlainValueArraysWriteAndReadOnlyTheirCount)
{
    // Serialize follows the archive's direction, so the same function stores an empty array and
    // later loads one; the size it returns matters only after loading.
    const std::function<INT_PTR(CArchive&)> roundTrips[] = {
        [](CArchive& ar)
        {
            CDWordArray a;
            a.Serialize(ar);
            return a.GetSize();
        },
        [](CArchive& ar)
        {
            CWordArray a;
            a.Serialize(ar);
            return a.GetSize();
        },
        [](CArchive& ar)
        {
            CByteArray a;
            a.Serialize(ar);
            return a.GetSize();
        },
    };
    for (const auto& roundTrip : roundTrips)
    {
        const Bytes bytes = StoreBytes([&](CArchive& ar) { roundTrip(ar); });
        EXPECT_EQ(bytes, (Bytes{0x00, 0x00}));
        LoadingArchive in(bytes);
        EXPECT_EQ(roundTrip(*in.ar), 0);
    }
}

TEST(Arrays, DamagedCountEndsAtTheEndOfTheData)
{
    // A count of 0xFFFFFFFE elements followed by the data of one.
    const Bytes countThenOne = {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00};
    // The leading FF FF announces a four-byte count. Four bytes of data remain, so reading must
    // stop there, whatever size the count claims.
    const std::function<void(CArchive&)> readers[] = {
        [](CArchive& ar)
        {
            CDWordArray a;
            a.Serialize(ar);
        },
        [](CArchive& ar)
        {
            CByteArray a;
            a.Serialize(ar);
        },
        [](CArchive& ar)
        {
            CArray<double, double> a;
            a.Serialize(ar);
        },
        [](CArchive& ar)
        {
            CStringArray a;
            a.Serialize(ar);
        },
        [](CArchive& ar)
        {
            // Taken as an object tag, the bytes 01 00 refer to an entry that was never loaded,
            // which is a bad index rather than an end of data.
            CObArray a;
            a.Serialize(ar);
        },
    };
    for (const auto& read : readers)
    {
        LoadingArchive in(countThenOne);
        const int cause = ArchiveFailureCause([&] { read(*in.ar); });
        EXPECT_TRUE(cause == CArchiveException::endOfFile || cause == CArchiveException::badIndex) << cause;
    }
}

TEST(Arrays, ElementsWithoutAnArchiveFormAreRefused)
{
    CArray<PlainPair> pairs;
    pairs.Add(PlainPair{L"a", 1});
    CArray<CObject*, CObject*> pointers;
    pointers.Add(nullptr);
    // Going through CObject pointers lets one loop reach both array types by the virtual
    // Serialize. The pointer array holds just a null, and storing it is refused all the same.
    for (CObject* array : {static_cast<CObject*>(&pairs), static_cast<CObject*>(&pointers)})
    {
        bool refused = false;
        try
        {
            StoreBytes([&](CArchive& ar) { array->Serialize(ar); });
        }
        catch (CNotSupportedException* e)
        {
            refused = true;
            e->Delete();
        }
        EXPECT_TRUE(refused);
    }
}
