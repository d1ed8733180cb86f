/*
 * Checks the archive from both sides: values, texts, counts and object graphs are stored and
 * compared with bytes written by hand, then read back and compared with what went in. StoreBytes
 * gives the bytes a write function produces, LoadingArchive opens such bytes for reading, and
 * ArchiveFailureCause gives the cause a failing call throws. Classes and objects share one run of
 * indexes from 1, in order of first mention, and the expected tags rest on it. Tests of damaged or
 * cut off data also compare CArchiveTestItem::s_live before and after, to find objects left
 * behind.
 */
#include "ArchiveBytes.h"
#include "ArchiveTestItem.h"

#include "platform/Archive.h"
#include "platform/Arrays.h"
#include "platform/File.h"
#include "platform/MemFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Adds no data of its own, so its objects differ from CArchiveTestItem only in the class record.
// That lets the tests tell whether the stored class or merely its base was made.
class CArchiveTestDerived : public CArchiveTestItem
{
    DECLARE_SERIAL(CArchiveTestDerived)
};
IMPLEMENT_SERIAL(CArchiveTestDerived, CArchiveTestItem, 1)

// Refers to another object without owning it, so graphs with cycles can be written.
class CArchiveTestNode : public CObject
{
    DECLARE_SERIAL(CArchiveTestNode)
public:
    // The name goes before the pointer in both directions. A node that is still being read already
    // has its index, so a pointer back to it from deeper in the graph is resolved while its own
    // Serialize is running.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_name << m_pOther;
        else
            ar >> m_name >> m_pOther;
    }
    CString m_name;
    // Not owned: nothing here deletes it, so a test that reads a node must delete the node and its
    // target one by one.
    CObject* m_pOther = nullptr;
};
IMPLEMENT_SERIAL(CArchiveTestNode, CObject, 1)

// Schema 2 adds a second number; schema 1 objects are still read.
class CArchiveTestVersioned : public CObject
{
    DECLARE_SERIAL(CArchiveTestVersioned)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar << m_first << m_second;
            return;
        }
        // The schema is asked for before any field is read, because it decides which fields
        // follow. It is kept in a member so that the tests can see what the archive answered.
        m_schemaRead = ar.GetObjectSchema();
        ar >> m_first;
        // A schema 1 object ends after the first number. Reading a second one anyway would swallow
        // the tag of the next object, so m_second keeps its 0.
        if (m_schemaRead >= 2)
            ar >> m_second;
    }
    LONG m_first = 0;
    LONG m_second = 0;
    UINT m_schemaRead = 0;
};
// The flag lets Serialize see an older schema and deal with it; without it, a stored schema other
// than the class's own is refused as badSchema. Only the number 2 reaches the stored bytes, not
// the flag.
IMPLEMENT_SERIAL(CArchiveTestVersioned, CObject, VERSIONABLE_SCHEMA | 2)

class CArchiveTestDynamic : public CObject
{
    // Has runtime class information but no schema and no way to be created from an archive, so it
    // serves as the class that must be refused in both directions.
    DECLARE_DYNAMIC(CArchiveTestDynamic)
};
IMPLEMENT_DYNAMIC(CArchiveTestDynamic, CObject)

