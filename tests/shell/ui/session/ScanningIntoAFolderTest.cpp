// Scanning as a new user does it in the started program: a folder made in an archive of
// a new project, connected scanning with SANE's "test" device through the scan dialog,
// the pages in the viewer and the tree, the project saved, closed and opened again.

#include "SessionSupport.h"
#include "support/core/SaneTestBackend.h"

#include "documents/Dokumentendatei.h"
#include "folders/FolderNamePrompt.h"
#include "folders/Ordner.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "platform/sane/ui/SaneScanDialog.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"
#include "shell/MarkedRecord.h"
#include "shell/ui/MainApp.h"
#include "viewer/ui/BitmapDisplay.h"
#include "viewer/ui/Foto1.h"

#include <wx/choice.h>
#include <wx/spinctrl.h>

#include <fstream>
#include <set>

namespace
{
class ScanningIntoAFolder : public SessionTest
{
protected:
    ScanningIntoAFolder()
        : SessionTest("scanning"), m_Colour(g_Options.GetFarbe_Speichern_als()),
          m_Ocr(g_Options.GetOcrAutoNachScan()), m_Ki(g_Options.GetKiAutoNachScan())
    {
        UseSaneTestBackend();
        std::filesystem::create_directories(m_Folder / "Ablage");
    }
    ~ScanningIntoAFolder() override
    {
        SetFolderNamePrompt({});
        g_Options.SetFarbe_Speichern_als(m_Colour);
        g_Options.SetOcrAutoNachScan(m_Ocr);
        g_Options.SetKiAutoNachScan(m_Ki);
    }

    // "Neuer Ordner" of the archive, named "Post" in the folder-name dialog.
    static COrdner* MakeFolderPost(CVerzeichnis* pArchive)
    {
        SetFolderNamePrompt(
            [](CString& bezeichner, CString& pfad)
            {
                bezeichner = L"Post";
                pfad = L"Post";
                return TRUE;
            });
        pArchive->CreateFolder();
        return pArchive->GetOrdnerList()->GetSize() == 1
                   ? static_cast<COrdner*>(pArchive->GetOrdnerList()->GetAt(0))
                   : nullptr;
    }
    static CSaneScanDialog* ScanDialog()
    {
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (auto* pDialog = dynamic_cast<CSaneScanDialog*>(pWindow); pDialog && pDialog->IsShown())
                return pDialog;
        return nullptr;
    }
    // "Scannen" pressed in the open scan dialog for a colour page; true once the page
    // is in the folder's directory.
    bool ScanColourPage(size_t pagesBefore)
    {
        CSaneScanDialog* pDialog = ScanDialog();
        if (pDialog == nullptr)
            return false;
        pDialog->ModeControl()->SetSelection(pDialog->ModeControl()->FindString(wxT("Farbe")));
        pDialog->SourceControl()->SetSelection(pDialog->SourceControl()->FindString(wxT("Flatbed")));
        pDialog->ResolutionControl()->SetValue(50);
        pDialog->PressScan();
        // The device delivers the page from a thread of its own.
        for (int i = 0; i < 10 && PageFiles().size() != pagesBefore + 1; ++i)
            PumpUntil([&] { return PageFiles().size() == pagesBefore + 1; });
        return PageFiles().size() == pagesBefore + 1;
    }
    // The page files of the folder "Post", the info file left out.
    std::set<std::string> PageFiles() const
    {
        std::set<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder / "Ablage/Post", error))
            if (entry.path().filename() != "Ordner.inf")
                names.insert(entry.path().filename().string());
        return names;
    }
    // The folder's document of that file name; the older page may have a record too,
    // since the folder takes in the files of its directory.
    static CDokumentendatei* DocumentNamed(COrdner* pFolder, const wchar_t* fileName)
    {
        for (INT_PTR i = 0; i < pFolder->GetDokumente()->GetSize(); ++i)
            if (auto* pDocument = static_cast<CDokumentendatei*>(pFolder->GetDokumente()->GetAt(i));
                pDocument->GetDateiname() == fileName)
                return pDocument;
        return nullptr;
    }
    // What the tree shows for the folder's documents, in their order.
    static std::vector<wxString> ShownNames(COrdner* pFolder)
    {
        std::vector<wxString> names;
        for (INT_PTR i = 0; i < pFolder->GetDokumente()->GetSize(); ++i)
            names.emplace_back(static_cast<CDokumentendatei*>(pFolder->GetDokumente()->GetAt(i))
                                   ->GetDisplayName()
                                   .GetString());
        return names;
    }
    static std::vector<CString> FollowPageNames(CDokumentendatei* pDocument)
    {
        std::vector<CString> names;
        for (INT_PTR i = 0; i < pDocument->GetFolgeseiten()->GetSize(); ++i)
            names.push_back(
                static_cast<CDokumentendatei*>(pDocument->GetFolgeseiten()->GetAt(i))->GetDateiname());
        return names;
    }

    int m_Colour, m_Ocr, m_Ki;
};
} // namespace

