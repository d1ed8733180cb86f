// Records in an archive's lists: the archive asks for the binder, which comes with the
// folders, by its class name.
#include "ProjectTestSupport.h"

#include "../model/ArchiveFiles.h"

#include "folders/FolderClassRegistration.h"
#include "folders/Mappe.h"
#include "model/DataNote.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

namespace
{
// An archive image whose binder list holds a binder and a test record of another
// class, written by the archive itself.
std::string ImageWithTwoBinders()
{
    EnsureFolderClassesRegistered();
    CORVA_Dokument document;
    document.OnNewDocument();
    CVerzeichnis* pArchive = AddArchive(document.GetProjekt());
    pArchive->SetBezeichnung(L"Post");
    pArchive->GetMappen()->Add(new CMappe);      // owned by the archive
    pArchive->GetMappen()->Add(new CVerzeichnis); // the wrong class for the list
    CScratchFolder folder;
    const std::string path = folder / "lists.orp";
    document.OnSaveDocument(CString(path.c_str()));
    return CScratchFolder::Read(path);
}
} // namespace

TEST_F(ProjectTest, BindersAreReparentedAndOtherClassesLeaveASlotTheNextWriteDrops)
{
    std::unique_ptr<CORVA_Dokument> document = Opened(ImageWithTwoBinders());
    CVerzeichnis* pArchive = ArchiveAt(document->GetProjekt(), 0);
    ASSERT_EQ(pArchive->GetMappen()->GetSize(), 2);
    auto* pBinder = DYNAMIC_DOWNCAST(CMappe, pArchive->GetMappen()->GetAt(0));
    ASSERT_NE(pBinder, nullptr);
    EXPECT_EQ(pBinder->GetParent(), pArchive);
    EXPECT_EQ(pBinder->GetParentArray(), pArchive->GetMappen());
    EXPECT_EQ(pBinder->GetDocument(), document.get());
    EXPECT_EQ(pArchive->GetMappen()->GetAt(1), nullptr);
    EXPECT_EQ(pArchive->CanContain(pBinder), 1);
    EXPECT_EQ(pArchive->CanContain(pArchive), 0);

    Saved(*document);
    EXPECT_EQ(pArchive->GetMappen()->GetSize(), 1);
    RemoveJobByName(L"jbAktualisieren");
}

TEST_F(ProjectTest, ALayoutOneArchiveKeepsTheFlagsItHadBeforeReading)
{
    CVerzeichnis source;
    source.SetBezeichnung(L"Alt");
    ASSERT_EQ(source.SetStoreVersion(1), 1);
    CMemFile file(1024);
    {
        CArchive store(&file, CArchive::store);
        store.m_strFileName = L"archiv.orp";
        source.Serialize(store);
        store.Close();
    }
    file.SeekToBegin();
    CVerzeichnis read;
    read.Setsofort_auf_Dokumente_untersuchen(1);
    read.SetOrdner_alphabetisch_sortieren(1);
    read.SetDateiname_manuell_vergeben(1);
    CArchive load(&file, CArchive::load);
    load.m_strFileName = L"archiv.orp";
    read.Serialize(load);
    EXPECT_EQ(read.GetBezeichnung(), CString(L"Alt"));
    EXPECT_EQ(read.Getsofort_auf_Dokumente_untersuchen(), 1);
    EXPECT_EQ(read.GetOrdner_alphabetisch_sortieren(), 1);
    EXPECT_EQ(read.GetDateiname_manuell_vergeben(), 1);
    EXPECT_EQ(read.GetStoreVersion(), 6);
}
