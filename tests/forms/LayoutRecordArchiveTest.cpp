// The stored images of the form layout in its four layouts, of the layout settings, the
// element group and the condition, against the golden files that
// tests/data/forms/make_layout_golden.py writes byte by byte.
#include "LayoutRecordFixtures.h"

#include "foundation/system/jobs/ScopeGuard.h"
#include "foundation/system/objects/ArchiveImages.h"
#include "foundation/system/program/StartFlags.h"

#include <string>

namespace
{
// Compares records with their archive bytes in both directions: a filled record must give the
// golden image, and a record read from that image must give the same bytes again. The fixture
// table drives two tests over the same four files, one with upgrading in force and one with
// NoUpdateMode set, so each file has an expected image for either mode. Further tests follow an
// attached record, a note stored twice, a group's lists and the children a clone leaves behind.
// The last one changes single version bytes and expects the read to fail.
struct LayoutFixture
{
    const char* file;
    // The image expected once the record is written again with upgrading in force; the file
    // already in layout 4 names itself.
    const char* upgraded;
    int version;
    double sizes[3];
};

// Layouts 1 and 2 are expected to read as 12, 14, 12, and only layouts 3 and 4 as the 11, 15, 10
// that GoldenLayout sets.
const LayoutFixture LayoutFixtures[] = {
    {"formular_layout_v1.bin", "formular_layout_v1_upgraded.bin", 1, {12.0, 14.0, 12.0}},
    {"formular_layout_v2.bin", "formular_layout_v2_upgraded.bin", 2, {12.0, 14.0, 12.0}},
    {"formular_layout_v3.bin", "formular_layout_v3_upgraded.bin", 3, {11.0, 15.0, 10.0}},
    {"formular_layout_v4.bin", "formular_layout_v4.bin", 4, {11.0, 15.0, 10.0}},
};
} // namespace

TEST_F(FormElementTest, TheLayoutIsWrittenInLayoutFourAsTheGoldenFile)
{
    const Bytes golden = FormsGolden("formular_layout_v4.bin");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(FileImage(*GoldenLayout()), golden);
}

TEST_F(FormElementTest, EveryLayoutFixtureReadsItsSizesAndIsWrittenInLayoutFour)
{
    for (const LayoutFixture& fixture : LayoutFixtures)
    {
        CFormularlayout layout;
        // Values of an earlier read go: reading a file resets the record.
        layout.SetSchriftgroesse(99.0);
        ReadImage(layout, FormsGolden(fixture.file));
        EXPECT_EQ(layout.GetBezeichnung(), CString(L"Rechnung")) << fixture.file;
        EXPECT_DOUBLE_EQ(layout.GetSchriftgroesse(), fixture.sizes[0]) << fixture.file;
        EXPECT_DOUBLE_EQ(layout.GetSchriftgroesseUeberschrift(), fixture.sizes[1]) << fixture.file;
        EXPECT_DOUBLE_EQ(layout.GetSchriftgroesseTabelle(), fixture.sizes[2]) << fixture.file;
        EXPECT_EQ(layout.GetAttachedRecord(), nullptr) << fixture.file;
        ASSERT_NE(layout.GetDataNote(), nullptr) << fixture.file;
        // The version is raised by the read itself: even a layout 1 file leaves a record that
        // stands at 4 and is written that way.
        EXPECT_EQ(layout.GetStoreVersion(), 4) << fixture.file;
        EXPECT_EQ(FileImage(layout), FormsGolden(fixture.upgraded)) << fixture.file;
    }
}

TEST_F(FormElementTest, WithStoredVersionsKeptEveryLayoutFixtureIsWrittenAsItWasRead)
{
    // The mode is a global flag, so the guard must clear it on every way out; left set, it would
    // stop the upgrade that the test above expects. It goes back to FALSE, not to an earlier
    // value.
    const CScopeGuard keepVersions([] { NoUpdateMode = TRUE; }, [] { NoUpdateMode = FALSE; });
    for (const LayoutFixture& fixture : LayoutFixtures)
    {
        const Bytes bytes = FormsGolden(fixture.file);
        CFormularlayout layout;
        ReadImage(layout, bytes);
        // In this mode the record keeps the version it was read with, so a layout 2 file stays at
        // 2 and the writer has to produce that older layout.
        EXPECT_EQ(layout.GetStoreVersion(), fixture.version) << fixture.file;
        EXPECT_EQ(FileImage(layout), bytes) << fixture.file;
    }
}

