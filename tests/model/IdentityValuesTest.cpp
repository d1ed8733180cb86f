/*
 * Checks the small archived value classes of the model, and beside them the id pair, the shared id
 * creator and the class registration. The golden tests store a value and compare the bytes with a
 * file, then read that file into a fresh object and store it again, so reading and writing are
 * held to the same layout. Written and ReadInto carry the bytes in both directions. The two stamp
 * classes begin their image with a version byte and must reject an unknown one; the id array
 * starts with its count and the UUID is stored as a text.
 */
#include "../foundation/system/CStringPrinter.h"
#include "../platform/ArchiveBytes.h"
#include "GoldenFile.h"

#include "foundation/system/program/StartFlags.h"
#include "model/CollectTreeReference.h"
#include "model/IDCreator.h"
#include "model/IdArray.h"
#include "model/ModelClassRegistration.h"
#include "model/UserTimeStamp.h"
#include "model/Uuid.h"
#include "model/Versionsstempel.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// NoUpdateMode is global, so the destructor puts the saved value back however the block is left,
// and later tests find the mode unchanged.
class NoUpdateScope
{
public:
    explicit NoUpdateScope(BOOL on) : m_saved(NoUpdateMode) { NoUpdateMode = on; }
    ~NoUpdateScope() { NoUpdateMode = m_saved; }

private:
    BOOL m_saved;
};

// Stores the content alone, without the class tag that storing through a pointer would add. The
// reference is not const because the same Serialize also loads.
template <class T> Bytes Written(T& value)
{
    return StoreBytes([&](CArchive& ar) { value.Serialize(ar); });
}

// Loads into an object that already exists, so a test can fill it beforehand and see whether
// loading replaces the old content.
template <class T> void ReadInto(T& value, const Bytes& bytes)
{
    LoadingArchive loading(bytes);
    value.Serialize(*loading.ar);
}

// Only for images that begin with a version byte; an empty image is not allowed. The caller's
// bytes are not changed.
Bytes WithVersion(Bytes bytes, BYTE version)
{
    bytes[0] = version;
    return bytes;
}

// Appends to what the array already holds.
void Fill(CIdArray& array, std::initializer_list<DWORD> ids)
{
    for (DWORD id : ids)
        array.Add(id);
}
} // namespace

// tests/data/model/versionsstempel_v1.bin was written by tests/data/model/make_golden.py
// from the layout: 1, the first date, the second date, the numbers 1, 2, -3, 400000.
TEST(Versionsstempel, GoldenLayoutBothWays)
{
    const Bytes golden = ReadGoldenFile("versionsstempel_v1.bin");
    CVersionsstempel stamp;
    stamp.SetDate1(COleDateTime(2020, 6, 15, 12, 0, 0));
    stamp.SetDate2(COleDateTime(2021, 12, 31, 0, 0, 0));
    stamp.SetNumber1(1);
    stamp.SetNumber2(2);
    // A negative number and one beyond 16 bits show that sign and full width survive the archive.
    stamp.SetNumber3(-3);
    stamp.SetNumber4(400000);
    EXPECT_EQ(Written(stamp), golden);

    CVersionsstempel read;
    ReadInto(read, golden);
    EXPECT_EQ(read.GetDate1(), COleDateTime(2020, 6, 15, 12, 0, 0));
    EXPECT_EQ(read.GetNumber3(), -3);
    EXPECT_EQ(read.GetNumber4(), 400000);
    EXPECT_EQ(Written(read), golden);

    std::unique_ptr<CVersionsstempel> copy(read.Clone());
    EXPECT_EQ(Written(*copy), golden);
}

TEST(Versionsstempel, BuiltWithZeroDatesAndResetKeepsTheDates)
{
    CVersionsstempel stamp;
    EXPECT_EQ(stamp.GetDate1(), COleDateTime(0.0));
    EXPECT_EQ(stamp.GetDate2().GetStatus(), COleDateTime::valid);
    // Brings in dates and numbers other than zero, so that what Reset clears can be told from what
    // it leaves alone.
    ReadInto(stamp, ReadGoldenFile("versionsstempel_v1.bin"));
    stamp.Reset();
    EXPECT_EQ(stamp.GetNumber1(), 0);
    EXPECT_EQ(stamp.GetNumber4(), 0);
    EXPECT_EQ(stamp.GetDate1(), COleDateTime(2020, 6, 15, 12, 0, 0));
}

TEST(Versionsstempel, AnUnknownVersionFailsTheLoad)
{
    CVersionsstempel stamp;
    LoadingArchive loading(WithVersion(ReadGoldenFile("versionsstempel_v1.bin"), 2));
    EXPECT_EQ(ArchiveFailureCause([&] { stamp.Serialize(*loading.ar); }), CArchiveException::badSchema);
}

