// The stored images of the import definition, the import field and the extra column
// against the golden files of tests/data/import/, written by make_import_golden.py there
// byte by byte from the archive layouts.
#include "ImportTestSupport.h"

#include "../model/ArchiveFiles.h"

#include "folders/FolderClassRegistration.h"
#include "folders/Ordner.h"
#include "model/DataNote.h"
#include "platform/Exceptions.h"

#include <memory>
#include <string>

namespace
{
// Supplies the sample records whose stored images the golden files hold. The tests use them in
// both directions: the image of a sample must equal its file, and reading the file must give the
// sample's values.
class ImportArchiveTest : public ImportTest
{
protected:
    // The golden files' sample definition; with its one field unless asked otherwise.
    static std::unique_ptr<CImport_aus_Textdatei> SampleDefinition(bool withField = true)
    {
        auto pDefinition = std::make_unique<CImport_aus_Textdatei>();
        pDefinition->SetDateiname(L"daten.txt");
        pDefinition->SetTrennzeichen(L"Tabulator");
        pDefinition->SetKopfzeile(1);
        pDefinition->SetImportBeimOeffnen(1);
        pDefinition->SetProgrammVorImport(1);
        pDefinition->SetProgramm(L"prog a");
        // Layouts older than 3 read back as 1 here, so a 0 shows that the value came from the
        // file.
        pDefinition->SetWartenNachProgramm(0);
        pDefinition->SetDateiLoeschen(1);
        pDefinition->SetObenEinfuegen(1);
        if (withField)
            AddField(*pDefinition, NewField(L"Name"));
        return pDefinition;
    }
    // The sample field; in layout 6 with its extra column.
    static std::unique_ptr<CImport_Feld> SampleField(bool withExtraColumn)
    {
        std::unique_ptr<CImport_Feld> pField(NewField(L"Kunde", 3));
        pField->SetSpaltenname(L"Name");
        pField->GetChildArrayByTypeName(L"Importfeldergänzung");
        if (withExtraColumn)
            AddExtraColumn(*pField, SampleExtraColumn().release());
        return pField;
    }
    static std::unique_ptr<CZusatzspalte> SampleExtraColumn()
    {
        std::unique_ptr<CZusatzspalte> pExtra(NewExtraColumn(2, L"P: "));
        pExtra->SetSpaltenname(L"Ort");
        return pExtra;
    }
    // Layout 5 gives "import_v5.bin".
    static std::string Definition(int version) { return "import_v" + std::to_string(version) + ".bin"; }
    static std::string Field(int version) { return "field_v" + std::to_string(version) + ".bin"; }
};

TEST_F(ImportArchiveTest, ADefinitionWritesEachOfItsEightLayouts)
{
    for (int version = 1; version <= 8; ++version)
    {
        // Layout 5 has no place for fields, and its golden file holds none, so only that sample
        // goes without.
        std::unique_ptr<CImport_aus_Textdatei> pDefinition = SampleDefinition(version != 5);
        // SetStoreVersion answers 1 when it takes the layout and 0 when it refuses it.
        ASSERT_EQ(pDefinition->SetStoreVersion(version), 1);
        EXPECT_EQ(Image(*pDefinition), ImportGolden(Definition(version))) << "layout " << version;
    }
}

TEST_F(ImportArchiveTest, EachDefinitionLayoutReadsItsValuesOverWhatWasThere)
{
    for (int version = 1; version <= 8; ++version)
    {
        SCOPED_TRACE("layout " + std::to_string(version));
        CImport_aus_Textdatei definition;
        // The definition starts with other values and two fields, so that anything the read leaves
        // standing shows up: after layout 1 the program must be empty, not "vorher", and one field
        // must remain, not three.
        definition.SetProgramm(L"vorher");
        definition.SetDateiLoeschen(1);
        AddField(definition, NewField(L"alt"));
        AddField(definition, NewField(L"alt2"));
        ReadInto(definition, ImportGolden(Definition(version)));
        EXPECT_EQ(definition.GetDateiname(), CString(L"daten.txt"));
        EXPECT_EQ(definition.GetTrennzeichen(), CString(L"Tabulator"));
        EXPECT_EQ(definition.GetKopfzeile(), 1);
        // A value the layout does not hold falls back to its default. Layout 2 gives 1 for
        // ImportBeimOeffnen, but 0 for ProgrammVorImport, an empty program and 1 for
        // WartenNachProgramm, all of which are stored from layout 3 on.
        EXPECT_EQ(definition.GetImportBeimOeffnen(), version >= 2 ? 1 : 0);
        EXPECT_EQ(definition.GetProgrammVorImport(), version >= 3 ? 1 : 0);
        EXPECT_EQ(definition.GetProgramm(), version >= 3 ? CString(L"prog a") : CString());
        EXPECT_EQ(definition.GetWartenNachProgramm(), version >= 3 ? 0 : 1);
        EXPECT_EQ(definition.GetDateiLoeschen(), version >= 7 ? 1 : 0);
        EXPECT_EQ(definition.GetObenEinfuegen(), version >= 8 ? 1 : 0);
        ASSERT_EQ(Count(definition.GetImportFelder()), version == 5 ? 0 : 1) << "layout 5 has no fields";
        if (version != 5)
        {
            auto* pField = DYNAMIC_DOWNCAST(CImport_Feld, definition.GetImportFelder()->GetAt(0));
            ASSERT_NE(pField, nullptr);
            EXPECT_EQ(pField->GetImportname(), CString(L"Name"));
            // A field that was read must be linked to its new owner and to the array that holds
            // it, like one added by hand.
            EXPECT_EQ(pField->GetParent(), &definition);
            EXPECT_EQ(pField->GetParentArray(), definition.GetImportFelder());
        }
        // Without the no-update mode the layout that was read is not kept: even a definition read
        // from layout 1 would next be saved in layout 8.
        EXPECT_EQ(definition.GetStoreVersion(), 8) << "saving upgrades";
    }
}

TEST_F(ImportArchiveTest, UnderNoUpdateEachLayoutIsWrittenAgainAsItWasRead)
{
    // In this mode a record keeps the layout it was read in: a definition from "import_v3.bin"
    // reports 3 and writes the same bytes again, where it would otherwise report 8.
    NoUpdateModeScope keep(TRUE);
    for (int version = 1; version <= 8; ++version)
    {
        CImport_aus_Textdatei definition;
        ReadInto(definition, ImportGolden(Definition(version)));
        EXPECT_EQ(definition.GetStoreVersion(), version);
        EXPECT_EQ(Image(definition), ImportGolden(Definition(version))) << "definition " << version;
    }
    for (int version = 1; version <= 6; ++version)
    {
        CImport_Feld field;
        ReadInto(field, ImportGolden(Field(version)));
        EXPECT_EQ(field.GetStoreVersion(), version);
        EXPECT_EQ(Image(field), ImportGolden(Field(version))) << "field " << version;
    }
    // The extra column has a single layout, so it needs no loop.
    CZusatzspalte extra;
    ReadInto(extra, ImportGolden("zusatzspalte_v1.bin"));
    EXPECT_EQ(Image(extra), ImportGolden("zusatzspalte_v1.bin"));
}

TEST_F(ImportArchiveTest, LayoutFiveWithFieldsIsWrittenAsSixSoTheFieldsStay)
{
    NoUpdateModeScope keep(TRUE);
    CImport_aus_Textdatei definition;
    ReadInto(definition, ImportGolden(Definition(5)));
    EXPECT_EQ(Image(definition), ImportGolden(Definition(5))) << "without fields it stays 5";

    // With a field, layout 5 would lose data, so the next image is written in layout 6, the
    // nearest one that holds fields.
    AddField(definition, NewField(L"Name"));
    CImport_aus_Textdatei read;
    // Read back under the same mode, so GetStoreVersion tells the layout the image really has;
    // outside it the answer would be 8 whatever was written.
    ReadInto(read, Image(definition));
    EXPECT_EQ(read.GetStoreVersion(), 6);
    EXPECT_EQ(Count(read.GetImportFelder()), 1);
    // The change to 6 holds for that one image; the definition itself is not altered by being
    // written.
    EXPECT_EQ(definition.GetStoreVersion(), 5) << "the definition keeps its layout";
}

TEST_F(ImportArchiveTest, AFieldWhoseKeptLayoutCannotHoldItsChildrenIsWrittenInOneThatCan)
{
    NoUpdateModeScope keep(TRUE);
    // Stops at 5, because layout 6 is the first that stores extra columns and has nothing to give
    // way to.
    for (int version = 1; version <= 5; ++version)
    {
        SCOPED_TRACE("layout " + std::to_string(version));
        CImport_Feld field;
        ReadInto(field, ImportGolden(Field(version)));
        // None of these layouts can hold this child, so each image must come out in layout 6, from
        // which the column is read back.
        AddExtraColumn(field, NewExtraColumn(4, L"x"));
        CImport_Feld read;
        ReadInto(read, Image(field));
        EXPECT_EQ(read.GetStoreVersion(), 6);
        ASSERT_EQ(Count(read.GetZusatzspalten()), 1);
        // As with the definition, writing in a newer layout leaves the field's own store version
        // as it was.
        EXPECT_EQ(field.GetStoreVersion(), version);
    }
}

TEST_F(ImportArchiveTest, EachFieldLayoutReadsItsValuesAndTheSixthItsExtraColumn)
{
    for (int version = 1; version <= 6; ++version)
    {
        SCOPED_TRACE("layout " + std::to_string(version));
        CImport_Feld field;
        // An old child that the read must remove: layouts 1 to 5 leave no extra column at all, and
        // layout 6 leaves only its own, with column 2 instead of 9.
        AddExtraColumn(field, NewExtraColumn(9, L"alt"));
        ReadInto(field, ImportGolden(Field(version)));
        EXPECT_EQ(field.GetImportname(), CString(L"Kunde"));
        EXPECT_EQ(field.GetSpaltenname(), CString(L"Name"));
        EXPECT_EQ(field.GetSpalte(), 3);
        // No golden file brings any of these children, whatever its layout.
        EXPECT_EQ(Count(field.GetImportfelderganzungen()), 0);
        ASSERT_EQ(Count(field.GetZusatzspalten()), version == 6 ? 1 : 0) << "the file replaces the children";
        if (version == 6)
        {
            auto* pExtra = DYNAMIC_DOWNCAST(CZusatzspalte, field.GetZusatzspalten()->GetAt(0));
            ASSERT_NE(pExtra, nullptr);
            EXPECT_EQ(pExtra->GetSpaltenname(), CString(L"Ort"));
            EXPECT_EQ(pExtra->GetSpalte(), 2);
            EXPECT_EQ(pExtra->GetPrefix(), CString(L"P: "));
            EXPECT_EQ(pExtra->GetParent(), &field);
        }
        EXPECT_EQ(field.GetStoreVersion(), 6);
    }
}

TEST_F(ImportArchiveTest, TheFieldAndTheExtraColumnWriteTheirLayouts)
{
    for (int version = 1; version <= 6; ++version)
    {
        // Only layout 6 has room for the extra column, so the samples for the older layouts are
        // built without it.
        std::unique_ptr<CImport_Feld> pField = SampleField(version == 6);
        ASSERT_EQ(pField->SetStoreVersion(version), 1);
        EXPECT_EQ(Image(*pField), ImportGolden(Field(version))) << "layout " << version;
    }
    EXPECT_EQ(Image(*SampleExtraColumn()), ImportGolden("zusatzspalte_v1.bin"));
    CZusatzspalte read;
    ReadInto(read, ImportGolden("zusatzspalte_v1.bin"));
    EXPECT_EQ(read.GetSpaltenname(), CString(L"Ort"));
    EXPECT_EQ(read.GetSpalte(), 2);
    EXPECT_EQ(read.GetPrefix(), CString(L"P: "));
}

TEST_F(ImportArchiveTest, AnUnknownLayoutThrowsAndNoRecordTakesAStoreVersionWithoutLayout)
{
    // Each row pairs a file one layout above the newest with an empty record to read it into, as
    // "import_v9.bin" for a definition whose newest layout is 8.
    const struct
    {
        const char* golden;
        std::unique_ptr<CDefinitionRecord> pRecord;
        int newest;
    } cases[] = {
        {"import_v9.bin", std::make_unique<CImport_aus_Textdatei>(), 8},
        {"field_v7.bin", std::make_unique<CImport_Feld>(), 6},
        {"zusatzspalte_v2.bin", std::make_unique<CZusatzspalte>(), 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.golden);
        bool thrown = false;
        try
        {
            ReadInto(*c.pRecord, ImportGolden(c.golden));
        }
        catch (CArchiveException* e)
        {
            // Only badSchema counts; an archive error of another cause, such as a file cut short,
            // leaves thrown false and fails the test.
            thrown = e->m_cause == CArchiveException::badSchema;
            // MFC exceptions are caught by pointer and must be released with Delete().
            e->Delete();
        }
        EXPECT_TRUE(thrown);
        // Tries both sides of the valid range; for a definition these are 0, -1 and 9.
        for (const int version : {0, -1, c.newest + 1})
            EXPECT_EQ(c.pRecord->SetStoreVersion(version), 0) << version;
        // Neither the failed read nor the refused versions may have changed the store version.
        EXPECT_EQ(c.pRecord->GetStoreVersion(), c.newest);
    }
}

TEST_F(ImportArchiveTest, NewRecordsStoreAndReportTheirNewestLayout)
{
    CImport_aus_Textdatei definition;
    CImport_Feld field;
    CZusatzspalte extra;
    EXPECT_EQ(definition.GetStoreVersion(), 8);
    EXPECT_EQ(definition.GetCurrentVersion(), 8);
    EXPECT_EQ(field.GetStoreVersion(), 6);
    EXPECT_EQ(field.GetCurrentVersion(), 6);
    EXPECT_EQ(extra.GetStoreVersion(), 1);
    EXPECT_EQ(extra.GetCurrentVersion(), 1);
    EXPECT_EQ(definition.GetFieldText(L"CurrentVersion_Import_aus_Textdatei"), CString()) << "no field here";
    EXPECT_EQ(definition.GetFieldText(L"StoreVersion_Import_aus_Textdatei"), CString());
    EXPECT_EQ(field.GetFieldText(L"StoreVersion_Import_Feld"), CString());
}

TEST_F(ImportArchiveTest, OnlyLayoutsFromFourOnCarryTheDefinitionsNote)
{
    // The two layouts on either side of the boundary: 3 drops the note, 4 stores it.
    for (const int version : {3, 4})
    {
        std::unique_ptr<CImport_aus_Textdatei> pDefinition = SampleDefinition(false);
        auto* pNote = new CDataNote; // the definition's
        pNote->SetId(7);
        pDefinition->SetDataNote(pNote);
        ASSERT_EQ(pDefinition->SetStoreVersion(version), 1);
        // An archive writes the class name ahead of the first object of a class, so looking for
        // "CDataNote" in the bytes tells whether a note was stored, independently of the reading
        // code checked afterwards.
        const Bytes image = Image(*pDefinition);
        const std::string text(image.begin(), image.end());
        EXPECT_EQ(text.find("CDataNote") != std::string::npos, version == 4) << "layout " << version;
        CImport_aus_Textdatei read;
        ReadInto(read, image);
        // Asserted, since the next step uses the note that was read; for layout 3 there must be
        // none.
        ASSERT_EQ(read.GetDataNote() != nullptr, version == 4);
        if (version == 4)
        {
            EXPECT_EQ(read.GetDataNote()->GetId(), 7);
        }
    }
}

TEST_F(ImportArchiveTest, AFolderStillWritesTheBytesItWasReadFrom)
{
    EnsureFolderClassesRegistered();
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/folders/ordner_layout_17.bin", std::ios::binary);
    const Bytes image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened gives an empty image too, so the test ends here instead of
    // reading nothing.
    ASSERT_FALSE(image.empty());
    COrdner folder;
    ReadInto(folder, image);
    EXPECT_EQ(Image(folder), image);
}

TEST_F(ImportArchiveTest, ACloneCarriesTheFieldsOfTheOldLayoutsOnly)
{
    for (int version = 1; version <= 8; ++version)
    {
        SCOPED_TRACE("layout " + std::to_string(version));
        // The sample has its field for every layout, layout 5 included, so a copy without one has
        // lost it on the way.
        std::unique_ptr<CImport_aus_Textdatei> pDefinition = SampleDefinition();
        ASSERT_EQ(pDefinition->SetStoreVersion(version), 1);
        CImport_aus_Textdatei copy;
        ReadInto(copy,
                 StoreBytes(
                     [&](CArchive& ar)
                     {
                         // The file name "." is what sets this round trip apart from the others;
                         // it is set before Serialize runs and passed to ReadInto as well, so that
                         // both archives carry it.
                         ar.m_strFileName = L".";
                         pDefinition->Serialize(ar);
                     }),
                 L".");
        EXPECT_EQ(copy.GetDateiname(), CString(L"daten.txt"));
        // Under that name a copy in layout 4 has the one field and a copy in layout 5 has none.
        // Layouts 6 to 8 leave it out as well, though they do store fields in an ordinary file.
        EXPECT_EQ(Count(copy.GetImportFelder()), version <= 4 ? 1 : 0);
    }
}
} // namespace
