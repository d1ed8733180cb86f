/*
 * Checks RecordArchiveFrame, which stores a version and, in the layouts that have one, the data
 * note ahead of a record's own fields, and leaves those fields to a callback. The store version
 * picks the layout that is written, while the current version is only reported. When loading, the
 * version in the image decides, and one without a known layout fails the load with badSchema.
 * Golden files fix the exact bytes, and smaller tests cover the versions, their names as field
 * texts and the layouts without a note.
 */
#include "../foundation/system/CStringPrinter.h"
#include "ArchiveFiles.h"
#include "ArchiveTestRecords.h"
#include "GoldenFile.h"

#include "model/DataNote.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// A record from a newer program: its image has layout 3, which the class does not know.
class CNewerTestListRecord : public CTestListRecord
{
    // Cloning takes the record through an archive, which needs a runtime class to create the copy
    // from.
    DECLARE_SERIAL(CNewerTestListRecord)
public:
    void Serialize(CArchive& ar) override
    {
        // Only storing differs. Loading is left to the base class, which meets version 3 there and
        // refuses it.
        if (ar.IsLoading())
        {
            CTestListRecord::Serialize(ar);
            return;
        }
        ar << 3;
        // The note follows the version and precedes the fields, the same order the frame uses.
        ar.WriteObject(GetDataNote());
        ar << m_Text << m_Number << m_Number;
    }
};

IMPLEMENT_SERIAL(CNewerTestListRecord, CTreeEntry, 1)

namespace
{
std::unique_ptr<CTestListRecord> ReadTree(const Bytes& bytes)
{
    // The caller owns the tree. A load that fails throws out of here, which the tests of unknown
    // versions rely on.
    return std::unique_ptr<CTestListRecord>(
        static_cast<CTestListRecord*>(ReadObjectFromFile(bytes, RUNTIME_CLASS(CTestListRecord))));
}

CTreeEntry* ChildAt(CObArray* pArray, INT_PTR index)
{
    // The cast is unchecked, so the array may hold only tree records; the tests find out the exact
    // class with DYNAMIC_DOWNCAST.
    return static_cast<CTreeEntry*>(pArray->GetAt(index));
}

// The offset of the root's version in the golden tree: after FF FF, the schema, the
// name length and "CTestListRecord".
constexpr size_t RootVersionOffset = 2 + 2 + 2 + 15;
} // namespace

// tests/data/model/tree_v2.bin, tree_v1.bin and tree_v1_upgraded.bin were written by
// tests/data/model/make_archive_golden.py byte by byte from the layout, without the program.
TEST(RecordArchiveFrame, WritesTheGoldenTreeToAFileArchive)
{
    std::unique_ptr<CTestListRecord> root(NewGoldenTree());
    EXPECT_EQ(WriteObjectToFile(root.get()), ReadGoldenFile("tree_v2.bin"));
}

TEST(RecordArchiveFrame, ReadsTheGoldenTreeLinkedAndWritesTheSameBytes)
{
    const Bytes golden = ReadGoldenFile("tree_v2.bin");
    std::unique_ptr<CTestListRecord> root = ReadTree(golden);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->m_Text, CString(L"Grüße"));
    EXPECT_EQ(root->m_Number, 1);
    EXPECT_EQ(root->GetDataNote()->GetId(), 1);
    ASSERT_EQ(root->m_children->GetSize(), 2);

    auto* sorted = DYNAMIC_DOWNCAST(CTestSortRecord, ChildAt(root->m_children, 1));
    ASSERT_NE(sorted, nullptr);
    // Parent and parent array have to be right again after reading, here for a child and further
    // down for a grandchild that sits in a sort's list.
    EXPECT_EQ(sorted->GetParent(), root.get());
    EXPECT_EQ(sorted->GetParentArray(), root->m_children);
    EXPECT_EQ(sorted->m_Number, 3);
    ASSERT_EQ(sorted->m_sort->GetSize(), 1);
    auto* grandchild = DYNAMIC_DOWNCAST(CTestListRecord, ChildAt(sorted->m_sort, 0));
    ASSERT_NE(grandchild, nullptr);
    EXPECT_EQ(grandchild->GetParent(), sorted);
    EXPECT_EQ(grandchild->GetParentArray(), sorted->m_sort);
    EXPECT_EQ(grandchild->m_Number, 4);
    EXPECT_EQ(grandchild->GetDataNote()->GetId(), 4);

    // Writing the tree again also covers what was not compared one by one, such as the first
    // child.
    EXPECT_EQ(WriteObjectToFile(root.get()), golden);
}