namespace
{
// The record for a class met for the first time: tag FFFF, schema 1, name length 0x10 = 16, then
// the 16 letters with no ending zero. Later objects of the class carry only the two-byte tag
// 0x8000 plus the class index.
const Bytes itemClassRecord = Concat({{0xFF, 0xFF, 0x01, 0x00, 0x10, 0x00}, Ascii("CArchiveTestItem")});

Bytes Repeat(const Bytes& unit, size_t times)
{
    Bytes all;
    for (size_t i = 0; i < times; ++i)
        all.insert(all.end(), unit.begin(), unit.end());
    return all;
}

// One write function and the whole stream it must give. Each case gets an archive of its own, so
// its indexes start again at 1.
struct GoldenCase
{
    const char* name;
    std::function<void(CArchive&)> write;
    Bytes expected;
};

// The expected bytes are the framework's archive rules written out by hand.
const std::vector<GoldenCase>& GoldenCases()
{
    // Lengths move to a wider form when the narrower one is full or its value has a meaning. Text
    // of 254 units fits the byte FE; 255 needs FF and a WORD. Text of 65534 units already needs
    // the DWORD, since the WORD FFFE marks wide text, whereas WriteCount can still store FFFE as a
    // WORD and widens only from FFFF on.
    static const std::vector<GoldenCase> cases = {
        {"BYTE", [](CArchive& ar) { ar << static_cast<BYTE>(0x12); }, {0x12}},
        {"char", [](CArchive& ar) { ar << 'A'; }, {0x41}},
        {"bool", [](CArchive& ar) { ar << true << false; }, {0x01, 0x00}},
        {"WORD", [](CArchive& ar) { ar << static_cast<WORD>(0x1234); }, {0x34, 0x12}},
        {"short", [](CArchive& ar) { ar << static_cast<short>(-2); }, {0xFE, 0xFF}},
        {"wchar_t", [](CArchive& ar) { ar << L'ä'; }, {0xE4, 0x00}},
        {"LONG", [](CArchive& ar) { ar << static_cast<LONG>(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"int", [](CArchive& ar) { ar << 0x01020304; }, {0x04, 0x03, 0x02, 0x01}},
        {"BOOL", [](CArchive& ar) { ar << static_cast<BOOL>(TRUE); }, {0x01, 0x00, 0x00, 0x00}},
        {"DWORD", [](CArchive& ar) { ar << static_cast<DWORD>(0xA1B2C3D4); }, {0xD4, 0xC3, 0xB2, 0xA1}},
        {"unsigned", [](CArchive& ar) { ar << 7u; }, {0x07, 0x00, 0x00, 0x00}},
        {"LONGLONG", [](CArchive& ar) { ar << static_cast<LONGLONG>(-1); }, Bytes(8, 0xFF)},
        {"ULONGLONG",
         [](CArchive& ar) { ar << static_cast<ULONGLONG>(0x0102030405060708); },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"float", [](CArchive& ar) { ar << 1.0f; }, {0x00, 0x00, 0x80, 0x3F}},
        {"double", [](CArchive& ar) { ar << -2.5; }, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0}},
        {"CString a", [](CArchive& ar) { ar << CString(L"a"); }, {0xFF, 0xFE, 0xFF, 0x01, 0x61, 0x00}},
        {"CString empty", [](CArchive& ar) { ar << CString(); }, {0xFF, 0xFE, 0xFF, 0x00}},
        {"CString umlaut", [](CArchive& ar) { ar << CString(L"ä"); }, {0xFF, 0xFE, 0xFF, 0x01, 0xE4, 0x00}},
        {"CString beyond U+FFFF as a surrogate pair",
         [](CArchive& ar) { ar << CString(L"\U0001F600"); },
         {0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x00, 0xDE}},
        {"CString 254", [](CArchive& ar) { ar << CString(L'x', 254); },
         Concat({{0xFF, 0xFE, 0xFF, 0xFE}, Repeat({0x78, 0x00}, 254)})},
        {"CString 255", [](CArchive& ar) { ar << CString(L'x', 255); },
         Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}, Repeat({0x78, 0x00}, 255)})},
        {"CString 300", [](CArchive& ar) { ar << CString(L'x', 300); },
         Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}, Repeat({0x78, 0x00}, 300)})},
        {"CString 65534", [](CArchive& ar) { ar << CString(L'x', 0xFFFE); },
         Concat(
             {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}, Repeat({0x78, 0x00}, 0xFFFE)})},
        {"literal text goes as CString",
         [](CArchive& ar) { ar << L"a"; },
         {0xFF, 0xFE, 0xFF, 0x01, 0x61, 0x00}},
        {"CStringA a", [](CArchive& ar) { ar << CStringA("a"); }, {0x01, 0x61}},
        {"CStringA empty", [](CArchive& ar) { ar << CStringA(); }, {0x00}},
        {"CStringA 300", [](CArchive& ar) { ar << CStringA('y', 300); },
         Concat({{0xFF, 0x2C, 0x01}, Repeat({0x79}, 300)})},
        {"count 0", [](CArchive& ar) { ar.WriteCount(0); }, {0x00, 0x00}},
        {"count FFFE", [](CArchive& ar) { ar.WriteCount(0xFFFE); }, {0xFE, 0xFF}},
        {"count FFFF", [](CArchive& ar) { ar.WriteCount(0xFFFF); }, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {"count 70000", [](CArchive& ar) { ar.WriteCount(70000); }, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
        {"count FFFFFFFF", [](CArchive& ar) { ar.WriteCount(0xFFFFFFFF); },
         Concat({Bytes(6, 0xFF), {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}})},
        {"null object", [](CArchive& ar) { ar << static_cast<CObject*>(nullptr); }, {0x00, 0x00}},
        {"object written twice, then another of its class",
         [](CArchive& ar)
         {
             // The class takes index 1 and the first item index 2. Naming the first item again
             // therefore gives only 0002, and the second item starts with 8001, the known class 1,
             // followed by its value.
             CArchiveTestItem first(7);
             CArchiveTestItem second(8);
             ar << &first << &first << &second;
         },
         Concat({itemClassRecord,
                 {0x07, 0x00, 0x00, 0x00},
                 {0x02, 0x00},
                 {0x01, 0x80},
                 {0x08, 0x00, 0x00, 0x00}})},
        {"class tag alone, then as known class",
         [](CArchive& ar)
         {
             ar.WriteClass(RUNTIME_CLASS(CArchiveTestItem));
             ar.WriteClass(RUNTIME_CLASS(CArchiveTestItem));
         },
         Concat({itemClassRecord, {0x01, 0x80}})},
        {"framework array with schema 0",
         [](CArchive& ar)
         {
             // Schema 0 and the name length 0x0C = 12 make up the class record. After the name
             // come the element count as a WORD and the one text in its usual form, with no object
             // tag, since texts are not objects.
             CStringArray texts;
             texts.Add(L"a");
             ar << &texts;
         },
         Concat({{0xFF, 0xFF, 0x00, 0x00, 0x0C, 0x00},
                 Ascii("CStringArray"),
                 {0x01, 0x00},
                 {0xFF, 0xFE, 0xFF, 0x01, 0x61, 0x00}})},
        {"raw bytes and UTF-16 line",
         [](CArchive& ar)
         {
             // Neither call adds a length, a mark or an ending zero: three raw bytes and two
             // UTF-16 units make seven bytes. A reader has to know the size or look for the line
             // end itself.
             const BYTE raw[] = {1, 2, 3};
             ar.Write(raw, 3);
             ar.WriteString(L"ä\n");
         },
         {0x01, 0x02, 0x03, 0xE4, 0x00, 0x0A, 0x00}},
    };
    return cases;
}
} // namespace

TEST(Archive, WritesTheFrameworksBytes)
{
    for (const GoldenCase& c : GoldenCases())
        EXPECT_EQ(StoreBytes(c.write), c.expected) << c.name;
}

