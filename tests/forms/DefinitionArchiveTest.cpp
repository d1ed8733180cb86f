// The kit's stored image: the golden container, the layouts by version, the reset before
// a file is read, clone archives and unknown versions.
#include "KitFixtures.h"

#include "foundation/system/objects/ArchiveImages.h"
#include "foundation/system/program/StartFlags.h"
#include "model/ArchiveClone.h"
#include "platform/Exceptions.h"

namespace
{
// Checks how the kit's records are stored and read back, byte by byte and field by field. Tests
// write a record to a byte image, often after choosing its layout with SetStoreVersion, and read
// it into another record that holds different values, so that fields read, reset and left alone
// can be told apart. The archive's file name decides the mode: "." marks a clone, which resets
// nothing and carries no children, while a file read first puts the record back to its defaults.
CKitLeaf* ElementLeaf(CKitContainer& container, INT_PTR index)
{
    return DYNAMIC_DOWNCAST(CKitLeaf, container.Elements()->GetAt(index));
}
} // namespace

// tests/data/forms/kit_container.bin is written by make_kit_golden.py beside it.
TEST_F(KitTest, TheContainersFileImageIsTheGoldenOneAndReadsBackEqual)
{
    std::unique_ptr<CKitContainer> pContainer = GoldenContainer();
    const Bytes golden = FormsGolden("kit_container.bin");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(FileImage(*pContainer), golden);

    CKitContainer read;
    ReadImage(read, golden);
    // Writing the record again catches a field that is read wrongly even where the comparison of
    // contents would not look at it.
    EXPECT_EQ(FileImage(read), golden);
    EXPECT_TRUE(CTreeEntry::IsSameContent(&read, pContainer.get()));
    ASSERT_EQ(read.Elements()->GetSize(), 2);
    CKitLeaf* pA = ElementLeaf(read, 0);
    ASSERT_NE(pA, nullptr);
    EXPECT_EQ(pA->m_Bezeichnung, CString(L"A"));
    // Parent and parent array must point into the record that was read, not to the one that wrote
    // the image.
    EXPECT_EQ(pA->GetParent(), &read);
    EXPECT_EQ(pA->GetParentArray(), read.Elements());
    EXPECT_NE(DYNAMIC_DOWNCAST(CKitContainer, read.Elements()->GetAt(1)), nullptr);
    ASSERT_EQ(read.Replacements()->GetSize(), 1);
    EXPECT_EQ(static_cast<CKitLeaf*>(read.Replacements()->GetAt(0))->m_fett, 1);
    ASSERT_NE(read.GetDataNote(), nullptr);
    EXPECT_EQ(read.GetDataNote()->GetId(), 1);
}

TEST_F(KitTest, AFileImageReplacesTheRecordAndKeepsTheNoteItHolds)
{
    // Filled with values that differ from both the defaults and the writer's, so anything left
    // over from before the read would show.
    CKitContainer record;
    record.m_Bezeichnung = L"alt";
    record.m_Anzahl = 9;
    CTreeEntry::AttachAsChild(new CKitLeaf, record.Elements(), &record, 0);

    // Layout 1 has Bezeichnung and Warten only: the rest goes back to the defaults.
    CKitContainer writer;
    writer.m_Bezeichnung = L"neu";
    writer.m_SchriftgroesseUeberschrift = 20.0;
    // Layout 1 does not store this field, so the record must end with the default 0, neither this
    // 5 nor its old 9.
    writer.m_Anzahl = 5;
    writer.m_Warten = 0;
    auto* pNote = new CDataNote; // the writer's
    pNote->SetId(17);
    writer.SetDataNote(pNote);
    // SetStoreVersion returns the version it accepted, or 0 if there is no such layout.
    ASSERT_EQ(writer.SetStoreVersion(1), 1);
    ReadImage(record, FileImage(writer));

    EXPECT_EQ(record.m_Bezeichnung, CString(L"neu"));
    EXPECT_DOUBLE_EQ(record.m_SchriftgroesseUeberschrift, 14.0);
    EXPECT_EQ(record.m_Anzahl, 0);
    EXPECT_EQ(record.m_Warten, 0);
    ASSERT_NE(record.GetDataNote(), nullptr);
    EXPECT_EQ(record.GetDataNote()->GetId(), 17);
    ASSERT_NE(record.Elements(), nullptr);
    EXPECT_EQ(record.Elements()->GetSize(), 0) << "the file's empty list replaces the old children";
    EXPECT_EQ(record.GetStoreVersion(), 3) << "saving upgrades to the newest layout";
}

TEST_F(KitTest, LayoutsHoldTheFieldsOfTheirVersion)
{
    CKitContainer container;
    container.m_Bezeichnung = L"x";
    const Bytes v1 = [&]
    {
        container.SetStoreVersion(1);
        return FileImage(container);
    }();
    const Bytes v2 = [&]
    {
        container.SetStoreVersion(2);
        return FileImage(container);
    }();
    const Bytes v3 = [&]
    {
        container.SetStoreVersion(3);
        return FileImage(container);
    }();
    // A double takes 8 bytes and an int 4, so layout 3 is 12 bytes longer than layout 1.
    EXPECT_EQ(v2.size(), v1.size() + 8) << "layout 2 adds the decimal";
    EXPECT_EQ(v3.size(), v2.size() + 4) << "layout 3 adds the int";
    // The image begins with the version number, low byte first, so its first byte is the version
    // itself.
    EXPECT_EQ(v1[0], 1);
    EXPECT_EQ(v3[0], 3);

    CKitLeaf leaf;
    leaf.m_AnzahlZeichen = 7;
    leaf.SetStoreVersion(1);
    CKitLeaf read;
    read.m_AnzahlZeichen = 3;
    ReadImage(read, FileImage(leaf));
    EXPECT_EQ(read.m_AnzahlZeichen, 30) << "layout 1 has no Anzahl Zeichen; the reset gives the default";
}