TEST(RecordArchiveFrame, KeepsTheLayoutReadOnlyWhileStoredVersionsAreKept)
{
    const Bytes v1 = ReadGoldenFile("tree_v1.bin");
    {
        // With TRUE a record keeps the version it was read with, so a file of layout 1 is written
        // back byte for byte.
        NoUpdateModeScope keep(TRUE);
        std::unique_ptr<CTestListRecord> root = ReadTree(v1);
        EXPECT_EQ(root->GetFieldText(L"StoreVersion_TestListRecord"), CString(L"1"));
        EXPECT_EQ(WriteObjectToFile(root.get()), v1);
    }
    // With FALSE the same file is raised to layout 2 on reading, as the store version shows before
    // anything is written.
    NoUpdateModeScope upgrade(FALSE);
    std::unique_ptr<CTestListRecord> root = ReadTree(v1);
    EXPECT_EQ(root->GetFieldText(L"StoreVersion_TestListRecord"), CString(L"2"));
    EXPECT_EQ(WriteObjectToFile(root.get()), ReadGoldenFile("tree_v1_upgraded.bin"));
}

TEST(RecordArchiveFrame, AnUnknownVersionFailsTheWholeLoad)
{
    Bytes newerRoot = ReadGoldenFile("tree_v2.bin");
    // Makes sure the offset (21) still hits the version before the byte is changed.
    ASSERT_EQ(newerRoot[RootVersionOffset], 2);
    // The version takes four bytes, low byte first, so 02 00 00 00 becomes 03 00 00 00.
    newerRoot[RootVersionOffset] = 3;
    EXPECT_EQ(ArchiveFailureCause([&] { ReadTree(newerRoot); }), CArchiveException::badSchema);

    // The grandchild's version is the last 2 before its note's back-reference 03 80.
    Bytes newerGrandchild = ReadGoldenFile("tree_v2.bin");
    // 01 80 refers back to the first class in the file, the four bytes after it are the version 2,
    // and 03 80 starts the note.
    const Bytes grandchildStart = {0x01, 0x80, 0x02, 0x00, 0x00, 0x00, 0x03, 0x80};
    // Searches for the last match, because a record stored earlier can contain the same bytes.
    auto at = std::find_end(newerGrandchild.begin(), newerGrandchild.end(), grandchildStart.begin(),
                            grandchildStart.end());
    ASSERT_NE(at, newerGrandchild.end());
    // Skips the two bytes of the class reference, so it hits the low byte of the version.
    at[2] = 3;
    EXPECT_EQ(ArchiveFailureCause([&] { ReadTree(newerGrandchild); }), CArchiveException::badSchema);

    Bytes noVersion = ReadGoldenFile("tree_v2.bin");
    // Layouts are counted from 1, so 0 is refused just like a number that is too high.
    noVersion[RootVersionOffset] = 0;
    EXPECT_EQ(ArchiveFailureCause([&] { ReadTree(noVersion); }), CArchiveException::badSchema);
}

TEST(RecordArchiveFrame, CloneSafeReportsAnUnknownVersionOnceAndAnswersNull)
{
    CNewerTestListRecord record;
    record.m_Text = L"neu";
    // Clone lets the exception through, so there is nothing to delete; CloneSafe below turns the
    // same failure into one message and a null.
    EXPECT_EQ(ArchiveFailureCause([&] { delete record.Clone(); }), CArchiveException::badSchema);

    // Has to exist before CloneSafe is called, so that the message it shows is recorded here.
    ScopedMessageBoxScript script;
    EXPECT_EQ(record.CloneSafe(), nullptr);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L". enthält ein ungültiges Schema."));
}

