// The folder takes in its directory: sub-folders for sub-directories (with their info
// files), document records for document files, as deep as its counter allows.

#include "ReconcileTestSupport.h"

#include "folders/OrdnerInfoFile.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ObjectFactory.h"

#include <filesystem>

namespace
{
// Lays out files and directories in a scratch folder, lets folders of the tree take them in, and
// checks the resulting lists and file-name map. The disk must be prepared before SyncWithDirectory
// or Synchronize is called, since the records are made from what lies there. SyncWithDirectory
// takes a depth counter that limits how far down documents are collected. One test needs no files
// and rebuilds the map from records alone.
CString DirectoryOf(const CScratchFolder& folder, const std::string& relative)
{
    return FromUTF8(folder / relative);
}
} // namespace

TEST_F(ReconcileTest, FolderDepthZeroTakesInTwoLevelsUnlimitedTheWholeTree)
{
    MakeFile("Akten/a.pdf");
    MakeFile("Akten/X/b.pdf");
    MakeFile("Akten/X/Y/c.pdf");
    struct Case
    {
        int start;
        INT_PTR deepest;
    };
    // Starting at 0, Akten and X receive their documents, while Y appears as a folder without any.
    // Starting at -999999, c.pdf in Y is taken in as well.
    for (const Case c : {Case{0, 0}, Case{-999999, 1}})
    {
        COrdner* pAkten = AddFolder(L"Akten");
        int depth = c.start;
        pAkten->SyncWithDirectory(depth);
        // The counter comes back as it went in, so a caller can use the same variable for further
        // calls.
        EXPECT_EQ(depth, c.start);
        ASSERT_EQ(pAkten->GetDokumente()->GetSize(), 1);
        COrdner* pX = FolderAt(pAkten->GetOrdnerList(), 0);
        EXPECT_EQ(pX->GetDokumente()->GetSize(), 1);
        COrdner* pY = FolderAt(pX->GetOrdnerList(), 0);
        EXPECT_EQ(pY->GetPfad(), L"Y");
        EXPECT_EQ(pY->GetDokumente()->GetSize(), c.deepest) << "start " << c.start;
        // Empties the archive so that the next case starts with a new Akten; the files on disk are
        // used again.
        m_pArchive->DeleteOrdner();
    }
}

TEST_F(ReconcileTest, FoldersThatAreNotReconciled)
{
    MakeFile("Akten/a.pdf");
    COrdner* pEmpty = AddFolder(L"");
    // The shown name matches the directory but Pfad is empty. The folder finds its directory by
    // Pfad, so nothing is taken in.
    pEmpty->SetBezeichner(L"Akten");
    int depth = 0;
    pEmpty->SyncWithDirectory(depth);
    EXPECT_FALSE(pEmpty->HasDokumente());

    COrdner* pOld = AddFolder(L"Akten");
    pOld->Setaktuell(0);
    // Being not current is not enough to be skipped; the option must be on too. Once it is off
    // again, the same folder is visible and reconciled although aktuell is still 0.
    g_Options.Setnur_aktuelle_Ordner_anzeigen(1);
    pOld->SyncWithDirectory(depth);
    EXPECT_FALSE(pOld->HasDokumente());
    EXPECT_EQ(pOld->IsVisible(), 0);
    g_Options.Setnur_aktuelle_Ordner_anzeigen(0);
    EXPECT_EQ(pOld->IsVisible(), 1);
    pOld->SyncWithDirectory(depth);
    EXPECT_EQ(pOld->GetDokumente()->GetSize(), 1);
}

TEST_F(ReconcileTest, ANewSubFolderComesFirstWithItsInfoFile)
{
    MakeDirectory("Akten/Alt");
    MakeDirectory("Akten/Post");
    {
        COrdner stored;
        stored.SetPfad(L"Post");
        stored.SetBezeichner(L"Posteingang");
        stored.SetDateibezeichnung(L"Brief");
        // The stored folder lives only in this block, so "Posteingang" and "Brief" can reach the
        // tree only through the info file.
        ASSERT_TRUE(WriteInfData(&stored, DirectoryOf(m_Folder, "Akten/Post/Ordner.inf")));
    }
    COrdner* pAkten = AddFolder(L"Akten");
    COrdner* pAlt = AddFolder(L"Alt", pAkten);
    int depth = 0;
    pAkten->SyncWithDirectory(depth);
    ASSERT_EQ(pAkten->GetOrdnerList()->GetSize(), 2);
    COrdner* pFirst = FolderAt(pAkten->GetOrdnerList(), 0);
    EXPECT_EQ(pFirst->GetPfad(), L"Post");
    EXPECT_EQ(pFirst->GetBezeichner(), L"Posteingang");
    EXPECT_EQ(pFirst->GetDateibezeichnung(), L"Brief");
    // Alt is still the same object: a sub-folder already known is kept, not replaced.
    EXPECT_EQ(pAkten->GetOrdnerList()->GetAt(1), pAlt);
}