TEST_F(KitTest, WhileStoredVersionsAreKeptARecordIsWrittenInTheLayoutItWasReadIn)
{
    CKitContainer writer;
    writer.SetStoreVersion(2);
    const Bytes v2 = FileImage(writer);
    // The flag is needed only during the read: the record then remembers version 2 and is saved
    // that way even after the flag is off. Without it the read would leave the version at 3.
    NoUpdateMode = true;
    CKitContainer kept;
    ReadImage(kept, v2);
    NoUpdateMode = false;
    EXPECT_EQ(kept.GetStoreVersion(), 2);
    EXPECT_EQ(FileImage(kept), v2);
}

TEST_F(KitTest, AStoreVersionWithoutLayoutCannotBeSet)
{
    CKitContainer container;
    EXPECT_EQ(container.SetStoreVersion(4), 0);
    EXPECT_EQ(container.SetStoreVersion(0), 0);
    // A refused version leaves the current one in place, so the record can still be saved.
    EXPECT_EQ(container.GetStoreVersion(), 3);
    EXPECT_EQ(FileImage(container)[0], 3);
}

TEST_F(KitTest, ACloneArchiveCarriesNoChildrenAndResetsNothing)
{
    std::unique_ptr<CKitContainer> pContainer = GoldenContainer();
    std::unique_ptr<CKitContainer> pClone(CloneThroughArchiveAs(pContainer.get()));
    EXPECT_EQ(pClone->m_Bezeichnung, CString(L"Gruppe"));
    EXPECT_EQ(pClone->m_Anzahl, 3);
    // A clone has no child lists at all, which differs from the empty list a file read leaves.
    EXPECT_EQ(pClone->Elements(), nullptr);
    EXPECT_EQ(pClone->Replacements(), nullptr);

    // Read into a record with children, a clone leaves them alone.
    CKitContainer target;
    CTreeEntry::AttachAsChild(new CKitLeaf, target.Elements(), &target, 0);
    target.m_Anzahl = 8;
    std::unique_ptr<CKitContainer> pSource = GoldenContainer();
    // Layout 1 lacks Anzahl, so the source's 3 never reaches the image and the target's 8 can only
    // survive if nothing is reset.
    ASSERT_EQ(pSource->SetStoreVersion(1), 1);
    const Bytes image = StoreBytes(
        [&](CArchive& ar)
        {
            // Writing needs the clone mark as well as reading, because it decides whether the
            // children go into the image.
            ar.m_strFileName = L".";
            pSource->Serialize(ar);
        });
    ReadImage(target, image, L".");
    EXPECT_EQ(target.m_Bezeichnung, CString(L"Gruppe"));
    EXPECT_EQ(target.m_Anzahl, 8) << "a field the layout lacks keeps its value in a clone";
    EXPECT_EQ(target.Elements()->GetSize(), 1);
}

TEST_F(KitTest, AnUnknownVersionFailsWithBadSchemaAndLeavesTheRecordsBeforeItWhole)
{
    // A leaf, then a leaf in version 9, one after the other in one file.
    std::unique_ptr<CKitLeaf> pFirst = GoldenLeaf();
    const Bytes first = FileImage(*pFirst);
    CKitLeaf blank;
    Bytes unknown = FileImage(blank);
    // Changes the low byte of the leading version number, turning a valid leaf image into one of
    // version 9.
    unknown[0] = 9;
    const Bytes file = Concat({first, unknown});

    LoadingArchive loading(file);
    loading.ar->m_strFileName = L"kit.bin";
    CKitLeaf readFirst;
    // Both leaves are read from the same archive in turn, so the second starts where the first
    // ended.
    readFirst.Serialize(*loading.ar);
    CKitLeaf second;
    // Values unlike a new leaf's show that the failure comes before the reset as well as before
    // any field is read.
    second.m_Bezeichnung = L"offen";
    second.m_Hoehe = 4.0;
    EXPECT_EQ(ArchiveFailureCause([&] { second.Serialize(*loading.ar); }), CArchiveException::badSchema);
    EXPECT_TRUE(CTreeEntry::IsSameContent(&readFirst, pFirst.get()));
    EXPECT_EQ(second.m_Bezeichnung, CString(L"offen")) << "nothing of the unknown layout was read";
    EXPECT_DOUBLE_EQ(second.m_Hoehe, 4.0);

    CKitContainer container;
    EXPECT_EQ(ArchiveFailureCause(
                  [&] {
                      // The 40 zero bytes after the version give the reader something to go on
                      // with, so the failure is due to the version and not to the end of the data.
                      ReadImage(container, Concat({Bytes{9, 0, 0, 0}, Bytes(40, 0)}));
                  }),
              CArchiveException::badSchema);
}