// A size of 1 is raised to the smallest buffer allowed. The long texts then cross many buffer
// ends, and the stream must not depend on where these fall.
TEST(Archive, WritesTheSameBytesWithTheSmallestBuffer)
{
    for (const GoldenCase& c : GoldenCases())
        EXPECT_EQ(StoreBytes(c.write, 1), c.expected) << c.name;
}

TEST(Archive, EveryValueReadsBackAsWritten)
{
    // Long enough for the DWORD length form and for hundreds of refills of the 128-byte buffer
    // used below.
    const CString longText(L'z', 70000);
    const Bytes bytes = StoreBytes(
        [&](CArchive& ar)
        {
            ar << static_cast<BYTE>(200) << 'q' << true << static_cast<WORD>(65535)
               << static_cast<short>(-32768) << L'€' << std::numeric_limits<LONG>::min()
               << static_cast<DWORD>(0xFFFFFFFF) << std::numeric_limits<LONGLONG>::min()
               << std::numeric_limits<ULONGLONG>::max() << 5LL << 6ULL << 3.25f << std::nan("") << -0.0
               << CString(L"Grüße \U0001F600") << longText << CString() << CStringA("8-bit") << CStringA();
            // More than 32 bits, so the count takes its widest form: FFFF, then FFFFFFFF, then
            // eight bytes.
            ar.WriteCount(0x123456789ULL);
        },
        128);
    LoadingArchive in(bytes, 128);
    CArchive& ar = *in.ar;
    BYTE by = 0;
    char ch = 0;
    bool b = false;
    WORD w = 0;
    short s = 0;
    wchar_t wc = 0;
    LONG l = 0;
    DWORD dw = 0;
    LONGLONG ll = 0;
    ULONGLONG ull = 0;
    long long ll2 = 0;
    unsigned long long ull2 = 0;
    float f = 0;
    double nan = 0;
    double negativeZero = 0;
    CString text;
    CString longRead;
    // Starts filled, as narrowEmpty does, so that the check fails if reading an empty text leaves
    // the old content in place.
    CString empty(L"x");
    CStringA narrow;
    CStringA narrowEmpty("x");
    ar >> by >> ch >> b >> w >> s >> wc >> l >> dw >> ll >> ull >> ll2 >> ull2 >> f >> nan >> negativeZero >>
        text >> longRead >> empty >> narrow >> narrowEmpty;
    EXPECT_EQ(by, 200);
    EXPECT_EQ(ch, 'q');
    EXPECT_TRUE(b);
    EXPECT_EQ(w, 65535);
    EXPECT_EQ(s, -32768);
    EXPECT_EQ(wc, L'€');
    EXPECT_EQ(l, std::numeric_limits<LONG>::min());
    EXPECT_EQ(dw, 0xFFFFFFFFu);
    EXPECT_EQ(ll, std::numeric_limits<LONGLONG>::min());
    EXPECT_EQ(ull, std::numeric_limits<ULONGLONG>::max());
    EXPECT_EQ(ll2, 5);
    EXPECT_EQ(ull2, 6u);
    EXPECT_EQ(f, 3.25f);
    // NaN is not equal to itself and -0.0 equals 0.0, so a plain comparison would fail for the
    // first and prove nothing about the sign of the second.
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_EQ(text, CString(L"Grüße \U0001F600"));
    EXPECT_EQ(longRead, longText);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(narrow, CStringA("8-bit"));
    EXPECT_TRUE(narrowEmpty.IsEmpty());
    EXPECT_EQ(ar.ReadCount(), 0x123456789ULL);
    BYTE extra = 0;
    // Read answers a short count at the end instead of throwing. Getting 0 bytes shows that the
    // values above used up exactly what was written.
    EXPECT_EQ(ar.Read(&extra, 1), 0u);
}

TEST(Archive, ObjectsReadBackWithTheirClassesAndSharedReferences)
{
    CArchiveTestItem item(42);
    CArchiveTestDerived derived;
    derived.m_value = 43;
    // Indexes run: class of item 1, item 2, class of derived 3, derived 4. The second mention of
    // item is then reference 2, and the null pointer is tag 0, which takes no index.
    const Bytes bytes =
        StoreBytes([&](CArchive& ar) { ar << &item << &derived << &item << static_cast<CObject*>(nullptr); });
    LoadingArchive in(bytes);
    CArchiveTestItem* first = nullptr;
    CObject* second = nullptr;
    CArchiveTestItem* again = nullptr;
    // Starts as a valid pointer, so the check below shows that a null slot overwrites the target.
    CObject* null = &item;
    *in.ar >> first >> second >> again >> null;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetRuntimeClass(), RUNTIME_CLASS(CArchiveTestItem));
    EXPECT_EQ(first->m_value, 42);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetRuntimeClass(), RUNTIME_CLASS(CArchiveTestDerived));
    EXPECT_EQ(static_cast<CArchiveTestDerived*>(second)->m_value, 43);
    EXPECT_EQ(again, first);
    EXPECT_EQ(null, nullptr);
    // first and again are one object, so it is deleted once.
    delete first;
    delete second;
}

TEST(Archive, ObjectsThatReferToEachOtherComeBackAsACycle)
{
    CArchiveTestNode a;
    CArchiveTestNode b;
    a.m_name = L"a";
    b.m_name = L"b";
    a.m_pOther = &b;
    b.m_pOther = &a;
    // Only a is handed over; b is stored from inside a's Serialize. The pointer in b then finds a
    // already indexed and becomes reference 2, which is what ends the recursion.
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &a; });
    LoadingArchive in(bytes);
    CArchiveTestNode* readA = nullptr;
    *in.ar >> readA;
    ASSERT_NE(readA, nullptr);
    auto* readB = DYNAMIC_DOWNCAST(CArchiveTestNode, readA->m_pOther);
    ASSERT_NE(readB, nullptr);
    EXPECT_EQ(readB->m_name, CString(L"b"));
    EXPECT_EQ(readB->m_pOther, readA);
    delete readB;
    delete readA;
}

