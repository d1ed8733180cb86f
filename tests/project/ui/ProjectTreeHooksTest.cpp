// What the records hear from the project tree view: a double click, the selection moving
// on and off them, the commits of their forms, and files dropped from outside. The
// project has an archive whose records count what they hear, with a folder holding a
// document, and a second, plain archive.
#include "../ProjectTestSupport.h"

#include "documents/DocumentClassRegistration.h"
#include "documents/Dokumentendatei.h"
#include "folders/FolderClassRegistration.h"
#include "folders/Ordner.h"
#include "model/TreeModelShell.h"
#include "model/ui/TreeFormFactory.h"
#include "model/ui/TreeFormView.h"
#include "project/ui/ProjectTree.h"
#include "project/ui/ProjectTreeDropTarget.h"
#include "project/ui/ProjectTreeRegistration.h"
#include "shell/MarkedRecord.h"
#include "shell/ProjectChildViews.h"
#include "support/ToolkitWaits.h"
#include "ui/controls/TreeItemValues.h"
#include "ui/dialogs/MySplitterWnd.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <filesystem>

namespace
{
// What an archive heard from the tree, with the commit flag as it stood then.
struct Heard
{
    int formsTaken = 0;
    int afterCommits = 0;
    int unchangedCommits = 0;
    int selected = 0;
    int deselected = 0;
    std::vector<CTreeEntry*> activatedChildren;
    std::vector<int> commitFlags;
};

class CCountingArchive : public CVerzeichnis
{
public:
    void OnFormTaken(CObject*) override
    {
        ++heard.formsTaken;
        heard.commitFlags.push_back(g_bCommittingForm);
    }
    void OnAfterCommit() override
    {
        ++heard.afterCommits;
        heard.commitFlags.push_back(g_bCommittingForm);
    }
    int OnUnchangedCommit() override
    {
        ++heard.unchangedCommits;
        return CVerzeichnis::OnUnchangedCommit();
    }
    void OnSelected() override { ++heard.selected; }
    void OnDeselected() override { ++heard.deselected; }
    void OnChildActivated(CTreeEntry* pChild) override { heard.activatedChildren.push_back(pChild); }

    Heard heard;
};

// The archive's form: it writes a pending new name into its archive when it commits.
class CNamingForm : public CTreeFormView
{
public:
    CNamingForm() : CTreeFormView(0) {}
    void StoreToRecord() override
    {
        auto* pArchive = dynamic_cast<CVerzeichnis*>(GetEntry());
        if (pArchive == nullptr || pendingName.IsEmpty())
            return;
        pArchive->SetBezeichnung(pendingName);
        pendingName.Empty();
        SetChanged(1);
    }
    CString pendingName;
};

class ProjectTreeHooksTest : public ProjectTest
{
protected:
    ProjectTreeHooksTest()
    {
        EnsureFolderClassesRegistered();
        EnsureDocumentClassesRegistered();
        RegisterProjectTreeViewClass();
        RegisterTreeForm<CNamingForm>(L"CVerzeichnis_Dialog");

        EXPECT_TRUE(m_Document.OnNewDocument());
        RemoveJobsQueuedByTheTest();
        CProjekt* pProjekt = m_Document.GetProjekt();
        m_pArchive = new CCountingArchive; // the project's
        CTreeEntry::AttachAsChild(m_pArchive, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
        m_pArchive->SetBezeichnung(L"Akten");
        m_pArchive->Set_Verzeichnis(CString(m_Folder.Path().c_str()));
        m_pOther = AddArchive(pProjekt);
        m_pOther->SetBezeichnung(L"Andere");
        m_pFolder = new COrdner; // the archive's
        m_pFolder->SetPfad(L"Post");
        m_pFolder->SetBezeichner(L"Post");
        CObArray* pFolders = m_pArchive->GetOrdnerList();
        CTreeEntry::AttachAsChild(m_pFolder, pFolders, m_pArchive, 0);
        std::filesystem::create_directories(m_Folder / "Post");
        m_pLetter = new CDokumentendatei; // the folder's
        m_pLetter->SetBezeichnung(L"Brief");
        m_pLetter->SetDateiname(L"Brief.png");
        CObArray* pDocuments = m_pFolder->GetDokumente();
        CTreeEntry::AttachAsChild(m_pLetter, pDocuments, m_pFolder, 0);
        CScratchFolder::Write(m_Folder / "Post/Brief.png", "png");
        pProjekt->SetDocument(&m_Document);

        m_pFrame = new wxFrame(wxTheApp->GetTopWindow(), wxID_ANY, wxT("Projekt"), wxPoint(0, 0),
                               wxSize(640, 420));                 // the top window's
        auto* pSplitter = new CMySplitterWnd(m_pFrame, wxID_ANY); // the frame's
        ProjectTreeViewParts parts = CreateProjectTreeView(pSplitter, &m_Document);
        m_pTree = dynamic_cast<CProjectTree*>(parts.pView);
        auto* pForm = new wxPanel(pSplitter, wxID_ANY); // the splitter's
        pSplitter->SplitVertically(parts.pWindow, pForm, 300);
        m_pFrame->Show();
        m_pFrame->Raise();
        PumpFor(50);
        m_pTree->Expand(ItemOf(m_Document.GetProjekt()));
    }
    ~ProjectTreeHooksTest() override
    {
        m_pFrame->Destroy();
        PumpFor(50);
        RegisterTreeForm(L"CVerzeichnis_Dialog", {});
        RegisterProjectTreeView({});
        SetMarkedRecord(nullptr);
    }

    wxTreeItemId ItemOf(CTreeEntry* pEntry) const
    {
        return CWxTreeControl::ItemOf(m_pTree->FindItemOfEntry(pEntry));
    }
    void Select(CTreeEntry* pEntry) { m_pTree->SelectItem(ItemOf(pEntry)); }
    // The record's item shown, the pointer moved onto it and double-clicked, as the user does.
    void DoubleClick(CTreeEntry* pEntry)
    {
        const wxTreeItemId item = ItemOf(pEntry);
        m_pTree->EnsureVisible(item);
        wxRect rect;
        m_pTree->GetBoundingRect(item, rect, true);
        wxUIActionSimulator mouse;
        mouse.MouseMove(m_pTree->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)));
        PumpFor(50);
        mouse.MouseDblClick();
        PumpFor(150);
    }
    CNamingForm* Form() const { return dynamic_cast<CNamingForm*>(m_pTree->GetFormView()); }
    // Text that the toolkit hands over when files are dropped: their addresses, one a line.
    static std::string UriList(const std::vector<std::string>& paths)
    {
        std::string list;
        for (const std::string& path : paths)
        {
            list += "file://";
            for (const char c : path)
                list += c == ' ' ? std::string("%20") : std::string(1, c);
            list += "\r\n";
        }
        return list;
    }
    // The drop target of the tree receives the file list at the point, as after a drag from outside.
    wxDragResult DropFiles(const std::vector<std::string>& paths)
    {
        auto* pTarget = dynamic_cast<CProjectTreeDropTarget*>(m_pTree->GetDropTarget());
        EXPECT_NE(pTarget, nullptr);
        if (pTarget == nullptr)
            return wxDragError;
        const std::string list = UriList(paths);
        auto* pData = static_cast<wxDataObjectComposite*>(pTarget->GetDataObject());
        EXPECT_TRUE(pData->SetData(wxDataFormat(wxDF_FILENAME), list.size() + 1, list.c_str()));
        return pTarget->TakeReceivedData(5, 5, wxDragCopy);
    }