TEST_F(FormElementTest, AnAttachedRecordIsReadBackAndWrittenAgain)
{
    const Bytes bytes = FormsGolden("formular_layout_attached.bin");
    ASSERT_FALSE(bytes.empty());
    CFormularlayout layout;
    ReadImage(layout, bytes);
    // The layout does not own what is attached to it.
    const std::unique_ptr<CTreeEntry> pAttached(layout.GetAttachedRecord());
    auto* pLeaf = DYNAMIC_DOWNCAST(CKitLeaf, pAttached.get());
    ASSERT_NE(pLeaf, nullptr);
    EXPECT_EQ(pLeaf->m_Bezeichnung, CString(L"Kunde"));
    // The layout follows its bare pointer to write the attached record, so pAttached must still
    // hold it here.
    EXPECT_EQ(FileImage(layout), bytes);
}

TEST_F(FormElementTest, TheSettingsCarryTheFramePartAndTheirNoteTwice)
{
    const Bytes golden = FormsGolden("layouteinstellungen.bin");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(FileImage(*GoldenSettings()), golden);

    CLayouteinstellungen read;
    ReadImage(read, golden);
    EXPECT_DOUBLE_EQ(read.GetStartY(), 4.5);
    EXPECT_DOUBLE_EQ(read.GetZeilenabstand(), 0.2);
    ASSERT_NE(read.GetDataNote(), nullptr);
    EXPECT_EQ(read.GetDataNote()->GetId(), 1);
    EXPECT_EQ(FileImage(read), golden);
}

TEST_F(FormElementTest, BothNotesOfTheSettingsReadAsOneObject)
{
    // The record reads through a holder that looks at what the archive made: one note.
    const Bytes golden = FormsGolden("layouteinstellungen.bin");
    LoadingArchive loading(golden);
    loading.ar->m_strFileName = L"settings.bin";
    CLayouteinstellungen read;
    // Called directly rather than through ReadImage, so the archive stays open and its remaining
    // bytes can be asked for below.
    read.Serialize(*loading.ar);
    EXPECT_TRUE(CTreeEntry::IsSameContent(&read, GoldenSettings().get()));
    // A note of its own after the frame part would have been a second object: the
    // second note is the back-reference to the first, and nothing more is in the file.
    BYTE rest = 0;
    EXPECT_EQ(loading.ar->Read(&rest, 1), 0u);
}

TEST_F(FormElementTest, TheGroupCarriesTheFramePartItsNameAndBothListsInAFile)
{
    const Bytes golden = FormsGolden("zeichenelementgruppe.bin");
    ASSERT_FALSE(golden.empty());
    CFormular_Zeichenelementgruppe group;
    group.SetBezeichnung(L"Kopf");
    AddGoldenNote(group);
    EXPECT_EQ(FileImage(group), golden);

    CFormular_Zeichenelementgruppe read;
    // Gives the record a condition beforehand: the stored list is empty, so a read that appended
    // instead of replacing would leave a count of 1.
    AddCondition(read, L"alt", 0, L"alt");
    ReadImage(read, golden);
    EXPECT_EQ(read.GetBezeichnung(), CString(L"Kopf"));
    ASSERT_NE(read.GetConditions(), nullptr);
    EXPECT_EQ(read.GetConditions()->GetSize(), 0);
    ASSERT_NE(read.GetElements(), nullptr);
    EXPECT_EQ(FileImage(read), golden);
}