TEST(Archive, IndexesFrom7FFFOnGoAsWordAndDword)
{
    // Class 1, then objects 2..: object i has index i + 2.
    std::vector<std::unique_ptr<CArchiveTestItem>> items;
    for (int i = 0; i < 0x7FFE; ++i)
        items.push_back(std::make_unique<CArchiveTestItem>(i));
    CArchiveTestNode node1;
    CArchiveTestNode node2;
    const Bytes bytes = StoreBytes(
        [&](CArchive& ar)
        {
            for (const auto& item : items)
                ar << item.get();
            ar << items[0x7FFC].get() << items[0x7FFD].get(); // indexes 7FFE and 7FFF
            ar << &node1 << &node2; // class 8000, object 8001, then class 8000 as big class tag
        });
    // Skips the items so that only the tail is compared. The first takes the class record and 4
    // bytes of value; each of the other 0x7FFD takes a 2-byte class tag and 4 bytes, which is 6.
    const size_t objectsEnd = itemClassRecord.size() + 4 + (0x7FFE - 1) * 6;
    const Bytes tail(bytes.begin() + static_cast<std::ptrdiff_t>(objectsEnd), bytes.end());
    const Bytes nodeClass = Concat({{0xFF, 0xFF, 0x01, 0x00, 0x10, 0x00}, Ascii("CArchiveTestNode")});
    // An empty text, then the null pointer of a node that refers to nothing.
    const Bytes emptyNode = {0xFF, 0xFE, 0xFF, 0x00, 0x00, 0x00};
    // Index 7FFE is the last that fits a WORD. 7FFF itself announces the big form, so that index
    // is written as 7FFF followed by a DWORD. In the big form the class flag is the top bit of the
    // DWORD: class 8000 becomes 80008000, stored as 00 80 00 80.
    EXPECT_EQ(tail, Concat({{0xFE, 0x7F},
                            {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00},
                            nodeClass,
                            emptyNode,
                            {0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80},
                            emptyNode}));

    LoadingArchive in(bytes);
    std::vector<std::unique_ptr<CObject>> read;
    // The four extra reads are the two references and the two nodes.
    for (int i = 0; i < 0x7FFE + 4; ++i)
    {
        CObject* pOb = nullptr;
        *in.ar >> pOb;
        // The two references give pointers that read already owns. Adding them again would delete
        // those items twice, so they are only compared.
        if (i < 0x7FFE || i >= 0x7FFE + 2)
            read.emplace_back(pOb);
        else
            EXPECT_EQ(pOb, read[static_cast<size_t>(i == 0x7FFE ? 0x7FFC : 0x7FFD)].get());
    }
    EXPECT_EQ(read.back()->GetRuntimeClass(), RUNTIME_CLASS(CArchiveTestNode));
    EXPECT_EQ(static_cast<CArchiveTestItem*>(read[0x7FFD].get())->m_value, 0x7FFD);
}

TEST(Archive, ReadObjectChecksTheExpectedClass)
{
    CArchiveTestItem item(1);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &item << &item; });
    {
        LoadingArchive in(bytes);
        // An expected class accepts itself and what is derived from it, not its base: a stored
        // CArchiveTestItem is no CArchiveTestDerived.
        EXPECT_EQ(ArchiveFailureCause([&] { in.ar->ReadObject(RUNTIME_CLASS(CArchiveTestDerived)); }),
                  CArchiveException::badClass);
    }
    LoadingArchive in(bytes);
    std::unique_ptr<CObject> first(in.ar->ReadObject(RUNTIME_CLASS(CArchiveTestItem)));
    // The second slot is a bare reference with no class record in front, so this checks that the
    // object already read is compared with the expected class as well.
    EXPECT_EQ(ArchiveFailureCause([&] { in.ar->ReadObject(RUNTIME_CLASS(CArchiveTestNode)); }),
              CArchiveException::badClass);
}

TEST(Archive, ReadClassAnswersTheClassOrTheReferenceTag)
{
    CArchiveTestItem item(1);
    const Bytes bytes = StoreBytes(
        [&](CArchive& ar)
        {
            ar << &item << &item;
            ar.WriteClass(RUNTIME_CLASS(CArchiveTestItem));
        });
    LoadingArchive in(bytes);
    UINT schema = 0;
    // ReadClass takes only the class record from the stream and makes no object. The item's number
    // has to be read by hand next, or the following call would take it for a tag.
    EXPECT_EQ(in.ar->ReadClass(nullptr, &schema), RUNTIME_CLASS(CArchiveTestItem));
    EXPECT_EQ(schema, 1u);
    LONG value = 0;
    *in.ar >> value;
    DWORD tag = 0;
    // For a reference there is no class to answer, so the result is null and the index comes back
    // through the last argument.
    EXPECT_EQ(in.ar->ReadClass(nullptr, nullptr, &tag), nullptr);
    EXPECT_EQ(tag, 2u);
    EXPECT_EQ(in.ar->ReadClass(RUNTIME_CLASS(CArchiveTestItem)), RUNTIME_CLASS(CArchiveTestItem));
}