TEST_F(ScanningIntoAFolder,
       TwoConnectedPagesAreTwoFilesUnderTheirRecordsNamesAndStayAfterTheProjectIsOpenedAgain)
{
    CORVA_Dokument* pDocument = StartWithNewProject();
    ASSERT_NE(pDocument, nullptr);
    // The start reads the options; the pages go as JPEG, without recognition.
    g_Options.SetFarbe_Speichern_als(0);
    g_Options.SetOcrAutoNachScan(0);
    g_Options.SetKiAutoNachScan(0);
    CVerzeichnis* pArchive = AddArchive(pDocument);
    COrdner* pPost = MakeFolderPost(pArchive);
    ASSERT_NE(pPost, nullptr);
    ASSERT_EQ(GetMarkedRecord(), pPost);
    // A page of an older program, named as the next follow page would be in another case.
    std::ofstream(m_Folder / "Ablage/Post/Bild0001002.JPG") << "alt";

    ScopedMessageBoxScript boxes;
    EXPECT_TRUE(Frame()->RunCommand(6000));
    EXPECT_TRUE(Frame()->RunCommand(6028));
    ASSERT_NE(ScanDialog(), nullptr);
    ASSERT_TRUE(ScanColourPage(1));
    ASSERT_TRUE(ScanColourPage(2));
    EXPECT_TRUE(boxes.Shown().empty());
    ScanDialog()->Close();
    PumpFor(100);

    // Two files, the older one untouched, and the records carry exactly their names.
    EXPECT_EQ(PageFiles(), (std::set<std::string>{"Bild0001.jpg", "Bild0001002.JPG", "Bild0001003.jpg"}));
    EXPECT_EQ(std::ifstream(m_Folder / "Ablage/Post/Bild0001002.JPG").get(), 'a');
    CDokumentendatei* pMain = DocumentNamed(pPost, L"Bild0001.jpg");
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(FollowPageNames(pMain), std::vector<CString>{L"Bild0001003.jpg"});
    ASSERT_EQ(pMain->GetFolgeseiten()->GetSize(), 1);
    auto* pPage = static_cast<CDokumentendatei*>(pMain->GetFolgeseiten()->GetAt(0));

    // The folder made in the open project shows its documents at once: the pages and
    // the older page it took in.
    CProjectTree* pTree = Tree();
    ASSERT_NE(pTree, nullptr);
    const wxTreeItemId post = ItemOf(pTree, pPost);
    ASSERT_TRUE(post.IsOk());
    EXPECT_EQ(ChildTexts(pTree, post), ShownNames(pPost));

    // Each page shown by the viewer is an image, not the page for a missing file.
    CFoto_1* pViewer = GetViewerPane();
    ASSERT_NE(pViewer, nullptr);
    EXPECT_EQ(pViewer->GetCurrentFile(), pPage->GetFilePath());
    for (CDokumentendatei* pRecord : std::vector<CDokumentendatei*>{pMain, pPage})
    {
        pViewer->ShowFileInViewer(pRecord->GetFilePath(), pRecord);
        ASSERT_TRUE(PumpUntil([&] { return pViewer->GetDisplay()->GetImageWidth() > 0; }));
        EXPECT_EQ(pViewer->GetCurrentFile(), pRecord->GetFilePath());
        EXPECT_TRUE(pViewer->ShowsExistingFile());
    }

    // Saved, closed and opened again: both pages are still there.
    const CString path = At("Ablage.orp");
    ASSERT_TRUE(pDocument->DoSave(path));
    Close();
    Start({path});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    pArchive =
        static_cast<CVerzeichnis*>(GetActiveProjectDocument()->GetProjekt()->GetVerzeichnisse()->GetAt(0));
    pTree = Tree();
    pTree->Expand(ItemOf(pTree, GetActiveProjectDocument()->GetProjekt()));
    pTree->Expand(ItemOf(pTree, pArchive));
    ASSERT_EQ(pArchive->GetOrdnerList()->GetSize(), 1);
    pPost = static_cast<COrdner*>(pArchive->GetOrdnerList()->GetAt(0));
    pTree->Expand(ItemOf(pTree, pPost));
    pMain = DocumentNamed(pPost, L"Bild0001.jpg");
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(FollowPageNames(pMain), std::vector<CString>{L"Bild0001003.jpg"});
    EXPECT_EQ(PageFiles(), (std::set<std::string>{"Bild0001.jpg", "Bild0001002.JPG", "Bild0001003.jpg"}));
    GetActiveProjectDocument()->SetModifiedFlag(FALSE);
}

