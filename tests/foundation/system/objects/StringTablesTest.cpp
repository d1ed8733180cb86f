/*
 * Checks the archive format, version handling, cloning and class registration of the string pair
 * and of the table that holds objects. Images written by the code are compared with fixture bytes,
 * and the same fixtures, whole, altered or cut short, are loaded back. Tests that read objects by
 * class name call RegisterSystemArchiveClasses first, because the archive finds the class through
 * the name in the bytes. Failed loads must leave the old content in place.
 */
#include "ArchiveImageBytes.h"
#include "../CStringPrinter.h"

#include "foundation/system/objects/SerializableStringTable.h"
#include "foundation/system/program/StartFlags.h"
#include "foundation/system/objects/StringToString.h"
#include "foundation/system/objects/SystemClassRegistration.h"

#include <gtest/gtest.h>

#include <memory>

// The fixtures under tests/data/system/ were written with Python from the archive
// format, wide(s) = b'\xff\xfe\xff' + bytes([len(s)]) + s.encode('utf-16-le') and
// cls(n) = b'\xff\xff' + struct.pack('<HH', 1, len(n)) + n.encode('ascii'):
//   string_to_string_ab.bin           struct.pack('<i', 1) + wide('a') + wide('b')
//   string_table_empty.bin            struct.pack('<iH', 1, 0)
//   string_to_string_two_objects.bin  cls('CStringToString') + <ab image>
//                                     + struct.pack('<H', 0x8001) + struct.pack('<i', 1) + wide('c') +
//                                     wide('d')
//   string_table_null_and_pair.bin    struct.pack('<iHH', 1, 2, 0) + cls('CStringToString') + <ab image>

namespace
{
// Sets the global NoUpdateMode for one scope. The destructor puts the old value back, also when a
// load throws or a failed ASSERT leaves the test early.
class ScopedNoUpdateMode
{
public:
    // The old value is saved in the initialiser, before the body overwrites the global.
    explicit ScopedNoUpdateMode(BOOL on) : m_saved(NoUpdateMode) { NoUpdateMode = on; }
    ~ScopedNoUpdateMode() { NoUpdateMode = m_saved; }

private:
    BOOL m_saved;
};

// Frees the elements a loaded table holds; the table itself owns none.
void DeleteElements(CStringTable& table)
{
    // Null elements do no harm to delete, but an object held at two places would be freed twice,
    // so the elements must be distinct.
    for (INT_PTR i = 0; i < table.GetSize(); ++i)
        delete table.GetAt(i);
    table.RemoveAll();
}

// Calls Serialize directly, so the image starts with the version; writing the object with << would
// put a class record ahead of it.
Bytes ImageOf(CObject& object)
{
    return StoredBytes([&](CArchive& ar) { object.Serialize(ar); });
}

// Replaces the lowest byte of the little-endian version, which is enough because the other three
// are 0 in the fixtures. The image must not be empty; it is taken by value, so the caller's bytes
// stay as they are.
Bytes WithVersion(Bytes image, BYTE version)
{
    image[0] = version;
    return image;
}

// Counts the after-load steps of a table read directly.
class CCountingStringTable : public CStringTable
{
public:
    // Overrides the virtual step to count it, and still runs the base step so that loading goes on
    // as usual.
    void AfterLoad() override
    {
        ++afterLoads;
        CStringTable::AfterLoad();
    }
    int afterLoads = 0;
};
} // namespace

TEST(StringToString, ImageIsVersionThenBothTexts)
{
    CStringToString pair(L"a", L"b");
    const Bytes golden = SystemFixture("string_to_string_ab.bin");
    // 4 bytes of version and 6 for each text: a mark of three, a length of one and one UTF-16
    // character of two.
    ASSERT_EQ(golden.size(), 16u);
    EXPECT_EQ(ImageOf(pair), golden);

    CStringToString loaded;
    LoadBytes(golden, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetFirst(), CString(L"a"));
    EXPECT_EQ(loaded.GetSecond(), CString(L"b"));
}