TEST(Archive, VersionableClassReadsAnOlderSchema)
{
    // A schema 1 object of the class as an older program wrote it: first number only.
    const Bytes bytes = Concat({{0xFF, 0xFF, 0x01, 0x00, 0x15, 0x00},
                                Ascii("CArchiveTestVersioned"),
                                {0x05, 0x00, 0x00, 0x00},
                                {0x01, 0x80},
                                {0x06, 0x00, 0x00, 0x00}});
    LoadingArchive in(bytes);
    CArchiveTestVersioned* first = nullptr;
    CArchiveTestVersioned* second = nullptr;
    *in.ar >> first >> second;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The second object has only the tag 8001 and no schema of its own, so the archive must
    // remember schema 1 with the class and answer it again.
    EXPECT_EQ(first->m_schemaRead, 1u);
    EXPECT_EQ(first->m_first, 5);
    EXPECT_EQ(second->m_schemaRead, 1u);
    EXPECT_EQ(second->m_first, 6);
    delete first;
    delete second;

    CArchiveTestVersioned current;
    current.m_first = 1;
    current.m_second = 2;
    const Bytes written = StoreBytes([&](CArchive& ar) { ar << &current; });
    EXPECT_EQ(written[2], 0x02); // the schema without the versionable flag
    LoadingArchive again(written);
    CArchiveTestVersioned* read = nullptr;
    *again.ar >> read;
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_schemaRead, 2u);
    EXPECT_EQ(read->m_second, 2);
    delete read;
}

TEST(Archive, DamagedDataThrowsTheFrameworksCause)
{
    const Bytes item = Concat({itemClassRecord, {0x07, 0x00, 0x00, 0x00}});
    struct Case
    {
        const char* name;
        Bytes bytes;
        int cause;
    };
    // Byte 2 is the low byte of the schema, after the tag FFFF; byte 6 is the first letter of the
    // name, after tag, schema and length.
    Bytes wrongSchema = item;
    wrongSchema[2] = 0x02;
    Bytes unknownName = item;
    unknownName[6] = 'X';
    // Where an item comes first, its class has index 1 and the item index 2. Tag 8002 thus asks
    // for a class and finds an object, and tag 0001 asks for an object and finds a class. Both
    // indexes are in range, so a range check alone would let them pass.
    const Case cases[] = {
        {"schema differs from the class's", wrongSchema, CArchiveException::badSchema},
        {"unknown class name", unknownName, CArchiveException::badClass},
        {"class that is not serializable",
         Concat({{0xFF, 0xFF, 0xFF, 0xFF, 0x13, 0x00}, Ascii("CArchiveTestDynamic")}),
         CArchiveException::badClass},
        {"class name of 64 characters", Concat({{0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00}, Bytes(64, 'C')}),
         CArchiveException::badClass},
        {"reference to an object not read yet", {0x05, 0x00}, CArchiveException::badIndex},
        {"class index never read", {0x03, 0x80}, CArchiveException::badIndex},
        {"class index 0", {0x00, 0x80}, CArchiveException::badIndex},
        {"class index that names an object", Concat({item, {0x02, 0x80}}), CArchiveException::badIndex},
        {"big reference out of range", {0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00}, CArchiveException::badIndex},
        {"object reference that names a class", Concat({item, {0x01, 0x00}}), CArchiveException::badIndex},
    };
    for (const Case& c : cases)
    {
        const int liveBefore = CArchiveTestItem::s_live;
        LoadingArchive in(c.bytes);
        std::vector<std::unique_ptr<CObject>> read;
        const int cause = ArchiveFailureCause(
            [&]
            {
                // The loop ends only by the exception. Objects read before the damage are kept in
                // read, so they can be told from anything the failed read left behind.
                for (;;)
                    read.emplace_back(in.ar->ReadObject(nullptr));
            });
        EXPECT_EQ(cause, c.cause) << c.name;
        // Must come before the count, since the items read are still alive here. The archive is
        // alive too, so a half-made object has to go at the throw, not when the archive goes.
        read.clear();
        EXPECT_EQ(CArchiveTestItem::s_live, liveBefore) << c.name;
    }
}

