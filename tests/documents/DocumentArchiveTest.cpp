// The document's stored image in its thirteen layouts, against the golden files of
// tests/data/documents/, made byte by byte by make_document_golden.py.
#include "DocumentTestSupport.h"

#include "../model/ArchiveFiles.h"

#include "foundation/system/dates/DateTexts.h"
#include "model/TreeDocument.h"
#include "platform/Exceptions.h"
#include "platform/MemFile.h"

#include <map>
#include <set>

namespace
{
// The fields each layout holds, as the stored files have them.
const std::map<int, std::set<std::wstring>>& HeldFields()
{
    // Built once, on the first call, and shared by later ones.
    static const std::map<int, std::set<std::wstring>> held = []
    {
        std::map<int, std::set<std::wstring>> m;
        m[1] = {L"Bezeichnung", L"Dateiname", L"Datumsangabe", L"Datum"};
        // Each layout starts as a copy of the one before and adds its new fields, so a field once
        // stored stays in all later layouts.
        m[2] = m[1];
        m[2].insert(L"Zeit");
        // Layout 3 adds no field of the record itself; from here on a fixture carries a follow
        // page, which the reading test checks with version >= 3.
        m[3] = m[2];
        m[4] = m[3];
        m[4].insert({L"noch_mal_uberprufen", L"uberpruft", L"Uberpruft_von"});
        m[5] = m[4];
        m[5].insert(L"Loschen");
        m[6] = m[5];
        m[6].insert({L"nicht_automatisch_indizieren", L"ist_automatisch_indiziert_worden"});
        m[7] = m[6];
        // The same fields as layout 6; likewise 11 repeats 10. They keep their own entries because
        // the test looks up every number from 1 to 13.
        m[8] = m[7];
        m[8].insert({L"Keywort", L"Kommentar"});
        m[9] = m[8];
        m[9].insert({L"wurde_mit_Texterkennung_bearbeitet", L"Texterkennungsdatei"});
        m[10] = m[9];
        m[10].insert(L"Scandatum");
        m[11] = m[10];
        m[12] = m[11];
        m[12].insert({L"Eingangsdatum", L"Eingangsdatumsangabe"});
        m[13] = m[12];
        m[13].insert({L"Verfallsdatum", L"Verfallsdatumsangabe"});
        return m;
    }();
    return held;
}

CString Day(int year, int month, int day)
{
    // Goes through the program's own formatting, so the expected text has the form in which the
    // record gives out its dates.
    return FormatDate(COleDateTime(year, month, day, 0, 0, 0));
}

// The values of the fixtures' main record, as their text forms.
const std::map<std::wstring, CString>& FixtureValues()
{
    // Besides the expected values, this table supplies the names for FillWithEarlierValues, so a
    // field added here is also filled beforehand and compared in every layout.
    static const std::map<std::wstring, CString> values = {
        {L"Bezeichnung", L"Rechnung Stadtwerke"},
        {L"Dateiname", L"B000001.tif"},
        {L"Keywort", L"Rechnung;Strom"},
        {L"Datum", Day(2024, 2, 15)},
        {L"Zeit", L"10:30"},
        {L"Eingangsdatum", Day(2024, 2, 16)},
        {L"Verfallsdatum", Day(2024, 3, 31)},
        {L"Kommentar", L"bezahlt"},
        {L"Scandatum", Day(2024, 2, 17)},
        {L"nicht_automatisch_indizieren", L"1"},
        {L"noch_mal_uberprufen", L"1"},
        {L"uberpruft", L"1"},
        {L"Uberpruft_von", L"Anna"},
        {L"Loschen", L"1"},
        {L"ist_automatisch_indiziert_worden", L"1"},
        {L"wurde_mit_Texterkennung_bearbeitet", L"1"},
        {L"Texterkennungsdatei", L"ocr_0001.tif"},
        {L"Datumsangabe", L"1"},
        {L"Eingangsdatumsangabe", L"1"},
        {L"Verfallsdatumsangabe", L"1"},
    };
    return values;
}

// Values that no fixture holds, so a field a layout lacks shows whether it kept its value.
void FillWithEarlierValues(CDokumentendatei& record)
{
    for (const auto& [name, value] : FixtureValues())
    {
        // Dates are told by their names; the remaining fields are told apart by their fixture
        // value in the next step.
        const bool date = name == L"Datum" || name == L"Eingangsdatum" || name == L"Verfallsdatum" ||
                          name == L"Scandatum";
        // Rests on "1" appearing in the table for number fields only. A text field with the
        // fixture value "1" would be filled with "0" as if it were a number.
        const bool text = value != L"1" && !date;
        // For example, Datum becomes 1 January 2000, Kommentar becomes "vorher" and uberpruft
        // becomes "0", each different from its fixture value.
        record.SetFieldText(name.c_str(), date ? Day(2000, 1, 1) : text ? CString(L"vorher") : CString(L"0"));
    }
}
} // namespace

