// The export definition's stored image in its eight layouts against the golden files of
// tests/data/export/, written by tests/data/export/make_export_golden.py byte by byte from
// the archive layouts.
#include "ExportTestSupport.h"

#include "../model/ArchiveFiles.h"

#include "export/Export.h"
#include "platform/Exceptions.h"

#include <memory>
#include <string>

namespace
{
class ExportDefinitionArchiveTest : public ExportTest
{
protected:
    static void AddField(CExport& definition, const CString& name)
    {
        auto* pField = new CExport_Feld; // owned by the list
        pField->SetFeldname(name);
        // The list is looked up under "Export-Feld" with a hyphen, while the type name of the
        // field class is written with an underscore.
        CObArray* pList = definition.GetChildArrayByTypeName(L"Export-Feld");
        CTreeEntry::AttachAsChild(pField, pList, &definition, 0);
    }
    // The golden files' sample definition; with its one field unless asked otherwise.
    static std::unique_ptr<CExport> Sample(bool withField = true)
    {
        // Extra2 stays unset between Extra1 and Extra3, so mixing up the three would change the
        // image. The value 2 for Warten shows that the number itself is stored and not just a yes
        // or no.
        auto pDefinition = std::make_unique<CExport>();
        pDefinition->SetDateiname(L"out.txt");
        pDefinition->SetTrennzeichen(L"Tabulator");
        pDefinition->SetKopfzeileErstellen(1);
        pDefinition->SetExportBeimSpeichern(1);
        pDefinition->SetAnfuehrungsstriche(1);
        pDefinition->SetProgrammStarten(1);
        pDefinition->SetProgramm(L"prog a");
        pDefinition->SetWarten(2);
        pDefinition->SetExtra1(1);
        pDefinition->SetExtra3(1);
        if (withField)
            AddField(*pDefinition, L"Name");
        return pDefinition;
    }
    static INT_PTR FieldCount(const CExport& definition)
    {
        // A missing list counts as empty. A test that has to tell the two apart checks
        // GetFieldList itself.
        return definition.GetFieldList() != nullptr ? definition.GetFieldList()->GetSize() : 0;
    }
    static CExport_Feld* FirstField(const CExport& definition)
    {
        // Returns null for an empty list and also when the first object is not an export field,
        // because the cast checks the class.
        return FieldCount(definition) > 0 ? DYNAMIC_DOWNCAST(CExport_Feld, definition.GetFieldList()->GetAt(0))
                                          : nullptr;
    }
    // Layout 3 gives "export_v3.bin".
    static std::string Golden(int version) { return "export_v" + std::to_string(version) + ".bin"; }
    // Names the image expected after a layout was read and saved in the newest one: 3 gives
    // "export_v3_as_v8.bin". Layout 8 is its own newest form and therefore uses its plain file.
    static std::string GoldenAsNewest(int version)
    {
        return version == 8 ? Golden(8) : "export_v" + std::to_string(version) + "_as_v8.bin";
    }
};

TEST_F(ExportDefinitionArchiveTest, ADefinitionWritesEachOfItsEightLayouts)
{
    for (int version = 1; version <= 8; ++version)
    {
        // Layout 6 gets a sample without a field, because a definition with fields is written as
        // layout 7 and would not match the file for 6.
        std::unique_ptr<CExport> pDefinition = Sample(version != 6);
        ASSERT_EQ(pDefinition->SetStoreVersion(version), 1);
        EXPECT_EQ(Image(*pDefinition), ExportGolden(Golden(version))) << "layout " << version;
    }
}

TEST_F(ExportDefinitionArchiveTest, WritingAnOldLayoutWithoutFieldsWritesAnEmptyList)
{
    std::unique_ptr<CExport> pDefinition = Sample(false);
    ASSERT_EQ(pDefinition->SetStoreVersion(3), 1);
    CExport read;
    // Reading the image back shows more than the count alone: an empty list and a missing list
    // both count as 0, so the list object is checked first.
    ReadInto(read, Image(*pDefinition));
    ASSERT_NE(read.GetFieldList(), nullptr) << "the list object is there";
    EXPECT_EQ(FieldCount(read), 0);
}

TEST_F(ExportDefinitionArchiveTest, EachLayoutReadsBackAndIsWrittenInTheNewest)
{
    // The rows show from which layout on a value is stored: beim from 2, start, program and wait
    // from 3, quote from 4, and the extra flags from 8. A value that the layout lacks is read as
    // its default, which for wait is 1 and not 0. The file of layout 6 holds no field.
    const struct
    {
        int version;
        int beim;
        int quote;
        int start;
        const wchar_t* program;
        int wait;
        int extra1;
        int extra3;
        INT_PTR fields;
    } cases[] = {
        {1, 0, 0, 0, L"", 1, 0, 0, 1},       {2, 1, 0, 0, L"", 1, 0, 0, 1},
        {3, 1, 0, 1, L"prog a", 2, 0, 0, 1}, {4, 1, 1, 1, L"prog a", 2, 0, 0, 1},
        {5, 1, 1, 1, L"prog a", 2, 0, 0, 1}, {6, 1, 1, 1, L"prog a", 2, 0, 0, 0},
        {7, 1, 1, 1, L"prog a", 2, 0, 0, 1}, {8, 1, 1, 1, L"prog a", 2, 1, 1, 1},
    };
    for (const auto& c : cases)
    {
        // What the definition held before is replaced, values and fields alike.
        CExport definition;
        // These values differ from the defaults, so a layout that does not store them has to reset
        // them: after layout 1 the program is empty and not "vorher".
        definition.SetProgramm(L"vorher");
        definition.SetExportBeimSpeichern(1);
        definition.SetExtra1(1);
        definition.SetExtra2(1);
        // Two old fields against at most one in the file: if reading appended instead of
        // replacing, the count would be 3, or 2 for layout 6.
        AddField(definition, L"alt");
        AddField(definition, L"alt2");
        ReadInto(definition, ExportGolden(Golden(c.version)));
        EXPECT_EQ(definition.GetDateiname(), CString(L"out.txt")) << c.version;
        EXPECT_EQ(definition.GetTrennzeichen(), CString(L"Tabulator")) << c.version;
        EXPECT_EQ(definition.GetKopfzeileErstellen(), 1) << c.version;
        EXPECT_EQ(definition.GetExportBeimSpeichern(), c.beim) << c.version;
        EXPECT_EQ(definition.GetAnfuehrungsstriche(), c.quote) << c.version;
        EXPECT_EQ(definition.GetProgrammStarten(), c.start) << c.version;
        EXPECT_EQ(definition.GetProgramm(), CString(c.program)) << c.version;
        EXPECT_EQ(definition.GetWarten(), c.wait) << c.version;
        EXPECT_EQ(definition.GetExtra1(), c.extra1) << c.version;
        EXPECT_EQ(definition.GetExtra2(), 0) << c.version;
        EXPECT_EQ(definition.GetExtra3(), c.extra3) << c.version;
        ASSERT_EQ(FieldCount(definition), c.fields) << c.version;
        if (c.fields > 0)
        {
            CExport_Feld* pField = FirstField(definition);
            ASSERT_NE(pField, nullptr);
            EXPECT_EQ(pField->GetFeldname(), CString(L"Name"));
            // The links to the parent and to its list have to point at the definition that was
            // read into, not at the one that once wrote the image.
            EXPECT_EQ(pField->GetParent(), &definition);
            EXPECT_EQ(pField->GetParentArray(), definition.GetFieldList());
        }
        // Outside the no-update mode a definition that was read takes on the newest layout, so the
        // image below is compared with the upgraded file and not with the one it came from.
        EXPECT_EQ(definition.GetStoreVersion(), 8) << "saving upgrades";
        EXPECT_EQ(Image(definition), ExportGolden(GoldenAsNewest(c.version))) << c.version;
    }
}

TEST_F(ExportDefinitionArchiveTest, UnderNoUpdateEachLayoutIsWrittenAgainAsItWasRead)
{
    // The mode has to cover both reading and writing: here the definition keeps the layout it was
    // read in, where the test above gets 8.
    NoUpdateModeScope keep(TRUE);
    for (int version = 1; version <= 8; ++version)
    {
        CExport definition;
        ReadInto(definition, ExportGolden(Golden(version)));
        EXPECT_EQ(definition.GetStoreVersion(), version);
        EXPECT_EQ(Image(definition), ExportGolden(Golden(version))) << version;
    }
}

TEST_F(ExportDefinitionArchiveTest, LayoutSixWithFieldsIsWrittenAsSevenSoTheFieldsStay)
{
    NoUpdateModeScope keep(TRUE);
    CExport definition;
    // The file of layout 7 serves as source because it holds a field; switching to 6 afterwards
    // gives the combination under test.
    ReadInto(definition, ExportGolden(Golden(7)));
    ASSERT_EQ(definition.SetStoreVersion(6), 1);
    EXPECT_EQ(Image(definition), ExportGolden(Golden(7)));
    EXPECT_EQ(definition.GetStoreVersion(), 6) << "the definition keeps its layout for when it has no fields";

    // Reads the written image into a second definition, which shows that the field can really be
    // restored from it.
    CExport read;
    ReadInto(read, Image(definition));
    EXPECT_EQ(FieldCount(read), 1) << "the fields are not lost";

    std::unique_ptr<CExport> pEmpty = Sample(false);
    ASSERT_EQ(pEmpty->SetStoreVersion(6), 1);
    EXPECT_EQ(Image(*pEmpty), ExportGolden(Golden(6))) << "without fields layout 6 stays";
}

TEST_F(ExportDefinitionArchiveTest, LayoutsOneToFiveCarryTheFieldsThroughCloneArchivesToo)
{
    // Layouts 1 to 5 keep the fields inside the definition's own data, so a clone gets them along
    // with it. In 7 and 8 the clone comes without them although the source has one, and the sample
    // for 6 has none to begin with.
    const struct
    {
        int version;
        INT_PTR fields;
    } cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 0}, {7, 0}, {8, 0}};
    for (const auto& c : cases)
    {
        std::unique_ptr<CExport> pDefinition = Sample(c.version != 6);
        ASSERT_EQ(pDefinition->SetStoreVersion(c.version), 1);
        // The caller owns the clone; pCopy is only a typed view of the same object and must not be
        // deleted.
        std::unique_ptr<CTreeEntry> pClone(pDefinition->Clone());
        auto* pCopy = DYNAMIC_DOWNCAST(CExport, pClone.get());
        ASSERT_NE(pCopy, nullptr) << c.version;
        EXPECT_EQ(pCopy->GetDateiname(), CString(L"out.txt")) << c.version;
        ASSERT_EQ(FieldCount(*pCopy), c.fields) << c.version;
        if (c.fields == 0)
            continue;
        CExport_Feld* pField = FirstField(*pCopy);
        ASSERT_NE(pField, nullptr);
        // Each list owns its fields, so a field shared by source and copy would be deleted twice.
        EXPECT_NE(pField, FirstField(*pDefinition)) << "a copy of its own";
        EXPECT_EQ(pField->GetFeldname(), CString(L"Name"));
        EXPECT_EQ(pField->GetParent(), pCopy);
        EXPECT_EQ(pField->GetParentArray(), pCopy->GetFieldList());
    }
}

