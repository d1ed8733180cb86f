// The stored images of the export field, the condition and the replace rule against the
// golden files of tests/data/export/, written by tests/data/export/make_export_golden.py
// byte by byte from the archive layouts.
#include "ExportTestSupport.h"

#include "../model/ArchiveFiles.h"

#include "model/DataNote.h"
#include "platform/Exceptions.h"

#include <memory>
#include <string>

namespace
{
// Compares whole images byte for byte, so a change to the order or size of one stored value fails
// here.
class ExportArchiveTest : public ExportTest
{
protected:
    // The golden files' sample field with one condition and one rule.
    static std::unique_ptr<CExport_Feld> SampleField()
    {
        // The values differ from a new field's defaults, for example a limit of 12 instead of 30.
        // After reading, this shows whether a value came from the file or was left alone.
        std::unique_ptr<CExport_Feld> pField(NewField(L"Name", 0));
        pField->SetExportname(L"Kunde");
        pField->SetZeichenanzahlBegrenzen(1);
        pField->SetAnzahlZeichen(12);
        pField->SetExportinhaltVorgeben(1);
        pField->SetExporttext(L"fest");
        AddChild(*pField, L"Bedingung", NewCondition(L"<>", L"x"));
        AddChild(*pField, L"Export Textaustausch", NewRule(L"ä", L"ae"));
        return pField;
    }
    // A missing list counts as an empty one, so tests need not tell the two apart.
    static INT_PTR Count(const CObArray* pList) { return pList != nullptr ? pList->GetSize() : 0; }
    static CBedingung* FirstCondition(CExport_Feld& field)
    {
        // Null for an empty list, and also when the first child is of another class.
        return Count(field.GetBedingungen()) > 0
                   ? DYNAMIC_DOWNCAST(CBedingung, field.GetBedingungen()->GetAt(0))
                   : nullptr;
    }
    static std::string Golden(int version) { return "field_v" + std::to_string(version) + ".bin"; }
};

TEST_F(ExportArchiveTest, AFieldWritesEachOfItsEightLayouts)
{
    for (int version = 1; version <= 8; ++version)
    {
        std::unique_ptr<CExport_Feld> pField = SampleField();
        if (version == 5)
            pField->DeleteChildList(0); // a layout 5 field with conditions is written in layout 6
        // The answer 1 says that the layout was accepted; without it the comparison would test
        // another layout.
        ASSERT_EQ(pField->SetStoreVersion(version), 1);
        EXPECT_EQ(Image(*pField), ExportGolden(Golden(version))) << "layout " << version;
    }
}

TEST_F(ExportArchiveTest, AFieldReadsEachLayoutAndKeepsTheDefaultsOfWhatItLacks)
{
    // The rows show when each value joined the layout: conditions with 2, the export flag with 3,
    // the length limit with 7, the fixed text and the rules with 8. Layout 5 has no conditions in
    // this file. A value that the layout lacks keeps its default, such as 30 for the limit.
    const struct
    {
        int version;
        int exportieren;
        int limitOn;
        int limit;
        const wchar_t* text;
        INT_PTR conditions;
        INT_PTR rules;
    } cases[] = {
        {1, 1, 0, 30, L"", 0, 0}, {2, 1, 0, 30, L"", 1, 0},     {3, 0, 0, 30, L"", 1, 0},
        {4, 0, 0, 30, L"", 1, 0}, {5, 0, 0, 30, L"", 0, 0},     {6, 0, 0, 30, L"", 1, 0},
        {7, 0, 1, 12, L"", 1, 0}, {8, 0, 1, 12, L"fest", 1, 1},
    };
    for (const auto& c : cases)
    {
        CExport_Feld field;
        // A name set beforehand, to prove that reading replaces it.
        field.SetFeldname(L"vorher");
        ReadInto(field, ExportGolden(Golden(c.version)));
        EXPECT_EQ(field.GetFeldname(), CString(L"Name")) << c.version;
        EXPECT_EQ(field.GetExportname(), CString(L"Kunde")) << c.version;
        EXPECT_EQ(field.GetExportieren(), c.exportieren) << c.version;
        EXPECT_EQ(field.GetZeichenanzahlBegrenzen(), c.limitOn) << c.version;
        EXPECT_EQ(field.GetAnzahlZeichen(), c.limit) << c.version;
        EXPECT_EQ(field.GetExportinhaltVorgeben(), c.version == 8 ? 1 : 0) << c.version;
        EXPECT_EQ(field.GetExporttext(), CString(c.text)) << c.version;
        ASSERT_EQ(Count(field.GetBedingungen()), c.conditions) << c.version;
        EXPECT_EQ(Count(field.GetTextaustausch()), c.rules) << c.version;
        if (c.conditions > 0)
        {
            CBedingung* pCondition = FirstCondition(field);
            ASSERT_NE(pCondition, nullptr);
            EXPECT_EQ(pCondition->GetBeziehung(), CString(L"<>"));
            // The parent links are not part of what a test can see in the bytes, so they are
            // checked here: a child read from a file must know its field and its list.
            EXPECT_EQ(pCondition->GetParent(), &field);
            EXPECT_EQ(pCondition->GetParentArray(), field.GetBedingungen());
        }
        EXPECT_EQ(field.GetStoreVersion(), 8) << "saving upgrades";
    }
}

TEST_F(ExportArchiveTest, KeptLayoutsAreWrittenAgainAsTheyWereRead)
{
    // While this lives, a field keeps the layout it was read in instead of moving to layout 8.
    NoUpdateModeScope keep(TRUE);
    // Layout 5 is missing from this list; its special cases have tests of their own below.
    for (int version : {1, 2, 3, 4, 6, 7, 8})
    {
        CExport_Feld field;
        ReadInto(field, ExportGolden(Golden(version)));
        EXPECT_EQ(field.GetStoreVersion(), version);
        EXPECT_EQ(Image(field), ExportGolden(Golden(version))) << version;
    }
}

TEST_F(ExportArchiveTest, ALayoutFiveListDependsOnTheSchemaOfTheFilesClassInformation)
{
    // Both files hold a field in layout 5. The schema in the class information decides whether a
    // condition list follows: with schema 0 it is read, with schema 1 it is not. These are whole
    // objects with class information, so they are read through ReadObjectFromFile and not
    // ReadInto.
    std::unique_ptr<CObject> pSchema0(
        ReadObjectFromFile(ExportGolden("field_v5_schema0.bin"), RUNTIME_CLASS(CExport_Feld)));
    auto* pWithList = DYNAMIC_DOWNCAST(CExport_Feld, pSchema0.get());
    ASSERT_NE(pWithList, nullptr);
    ASSERT_EQ(Count(pWithList->GetBedingungen()), 1);
    EXPECT_EQ(FirstCondition(*pWithList)->GetWert(), CString(L"ja"));

    std::unique_ptr<CObject> pSchema1(
        ReadObjectFromFile(ExportGolden("field_v5_schema1.bin"), RUNTIME_CLASS(CExport_Feld)));
    auto* pWithout = DYNAMIC_DOWNCAST(CExport_Feld, pSchema1.get());
    ASSERT_NE(pWithout, nullptr);
    EXPECT_EQ(pWithout->GetFeldname(), CString(L"Name"));
    EXPECT_EQ(Count(pWithout->GetBedingungen()), 0);
}

TEST_F(ExportArchiveTest, ALayoutFiveFieldWithConditionsIsWrittenInLayoutSix)
{
    std::unique_ptr<CExport_Feld> pField = SampleField();
    ASSERT_EQ(pField->SetStoreVersion(5), 1);
    // Layout 6 is chosen for this image only, because layout 5 would drop the condition. The
    // field's own setting is not changed by writing.
    EXPECT_EQ(Image(*pField), ExportGolden(Golden(6)));
    EXPECT_EQ(pField->GetStoreVersion(), 5) << "the field keeps its layout for when it has no conditions";

    // Reads the image back to prove that the condition is really in it.
    CExport_Feld read;
    ReadInto(read, Image(*pField));
    EXPECT_EQ(Count(read.GetBedingungen()), 1) << "the conditions are not lost";
}

TEST_F(ExportArchiveTest, AFieldWithNotesAndChildrenRoundTripsByteForByte)
{
    const Bytes golden = ExportGolden("field_v8_notes.bin");
    CExport_Feld field;
    ReadInto(field, golden);
    ASSERT_NE(field.GetDataNote(), nullptr);
    EXPECT_EQ(field.GetFieldText(L"DataNoteId"), CString(L"1"));
    ASSERT_EQ(Count(field.GetBedingungen()), 2);
    ASSERT_EQ(Count(field.GetTextaustausch()), 1);
    // Writing gives the same bytes again, so the note, both conditions and the rule are kept in
    // their order.
    EXPECT_EQ(Image(field), golden);
}

TEST_F(ExportArchiveTest, LayoutsTwoToFiveCarryTheirListThroughCloneArchivesToo)
{
    std::unique_ptr<CExport_Feld> pOld = SampleField();
    // An old layout has to be set before cloning, since the copy passes through an archive in the
    // field's current layout and that decides what it carries.
    ASSERT_EQ(pOld->SetStoreVersion(3), 1);
    std::unique_ptr<CTreeEntry> pOldClone(pOld->Clone());
    auto* pOldCopy = DYNAMIC_DOWNCAST(CExport_Feld, pOldClone.get());
    ASSERT_NE(pOldCopy, nullptr);
    ASSERT_EQ(Count(pOldCopy->GetBedingungen()), 1);
    // The copied condition must be a separate object, or both fields would hold the same child.
    EXPECT_NE(pOldCopy->GetBedingungen()->GetAt(0), pOld->GetBedingungen()->GetAt(0)) << "a copy of its own";
    EXPECT_EQ(FirstCondition(*pOldCopy)->GetParent(), pOldCopy);

    std::unique_ptr<CExport_Feld> pNew = SampleField();
    std::unique_ptr<CTreeEntry> pNewClone(pNew->Clone());
    auto* pNewCopy = DYNAMIC_DOWNCAST(CExport_Feld, pNewClone.get());
    ASSERT_NE(pNewCopy, nullptr);
    EXPECT_EQ(pNewCopy->GetExporttext(), CString(L"fest"));
    // In layout 8 the clone takes the plain values, such as the fixed text, but leaves both child
    // lists empty. A caller that needs the children has to copy them separately.
    EXPECT_EQ(Count(pNewCopy->GetBedingungen()), 0) << "a layout 8 copy carries neither list";
    EXPECT_EQ(Count(pNewCopy->GetTextaustausch()), 0);
}

TEST_F(ExportArchiveTest, AConditionReadsLayoutOneWithoutNoteAndTwoToFourWithIt)
{
    for (int version = 1; version <= 4; ++version)
    {
        const Bytes golden = ExportGolden("bedingung_v" + std::to_string(version) + ".bin");
        CBedingung condition;
        ReadInto(condition, golden);
        EXPECT_EQ(condition.GetBeziehung(), CString(L"<")) << version;
        EXPECT_EQ(condition.GetWert(), CString(L"10")) << version;
        // Layout 1 stores no note id, which reads as "-"; the later layouts give 5.
        EXPECT_EQ(condition.GetFieldText(L"DataNoteId"), CString(version == 1 ? L"-" : L"5")) << version;
        // The condition from layout 1 has its own expected file, as it has no note id to write,
        // while 2 to 4 all end in the same image.
        EXPECT_EQ(Image(condition),
                  ExportGolden(version == 1 ? "bedingung_v1_written.bin" : "bedingung_v4.bin"))
            << "written in the newest layout";

        // Starts only here, so the condition above was read and written with the usual upgrade.
        // The second object is read under the scope and must give back the old bytes.
        NoUpdateModeScope keep(TRUE);
        CBedingung kept;
        ReadInto(kept, golden);
        EXPECT_EQ(Image(kept), golden) << version;
    }
}

TEST_F(ExportArchiveTest, ARuleHasOneLayout)
{
    std::unique_ptr<CExport_Textaustausch> pRule(NewRule(L"ä", L"ae"));
    // Writing and reading are checked against the same file, so an error made alike in both
    // directions would still show.
    EXPECT_EQ(Image(*pRule), ExportGolden("textaustausch_v1.bin"));
    CExport_Textaustausch read;
    ReadInto(read, ExportGolden("textaustausch_v1.bin"));
    EXPECT_EQ(read.GetSuchenNach(), CString(L"ä"));
    EXPECT_EQ(read.GetErsetzenMit(), CString(L"ae"));
}

TEST_F(ExportArchiveTest, UnknownLayoutsThrowTheBadSchemaException)
{
    CBedingung condition;
    EXPECT_EQ(ArchiveFailureCause([&] { ReadInto(condition, ExportGolden("bedingung_v5.bin")); }),
              CArchiveException::badSchema);
    CExport_Textaustausch rule;
    EXPECT_EQ(ArchiveFailureCause([&] { ReadInto(rule, ExportGolden("textaustausch_v2.bin")); }),
              CArchiveException::badSchema);
    CExport_Feld field;
    Bytes nine = ExportGolden(Golden(1));
    // The first byte holds the layout number. The rest stays a valid layout 1 image, so the number
    // alone causes the failure.
    nine[0] = 9;
    EXPECT_EQ(ArchiveFailureCause([&] { ReadInto(field, nine); }), CArchiveException::badSchema);
}

TEST_F(ExportArchiveTest, ReadingAFileReplacesTheConditionsTheFieldHad)
{
    std::unique_ptr<CExport_Feld> pField = SampleField();
    // The field now has two conditions and one rule, while the file brings a single condition.
    AddChild(*pField, L"Bedingung", NewCondition(L"=", L"alt"));
    ReadInto(*pField, ExportGolden(Golden(3)));
    EXPECT_EQ(Count(pField->GetBedingungen()), 1);
    // The old rule goes too, although layout 3 stores no rules: reading leaves no children from
    // before.
    EXPECT_EQ(Count(pField->GetTextaustausch()), 0);
}
} // namespace