TEST(RecordArchiveFrame, AnswersTheVersionsAndTheNoteIdByName)
{
    CTestSortRecord record;
    EXPECT_EQ(record.GetFieldText(L"CurrentVersion_TestSortRecord"), CString(L"2"));
    EXPECT_EQ(record.GetFieldText(L"StoreVersion_TestSortRecord"), CString(L"2"));
    // Stands for a record without a note.
    EXPECT_EQ(record.GetFieldText(L"DataNoteId"), CString(L"-"));
    // Another class's names are not this record's.
    EXPECT_EQ(record.GetFieldText(L"StoreVersion_TestListRecord"), CString());

    auto* note = new CDataNote; // owned by the record
    note->SetId(37);
    // Hands the note over to the record, which deletes it.
    record.SetDataNote(note);
    EXPECT_EQ(record.GetFieldText(L"DataNoteId"), CString(L"37"));
}

TEST(RecordArchiveFrame, TakesOnlyStoreVersionsItHasALayoutFor)
{
    struct StoreVersionCase
    {
        const wchar_t* text;
        int answer;
        const wchar_t* storeVersion;
    };
    // The class has layouts 1 and 2. "0", "3" and "-1" lie outside them and "x" is no number, so
    // they answer 0 and leave the 2 in place; a leading blank does no harm, so " 1" counts as 1.
    const StoreVersionCase cases[] = {
        {L"1", 1, L"1"},  {L"2", 1, L"2"}, {L"0", 0, L"2"},  {L"3", 0, L"2"},
        {L"-1", 0, L"2"}, {L"x", 0, L"2"}, {L" 1", 1, L"1"},
    };
    for (const StoreVersionCase& c : cases)
    {
        // A new record for every case, so that a refused text is seen against the initial store
        // version 2.
        CTestListRecord record;
        EXPECT_EQ(record.SetFieldText(L"StoreVersion_TestListRecord", c.text), c.answer) << ToUTF8(c.text);
        EXPECT_EQ(record.GetFieldText(L"StoreVersion_TestListRecord"), CString(c.storeVersion))
            << ToUTF8(c.text);
    }
}

TEST(RecordArchiveFrame, WritesTheLayoutOfTheStoreVersion)
{
    std::unique_ptr<CTestListRecord> record(NewListRecord(9, 42));
    // Layout 1 has no place for the number: the 42 is not written, and the record read below keeps
    // its 0.
    ASSERT_EQ(record->SetFieldText(L"StoreVersion_TestListRecord", L"1"), 1);
    const Bytes image = StoreBytes([&](CArchive& ar) { record->Serialize(ar); });
    ASSERT_GE(image.size(), 4u);
    EXPECT_EQ(image[0], 1);

    CTestListRecord read;
    LoadingArchive loading(image);
    // The reading record starts with store version 2, yet follows the 1 at the start of the image.
    read.Serialize(*loading.ar);
    EXPECT_EQ(read.m_Text, CString(L"Grüße"));
    EXPECT_EQ(read.m_Number, 0);
    EXPECT_EQ(read.GetDataNote()->GetId(), 9);
}

TEST(RecordArchiveFrame, TheCurrentVersionIsOnlyReported)
{
    CTestListRecord record;
    // Taken without a check against the layouts, unlike the store version, which refuses the same
    // 7 below.
    EXPECT_EQ(record.SetFieldText(L"CurrentVersion_TestListRecord", L"7"), 1);
    EXPECT_EQ(record.GetFieldText(L"CurrentVersion_TestListRecord"), CString(L"7"));
    // The layouts stay those the class has.
    EXPECT_EQ(record.SetFieldText(L"StoreVersion_TestListRecord", L"7"), 0);
}

TEST(RecordArchiveFrame, TheCurrentVersionStartsWhereTheClassSays)
{
    // With one argument the newest layout, 6, is also the current version.
    RecordArchiveFrame newest(6);
    EXPECT_EQ(newest.GetCurrentVersion(), 6);
    // The second argument replaces only the current version; the store version still starts at the
    // newest layout.
    RecordArchiveFrame own(6, 0);
    EXPECT_EQ(own.GetCurrentVersion(), 0);
    EXPECT_EQ(own.GetStoreVersion(), 6);
}