TEST_F(DocumentTest, ANewRecordWritesTheNewestLayoutWithItsDefaults)
{
    // Edge case of the layout: note, three empty texts, invalid dates, zero ints, two empty lists.
    CTreeDocument document;
    CDokumentendatei record;
    // The document is declared before the record and so outlives it.
    record.SetDocument(&document);
    EXPECT_EQ(Image(record), ReadDocumentGolden("document_new_v13.bin"));
}

TEST_F(DocumentTest, EveryLayoutReadsItsFieldsAndLeavesTheOthersAsTheyWere)
{
    for (int version = 1; version <= 13; ++version)
    {
        SCOPED_TRACE(version);
        CDokumentendatei record;
        FillWithEarlierValues(record);
        Load(record, ReadDocumentGolden("document_v" + std::to_string(version) + ".bin"));
        const std::set<std::wstring>& held = HeldFields().at(version);
        // A twin that is filled alike but never loaded. It supplies the expected text of the
        // fields a layout lacks, after the same way through setter and getter.
        CDokumentendatei earlier;
        FillWithEarlierValues(earlier);
        for (const auto& [name, value] : FixtureValues())
        {
            // Copying character by character into a narrow string works because the field names
            // are plain ASCII.
            SCOPED_TRACE(std::string(name.begin(), name.end()));
            // In layout 4, for instance, Bezeichnung is held and must read "Rechnung Stadtwerke",
            // while Scandatum comes only with layout 10 and must still show 1 January 2000.
            const CString expected = held.count(name) ? value : earlier.GetFieldText(name.c_str());
            EXPECT_EQ(record.GetFieldText(name.c_str()), expected);
        }
        EXPECT_EQ(record.GetWiedervorlagen()->GetSize(), 0);
        // An ASSERT, because the lines below reach into the list and need the page to be there.
        ASSERT_EQ(record.GetFolgeseiten()->GetSize(), version >= 3 ? 1 : 0);
        if (version >= 3)
        {
            CDokumentendatei* pPage = PageAt(record, 0);
            EXPECT_EQ(pPage->GetBezeichnung(), L"Seite 2");
            // Parent and list are set during the load; the page must point to the record that was
            // read into.
            EXPECT_EQ(pPage->GetParent(), &record);
            EXPECT_EQ(pPage->GetParentArray(), record.GetFolgeseiten());
            EXPECT_TRUE(pPage->IsFollowPage());
        }
        EXPECT_EQ(record.GetMarkiert(), 0);
        // Whatever layout the bytes had, the record stands at 13 after this load. Keeping the
        // stored number takes the mode that the next test switches on.
        EXPECT_EQ(record.GetStoreVersion(), 13);
    }
}

