// The archive takes in its directory: top folders for sub-directories, document records
// for document files, and nothing is removed or written.

#include "ReconcileTestSupport.h"

#include "model/DataNote.h"
#include "project/DirectoryFiles.h"
#include "shell/ApplicationImageIndexes.h"


// Lets an archive take in a scratch directory and checks the document and folder records that
// result. A test makes files with MakeFile, usually switches on sofort_auf_Dokumente_untersuchen,
// starts a reconciliation and then reads the archive's lists. The reconciliation is started
// directly, by a refill through Synchronize or by a selection through NotifyContentChanged.
// CheckChildren_geschickt records whether it has taken place: it stays 0 for an archive without a
// directory and is 1 afterwards.
TEST_F(ReconcileTest, ArchiveWithoutDirectoryStaysEmpty)
{
    m_pArchive->Set_Verzeichnis(L"");
    m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    m_pArchive->ReconcileWithDirectory(1);
    EXPECT_FALSE(m_pArchive->HasOrdner());
    EXPECT_FALSE(m_pArchive->HasDokumente());
    EXPECT_EQ(m_pArchive->GetCheckChildren_geschickt(), 0);
    EXPECT_EQ(m_pArchive->GetImageIndex(), ApplicationImageIndex(13010));
}

TEST_F(ReconcileTest, ShallowReconciliationTakesInTheFilesAndTheTopFolders)
{
    // Of the three files at the top only the picture becomes a record. The text file stays out,
    // and so does ~tmp.pdf, although Brief.pdf shows that its extension is one that is taken in.
    MakeFile("Bild0001.tif");
    MakeFile("notiz.txt");
    MakeFile("~tmp.pdf");
    MakeFile("Briefe/Brief.pdf");
    MakeFile("Briefe/Alt/Tief.pdf");
    const auto before = TreeListing();

    m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    m_pArchive->ReconcileShallow();

    ASSERT_EQ(m_pArchive->GetDokumente()->GetSize(), 1);
    EXPECT_EQ(FileNameOf(m_pArchive->GetDokumente()->GetAt(0)), L"Bild0001.tif");
    EXPECT_EQ(static_cast<CTreeEntry*>(m_pArchive->GetDokumente()->GetAt(0))->GetFieldText(L"Bezeichnung"),
              L"Bild0001");
    ASSERT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 1);
    COrdner* pBriefe = FolderAt(m_pArchive->GetOrdnerList(), 0);
    EXPECT_EQ(pBriefe->GetPfad(), L"Briefe");
    ASSERT_EQ(pBriefe->GetDokumente()->GetSize(), 1);
    EXPECT_EQ(FileNameOf(pBriefe->GetDokumente()->GetAt(0)), L"Brief.pdf");
    // This is where the shallow run stops: Alt gets its folder record, but Tief.pdf inside it is
    // not taken in.
    ASSERT_EQ(pBriefe->GetOrdnerList()->GetSize(), 1);
    EXPECT_FALSE(FolderAt(pBriefe->GetOrdnerList(), 0)->HasDokumente());
    EXPECT_EQ(m_pArchive->GetCheckChildren_geschickt(), 1);

    // Again, and with a name that differs only in case: nothing new.
    MakeFile("BILD0001.TIF");
    m_pArchive->ReconcileShallow();
    EXPECT_EQ(m_pArchive->GetDokumente()->GetSize(), 1);
    EXPECT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 1);
    EXPECT_EQ(pBriefe->GetDokumente()->GetSize(), 1);

    auto after = TreeListing();
    // The test made this file itself after the first listing, so it is left out before the two
    // listings are compared.
    after.erase((m_Folder / "BILD0001.TIF"));
    EXPECT_EQ(after, before);
}

TEST_F(ReconcileTest, NewDocumentsAtTheTopComeInReverseListingOrder)
{
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf", "d.pdf"})
        MakeFile(name);
    // With this option each new document goes in front of the ones before it, which turns the
    // order round: the record at 0 is file 3 of the listing, the record at 3 is file 0.
    g_Options.SetNeue_Dokumente_vorne_einfugen(1);
    m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    m_pArchive->ReconcileShallow();
    // The expected order is read from the directory itself, as the order in which files were made
    // does not settle how they are listed.
    const DirectoryLevel level = ListDirectoryLevel(CString(m_Folder.Path().c_str()), g_Options.GetErweiterungen());
    ASSERT_EQ(m_pArchive->GetDokumente()->GetSize(), 4);
    for (INT_PTR i = 0; i < 4; ++i)
        EXPECT_EQ(FileNameOf(m_pArchive->GetDokumente()->GetAt(i)), level.Files[3 - i]);
}

TEST_F(ReconcileTest, AFolderWhosePfadDiffersInCaseIsMatched)
{
    MakeFile("Briefe/Brief.pdf");
    COrdner* pFolder = AddFolder(L"BRIEFE");
    m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    m_pArchive->ReconcileShallow();
    // BRIEFE is matched with the directory Briefe without regard to case, so no second folder
    // record appears beside the existing one.
    ASSERT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 1);
    EXPECT_EQ(m_pArchive->GetOrdnerList()->GetAt(0), pFolder);
    EXPECT_EQ(pFolder->GetDokumente()->GetSize(), 0) << "Pfad BRIEFE names no directory on this file system";
}

