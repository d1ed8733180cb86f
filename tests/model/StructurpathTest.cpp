/*
 * Checks how a path of names, numbers, notes and a record is stored in six archive layouts, by
 * comparing bytes with golden files. Stored objects are read back and written again, once with
 * their old version kept and once raised to the newest. The remaining tests work in memory and
 * cover the clone, the search for the record's index in its parent and the reset.
 */
#include "../foundation/system/CStringPrinter.h"
#include "ArchiveFiles.h"
#include "ArchiveTestRecords.h"
#include "GoldenFile.h"

#include "model/Structurpath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// The path of the golden files: names "Wurzel" and "Grüße", numbers 11 to 55,
// index 2, text "Pfad", notes 7 and 8 and a record without note.
void FillGoldenPath(CStructurpath& path, CTreeEntry* pRecord)
{
    path.Add(L"Wurzel");
    path.Add(L"Grüße");
    path.SetNumber1(11);
    path.SetNumber2(22);
    path.SetNumber3(33);
    path.SetNumber4(44);
    path.SetNumber5(55);
    path.SetIndex(2);
    path.SetText(L"Pfad");
    FillFixedNote(path.FirstNote(), 7);
    FillFixedNote(path.SecondNote(), 8);
    // Callers pass records that live on the stack, so the path must not delete this one.
    path.SetRecord(pRecord);
}

std::string GoldenName(int version)
{
    return "structurpath_v" + std::to_string(version) + ".bin";
}

// The reader is asked for exactly this class, which is what makes the static_cast valid. The
// caller owns the result.
std::unique_ptr<CStructurpath> ReadPath(const Bytes& bytes)
{
    return std::unique_ptr<CStructurpath>(
        static_cast<CStructurpath*>(ReadObjectFromFile(bytes, RUNTIME_CLASS(CStructurpath))));
}

// The golden path as an object: its class tag, then its layout.
Bytes AsObject(const Bytes& layout)
{
    // The tag has three little-endian words: FFFF announces a class not seen before, 1 is its
    // schema and 0D is the length of the name, 13 letters for CStructurpath.
    return Concat({{0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00}, Ascii("CStructurpath"), layout});
}
} // namespace

// tests/data/model/structurpath_v1.bin to _v6.bin were written by
// tests/data/model/make_archive_golden.py byte by byte from the layout table, without the program.
TEST(Structurpath, WritesTheNewestLayout)
{
    CTestListRecord record;
    record.m_Text = L"Grüße";
    record.m_Number = 9;
    CStructurpath path;
    FillGoldenPath(path, &record);
    EXPECT_EQ(WriteObjectToFile(&path), AsObject(ReadGoldenFile("structurpath_v6.bin")));
}

TEST(Structurpath, ReadsEveryLayoutAndKeepsItWhileStoredVersionsAreKept)
{
    // Must be in force until the write at the end of the loop, which expects the old layout back
    // byte for byte.
    NoUpdateModeScope keep(TRUE);
    for (int version = 1; version <= 6; ++version)
    {
        SCOPED_TRACE(version);
        const Bytes golden = AsObject(ReadGoldenFile(GoldenName(version).c_str()));
        std::unique_ptr<CStructurpath> path = ReadPath(golden);
        ASSERT_NE(path, nullptr);
        ASSERT_EQ(path->GetSize(), 2);
        EXPECT_EQ(path->GetAt(1), CString(L"Grüße"));
        EXPECT_EQ(path->GetNumber1(), 11);
        EXPECT_EQ(path->GetNumber2(), 22);
        // Fields missing from an older layout keep their empty values. A version 4 file, for
        // example, gives 44 for the fourth number but 0 for the third, no record and index 0.
        EXPECT_EQ(path->GetNumber3(), version >= 5 ? 33 : 0);
        EXPECT_EQ(path->GetNumber4(), version >= 4 ? 44 : 0);
        EXPECT_EQ(path->GetNumber5(), 55);
        EXPECT_EQ(path->GetIndex(), version == 6 ? 2 : 0);
        EXPECT_EQ(path->FirstNote().GetId(), 7);
        EXPECT_EQ(path->SecondNote().GetId(), version >= 2 ? 8 : 0);
        EXPECT_EQ(path->GetText(), CString(version >= 2 ? L"Pfad" : L""));
        CTreeEntry* record = path->GetRecord();
        if (version >= 5)
        {
            auto* list = DYNAMIC_DOWNCAST(CTestListRecord, record);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->m_Number, 9);
            EXPECT_EQ(list->GetDataNote(), nullptr);
        }
        else
            EXPECT_EQ(record, nullptr);
        EXPECT_EQ(WriteObjectToFile(path.get()), golden);
    }
}

