// The folder's seventeen stored layouts against the golden images of
// tests/data/folders/, made by make_folder_golden.py there.
#include "FolderTestSupport.h"

#include "foundation/system/jobs/JobList.h"
#include "platform/Exceptions.h"

#include <set>

namespace
{
// The stored fields of each layout, as the images hold them; every other field keeps
// the value a new folder has (the read resets the shortcut and the last three flags).
const std::set<std::string> StoredFields(int layout)
{
    // From layout 2 on, fields are only added, so each threshold below builds on the ones before
    // it. Layout 9, for example, has these six plus Bezeichner, Alphabetisch, aktuell and
    // NichtSuchen. Layouts 3, 6, 8, 13 and 16 add no field to their predecessor.
    const std::set<std::string> v2 = {"Pfad", "Memo", "Dateibezeichnung", "Anzahl", "Naechste", "Taste"};
    std::set<std::string> fields;
    // Layout 1 has no shortcut and therefore cannot start from the common set.
    if (layout == 1)
        return {"Pfad", "Memo", "Dateibezeichnung", "Anzahl", "Naechste"};
    fields = v2;
    if (layout >= 4)
        fields.insert("Bezeichner");
    if (layout >= 5)
        fields.insert("Alphabetisch");
    if (layout >= 7)
        fields.insert("aktuell");
    if (layout >= 9)
        fields.insert("NichtSuchen");
    if (layout >= 10)
        fields.insert({"Erfassen", "ScanDatum", "Oben"});
    if (layout >= 11)
        fields.insert("Struktur");
    if (layout >= 12)
        fields.insert("Index");
    if (layout >= 14)
        fields.insert("Manuell");
    if (layout >= 15)
        fields.insert("Ziehen");
    if (layout >= 17)
        fields.insert("Farbe");
    return fields;
}

void ExpectFields(COrdner& folder, int layout)
{
    const std::set<std::string> stored = StoredFields(layout);
    // The keys are this test's own labels and must be spelt as in StoredFields; a misspelt one
    // counts as not stored and makes the check expect the default.
    auto has = [&](const char* name) { return stored.count(name) > 0; };
    const CString n = CString(std::to_wstring(layout).c_str());
    SCOPED_TRACE("layout " + std::to_string(layout));
    EXPECT_EQ(folder.GetPfad(), has("Pfad") ? L"akte_" + n : CString());
    EXPECT_EQ(folder.GetBezeichner(), has("Bezeichner") ? L"Akte " + n : CString());
    // Memo and the three fields after it are in every layout, so they are checked without a
    // condition. The layout's number is part of some values: layout 5 has "Notiz 5" and the next
    // id 105.
    EXPECT_EQ(folder.GetMemo(), L"Notiz " + n);
    EXPECT_EQ(folder.GetDateibezeichnung(), CString(L"Scan"));
    EXPECT_EQ(folder.GetAnzahl_Stellen(), 6);
    EXPECT_EQ(folder.Getnachste_ID(), 100 + layout);
    EXPECT_EQ(folder.GetSchnelltaste_Strg_(), has("Taste") ? layout : 0);
    // The images hold the opposite of the default for the flags. A new folder has aktuell at 1 and
    // the images hold 0, so a flag that was not read shows up.
    EXPECT_EQ(folder.Getaktuell(), has("aktuell") ? 0 : 1);
    EXPECT_EQ(folder.GetOrdner_alphabetisch_sortieren(), has("Alphabetisch") ? 0 : 1);
    EXPECT_EQ(folder.GetNicht_bei_der_Suche_einbeziehen(), has("NichtSuchen") ? 1 : 0);
    EXPECT_EQ(folder.GetErfassen_mit___(), has("Erfassen") ? 1 : 0);
    EXPECT_EQ(folder.GetScan_Datum_ubernehmen(), has("ScanDatum") ? 1 : 0);
    EXPECT_EQ(folder.Getoben_einfugen(), has("Oben") ? 1 : 0);
    EXPECT_EQ(folder.GetStruktur_speichern(), has("Struktur") ? 1 : 0);
    EXPECT_EQ(folder.GetVerwende_Indexdatei(), has("Index") ? 1 : 0);
    EXPECT_EQ(folder.GetDateiname_manuell_vergeben(), has("Manuell") ? 1 : 0);
    EXPECT_EQ(folder.GetAllowDocumentsMoveFromThisFolder_DragDrop(), has("Ziehen") ? 1 : 0);
    EXPECT_EQ(folder.GetFarbe(), has("Farbe") ? 2 : 0);
}

std::string Name(int layout, const char* suffix = "")
{
    char name[64];
    // Layout 4 with the suffix "_as_17" gives "ordner_layout_04_as_17.bin"; the number is padded
    // to two digits.
    std::snprintf(name, sizeof name, "ordner_layout_%02d%s.bin", layout, suffix);
    return name;
}
} // namespace

TEST_F(FolderTest, EveryLayoutReadsToItsFieldsAndIsWrittenAsLayout17)
{
    for (int layout = 1; layout <= 17; ++layout)
    {
        COrdner folder;
        ReadImage(folder, FolderGolden(Name(layout)));
        ExpectFields(folder, layout);
        // A normal read lifts the folder to the newest layout, so the bytes written differ from
        // those read and have golden files of their own.
        EXPECT_EQ(folder.GetStoreVersion(), 17);
        EXPECT_EQ(WriteImage(folder), FolderGolden(Name(layout, "_as_17"))) << "layout " << layout;
    }
}