// tests/data/model/usertimestamp_v1.bin: made by make_golden.py, the version 1 and 42.
TEST(UserTimeStamp, GoldenLayoutBothWays)
{
    const Bytes golden = ReadGoldenFile("usertimestamp_v1.bin");
    CUserTimeStamp stamp;
    stamp.SetNumber(42);
    EXPECT_EQ(Written(stamp), golden);
    CUserTimeStamp read;
    ReadInto(read, golden);
    EXPECT_EQ(read.GetNumber(), 42);
    EXPECT_EQ(Written(read), golden);
    std::unique_ptr<CUserTimeStamp> copy(read.Clone());
    EXPECT_EQ(copy->GetNumber(), 42);
    copy->Reset();
    EXPECT_EQ(copy->GetNumber(), 0);
}

TEST(UserTimeStamp, AnUnknownVersionFailsTheLoadAndVersionOneStays)
{
    CUserTimeStamp stamp;
    LoadingArchive loading(WithVersion(ReadGoldenFile("usertimestamp_v1.bin"), 5));
    EXPECT_EQ(ArchiveFailureCause([&] { stamp.Serialize(*loading.ar); }), CArchiveException::badSchema);
    // Under this mode a stamp stores the version it was read with, so the bytes must come back as
    // they were.
    NoUpdateScope noUpdate(TRUE);
    CUserTimeStamp kept;
    ReadInto(kept, ReadGoldenFile("usertimestamp_v1.bin"));
    EXPECT_EQ(Written(kept), ReadGoldenFile("usertimestamp_v1.bin"));
}

// tests/data/model/idarray.bin: made by make_golden.py, the count 3 as a WORD, then
// the ids 1, 70000 and 0xFFFFFFFE as DWORDs; the position is not archived.
TEST(IdArray, GoldenLayoutBothWays)
{
    const Bytes golden = ReadGoldenFile("idarray.bin");
    CIdArray ids;
    // 70000 does not fit into a WORD and 0xFFFFFFFE has the top bit set, so a narrower or signed
    // id would show up here.
    Fill(ids, {1, 70000, 0xFFFFFFFE});
    EXPECT_EQ(Written(ids), golden);
    CIdArray read;
    ReadInto(read, golden);
    ASSERT_EQ(read.GetSize(), 3);
    EXPECT_EQ(read[2], 0xFFFFFFFEu);
    EXPECT_EQ(Written(read), golden);
    std::unique_ptr<CIdArray> copy(read.Clone());
    EXPECT_EQ(Written(*copy), golden);
}

TEST(IdArray, CommonPrefixLength)
{
    CIdArray a, b, shortOne, empty, other;
    Fill(a, {1, 2, 3});
    Fill(b, {1, 2, 4});
    Fill(shortOne, {1, 2});
    Fill(other, {9, 2, 3});
    // 1 and 2 agree and 3 against 4 ends the prefix, which gives 2. In the next two checks the
    // shorter array sets the limit, whichever side it is on.
    EXPECT_EQ(a.CommonPrefixLength(&b), 2);
    EXPECT_EQ(shortOne.CommonPrefixLength(&a), 2);
    EXPECT_EQ(a.CommonPrefixLength(&shortOne), 2);
    EXPECT_EQ(a.CommonPrefixLength(&a), 3);
    // The 2 and the 3 agree, but counting ends at the first difference, 1 against 9, so the result
    // is 0.
    EXPECT_EQ(a.CommonPrefixLength(&other), 0);
    EXPECT_EQ(empty.CommonPrefixLength(&a), 0);
    EXPECT_EQ(a.CommonPrefixLength(&empty), 0);
    // A null array counts like an empty one.
    EXPECT_EQ(a.CommonPrefixLength(nullptr), 0);
}

// tests/data/model/uuid.bin: made by make_golden.py, the text form as one text.
TEST(Uuid, GoldenLayoutBothWays)
{
    const Bytes golden = ReadGoldenFile("uuid.bin");
    CUuid uuid;
    uuid.SetFromString(L"0123ABCD-4567-89EF-0123-456789ABCDEF");
    EXPECT_EQ(Written(uuid), golden);
    CUuid read;
    ReadInto(read, golden);
    EXPECT_EQ(read.GetValid(), 1);
    // The first three groups of the text are read as numbers. The last two fill Data4 byte by
    // byte, 01 23 and then 45 67 89 AB CD EF, so its first byte is 0x01 and its last 0xEF.
    EXPECT_EQ(read.GetGuid().Data1, 0x0123ABCDu);
    EXPECT_EQ(read.GetGuid().Data2, 0x4567);
    EXPECT_EQ(read.GetGuid().Data3, 0x89EF);
    EXPECT_EQ(read.GetGuid().Data4[0], 0x01);
    EXPECT_EQ(read.GetGuid().Data4[7], 0xEF);
    EXPECT_EQ(Written(read), golden);
}

