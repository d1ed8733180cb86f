// A project opened again in the started program: an archive whose folders live in their
// own info files ("Ordner.inf") shows them, their documents and follow pages when the
// user expands it in the project tree, without the archive examining its documents at
// once.

#include "SessionSupport.h"

#include "documents/Dokumentendatei.h"
#include "folders/Ordner.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"
#include "app/ui/MainApp.h"

#include <fstream>

namespace
{
class ProjectReopening : public SessionTest
{
protected:
    ProjectReopening() : SessionTest("reopening")
    {
        std::filesystem::create_directories(m_Folder / "Ablage/Post");
        for (const char* name : {"Brief.tif", "Rechnung.tif", "Rechnung002.tif"})
            std::ofstream(m_Folder / "Ablage/Post" / name) << name;
    }

    static CDokumentendatei* NewDocument(const wchar_t* name, const wchar_t* file)
    {
        auto* pDocument = new CDokumentendatei; // its list owns it once attached
        pDocument->SetBezeichnung(name);
        pDocument->SetDateiname(file);
        return pDocument;
    }

    // The archive "Ablage" at its directory, its folder "Post" with two documents, the
    // second with a follow page; saved under the project file, the program then closed.
    CString SaveProjectWithArchive()
    {
        CORVA_Dokument* pDocument = StartWithNewProject();
        CVerzeichnis* pArchive = AddArchive(pDocument);
        auto* pPost = Attach(new COrdner, pArchive->GetOrdnerList(), pArchive, pDocument);
        pPost->SetPfad(L"Post");
        pPost->SetBezeichner(L"Post");
        Attach(NewDocument(L"Brief", L"Brief.tif"), pPost->GetDokumente(), pPost, pDocument);
        CDokumentendatei* pRechnung =
            Attach(NewDocument(L"Rechnung", L"Rechnung.tif"), pPost->GetDokumente(), pPost, pDocument);
        Attach(NewDocument(L"2", L"Rechnung002.tif"), pRechnung->GetFolgeseiten(), pRechnung, pDocument);
        // Changed records: the save writes the folder's info file.
        pPost->SetModifiedFlag(1);
        pDocument->SetModifiedFlag(TRUE);
        const CString path = At("Haushalt.orp");
        EXPECT_TRUE(pDocument->DoSave(path));
        Close();
        return path;
    }

    // The follow pages the folder's info file holds, read into a folder of its own.
    int FollowPagesInInfoFile()
    {
        COrdner read;
        read.SetPfad(L"Post");
        CFile file(At("Ablage/Post/Ordner.inf"), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        read.Serialize(ar);
        int pages = 0;
        for (INT_PTR i = 0; i < read.GetDokumente()->GetSize(); ++i)
            pages += static_cast<int>(
                static_cast<CDokumentendatei*>(read.GetDokumente()->GetAt(i))->GetFolgeseiten()->GetSize());
        return pages;
    }
};
} // namespace

TEST_F(ProjectReopening, AnArchivesFolderComesBackWithItsDocumentsAndFollowPageWhenTheArchiveIsExpanded)
{
    const CString path = SaveProjectWithArchive();
    ASSERT_TRUE(std::filesystem::is_regular_file(m_Folder / "Ablage/Post/Ordner.inf"));
    ASSERT_EQ(FollowPagesInInfoFile(), 1);

    Start({path});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    CVerzeichnis* pArchive =
        static_cast<CVerzeichnis*>(GetActiveProjectDocument()->GetProjekt()->GetVerzeichnisse()->GetAt(0));
    EXPECT_EQ(pArchive->Getsofort_auf_Dokumente_untersuchen(), 0);
    CProjectTree* pTree = Tree();
    ASSERT_NE(pTree, nullptr);
    const wxTreeItemId project = ItemOf(pTree, GetActiveProjectDocument()->GetProjekt());
    ASSERT_TRUE(project.IsOk());
    pTree->Expand(project);
    const wxTreeItemId archive = ChildNamed(pTree, project, wxT("Ablage"));
    ASSERT_TRUE(archive.IsOk());
    pTree->Expand(archive);
    PumpFor(100);
    EXPECT_EQ(ChildTexts(pTree, archive), std::vector<wxString>{wxT("Post")});
    const wxTreeItemId post = ChildNamed(pTree, archive, wxT("Post"));
    ASSERT_TRUE(post.IsOk());
    pTree->Expand(post);
    // A document with follow pages shows their count.
    EXPECT_EQ(ChildTexts(pTree, post), (std::vector<wxString>{wxT("Brief"), wxT("Rechnung (2) ")}));
    const wxTreeItemId rechnung = ChildNamed(pTree, post, wxT("Rechnung (2) "));
    ASSERT_TRUE(rechnung.IsOk());
    pTree->Expand(rechnung);
    EXPECT_EQ(ChildTexts(pTree, rechnung), std::vector<wxString>{wxT("2")});

    // Collapsed and expanded again, the archive shows the same.
    pTree->Collapse(archive);
    pTree->Expand(archive);
    EXPECT_EQ(ChildTexts(pTree, archive), std::vector<wxString>{wxT("Post")});
    // Saved again, the info file still holds the follow page.
    GetActiveProjectDocument()->SetModifiedFlag(TRUE);
    EXPECT_TRUE(Frame()->RunCommand(6011));
    Close();
    EXPECT_EQ(FollowPagesInInfoFile(), 1);
}