TEST(StringToString, WrittenAsObjectsCarriesClassOnceThenItsTag)
{
    CStringToString first(L"a", L"b");
    CStringToString second(L"c", L"d");
    const Bytes golden = SystemFixture("string_to_string_two_objects.bin");
    // The first object carries the class record with schema and name. The second has just the tag
    // 0x8001: the high bit marks a class already written, and 1 is its index in the archive.
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { ar << &first << &second; }), golden);

    RegisterSystemArchiveClasses();
    CObject* pFirst = nullptr;
    CObject* pSecond = nullptr;
    LoadBytes(golden, [&](CArchive& ar) { ar >> pFirst >> pSecond; });
    // The archive creates the objects and leaves them to the caller, so they get owners right
    // after the load.
    std::unique_ptr<CObject> ownFirst(pFirst);
    std::unique_ptr<CObject> ownSecond(pSecond);
    auto* pairA = DYNAMIC_DOWNCAST(CStringToString, pFirst);
    auto* pairC = DYNAMIC_DOWNCAST(CStringToString, pSecond);
    ASSERT_NE(pairA, nullptr);
    ASSERT_NE(pairC, nullptr);
    EXPECT_EQ(pairA->GetFirst() + pairA->GetSecond() + pairC->GetFirst() + pairC->GetSecond(),
              CString(L"abcd"));
}

TEST(StringToString, UnknownVersionThrowsAndKeepsTheTexts)
{
    CStringToString pair(L"x", L"y");
    const Bytes image = WithVersion(SystemFixture("string_to_string_ab.bin"), 2);
    EXPECT_EQ(ArchiveFailureCause([&] { LoadBytes(image, [&](CArchive& ar) { pair.Serialize(ar); }); }),
              CArchiveException::badSchema);
    EXPECT_EQ(pair.GetFirst(), CString(L"x"));
    EXPECT_EQ(pair.GetSecond(), CString(L"y"));
}