TEST(Archive, EveryCutOffArchiveThrowsEndOfFileAndLeaksNothing)
{
    CArchiveTestItem item(9);
    CArchiveTestNode node;
    node.m_name = L"Knoten";
    node.m_pOther = &item;
    const Bytes whole = StoreBytes(
        [&](CArchive& ar)
        {
            ar << &node << CString(L"Text") << CStringA("A") << 1.5;
            ar.WriteCount(70000);
        });
    // Stops one short of the whole length, which would read without failing. Length 0 is included:
    // an empty stream is also endOfFile.
    for (size_t length = 0; length < whole.size(); ++length)
    {
        const int liveBefore = CArchiveTestItem::s_live;
        LoadingArchive in(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        CObject* pNode = nullptr;
        CString text;
        CStringA narrow;
        double d = 0;
        const int cause = ArchiveFailureCause(
            [&]
            {
                *in.ar >> pNode >> text >> narrow >> d;
                in.ar->ReadCount();
            });
        EXPECT_EQ(cause, CArchiveException::endOfFile) << length;
        // pNode is set only once the node and the item it names have been read in full; from then
        // on the test owns both. If the cut came earlier, pNode is null and the archive must have
        // deleted the item itself, since a node does not delete what it points to.
        if (pNode != nullptr)
        {
            delete static_cast<CArchiveTestNode*>(pNode)->m_pOther;
            delete pNode;
        }
        EXPECT_EQ(CArchiveTestItem::s_live, liveBefore) << length;
    }
}

TEST(Archive, ACutOffArrayDeletesTheElementsItHadRead)
{
    CArchiveTestItem first(1);
    CArchiveTestItem second(2);
    CObArray array;
    array.Add(&first);
    array.Add(&second);
    // The same item again, stored as a reference. When the cut falls after it, the clean-up meets
    // one object in two slots and must delete it once.
    array.Add(&first);
    const Bytes whole = StoreBytes([&](CArchive& ar) { ar << &array; });
    for (size_t length = 0; length < whole.size(); ++length)
    {
        const int liveBefore = CArchiveTestItem::s_live;
        LoadingArchive in(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        CObject* pArray = nullptr;
        EXPECT_EQ(ArchiveFailureCause([&] { *in.ar >> pArray; }), CArchiveException::endOfFile) << length;
        EXPECT_EQ(pArray, nullptr);
        EXPECT_EQ(CArchiveTestItem::s_live, liveBefore) << length;
    }
}

TEST(Archive, DamagedTextLengthMeetsTheEndBeforeAllocating)
{
    // Wide text claiming 0xFFFFFFFE units, then 8-bit text claiming 2^62 bytes.
    const Bytes wide = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x61, 0x00};
    // All ones in the byte, the WORD and the DWORD each pass on to the next wider form, so the
    // length is the eight bytes that end in 0x40. Only one letter follows.
    const Bytes narrow = Concat({{0xFF, 0xFF, 0xFF}, Bytes(4, 0xFF), {0, 0, 0, 0, 0, 0, 0, 0x40}, {0x61}});
    for (const Bytes& bytes : {wide, narrow})
    {
        LoadingArchive in(bytes);
        CString text;
        EXPECT_EQ(ArchiveFailureCause([&] { *in.ar >> text; }), CArchiveException::endOfFile);
    }
}

TEST(Archive, WideTextsCrossTheBufferEndUnchanged)
{
    // Pairs, lone surrogates and both length forms, each starting at every byte offset
    // around the end of the smallest (128-byte) buffer.
    const std::vector<CString> texts = {CString(L"a\U0001F600b"), CString(L"\xD800z"), CString(L"y\xDC00"),
                                        CString(L"\U0001F600", 1) + CString(L'q', 300) +
                                            CString(L"\U0001F600")};
    for (const CString& text : texts)
    {
        // Lengths count UTF-16 units, not characters: a, U+1F600 and b are 4 units. A lone
        // surrogate counts as one and must come back as it was, not replaced.
        const std::u16string units = ToUTF16(text);
        Bytes prefix = {0xFF, 0xFE, 0xFF};
        // The longest text has 2 + 300 + 2 = 304 units, written as FF 30 01, so the DWORD form is
        // not needed here.
        if (units.size() < 0xFF)
            prefix.push_back(static_cast<BYTE>(units.size()));
        else
            prefix.insert(prefix.end(),
                          {0xFF, static_cast<BYTE>(units.size()), static_cast<BYTE>(units.size() >> 8)});
        for (char16_t unit : units)
            prefix.insert(prefix.end(), {static_cast<BYTE>(unit), static_cast<BYTE>(unit >> 8)});
        // At offset 120 the 4-byte prefix, the letter a and the high surrogate of the first text
        // fill the buffer up to byte 128, and the low surrogate starts the next one. At offset 121
        // the cut falls inside the high surrogate.
        for (size_t offset = 0; offset < 140; ++offset)
        {
            const Bytes expected = Concat({Bytes(offset, 0x5A), prefix});
            const Bytes bytes = StoreBytes(
                [&](CArchive& ar)
                {
                    for (size_t i = 0; i < offset; ++i)
                        ar << static_cast<BYTE>(0x5A);
                    ar << text;
                },
                128);
            ASSERT_EQ(bytes, expected) << offset;
            LoadingArchive in(bytes, 128);
            BYTE pad = 0;
            for (size_t i = 0; i < offset; ++i)
                *in.ar >> pad;
            CString read(L"old text");
            *in.ar >> read;
            ASSERT_EQ(read, text) << offset;
        }
    }
}

TEST(Archive, DeeplyNestedObjectsAreRefusedInsteadOfOverflowingTheStack)
{
    // A CObArray holding a CObArray holding ... 100000 levels deep.
    Bytes bytes = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00}, Ascii("CObArray"), {0x01, 0x00}});
    // Each level is the tag of known class 1 and an element count of 1, four bytes in all.
    for (int i = 0; i < 100000; ++i)
        bytes.insert(bytes.end(), {0x01, 0x80, 0x01, 0x00});
    LoadingArchive in(bytes);
    CObject* pOb = nullptr;
    // The innermost array claims an element that is not in the data, so reading all the way down
    // would end with endOfFile. The cause badIndex therefore shows that the depth was refused
    // before that.
    EXPECT_EQ(ArchiveFailureCause([&] { *in.ar >> pOb; }), CArchiveException::badIndex);
    EXPECT_EQ(pOb, nullptr);
}

// An array stored with two items, then named again.
Bytes ArrayNamedTwice()
{
    CArchiveTestItem first(1);
    CArchiveTestItem second(2);
    CObArray array;
    array.Add(&first);
    array.Add(&second);
    // The second mention is reference 2, after the array's class at 1. The array holds bare
    // pointers, so the local items may go with it once the bytes are made.
    return StoreBytes([&](CArchive& ar) { ar << &array << &array; });
}