namespace
{
// A class whose layout 1 stores no note and whose layouts 2 and 3 store it, as report
// previews do; each layout holds one text after the version and the note.
class CLateNoteRecord : public CTreeEntry
{
public:
    void Serialize(CArchive& ar) override
    {
        // The frame handles version and note and calls back for the fields in both directions. The
        // callback ignores the version it is given, because the three layouts differ only in the
        // note.
        m_Frame.Serialize(*this, ar,
                          [this](CArchive& archive, int)
                          {
                              if (archive.IsStoring())
                                  archive << m_Text;
                              else
                                  archive >> m_Text;
                          });
    }
    // Counts the calls and does nothing else, so that a test can see whether the frame checks the
    // note before it stores.
    void CheckDataNote() override { ++m_Checks; }

    CString m_Text;
    int m_Checks = 0;
    // Newest layout 3, current version 3, and a note from layout 2 on.
    RecordArchiveFrame m_Frame{3, 3, 2};
};

CDataNote* NoteWithId(int id)
{
    auto* pNote = new CDataNote; // the record's once set
    pNote->SetId(id);
    return pNote;
}

// The archived string "ab": the wide marker, its length and UTF-16LE.
const Bytes TextAb = {0xFF, 0xFE, 0xFF, 0x02, 'a', 0x00, 'b', 0x00};
} // namespace

TEST(RecordArchiveFrame, ALayoutBeforeTheFirstWithNoteIsStoredAndReadWithoutIt)
{
    CLateNoteRecord record;
    record.m_Text = L"ab";
    record.SetDataNote(NoteWithId(5));
    ASSERT_EQ(record.m_Frame.SetStoreVersion(1), 1);
    const Bytes image = StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
    // Version 1 in four bytes and the eight bytes of the text directly after it; the note with id
    // 5 leaves no trace.
    EXPECT_EQ(image, Concat({{0x01, 0x00, 0x00, 0x00}, TextAb}));
    EXPECT_EQ(record.m_Checks, 1) << "the note is still checked before storing";

    CLateNoteRecord read;
    // Gives the reading record a note of its own, as an empty one could not show that loading
    // drops it.
    read.SetDataNote(NoteWithId(7));
    LoadingArchive loading(image);
    read.Serialize(*loading.ar);
    EXPECT_EQ(read.GetDataNote(), nullptr) << "the old note is dropped and none is read";
    EXPECT_EQ(read.m_Text, CString(L"ab"));
    EXPECT_EQ(read.m_Frame.GetFieldText(read, L"DataNoteId"), std::optional<CString>(L"-"));
}

TEST(RecordArchiveFrame, TheLayoutsFromTheFirstWithNoteOnStoreIt)
{
    CLateNoteRecord record;
    record.m_Text = L"ab";
    record.SetDataNote(NoteWithId(5));
    ASSERT_EQ(record.m_Frame.SetStoreVersion(2), 1);
    const Bytes image = StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
    // Version and text alone take 4 + 8 = 12 bytes, so anything beyond that is the note between
    // them.
    ASSERT_GT(image.size(), 4u + TextAb.size());
    EXPECT_EQ(Bytes(image.begin(), image.begin() + 4), (Bytes{0x02, 0x00, 0x00, 0x00}));
    // Only the two ends are compared as bytes; the note in the middle is checked by reading its id
    // 5 back.
    EXPECT_EQ(Bytes(image.end() - TextAb.size(), image.end()), TextAb);

    CLateNoteRecord read;
    LoadingArchive loading(image);
    read.Serialize(*loading.ar);
    ASSERT_NE(read.GetDataNote(), nullptr);
    EXPECT_EQ(read.GetDataNote()->GetId(), 5);
    EXPECT_EQ(read.m_Text, CString(L"ab"));
}

TEST(RecordArchiveFrame, SaysWhichLayoutsHaveTheNote)
{
    // Without a third argument the note is there from layout 1 on. With 2, layout 1 lacks it and 2
    // to 4 have it, and NoLayoutWithNote keeps it out of the four versions tried here.
    const RecordArchiveFrame everyLayout(4, 4);
    const RecordArchiveFrame fromTwo(4, 4, 2);
    const RecordArchiveFrame none(4, 4, RecordArchiveFrame::NoLayoutWithNote);
    for (int version = 1; version <= 4; ++version)
    {
        EXPECT_TRUE(everyLayout.LayoutHasNote(version)) << version;
        EXPECT_EQ(fromTwo.LayoutHasNote(version), version >= 2) << version;
        EXPECT_FALSE(none.LayoutHasNote(version)) << version;
    }
}