TEST_F(ReconcileTest, SelectingReconcilesDeeplyOnlyOnce)
{
    MakeFile("Briefe/Alt/Tief.pdf");
    m_pArchive->NotifyContentChanged();
    EXPECT_EQ(m_pArchive->Getsofort_auf_Dokumente_untersuchen(), 0);
    EXPECT_EQ(m_pArchive->GetCheckChildren_geschickt(), 1);
    COrdner* pAlt = FolderAt(FolderAt(m_pArchive->GetOrdnerList(), 0)->GetOrdnerList(), 0);
    EXPECT_EQ(pAlt->GetDokumente()->GetSize(), 1);

    // The file is added after the first selection, with CheckChildren_geschickt already at 1, so
    // selecting again must leave it unnoticed.
    MakeFile("Briefe/Alt/Neu.pdf");
    m_pArchive->NotifyContentChanged();
    EXPECT_EQ(pAlt->GetDokumente()->GetSize(), 1);
}

TEST_F(ReconcileTest, RefillWithTheSwitchOffNeitherReconcilesNorSorts)
{
    MakeFile("a.pdf");
    m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    m_pArchive->SetOrdner_alphabetisch_sortieren(1);
    // Z is added before A, so the list starts in the wrong order and a sort would be visible.
    COrdner* pZ = AddFolder(L"Z");
    pZ->SetBezeichner(L"Z");
    COrdner* pA = AddFolder(L"A");
    pA->SetBezeichner(L"A");
    // AttachAsChild with index 0 puts each new folder at the end.
    ASSERT_EQ(m_pArchive->GetOrdnerList()->GetAt(0), pZ);

    g_MainOp.RefillReconcileSwitch = FALSE;
    m_pArchive->Synchronize();
    EXPECT_FALSE(m_pArchive->HasDokumente());
    EXPECT_EQ(m_pArchive->GetOrdnerList()->GetAt(0), pZ);

    // The same call now does both things: a.pdf is taken in and A moves ahead of Z. Setting the
    // global switch back also keeps later tests from running with it off.
    g_MainOp.RefillReconcileSwitch = TRUE;
    m_pArchive->Synchronize();
    EXPECT_EQ(m_pArchive->GetDokumente()->GetSize(), 1);
    EXPECT_EQ(m_pArchive->GetOrdnerList()->GetAt(0), pA);
}

TEST_F(ReconcileTest, ARelativeDirectoryIsTheOneBelowTheDocumentsDirectory)
{
    MakeFile("Ablage/Post/Brief.pdf");
    MakeFile("Ablage/Scan.pdf");
    // The option is global, so its old value is kept and put back. That happens before the
    // assertions, because a failed ASSERT would leave the test early.
    const CDirectory documents = g_Options.GetDokumentenverzeichnis();
    g_Options.SetDokumentenverzeichnis(CDirectory(CString(m_Folder.Path().c_str())));
    m_pArchive->Set_Verzeichnis(L"Ablage");
    m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    m_pArchive->ReconcileShallow();
    g_Options.SetDokumentenverzeichnis(documents);

    EXPECT_EQ(m_pArchive->GetDokumente()->GetSize(), 1);
    ASSERT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 1);
    EXPECT_EQ(FolderAt(m_pArchive->GetOrdnerList(), 0)->GetDokumente()->GetSize(), 1);
}

TEST_F(ReconcileTest, AnArchiveNotYetReconciledCountsAsHavingContent)
{
    // The archive has no records yet, but until it has been reconciled its directory may still
    // hold some, so it answers 1. Once the flag is set, only the empty lists count.
    EXPECT_EQ(m_pArchive->HasChildItems(0), 1);
    m_pArchive->SetCheckChildren_geschickt(1);
    EXPECT_EQ(m_pArchive->HasChildItems(0), 0);
}

// The records of one directory are taken in together; each still gets its own note, in
// listing order, and the project hears that it changed and is no longer pending.
TEST_F(ReconcileTest, EachDocumentTakenInHasItsNoteInListingOrderAndTheProjectIsModified)
{
    for (const char* name : {"a.pdf", "b.pdf", "c.tif", "Akten/d.pdf", "Akten/e.pdf", "Akten/Alt/f.pdf"})
        MakeFile(name);
    // Both marks start opposite to what is expected at the end, so the reconciliation itself has
    // to change them.
    m_Document->SetModifiedFlag(FALSE);
    m_Document->SetPending(1);
    m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    m_pArchive->ReconcileWithDirectory(1);

    COrdner* pAkten = FolderAt(m_pArchive->GetOrdnerList(), 0);
    COrdner* pAlt = FolderAt(pAkten->GetOrdnerList(), 0);
    std::vector<int> ids;
    for (CObArray* pList : {m_pArchive->GetDokumente(), pAkten->GetDokumente(), pAlt->GetDokumente()})
    {
        // The comparison starts afresh for each list: ids must rise within a directory, while
        // nothing is demanded of the order between directories. Starting at 0 also requires every
        // id to be positive.
        int previous = 0;
        for (INT_PTR i = 0; i < pList->GetSize(); ++i)
        {
            auto* pRecord = static_cast<CTreeEntry*>(pList->GetAt(i));
            ASSERT_NE(pRecord->GetDataNote(), nullptr) << ToUTF8(FileNameOf(pRecord));
            const int id = pRecord->GetDataNote()->GetId();
            EXPECT_GT(id, previous) << ToUTF8(FileNameOf(pRecord));
            previous = id;
            ids.push_back(id);
            EXPECT_EQ(pRecord->IsNew(), 1);
            EXPECT_EQ(pRecord->GetDocument(), m_Document.get());
        }
    }
    EXPECT_EQ(ids.size(), 6u);
    // Sorting brings equal ids next to each other, so adjacent_find would find a note number used
    // twice, also across the three lists.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_TRUE(m_Document->IsModified());
    EXPECT_EQ(m_Document->GetPending(), 0);
}