TEST(Archive, AnEmptiedArrayGoesAtOnceAndALaterReferenceToItIsRefused)
{
    const Bytes bytes = ArrayNamedTwice();
    const int liveBefore = CArchiveTestItem::s_live;
    std::vector<std::unique_ptr<CObject>> taken;
    {
        LoadingArchive in(bytes);
        auto* pArray = static_cast<CObArray*>(in.ar->ReadOwnedObject(RUNTIME_CLASS(CObArray)));
        ASSERT_NE(pArray, nullptr);
        // The elements must be taken while the array still lists them; those taken are then the
        // caller's and outlive the archive. Copying the pointers out comes next, and only then is
        // the array emptied, as DeleteEmptied expects.
        in.ar->TakeElements(*pArray, [](CObject*) { return true; });
        for (INT_PTR i = 0; i < pArray->GetSize(); ++i)
            taken.emplace_back(pArray->GetAt(i));
        pArray->RemoveAll();
        in.ar->DeleteEmptied(pArray);
        // pArray is gone by now. The reference left in the stream must be refused, or it would
        // hand out a pointer to the deleted array.
        EXPECT_EQ(ArchiveFailureCause([&] { in.ar->ReadObject(nullptr); }), CArchiveException::badIndex);
        in.ar->Close();
    }
    EXPECT_EQ(CArchiveTestItem::s_live, liveBefore + 2);
    taken.clear();
    EXPECT_EQ(CArchiveTestItem::s_live, liveBefore);
}

TEST(Archive, AnEmptiedArrayWhoseItemsNobodyTookGoesWithThemWhenTheArchiveIsDone)
{
    const Bytes bytes = ArrayNamedTwice();
    const int liveBefore = CArchiveTestItem::s_live;
    {
        LoadingArchive in(bytes);
        auto* pArray = static_cast<CObArray*>(in.ar->ReadOwnedObject(RUNTIME_CLASS(CObArray)));
        ASSERT_NE(pArray, nullptr);
        // Emptying drops only the pointers. As nobody took the items, they still belong to the
        // archive: both are alive after DeleteEmptied and go when the archive is done.
        pArray->RemoveAll();
        in.ar->DeleteEmptied(pArray);
        EXPECT_EQ(CArchiveTestItem::s_live, liveBefore + 2);
        EXPECT_EQ(ArchiveFailureCause([&] { in.ar->ReadObject(nullptr); }), CArchiveException::badIndex);
        in.ar->Close();
    }
    EXPECT_EQ(CArchiveTestItem::s_live, liveBefore);
}

TEST(Archive, EightBitTextReadsIntoCStringAsWindows1252)
{
    // Three 8-bit letters, then one wide letter. Byte 80 is the euro sign in Windows-1252, which
    // tells it from Latin-1. The other way round is not its mirror: wide text read into a CStringA
    // becomes UTF-8.
    LoadingArchive in({0x03, 0x61, 0xE4, 0x80, 0xFF, 0xFE, 0xFF, 0x01, 0xFC, 0x00});
    CString text;
    CStringA fromWide;
    *in.ar >> text >> fromWide;
    EXPECT_EQ(text, CString(L"aä€"));
    EXPECT_EQ(fromWide, CStringA("\xC3\xBC")); // ü as UTF-8
}

TEST(Archive, WrongDirectionThrowsReadOnlyOrWriteOnly)
{
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    LONG value = 0;
    EXPECT_EQ(ArchiveFailureCause([&] { storing >> value; }), CArchiveException::writeOnly);
    LoadingArchive in({0x01, 0x00, 0x00, 0x00});
    EXPECT_EQ(ArchiveFailureCause([&] { *in.ar << value; }), CArchiveException::readOnly);
}