TEST_F(ReconcileTest, FileNamesKeepTheirCaseAndMatchWithoutIt)
{
    MakeFile("Akten/scan.pdf");
    MakeFile("Akten/bild0004.tif");
    COrdner* pAkten = AddFolder(L"Akten");
    auto* pKnown = static_cast<CTreeEntry*>(CreateTreeObjectByTypeName(L"Dokumentendatei"));
    // The record differs from the file on disk only in case. It counts as the same document, so
    // two files and one known record give two entries, not three.
    pKnown->SetFieldText(L"Dateiname", L"BILD0004.TIF");
    CObArray* pList = pAkten->GetDokumente();
    CTreeEntry::AttachAsChild(pKnown, pList, pAkten, 0);
    int depth = 0;
    pAkten->SyncWithDirectory(depth);
    ASSERT_EQ(pAkten->GetDokumente()->GetSize(), 2);
    CTreeEntry* pScan = static_cast<CTreeEntry*>(pAkten->GetDokumente()->GetAt(1));
    EXPECT_EQ(pScan->GetFieldText(L"Dateiname"), L"scan.pdf");
    // The description of a new record is its file name without the extension.
    EXPECT_EQ(pScan->GetFieldText(L"Bezeichnung"), L"scan");
    CObject* pMapped = nullptr;
    // The map's key is in upper case, while the record's own field keeps the case found on disk.
    EXPECT_TRUE(pAkten->GetDocumentMap().Lookup(L"SCAN.PDF", pMapped));
    EXPECT_EQ(pMapped, pScan);
}

TEST_F(ReconcileTest, RebuildingTheMapDestroysTheSecondDocumentOfAName)
{
    COrdner* pAkten = AddFolder(L"Akten");
    auto add = [&](const wchar_t* name)
    {
        auto* pRecord = static_cast<CTreeEntry*>(CreateTreeObjectByTypeName(L"Dokumentendatei"));
        pRecord->SetFieldText(L"Dateiname", name);
        CObArray* pList = pAkten->GetDokumente();
        CTreeEntry::AttachAsChild(pRecord, pList, pAkten, 0);
        return pRecord;
    };
    CTreeEntry* pFirst = add(L"Bild0001.tif");
    CTreeEntry* pSecond = add(L"BILD0001.TIF");
    // The same record in a second slot only loses that slot.
    CTreeEntry* pOther = add(L"Brief.pdf");
    // The list now has four slots: two records sharing a name and one record standing twice. Two
    // slots remain after the rebuild, but only pSecond is destroyed.
    pAkten->GetDokumente()->Add(pOther);

    pAkten->RebuildDocumentCache();
    ASSERT_EQ(pAkten->GetDokumente()->GetSize(), 2);
    EXPECT_EQ(pAkten->GetDokumente()->GetAt(0), pFirst);
    EXPECT_EQ(pAkten->GetDokumente()->GetAt(1), pOther);
    // pSecond dangles after the rebuild; it may only be handed to IsValidPtr, not dereferenced.
    EXPECT_FALSE(IsValidPtr(pSecond));
    EXPECT_TRUE(IsValidPtr(pOther));
    CObject* pMapped = nullptr;
    ASSERT_TRUE(pAkten->GetDocumentMap().Lookup(L"BILD0001.TIF", pMapped));
    EXPECT_EQ(pMapped, pFirst);
    ASSERT_TRUE(pAkten->GetDocumentMap().Lookup(L"BRIEF.PDF", pMapped));
    EXPECT_EQ(pMapped, pOther);
}

TEST_F(ReconcileTest, RefreshSortsByShownNamesAfterReconciling)
{
    MakeFile("Akten/b.pdf");
    // Files and directories are made in reverse order, so creation order cannot pass for sorting.
    MakeFile("Akten/a.pdf");
    MakeDirectory("Akten/Zeta");
    MakeDirectory("Akten/Alpha");
    COrdner* pAkten = AddFolder(L"Akten");
    pAkten->SetOrdner_alphabetisch_sortieren(1);
    // Synchronize takes in the directory and then sorts; the sort has to come last because new
    // sub-folders are put at the front of the list.
    pAkten->Synchronize();
    ASSERT_EQ(pAkten->GetDokumente()->GetSize(), 2);
    EXPECT_EQ(FileNameOf(pAkten->GetDokumente()->GetAt(0)), L"a.pdf");
    ASSERT_EQ(pAkten->GetOrdnerList()->GetSize(), 2);
    EXPECT_EQ(FolderAt(pAkten->GetOrdnerList(), 0)->GetPfad(), L"Alpha");
}