TEST(Uuid, TextForms)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* expected;
    };
    // Lower case is accepted and comes out in upper case. The other texts must be refused: braces
    // around the GUID, one digit too few, a G as a digit, and a hyphen one place too late.
    const Case cases[] = {
        {L"0123ABCD-4567-89EF-0123-456789ABCDEF", L"0123ABCD-4567-89EF-0123-456789ABCDEF"},
        {L"0123abcd-4567-89ef-0123-456789abcdef", L"0123ABCD-4567-89EF-0123-456789ABCDEF"},
        {L"{0123ABCD-4567-89EF-0123-456789ABCDEF}", L""},
        {L"0123ABCD-4567-89EF-0123-456789ABCDE", L""},
        {L"0123ABCD-4567-89EF-0123-456789ABCDEG", L""},
        {L"0123ABCD-4567-89EF-01234-56789ABCDEF", L""},
    };
    for (const Case& c : cases)
    {
        CUuid uuid;
        uuid.SetFromString(c.text);
        EXPECT_EQ(uuid.ToString(), CString(c.expected)) << ToUTF8(c.text);
        // The expected validity follows from the expected text: where none is expected, the GUID
        // must be invalid.
        EXPECT_EQ(uuid.GetValid(), *c.expected != L'\0' ? 1 : 0) << ToUTF8(c.text);
    }
    EXPECT_EQ(CUuid().ToString(), CString());
}

TEST(Uuid, AnEmptyTextMakesANewRandomVersionFourGuid)
{
    CUuid first;
    first.SetFromString(L"");
    CUuid second;
    second.SetFromString(L"");
    ASSERT_EQ(first.GetValid(), 1);
    EXPECT_NE(first.ToString(), second.ToString());
    // The version is in the top four bits of Data3, so 0x4ABC shifted by 12 gives 4. The variant
    // is in the top two bits of Data4[0], which must be binary 10, so that byte lies between 0x80
    // and 0xBF.
    EXPECT_EQ(first.GetGuid().Data3 >> 12, 4);
    EXPECT_EQ(first.GetGuid().Data4[0] & 0xC0, 0x80);
    // Its text form reads back to the same GUID.
    CUuid again;
    again.SetFromString(first.ToString());
    EXPECT_EQ(again.ToString(), first.ToString());
}

TEST(Uuid, AnEmptyStoredTextReadsAsAValidNewGuid)
{
    CUuid uuid;
    ReadInto(uuid, StoreBytes([](CArchive& ar) { ar << CString(); }));
    EXPECT_EQ(uuid.GetValid(), 1);
    // 32 hex digits and 4 hyphens.
    EXPECT_EQ(uuid.ToString().GetLength(), 36);
}

// Written as a text that is no GUID: the empty text would read back as a new GUID.
TEST(Uuid, ANullGuidReadsBackNull)
{
    CUuid notValid;
    const Bytes stored = Written(notValid);
    EXPECT_EQ(stored, StoreBytes([](CArchive& ar) { ar << CString(L"null"); }));
    CUuid read;
    // Starts from a valid GUID, since a fresh object is invalid anyway and would not show that
    // loading cleared it.
    read.SetFromString(L"0123ABCD-4567-89EF-0123-456789ABCDEF");
    ReadInto(read, stored);
    EXPECT_EQ(read.GetValid(), 0);
    EXPECT_EQ(read.ToString(), CString());
    EXPECT_EQ(Written(read), stored);
}

TEST(Uuid, AStoredTextThatIsNoGuidReadsAsInvalid)
{
    CUuid uuid;
    // Valid beforehand, so that the refused text has something to clear.
    uuid.SetFromString(L"0123ABCD-4567-89EF-0123-456789ABCDEF");
    ReadInto(uuid, StoreBytes([](CArchive& ar) { ar << CString(L"kein GUID"); }));
    EXPECT_EQ(uuid.GetValid(), 0);
    EXPECT_EQ(uuid.ToString(), CString());
}

TEST(IdentityValues, TheArchivedClassesAreRegisteredWithSchemaOne)
{
    // Has to come first, as FromName finds only classes that are registered.
    EnsureModelClassesRegistered();
    for (const char* name :
         {"CTreeEntry", "CDataNote", "CUuid", "CVersionsstempel", "CIdArray", "CUserTimeStamp"})
    {
        CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name);
        ASSERT_NE(runtimeClass, nullptr) << name;
        EXPECT_EQ(runtimeClass->m_wSchema, 1u) << name;
        // CreateObject makes the object with new and leaves it to the caller.
        std::unique_ptr<CObject> created(runtimeClass->CreateObject());
        EXPECT_NE(created, nullptr) << name;
    }
}

TEST(IdentityValues, CollectTreeReferenceHoldsTheNewIdThenTheOld)
{
    CCollectTreeReference pair(12, 3);
    EXPECT_EQ(pair.GetNewId(), 12);
    EXPECT_EQ(pair.GetOldId(), 3);
    pair.SetOldId(4);
    EXPECT_EQ(pair.GetOldId(), 4);
}

TEST(IdentityValues, TheOneIdCreatorStartsAtOne)
{
    // Compares addresses, so both calls must return the same object and not equal copies.
    EXPECT_EQ(&GetIDCreator(), &GetIDCreator());
    // Holds as long as nothing has moved the counter earlier in the same run.
    EXPECT_EQ(GetIDCreator().GetCounter(), 1);
}