TEST(Archive, AClassWithoutSchemaCannotBeWritten)
{
    CArchiveTestDynamic dynamic;
    bool thrown = false;
    try
    {
        StoreBytes([&](CArchive& ar) { ar << &dynamic; });
    }
    catch (CNotSupportedException* e)
    {
        thrown = true;
        // Framework exceptions are thrown as pointers, so the handler has to release them with
        // Delete.
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

TEST(Archive, AnObjectRefusedTakesNoIndexAndIsRefusedAgain)
{
    CArchiveTestDynamic dynamic;
    CArchiveTestItem item(7);
    int refusals = 0;
    const Bytes bytes = StoreBytes(
        [&](CArchive& ar)
        {
            // The second try shows that the first left no trace: had the object been entered
            // before the refusal, it would now be written as a mere reference and not throw.
            for (int i = 0; i < 2; ++i)
            {
                try
                {
                    ar << &dynamic;
                }
                catch (CNotSupportedException* e)
                {
                    ++refusals;
                    e->Delete();
                }
            }
            ar << &item << &item;
        });
    EXPECT_EQ(refusals, 2);
    // Class 1 and reference 2 are the numbers of a fresh archive, so neither the refused object
    // nor its class used up an index.
    EXPECT_EQ(bytes, Concat({itemClassRecord, {0x07, 0x00, 0x00, 0x00}, {0x02, 0x00}}));
}

TEST(Archive, CharacterBeyondOneUnitIsRefused)
{
    bool thrown = false;
    try
    {
        // A single character is stored as one 16-bit unit, and U+1F600 would need two. Inside a
        // CString the same character is written as a surrogate pair.
        StoreBytes([](CArchive& ar) { ar << static_cast<wchar_t>(0x1F600); });
    }
    catch (CInvalidArgException* e)
    {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

TEST(Archive, ReadStringSplitsUtf16LinesAsTheFrameworkDoes)
{
    struct Case
    {
        const char16_t* data;
        std::vector<CString> lines;
    };
    // The last text before the end counts as a line even without a line end, as "last" does. A CR
    // with nothing after it ends its line and adds no empty one, and empty data gives no line at
    // all.
    const Case cases[] = {
        {u"a\r\nb\n", {L"a", L"b"}},
        {u"a\rxb\n", {L"ax", L"b"}}, // CR ends the line and takes the
                                     // next unit along
        {u"\n\nlast", {L"", L"", L"last"}},
        {u"ä\U0001F600\r", {L"ä\U0001F600"}},
        {u"", {}},
    };
    for (const Case& c : cases)
    {
        const std::u16string units(c.data);
        Bytes bytes;
        for (const char16_t unit : units)
            bytes.insert(bytes.end(), {static_cast<BYTE>(unit & 0xFF), static_cast<BYTE>(unit >> 8)});
        LoadingArchive in(bytes, 128);
        std::vector<CString> lines;
        CString line;
        // The result is false only when the end is met with nothing read, so empty lines in the
        // middle do not stop the loop.
        while (in.ar->ReadString(line))
            lines.push_back(line);
        EXPECT_TRUE(line.IsEmpty());
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(Archive, FlushWhileLoadingGivesUnreadBytesBackToTheFile)
{
    CMemFile file;
    const BYTE bytes[] = {1, 0, 0, 0, 2, 0, 0, 0};
    file.Write(bytes, sizeof(bytes));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    LONG first = 0;
    ar >> first;
    // The archive reads ahead into its buffer, so the file can stand at 8 although only 4 bytes
    // were used. Flush moves it back by what is unread, and others can go on reading the file at
    // the second number.
    ar.Flush();
    EXPECT_EQ(file.GetPosition(), 4u);
    ar.Close();
    EXPECT_EQ(ar.GetFile(), nullptr);
}

TEST(Archive, StoringArchiveFlushesWhenItGoesWithoutClose)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<LONG>(5);
    }
    EXPECT_EQ(file.GetLength(), 4u);
    {
        // The file stands at 4 after the first archive, so a flush here would make it 8 bytes
        // long. With the flag the number stays in the buffer and is dropped.
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        ar << static_cast<LONG>(6);
    }
    EXPECT_EQ(file.GetLength(), 4u);
}

TEST(Archive, NameComesFromTheFileAndGoesIntoExceptions)
{
    const CString path = CString(FromUTF8(::testing::TempDir())) + L"archive_name.bin";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        // Declared after the file and so destroyed before it, which lets the archive flush while
        // the file is still open.
        CArchive ar(&file, CArchive::store);
        EXPECT_EQ(ar.m_strFileName, file.GetFilePath());
    }
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    LONG value = 0;
    try
    {
        ar >> value;
        // Reached only if the read does not throw; without it the test would pass although nothing
        // was checked.
        ADD_FAILURE() << "an empty file must not give a number";
    }
    catch (CArchiveException* e)
    {
        EXPECT_EQ(e->m_cause, CArchiveException::endOfFile);
        EXPECT_EQ(e->m_strFileName, file.GetFilePath());
        e->Delete();
    }
    CMemFile memory;
    CArchive clone(&memory, CArchive::store);
    // A memory file has no path, so the name starts empty and may be set by hand.
    EXPECT_TRUE(clone.m_strFileName.IsEmpty());
    clone.m_strFileName = L".";
    EXPECT_EQ(clone.m_strFileName, CString(L"."));
    CFile::Remove(path);
}

namespace
{
Bytes FixtureBytes(const char* name)
{
    CFile file(FromUTF8(std::string(ORVA_TEST_DATA) + "/platform/" + name), CFile::modeRead);
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}
} // namespace

// object_graph.bin was written by hand from the framework's rules, not by this archive:
//   echo "FFFF00000800$(printf CObArray | xxd -p)0400 FFFF01001000$(printf CArchiveTestItem | xxd -p)07000000
//   0000 0400 FFFF01001300$(printf CArchiveTestDerived | xxd -p)08000000 FFFEFF05470072 00FC00DF006500
//   026F6B FFFF70110100" | tr -d ' ' | xxd -r -p > object_graph.bin
// It holds an object array [item 7, null, the same item, derived 8], the text "Grüße",
// the 8-bit text "ok" and the count 70000.
TEST(Archive, ReadsAndWritesTheHandMadeFixture)
{
    // The array's class and the array take indexes 1 and 2, the item's class and the item 3 and 4.
    // The third element is therefore reference 0004, and the null before it takes no index.
    const Bytes fixture = FixtureBytes("object_graph.bin");
    LoadingArchive in(fixture);
    CObArray* array = nullptr;
    CString text;
    CStringA narrow;
    *in.ar >> array >> text >> narrow;
    const DWORD_PTR count = in.ar->ReadCount();
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->GetSize(), 4);
    auto* item = DYNAMIC_DOWNCAST(CArchiveTestItem, array->GetAt(0));
    auto* derived = DYNAMIC_DOWNCAST(CArchiveTestDerived, array->GetAt(3));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(item->m_value, 7);
    EXPECT_EQ(array->GetAt(1), nullptr);
    EXPECT_EQ(array->GetAt(2), item);
    EXPECT_EQ(derived->m_value, 8);
    EXPECT_EQ(text, CString(L"Grüße"));
    EXPECT_EQ(narrow, CStringA("ok"));
    EXPECT_EQ(count, 70000u);

    // Storing what was read must give the fixture again byte for byte, so shared items, the null
    // slot and the length forms are all checked in the writing direction too.
    EXPECT_EQ(StoreBytes(
                  [&](CArchive& ar)
                  {
                      ar << array << text << narrow;
                      ar.WriteCount(count);
                  }),
              fixture);
    // The array does not delete its elements, and the item sits in two slots, so each object is
    // deleted once by hand.
    delete item;
    delete derived;
    delete array;
}