TEST(StringToString, CutImageThrowsAndKeepsTheTexts)
{
    CStringToString pair(L"x", L"y");
    Bytes image = SystemFixture("string_to_string_ab.bin");
    // The missing byte is the upper half of the last character, so the first text is read in full
    // before the failure. The pair may take over its texts only when both have been read.
    image.pop_back();
    EXPECT_EQ(ArchiveFailureCause([&] { LoadBytes(image, [&](CArchive& ar) { pair.Serialize(ar); }); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(pair.GetFirst(), CString(L"x"));
    EXPECT_EQ(pair.GetSecond(), CString(L"y"));
}

TEST(StringToString, StoreVersionWithoutLayoutThrowsInsteadOfWritingNothing)
{
    CStringToString pair(L"a", L"b");
    pair.SetStoreVersion(2);
    EXPECT_EQ(ArchiveFailureCause([&] { ImageOf(pair); }), CArchiveException::badSchema);
}

TEST(StringToString, NoUpdateModeKeepsTheVersionRead)
{
    const Bytes image = SystemFixture("string_to_string_ab.bin");
    for (BOOL noUpdate : {FALSE, TRUE})
    {
        ScopedNoUpdateMode mode(noUpdate);
        CStringToString pair;
        // The 7 is a version the image does not hold, so the result shows its source: 7 was kept
        // from before the load, 1 was read.
        pair.SetStoreVersion(7);
        LoadBytes(image, [&](CArchive& ar) { pair.Serialize(ar); });
        EXPECT_EQ(pair.GetStoreVersion(), noUpdate ? 1 : 7) << noUpdate;
    }
}

TEST(StringToString, CloneIsAnotherObjectWithTheSameTexts)
{
    CStringToString pair(L"Schlüssel", L"Wert");
    const std::unique_ptr<CStringToString> clone = pair.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone.get(), &pair);
    EXPECT_EQ(clone->GetFirst(), CString(L"Schlüssel"));
    EXPECT_EQ(clone->GetSecond(), CString(L"Wert"));
}

TEST(StringToString, ResetEmptiesBothTexts)
{
    CStringToString pair(L"a", L"b");
    pair.Reset();
    EXPECT_TRUE(pair.GetFirst().IsEmpty());
    EXPECT_TRUE(pair.GetSecond().IsEmpty());
    EXPECT_EQ(pair.GetVersion(), 1);
}

TEST(StringTable, EmptyImageIsVersionAndCountZero)
{
    CStringTable table;
    const Bytes golden = SystemFixture("string_table_empty.bin");
    // 4 bytes of version and 2 for the count.
    ASSERT_EQ(golden.size(), 6u);
    EXPECT_EQ(ImageOf(table), golden);
}

TEST(StringTable, NullElementAndPairRoundTrip)
{
    RegisterSystemArchiveClasses();
    CStringToString pair(L"a", L"b");
    CStringTable table;
    table.Add(nullptr);
    table.Add(&pair);
    // After the version come the count 2, a two-byte tag 0 for the null element and then the class
    // record with the pair.
    const Bytes golden = SystemFixture("string_table_null_and_pair.bin");
    EXPECT_EQ(ImageOf(table), golden);

    CStringTable loaded;
    LoadBytes(golden, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(loaded.GetAt(0), nullptr);
    auto* pLoaded = DYNAMIC_DOWNCAST(CStringToString, loaded.GetAt(1));
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_NE(pLoaded, &pair);
    EXPECT_EQ(pLoaded->GetFirst() + pLoaded->GetSecond(), CString(L"ab"));
    // Loading created the pair, so the test has to free it; the pair added to the first table is a
    // local object and needs no delete.
    DeleteElements(loaded);
}

TEST(StringTable, UnknownVersionThrowsAndKeepsTheElements)
{
    CStringToString held;
    CStringTable table;
    table.Add(&held);
    // Apart from the version the image is whole and holds two elements, so a size of 1 afterwards
    // shows that none of them was taken over.
    const Bytes image = WithVersion(SystemFixture("string_table_null_and_pair.bin"), 2);
    EXPECT_EQ(ArchiveFailureCause([&] { LoadBytes(image, [&](CArchive& ar) { table.Serialize(ar); }); }),
              CArchiveException::badSchema);
    ASSERT_EQ(table.GetSize(), 1);
    EXPECT_EQ(table.GetAt(0), &held);
}

TEST(StringTable, DamagedElementThrowsAndKeepsTheElements)
{
    RegisterSystemArchiveClasses();
    CStringToString held;
    CStringTable table;
    table.Add(&held);
    Bytes image = SystemFixture("string_table_null_and_pair.bin");
    ASSERT_GT(image.size(), 3u);
    // The last text is stored as FF FE FF 01 62 00. Without its last three bytes only the mark is
    // left, and the length can no longer be read. The null element comes in before that, so new
    // elements must be kept apart from the table until all have been read.
    image.erase(image.end() - 3, image.end());
    EXPECT_EQ(ArchiveFailureCause([&] { LoadBytes(image, [&](CArchive& ar) { table.Serialize(ar); }); }),
              CArchiveException::endOfFile);
    ASSERT_EQ(table.GetSize(), 1);
    EXPECT_EQ(table.GetAt(0), &held);
}

TEST(StringTable, StoreVersionWithoutLayoutThrowsInsteadOfWritingNothing)
{
    CStringTable table;
    // Version 0 lies below the one with a layout; the test of the string pair tries 2, above it.
    table.SetStoreVersion(0);
    EXPECT_EQ(ArchiveFailureCause([&] { ImageOf(table); }), CArchiveException::badSchema);
}

TEST(StringTable, NoUpdateModeKeepsTheVersionRead)
{
    const Bytes image = SystemFixture("string_table_empty.bin");
    for (BOOL noUpdate : {FALSE, TRUE})
    {
        ScopedNoUpdateMode mode(noUpdate);
        CStringTable table;
        table.SetStoreVersion(7);
        LoadBytes(image, [&](CArchive& ar) { table.Serialize(ar); });
        EXPECT_EQ(table.GetStoreVersion(), noUpdate ? 1 : 7) << noUpdate;
    }
}

TEST(StringTable, AfterLoadRunsForFilesButNotForCopies)
{
    const Bytes image = SystemFixture("string_table_empty.bin");
    CCountingStringTable fromFile;
    LoadBytes(
        image, [&](CArchive& ar) { fromFile.Serialize(ar); }, L"/home/u/Archiv.dat");
    EXPECT_EQ(fromFile.afterLoads, 1);
    CCountingStringTable copy;
    // An archive named with a dot stands for a copy. The bytes are the same as before, so the name
    // alone decides whether the after-load step runs.
    LoadBytes(
        image, [&](CArchive& ar) { copy.Serialize(ar); }, L".");
    EXPECT_EQ(copy.afterLoads, 0);
}

TEST(StringTable, CloneHoldsNewElementsWithTheSameContent)
{
    RegisterSystemArchiveClasses();
    CStringToString first(L"a", L"b");
    CStringToString second(L"c", L"d");
    CStringTable table;
    table.Add(&first);
    table.Add(nullptr);
    table.Add(&second);
    table.Add(&first); // the same object twice comes back as one object twice
    const std::unique_ptr<CStringTable> clone = table.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone.get(), &table);
    ASSERT_EQ(clone->GetSize(), 4);
    auto* pFirst = DYNAMIC_DOWNCAST(CStringToString, clone->GetAt(0));
    auto* pSecond = DYNAMIC_DOWNCAST(CStringToString, clone->GetAt(2));
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pFirst, &first);
    EXPECT_EQ(clone->GetAt(1), nullptr);
    // The archive writes an object it has already stored as a reference to the first one, so
    // loading gives one new object at indexes 0 and 3.
    EXPECT_EQ(clone->GetAt(3), pFirst);
    EXPECT_EQ(pFirst->GetFirst() + pFirst->GetSecond() + pSecond->GetFirst() + pSecond->GetSecond(),
              CString(L"abcd"));
    // Four elements need two deletes here: index 1 is null and index 3 is the object at index 0.
    // DeleteElements would free that object twice.
    delete pFirst;
    delete pSecond;
}

TEST(SystemArchiveClasses, AreRegisteredByNameWithSchemaOne)
{
    RegisterSystemArchiveClasses();
    for (const char* name : {"CStringToString", "CTestobjekt", "CStringTable"})
    {
        const CRuntimeClass* pClass = CRuntimeClass::FromName(name);
        ASSERT_NE(pClass, nullptr) << name;
        EXPECT_EQ(pClass->m_wSchema, 1u) << name;
        std::unique_ptr<CObject> created(pClass->CreateObject());
        ASSERT_NE(created, nullptr) << name;
        // A class without a runtime class of its own would answer with its base's, so this also
        // shows that creation by name gives the exact type.
        EXPECT_EQ(created->GetRuntimeClass(), pClass) << name;
    }
    // IsDerivedFrom follows the base links of the runtime classes, so the table must be declared
    // with CObArray as its base there.
    EXPECT_TRUE(CRuntimeClass::FromName("CStringTable")->IsDerivedFrom(RUNTIME_CLASS(CObArray)));
}

TEST(SystemArchiveClasses, AnotherSchemaIsRefused)
{
    RegisterSystemArchiveClasses();
    Bytes image = SystemFixture("string_to_string_two_objects.bin");
    // Bytes 0 and 1 are the tag FF FF for a new class; the schema follows with its low byte at
    // index 2, so 1 becomes 2.
    image[2] = 2; // the schema of the class record
    CObject* pObject = nullptr;
    EXPECT_EQ(ArchiveFailureCause([&] { LoadBytes(image, [&](CArchive& ar) { ar >> pObject; }); }),
              CArchiveException::badSchema);
    // The class is refused before an object reaches the caller, so there is nothing to delete.
    EXPECT_EQ(pObject, nullptr);
}