    CORVA_Dokument m_Document;
    CCountingArchive* m_pArchive = nullptr;
    CVerzeichnis* m_pOther = nullptr;
    COrdner* m_pFolder = nullptr;
    CDokumentendatei* m_pLetter = nullptr;
    wxFrame* m_pFrame = nullptr;
    CProjectTree* m_pTree = nullptr;
};
} // namespace

TEST_F(ProjectTreeHooksTest, ADoubleClickMarksADocumentOrFolderAndTogglesAnArchive)
{
    m_pTree->Expand(ItemOf(m_pArchive));
    m_pTree->Expand(ItemOf(m_pFolder));
    const int unmarkedImage = m_pLetter->GetImageIndex();

    DoubleClick(m_pLetter);
    EXPECT_EQ(m_pLetter->GetMarked(), 1);
    EXPECT_NE(m_pTree->GetItemImage(ItemOf(m_pLetter)), unmarkedImage) << "the item shows the mark";
    EXPECT_EQ(m_pTree->GetItemImage(ItemOf(m_pLetter)), m_pLetter->GetImageIndex());
    EXPECT_FALSE(m_Document.IsModified()) << "a mark is no change of the project";
    DoubleClick(m_pLetter);
    EXPECT_EQ(m_pLetter->GetMarked(), 0);
    EXPECT_EQ(m_pTree->GetItemImage(ItemOf(m_pLetter)), unmarkedImage);

    // The folder's mark flips; its item stays open as it was.
    DoubleClick(m_pFolder);
    EXPECT_EQ(m_pFolder->Getmarkiert(), 1);
    EXPECT_TRUE(m_pTree->IsExpanded(ItemOf(m_pFolder)));
    DoubleClick(m_pFolder);
    EXPECT_EQ(m_pFolder->Getmarkiert(), 0);
    EXPECT_TRUE(m_pTree->IsExpanded(ItemOf(m_pFolder)));

    // An archive has no mark of its own: the double click closes and opens it.
    DoubleClick(m_pArchive);
    EXPECT_FALSE(m_pTree->IsExpanded(ItemOf(m_pArchive)));
    DoubleClick(m_pArchive);
    EXPECT_TRUE(m_pTree->IsExpanded(ItemOf(m_pArchive)));
    EXPECT_TRUE(ItemOf(m_pFolder).IsOk());
}