TEST_F(ScanningIntoAFolder, AFolderMadeOverADirectoryWithPagesShowsThemAtOnce)
{
    std::filesystem::create_directories(m_Folder / "Ablage/Post");
    for (const char* name : {"Brief.tif", "Rechnung.pdf"})
        std::ofstream(m_Folder / "Ablage/Post" / name) << name;
    CORVA_Dokument* pDocument = StartWithNewProject();
    ASSERT_NE(pDocument, nullptr);
    COrdner* pPost = MakeFolderPost(AddArchive(pDocument));
    ASSERT_NE(pPost, nullptr);
    CProjectTree* pTree = Tree();
    ASSERT_NE(pTree, nullptr);
    const wxTreeItemId post = ItemOf(pTree, pPost);
    ASSERT_TRUE(post.IsOk());
    EXPECT_EQ(ChildTexts(pTree, post), (std::vector<wxString>{wxT("Brief"), wxT("Rechnung")}));
    EXPECT_TRUE(pTree->IsExpanded(post));
}

TEST_F(ScanningIntoAFolder, AScannedFollowPageLeavesTheViewerWithItsProject)
{
    CORVA_Dokument* pDocument = StartWithNewProject();
    ASSERT_NE(pDocument, nullptr);
    g_Options.SetFarbe_Speichern_als(0);
    g_Options.SetOcrAutoNachScan(0);
    g_Options.SetKiAutoNachScan(0);
    COrdner* pPost = MakeFolderPost(AddArchive(pDocument));
    ASSERT_NE(pPost, nullptr);

    // Connected scanning: the second page becomes a follow page of the first, which the
    // tree keeps marked.
    ScopedMessageBoxScript boxes({IDNO}); // the project is not saved
    EXPECT_TRUE(Frame()->RunCommand(6000));
    EXPECT_TRUE(Frame()->RunCommand(6028));
    ASSERT_NE(ScanDialog(), nullptr);
    ASSERT_TRUE(ScanColourPage(0));
    ASSERT_TRUE(ScanColourPage(1));
    ScanDialog()->Close();
    PumpFor(100);
    CDokumentendatei* pMain = DocumentNamed(pPost, L"Bild0001.jpg");
    ASSERT_NE(pMain, nullptr);
    ASSERT_EQ(pMain->GetFolgeseiten()->GetSize(), 1);
    auto* pPage = static_cast<CDokumentendatei*>(pMain->GetFolgeseiten()->GetAt(0));
    CFoto_1* pViewer = GetViewerPane();
    ASSERT_NE(pViewer, nullptr);
    EXPECT_EQ(pViewer->GetCurrentFile(), pPage->GetFilePath());
    EXPECT_EQ(pViewer->GetShownEntry(), pPage) << "the page is shown as its record's";

    Frame()->GetActiveProjectChild()->Close();
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() == nullptr; }));
    EXPECT_EQ(pViewer->GetShownEntry(), nullptr);
    EXPECT_TRUE(pViewer->GetCurrentFile().IsEmpty());
    EXPECT_FALSE(pViewer->GetDisplay()->HoldsImage());
    EXPECT_EQ(pViewer->GetShownFileName(), CString(L"-"));
}