TEST_F(FolderTest, WithStoredVersionsKeptEveryLayoutIsWrittenAsItsOwnBytes)
{
    // Must be set before the read: the folder then keeps the layout number it was read with, and
    // writing follows that number.
    NoUpdateMode = TRUE;
    for (int layout = 1; layout <= 17; ++layout)
    {
        COrdner folder;
        ReadImage(folder, FolderGolden(Name(layout)));
        EXPECT_EQ(folder.GetStoreVersion(), layout);
        EXPECT_EQ(WriteImage(folder), FolderGolden(Name(layout))) << "layout " << layout;
    }
}

TEST_F(FolderTest, Layout4HoldsMemoBeforePfadAndLayout3IgnoresItsExtraInteger)
{
    COrdner xyz;
    // Three different one-letter texts reveal a swapped order: in this layout the second text
    // belongs to Memo and the third to Pfad.
    ReadImage(xyz, FolderGolden("ordner_layout_04_xyz.bin"));
    EXPECT_EQ(xyz.GetBezeichner(), CString(L"x"));
    EXPECT_EQ(xyz.GetMemo(), CString(L"y"));
    EXPECT_EQ(xyz.GetPfad(), CString(L"z"));

    NoUpdateMode = TRUE;
    COrdner extra;
    ReadImage(extra, FolderGolden("ordner_layout_03_extra.bin"));
    ExpectFields(extra, 3);
    // The expected bytes are those of the plain layout 3 image, so the extra integer is skipped on
    // reading and not written again.
    EXPECT_EQ(WriteImage(extra), FolderGolden("ordner_layout_03.bin"));
}

TEST_F(FolderTest, ALayoutOutside1To17IsRefusedOnReadAndByName)
{
    for (int bad : {0, 18})
    {
        std::string image = FolderGolden(Name(17));
        // The image begins with the layout number. 0 and 18 are the nearest values outside the
        // valid range.
        image[0] = static_cast<char>(bad);
        COrdner folder;
        // A value set beforehand shows that the refused read has not touched the folder's memo.
        folder.SetMemo(L"vorher");
        try
        {
            ReadImage(folder, image);
            ADD_FAILURE() << "layout " << bad << " was read";
        }
        catch (CArchiveException* e)
        {
            EXPECT_EQ(e->m_cause, CArchiveException::badSchema);
            // MFC exceptions are caught by pointer and have to be released with Delete.
            e->Delete();
        }
        EXPECT_EQ(folder.GetMemo(), CString(L"vorher"));
    }
    COrdner folder;
    // A refused number returns 0 and leaves the version as it was; 9 lies within the range and is
    // taken.
    EXPECT_EQ(folder.SetFieldText(L"StoreVersion_Ordner", L"18"), 0);
    EXPECT_EQ(folder.SetFieldText(L"StoreVersion_Ordner", L"0"), 0);
    EXPECT_EQ(folder.GetStoreVersion(), 17);
    EXPECT_EQ(folder.SetFieldText(L"StoreVersion_Ordner", L"9"), 1);
    EXPECT_EQ(folder.GetStoreVersion(), 9);
}

TEST_F(FolderTest, SubFoldersAreStoredOnlyWithStruktur_speichern)
{
    for (int keep : {0, 1})
    {
        COrdner folder;
        folder.SetStruktur_speichern(keep);
        for (const wchar_t* name : {L"eins", L"zwei"})
        {
            auto* pChild = new COrdner; // owned by the folder's list
            pChild->SetPfad(name);
            CObArray* pList = folder.GetOrdnerList();
            CTreeEntry::AttachAsChild(pChild, pList, &folder, 0);
        }
        COrdner read;
        // The round trip goes through bytes into a second folder, so its children are new objects.
        ReadImage(read, WriteImage(folder));
        ASSERT_EQ(read.GetOrdnerList()->GetSize(), keep ? 2 : 0);
        if (keep)
        {
            auto* pSecond = static_cast<COrdner*>(read.GetOrdnerList()->GetAt(1));
            EXPECT_EQ(pSecond->GetPfad(), CString(L"zwei"));
            // The links must lead to the folder that was read into, not to the one that was
            // written.
            EXPECT_EQ(pSecond->GetParent(), &read);
            EXPECT_EQ(pSecond->GetParentArray(), read.GetOrdnerList());
        }
    }
}

TEST_F(FolderTest, AnEmptySlotIsGoneAfterTheFolderWasWritten)
{
    COrdner folder;
    folder.SetStruktur_speichern(1);
    folder.GetOrdnerList()->Add(nullptr);
    // The image is not needed here. Writing changes the source folder itself by removing the empty
    // slot from its list.
    WriteImage(folder);
    EXPECT_EQ(folder.GetOrdnerList()->GetSize(), 0);
}

TEST_F(FolderTest, AFolderUnderAnArchiveOfLayout1ReadsBackFieldForField)
{
    const std::string path = m_Folder / "alt.orp";
    CScratchFolder::Write(path, FolderGolden("project_archive_v1_folder.orp"));
    auto document = std::make_unique<CORVA_Dokument>();
    ASSERT_TRUE(document->OnOpenDocument(CString(path.c_str())));
    auto* pArchive = static_cast<CVerzeichnis*>(document->GetProjekt()->GetVerzeichnisse()->GetAt(0));
    ASSERT_EQ(pArchive->GetOrdnerList()->GetSize(), 1);
    auto* pFolder = static_cast<COrdner*>(pArchive->GetOrdnerList()->GetAt(0));
    ExpectFields(*pFolder, 17);
    EXPECT_EQ(pFolder->GetParent(), pArchive);
    // A new folder answers "-" here, so "3" can only have come from the archive.
    EXPECT_EQ(pFolder->GetFieldText(L"DataNoteId"), CString(L"3"));
    RemoveJobByName(L"jbAktualisieren");
}