TEST_F(FormElementTest, TheConditionIsWrittenAsTheGoldenFile)
{
    const Bytes golden = FormsGolden("formularbedingung.bin");
    ASSERT_FALSE(golden.empty());
    const std::unique_ptr<CFormularbedingung> pCondition(NewCondition(L"[Bezeichnung]", 1, L"Kopf"));
    AddGoldenNote(*pCondition);
    EXPECT_EQ(FileImage(*pCondition), golden);

    CFormularbedingung read;
    ReadImage(read, golden);
    // The name is put together from both texts and the relation, so this one check shows that the
    // three fields came back; relation 1 appears as <>.
    EXPECT_EQ(read.GetDisplayName(), CString(L"[Bezeichnung] <> Kopf"));
    EXPECT_EQ(FileImage(read), golden);
}

TEST_F(FormElementTest, ACloneOfAGroupOrALayoutCarriesNoChildren)
{
    CFormular_Zeichenelementgruppe group;
    group.SetBezeichnung(L"Kopf");
    AddCondition(group, L"a", 0, L"a");
    AddElement(group, new CFormular_Text);
    const std::unique_ptr<CObject> pGroupCopy(
        CloneByArchiveImage(group, RUNTIME_CLASS(CFormular_Zeichenelementgruppe)));
    auto* pGroup = static_cast<CFormular_Zeichenelementgruppe*>(pGroupCopy.get());
    EXPECT_EQ(pGroup->GetBezeichnung(), CString(L"Kopf"));
    // A missing list and an empty one both count as no children, so the test does not depend on
    // when a list is created.
    EXPECT_TRUE(pGroup->GetConditions() == nullptr || pGroup->GetConditions()->GetSize() == 0);
    EXPECT_TRUE(pGroup->GetElements() == nullptr || pGroup->GetElements()->GetSize() == 0);

    const std::unique_ptr<CFormularlayout> pLayout = GoldenLayout();
    AddElement(*pLayout, new CLayouteinstellungen);
    const std::unique_ptr<CObject> pLayoutCopy(CloneByArchiveImage(*pLayout, RUNTIME_CLASS(CFormularlayout)));
    auto* pCopy = static_cast<CFormularlayout*>(pLayoutCopy.get());
    EXPECT_EQ(pCopy->GetBezeichnung(), CString(L"Rechnung"));
    EXPECT_TRUE(pCopy->GetElements() == nullptr || pCopy->GetElements()->GetSize() == 0);
}

TEST_F(FormElementTest, UnknownVersionsOfTheFiveClassesFailTheRead)
{
    struct Case
    {
        const char* file;
        size_t offset;
        CRuntimeClass* pClass;
    };
    // The record version, and for the derived frame elements the frame part's version.
    const Case cases[] = {
        {"formular_layout_v4.bin", 0, RUNTIME_CLASS(CFormularlayout)},
        {"layouteinstellungen.bin", 0, RUNTIME_CLASS(CLayouteinstellungen)},
        {"layouteinstellungen.bin", 4, RUNTIME_CLASS(CLayouteinstellungen)},
        {"zeichenelementgruppe.bin", 4, RUNTIME_CLASS(CFormular_Zeichenelementgruppe)},
        {"formularbedingung.bin", 0, RUNTIME_CLASS(CFormularbedingung)},
        // A plain frame element is the frame part alone.
        {"layouteinstellungen.bin", 4, RUNTIME_CLASS(CRahmenelement)},
    };
    for (const Case& c : cases)
    {
        Bytes image = FormsGolden(c.file);
        ASSERT_GT(image.size(), c.offset) << c.file;
        // Overwrites one byte of a version number with 7, a version none of these classes knows,
        // and leaves the other bytes as they were.
        image[c.offset] = 7;
        // Cuts off the settings' own version, four bytes, so that the byte changed at offset 4
        // moves to offset 0, where a plain frame element reads its version.
        if (c.pClass == RUNTIME_CLASS(CRahmenelement))
            image.erase(image.begin(), image.begin() + 4);
        const std::unique_ptr<CTreeEntry> pRecord(static_cast<CTreeEntry*>(c.pClass->CreateObject()));
        EXPECT_EQ(ArchiveFailureCause([&] { ReadImage(*pRecord, image); }), CArchiveException::badSchema)
            << c.file << " at " << c.offset;
    }
}