TEST_F(DocumentTest, KeptStoredVersionsWriteLayoutsEightAndTwelveBackByteForByte)
{
    // Covers both the load and the write. With it a record read from layout 8 is written as layout
    // 8, so its image can be compared with the very file it came from.
    NoUpdateModeScope keep(TRUE);
    for (const char* name : {"document_v8.bin", "document_v12.bin"})
    {
        SCOPED_TRACE(name);
        CDokumentendatei record;
        Load(record, ReadDocumentGolden(name));
        EXPECT_EQ(Image(record), ReadDocumentGolden(name));
    }
}

TEST_F(DocumentTest, WithoutKeepingStoredVersionsLayoutEightIsWrittenAsThirteen)
{
    NoUpdateModeScope upgrade(FALSE);
    CDokumentendatei record;
    // Layout 8 has no Scandatum, Eingangsdatum or Verfallsdatum. The load leaves them alone, so
    // the upgraded image holds what a new record has there.
    Load(record, ReadDocumentGolden("document_v8.bin"));
    EXPECT_EQ(Image(record), ReadDocumentGolden("document_v8_upgraded.bin"));
}

TEST_F(DocumentTest, AVersionWithoutLayoutFailsTheLoadInsteadOfReadingTheNumberOnly)
{
    // The numbers just outside the valid range of 1 to 13.
    for (int version : {0, 14})
    {
        SCOPED_TRACE(version);
        std::string bytes = ReadDocumentGolden("document_v13.bin");
        // The image begins with its version. Changing the first byte turns 13 into 0 or 14 and
        // leaves everything behind it as valid layout 13, so only the number can make the load
        // fail.
        bytes[0] = static_cast<char>(version);
        CDokumentendatei record;
        CArchiveException* pCaught = nullptr;
        try
        {
            Load(record, bytes);
        }
        catch (CArchiveException* e)
        {
            pCaught = e;
        }
        // Checked after the try block, so a load that throws nothing fails here too.
        ASSERT_NE(pCaught, nullptr);
        EXPECT_EQ(pCaught->m_cause, CArchiveException::badSchema);
        // MFC throws its exceptions as pointers and leaves it to the catcher to release them
        // through Delete.
        pCaught->Delete();
    }
}

TEST_F(DocumentTest, AStoreVersionWithoutLayoutIsRefused)
{
    CDokumentendatei record;
    for (const wchar_t* text : {L"0", L"14", L"-3"})
    {
        // A refused number is reported as 0 and changes nothing: the record stays at 13. An
        // accepted one, as with 8 below, returns 1.
        EXPECT_EQ(record.SetFieldText(L"StoreVersion_Dokumentendatei", text), 0);
        EXPECT_EQ(record.GetStoreVersion(), 13);
    }
    EXPECT_EQ(record.SetFieldText(L"StoreVersion_Dokumentendatei", L"8"), 1);
    EXPECT_EQ(record.GetStoreVersion(), 8);
}

TEST_F(DocumentTest, NullAndInvalidPagesAreDroppedFromTheListBeforeWriting)
{
    CDokumentendatei record;
    AddPage(record, L"a.tif");
    record.GetFolgeseiten()->Add(nullptr);
    // An address with all bits set: not null, yet no object. The write has to recognise it without
    // following it.
    record.GetFolgeseiten()->Add(reinterpret_cast<CObject*>(~static_cast<uintptr_t>(0)));
    AddPage(record, L"b.tif");
    const std::string image = Image(record);
    // Writing cleans the record's own list, not just the image: of the four slots a, null, invalid
    // and b two remain, and b moves from index 3 to 1.
    ASSERT_EQ(record.GetFolgeseiten()->GetSize(), 2);
    EXPECT_EQ(PageAt(record, 1)->GetDateiname(), L"b.tif");

    CDokumentendatei read;
    Load(read, image);
    ASSERT_EQ(read.GetFolgeseiten()->GetSize(), 2);
    EXPECT_EQ(PageAt(read, 0)->GetDateiname(), L"a.tif");
    EXPECT_EQ(PageAt(read, 1)->GetDateiname(), L"b.tif");
}