TEST_F(ExportDefinitionArchiveTest, AnOldCloneArchiveReplacesTheFieldsTheDefinitionHad)
{
    std::unique_ptr<CExport> pSource = Sample();
    ASSERT_EQ(pSource->SetStoreVersion(4), 1);
    const Bytes image = Image(*pSource);

    CExport definition;
    AddField(definition, L"alt");
    AddField(definition, L"alt2");
    // The third argument makes this the reading of a clone archive. Layout 4 brings its fields
    // along even there, so both old fields give way to the stored one.
    ReadInto(definition, image, L".");
    ASSERT_EQ(FieldCount(definition), 1);
    EXPECT_EQ(FirstField(definition)->GetFeldname(), CString(L"Name"));
    EXPECT_EQ(FirstField(definition)->GetParent(), &definition);

    CExport kept;
    AddField(kept, L"alt");
    // The same file replaces the fields when it is read without the third argument, as in the test
    // of the eight layouts. As a clone archive the newest layout carries no fields, and the
    // definition keeps "alt".
    ReadInto(kept, ExportGolden(Golden(8)), L".");
    ASSERT_EQ(FieldCount(kept), 1) << "a newest clone archive leaves the fields alone";
    EXPECT_EQ(FirstField(kept)->GetFeldname(), CString(L"alt"));
}

TEST_F(ExportDefinitionArchiveTest, AnUnknownLayoutThrowsTheBadSchemaException)
{
    CExport definition;
    Bytes nine = ExportGolden(Golden(1));
    // The image starts with its layout number. Only this byte changes, from 1 to 9, one past the
    // newest layout, so nothing else in the data can cause the failure.
    nine[0] = 9;
    EXPECT_EQ(ArchiveFailureCause([&] { ReadInto(definition, nine); }), CArchiveException::badSchema);
}
} // namespace
