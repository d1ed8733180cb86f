/*
 * Checks CPropertySort, a list of records that also carries the name of a sort property and a
 * setting. Only the list goes through the archive; name and setting stay as they are in the object
 * that reads, and a clone starts without the name. The list does not own its records, so the tests
 * delete those that reading or cloning creates.
 */
#include "../foundation/system/CStringPrinter.h"
#include "../platform/ArchiveBytes.h"
#include "ArchiveTestRecords.h"

#include "model/PropertySort.h"

#include <gtest/gtest.h>

#include <memory>

TEST(PropertySort, ItsArchiveIsTheObjectArrayAlone)
{
    std::unique_ptr<CTestListRecord> first(NewListRecord(1, 1));
    std::unique_ptr<CTestListRecord> second(NewListRecord(2, 2));
    CPropertySort sort;
    sort.SetSortPropertyName(L"Bezeichnung");
    sort.SetSortSetting(3);
    // The second record goes in first, so that the order 2, 1 after reading shows that the list is
    // stored as it stands and not sorted.
    sort.Add(second.get());
    sort.Add(first.get());
    // Written as the array: the count, then each element as an object.
    const Bytes image = StoreBytes([&](CArchive& ar) { sort.Serialize(ar); });
    ASSERT_GE(image.size(), 2u);
    // The count is a 16-bit word with the low byte first, so 2 is stored as 02 00.
    EXPECT_EQ(image[0], 2);
    EXPECT_EQ(image[1], 0);

    CPropertySort read;
    // Set before reading to show that loading leaves it alone.
    read.SetSortPropertyName(L"alt");
    LoadingArchive loading(image);
    read.Serialize(*loading.ar);
    ASSERT_EQ(read.GetSize(), 2);
    // Reading made new records that the list will not delete, so the test takes them over.
    std::unique_ptr<CTestListRecord> readSecond(DYNAMIC_DOWNCAST(CTestListRecord, read.GetAt(0)));
    std::unique_ptr<CTestListRecord> readFirst(DYNAMIC_DOWNCAST(CTestListRecord, read.GetAt(1)));
    ASSERT_NE(readSecond, nullptr);
    ASSERT_NE(readFirst, nullptr);
    EXPECT_EQ(readSecond->m_Number, 2);
    EXPECT_EQ(readFirst->m_Number, 1);
    EXPECT_EQ(read.GetSortPropertyName(), CString(L"alt"));

    // The same image read into an untouched sort: name and setting keep their initial values, so
    // "Bezeichnung" and 3 were not stored.
    CPropertySort fresh;
    LoadingArchive again(image);
    fresh.Serialize(*again.ar);
    EXPECT_EQ(fresh.GetSortPropertyName(), CString());
    EXPECT_EQ(fresh.GetSortSetting(), 0);
    for (INT_PTR i = 0; i < fresh.GetSize(); ++i)
        delete fresh.GetAt(i);
}

TEST(PropertySort, ResetClearsTheSortButKeepsTheList)
{
    CTestListRecord record;
    CPropertySort sort;
    // The record lives on the stack, which works only because the list never deletes its elements.
    sort.Add(&record);
    sort.SetSortPropertyName(L"Datum");
    sort.SetSortSetting(1);
    sort.Reset();
    EXPECT_EQ(sort.GetSortPropertyName(), CString());
    EXPECT_EQ(sort.GetSortSetting(), 0);
    EXPECT_EQ(sort.GetSize(), 1);
}

TEST(PropertySort, TheCloneHoldsCopiesInTheSameOrder)
{
    std::unique_ptr<CTestListRecord> first(NewListRecord(1, 1));
    std::unique_ptr<CTestListRecord> second(NewListRecord(2, 2));
    CPropertySort sort;
    sort.SetSortPropertyName(L"Bezeichnung");
    sort.Add(first.get());
    sort.Add(second.get());
    std::unique_ptr<CPropertySort> clone(sort.Clone());
    ASSERT_EQ(clone->GetSize(), 2);
    // The copies are new objects that belong to the caller, apart from the clone that lists them.
    std::unique_ptr<CTestListRecord> cloneFirst(static_cast<CTestListRecord*>(clone->GetAt(0)));
    std::unique_ptr<CTestListRecord> cloneSecond(static_cast<CTestListRecord*>(clone->GetAt(1)));
    EXPECT_NE(cloneFirst.get(), first.get());
    EXPECT_EQ(cloneFirst->m_Number, 1);
    EXPECT_EQ(cloneSecond->m_Number, 2);
    EXPECT_EQ(clone->GetSortPropertyName(), CString());
}