TEST_F(ProjectTreeHooksTest, TheAfterCommitHookRunsOncePerCommitThatChangedTheRecord)
{
    Select(m_pOther); // the first selection only marks
    Select(m_pArchive);
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Form()->GetEntry(), m_pArchive);
    EXPECT_EQ(m_pArchive->heard.selected, 1);

    Form()->pendingName = L"Umbenannt";
    Select(m_pOther);
    EXPECT_EQ(m_pArchive->GetBezeichnung(), CString(L"Umbenannt"));
    EXPECT_EQ(m_pArchive->heard.formsTaken, 1);
    EXPECT_EQ(m_pArchive->heard.afterCommits, 1);
    EXPECT_EQ(m_pArchive->heard.unchangedCommits, 0);
    EXPECT_EQ(m_pArchive->heard.deselected, 1);

    // Back and away again without an edit: taken, but no change.
    Select(m_pArchive);
    Select(m_pOther);
    EXPECT_EQ(m_pArchive->heard.formsTaken, 2);
    EXPECT_EQ(m_pArchive->heard.afterCommits, 1);
    EXPECT_EQ(m_pArchive->heard.unchangedCommits, 1);
    EXPECT_EQ(m_pArchive->heard.selected, 2);
    EXPECT_EQ(m_pArchive->heard.deselected, 2);

    // The hooks ran while the form was being committed, and only then.
    EXPECT_EQ(m_pArchive->heard.commitFlags, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(g_bCommittingForm, 0);
}

TEST_F(ProjectTreeHooksTest, EachAncestorHearsWhichRecordBelowItWasSelected)
{
    m_pTree->Expand(ItemOf(m_pArchive));
    m_pTree->Expand(ItemOf(m_pFolder));
    Select(m_pOther); // the first selection only marks
    Select(m_pFolder);
    Select(m_pLetter);
    EXPECT_EQ(m_pArchive->heard.activatedChildren, (std::vector<CTreeEntry*>{m_pFolder, m_pLetter}));
    EXPECT_EQ(m_pArchive->heard.selected, 0);
    EXPECT_EQ(m_pArchive->heard.deselected, 0);
}

TEST_F(ProjectTreeHooksTest, CollapsingTheItemAboveTheSelectionDeselectsIt)
{
    Select(m_pOther); // the first selection only marks
    Select(m_pArchive);
    m_pTree->Collapse(ItemOf(m_pOther));
    EXPECT_EQ(m_pArchive->heard.deselected, 0) << "the selection is not below that item";
    m_pTree->Collapse(ItemOf(m_Document.GetProjekt()));
    EXPECT_EQ(m_pArchive->heard.deselected, 1);
}

TEST_F(ProjectTreeHooksTest, FilesDroppedFromOutsideBecomeDocumentsOfTheSelectedFolder)
{
    m_pTree->Expand(ItemOf(m_pArchive));
    Select(m_pFolder);
    const std::string outside = m_Folder / "Schreibtisch";
    std::filesystem::create_directories(outside + "/Ordner darin");
    CScratchFolder::Write(outside + "/Scan 1.png", "png");
    CScratchFolder::Write(outside + "/Scan 1.txt", "erkannt");

    EXPECT_EQ(DropFiles({outside + "/Scan 1.png", outside + "/Ordner darin"}), wxDragCopy);

    ASSERT_EQ(m_pFolder->GetDokumente()->GetSize(), 2);
    std::vector<CString> names;
    for (INT_PTR i = 0; i < m_pFolder->GetDokumente()->GetSize(); ++i)
        names.push_back(static_cast<CDokumentendatei*>(m_pFolder->GetDokumente()->GetAt(i))->GetDateiname());
    EXPECT_NE(std::find(names.begin(), names.end(), CString(L"Scan 1.png")), names.end());
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "Post/Scan 1.png"));
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "Post/Scan 1.txt")) << "the recognised text comes along";
    EXPECT_FALSE(std::filesystem::exists(outside + "/Scan 1.png"));
    EXPECT_TRUE(std::filesystem::is_directory(outside + "/Ordner darin")) << "a folder is passed by";
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "Post/Ordner darin"));
}

TEST_F(ProjectTreeHooksTest, FilesDroppedWithNothingSelectedOrNothingToTakeThemAreRefused)
{
    const std::string outside = m_Folder / "Schreibtisch";
    std::filesystem::create_directories(outside);
    CScratchFolder::Write(outside + "/Scan.png", "png");
    m_pTree->UnselectAll();
    EXPECT_EQ(DropFiles({outside + "/Scan.png"}), wxDragNone);
    // The project takes no documents, and no container stands above it.
    Select(m_Document.GetProjekt());
    EXPECT_EQ(DropFiles({outside + "/Scan.png"}), wxDragNone);
    EXPECT_TRUE(std::filesystem::exists(outside + "/Scan.png"));
}