TEST(Structurpath, WithoutKeepingVersionsAnOldLayoutIsWrittenAsTheNewest)
{
    NoUpdateModeScope upgrade(FALSE);
    std::unique_ptr<CStructurpath> path = ReadPath(AsObject(ReadGoldenFile("structurpath_v5.bin")));
    // Layout 5 has no index, so it loads as 0. Setting 2 makes the path equal to the content of
    // the version 6 file.
    path->SetIndex(2);
    EXPECT_EQ(WriteObjectToFile(path.get()), AsObject(ReadGoldenFile("structurpath_v6.bin")));
}

TEST(Structurpath, AVersionOutsideOneToSixFailsTheLoad)
{
    // The nearest values on either side of the valid range.
    for (BYTE version : {BYTE{0}, BYTE{7}})
    {
        Bytes layout = ReadGoldenFile("structurpath_v6.bin");
        // The version is the first byte of the layout. It is changed before AsObject puts the
        // class tag in front, since index 0 would then be part of the tag.
        layout[0] = version;
        EXPECT_EQ(ArchiveFailureCause([&] { ReadPath(AsObject(layout)); }), CArchiveException::badSchema)
            << int(version);
    }
}

TEST(Structurpath, TheCloneHasTheSameValuesAndACopyOfTheRecord)
{
    CTestListRecord record;
    record.m_Number = 9;
    CStructurpath path;
    FillGoldenPath(path, &record);
    std::unique_ptr<CStructurpath> clone(path.Clone());
    EXPECT_EQ(clone->GetAt(0), CString(L"Wurzel"));
    EXPECT_EQ(clone->GetNumber3(), 33);
    EXPECT_EQ(clone->GetIndex(), 2);
    EXPECT_EQ(clone->SecondNote().GetId(), 8);
    auto* copy = DYNAMIC_DOWNCAST(CTestListRecord, clone->GetRecord());
    ASSERT_NE(copy, nullptr);
    // The clone points to a record of its own with the same number, so changes to one do not reach
    // the other.
    EXPECT_NE(copy, &record);
    EXPECT_EQ(copy->m_Number, 9);
}

TEST(Structurpath, UpdateIndexFindsTheRecordInItsParentsList)
{
    CTestListRecord parent;
    CTestListRecord* records[3] = {};
    for (CTestListRecord*& record : records)
    {
        record = new CTestListRecord; // owned by the parent
        parent.AddChild(record);
    }
    CStructurpath path;
    path.SetRecord(records[2]);
    path.UpdateIndex();
    // The third of three children has index 2, as counting starts at 0.
    EXPECT_EQ(path.GetIndex(), 2);

    path.SetRecord(nullptr);
    path.UpdateIndex();
    EXPECT_EQ(path.GetIndex(), -1);

    CTestListRecord alone;
    path.SetRecord(&alone);
    // The index is already -1 from the step before. Setting 5 first proves that UpdateIndex writes
    // the -1 for a record without a parent.
    path.SetIndex(5);
    path.UpdateIndex();
    EXPECT_EQ(path.GetIndex(), -1);
}

TEST(Structurpath, ResetKeepsNamesNotesAndRecord)
{
    CTestListRecord record;
    CStructurpath path;
    FillGoldenPath(path, &record);
    path.Reset();
    // Before the reset the sum was 165.
    EXPECT_EQ(
        path.GetNumber1() + path.GetNumber2() + path.GetNumber3() + path.GetNumber4() + path.GetNumber5(), 0);
    // Reset gives 0 here, not the -1 that UpdateIndex uses for a record it cannot find.
    EXPECT_EQ(path.GetIndex(), 0);
    EXPECT_EQ(path.GetText(), CString());
    EXPECT_EQ(path.GetSize(), 2);
    EXPECT_EQ(path.FirstNote().GetId(), 7);
    EXPECT_EQ(path.GetRecord(), &record);
}