TEST_F(DocumentTest, AnElementOfTheWrongClassLeavesAnEmptySlotTheNextWriteDrops)
{
    CDokumentendatei record;
    record.GetWiedervorlagen()->Add(new CDokumentendatei); // owned by the list; not a follow-up
    auto* pFollowUp = new CWiedervorlage;                     // owned by the list
    pFollowUp->SetBezeichnung(L"Anrufen");
    record.GetWiedervorlagen()->Add(pFollowUp);
    CDokumentendatei read;
    Load(read, Image(record));
    ASSERT_EQ(read.GetWiedervorlagen()->GetSize(), 2);
    // The wrong element becomes null instead of being skipped, so the follow-up behind it keeps
    // index 1.
    EXPECT_EQ(read.GetWiedervorlagen()->GetAt(0), nullptr);
    auto* pRead = DYNAMIC_DOWNCAST(CWiedervorlage, read.GetWiedervorlagen()->GetAt(1));
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetBezeichnung(), L"Anrufen");
    EXPECT_EQ(pRead->GetParent(), &read);
    // Called only for its effect on the list; the bytes are not needed.
    Image(read);
    EXPECT_EQ(read.GetWiedervorlagen()->GetSize(), 1);
}

TEST_F(DocumentTest, AReadReplacesTheChildrenTheRecordHad)
{
    CDokumentendatei record;
    AddPage(record, L"alt.tif");
    Load(record, ReadDocumentGolden("document_v13.bin"));
    // One page, not two: the old page is replaced, not joined by the one from the file.
    ASSERT_EQ(record.GetFolgeseiten()->GetSize(), 1);
    EXPECT_EQ(PageAt(record, 0)->GetDateiname(), L"B000002.tif");
}

TEST_F(DocumentTest, ACloneArchiveLeavesTheTargetsChildrenAsTheyWere)
{
    CDokumentendatei source;
    source.SetBezeichnung(L"Quelle");
    AddPage(source, L"quelle_2.tif");
    CDokumentendatei target;
    AddPage(target, L"ziel_2.tif");
    target.GetWiedervorlagen()->Add(new CWiedervorlage); // owned by the list
    CMemFile file(1024);
    {
        CArchive store(&file, CArchive::store);
        // The dot as file name marks the archive as a clone's; it is set for storing and again for
        // loading.
        store.m_strFileName = L".";
        source.Serialize(store);
        // Closing flushes what the archive still buffers into the memory file; it has to happen
        // before the file is read.
        store.Close();
    }
    // Writing left the position at the end, where a load would find nothing.
    file.SeekToBegin();
    {
        CArchive load(&file, CArchive::load);
        load.m_strFileName = L".";
        target.Serialize(load);
        load.Close();
    }
    EXPECT_EQ(target.GetBezeichnung(), L"Quelle");
    // Only the record's own fields came across. Its page is still the target's, and the source's
    // page was not added.
    ASSERT_EQ(target.GetFolgeseiten()->GetSize(), 1);
    EXPECT_EQ(PageAt(target, 0)->GetDateiname(), L"ziel_2.tif");
    EXPECT_EQ(target.GetWiedervorlagen()->GetSize(), 1);
}

TEST_F(DocumentTest, ACopyOfContentBringsTheChildrenAlongReparented)
{
    CDokumentendatei source;
    AddPage(source, L"quelle_2.tif");
    CDokumentendatei copy;
    // Unlike the clone archive above, this way also brings the children over.
    ASSERT_EQ(copy.CopyContentFrom(&source), 1);
    ASSERT_EQ(copy.GetFolgeseiten()->GetSize(), 1);
    EXPECT_EQ(PageAt(copy, 0)->GetParent(), &copy);
    // The pages must be two separate objects, as each record's list owns its own.
    EXPECT_NE(PageAt(copy, 0), PageAt(source, 0));
}
