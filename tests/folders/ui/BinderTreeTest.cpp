// A binder's entries in the project tree: opening the binder's item shows an item for
// each entry, in a new project and in one saved and opened again.
#include "../../project/ui/FormTestSupport.h"

#include "folders/Mappe.h"
#include "folders/Mappeneintrag.h"
#include "folders/Ordner.h"
#include "ui/controls/TreeItemValues.h"

#include <wx/treectrl.h>

#include <filesystem>

namespace
{
class BinderTreeTest : public FormWindowTest
{
protected:
    BinderTreeTest()
    {
        const std::filesystem::path folder(m_Folder.Path());
        std::filesystem::create_directories(folder / "Archiv" / "Akten");
        CVerzeichnis* pArchive = AddArchive(m_pDocument->GetProjekt());
        pArchive->SetBezeichnung(L"Archiv");
        pArchive->Set_Verzeichnis(CString((folder / "Archiv").c_str()));
        // An opened project finds the archive's folders on disk at once.
        pArchive->Setsofort_auf_Dokumente_untersuchen(1);
        auto* pFolder = new COrdner; // the archive's
        pFolder->SetPfad(L"Akten");
        pFolder->SetBezeichner(L"Akten");
        CObArray* pFolders = pArchive->GetOrdnerList();
        CTreeEntry::AttachAsChild(pFolder, pFolders, pArchive, 0);
        auto* pBinder = new CMappe; // the folder's
        pBinder->SetBezeichnung(L"Steuer");
        CTreeEntry::AttachAsChild(pBinder, *pFolder->GetMappenMember(), pFolder, 0);
        for (const wchar_t* name : {L"Rechnung", L"Quittung"})
        {
            auto* pEntry = new CMappeneintrag; // the binder's
            pEntry->SetBezeichnung(name);
            pEntry->SetDateiname(CString((folder / "Archiv" / "Akten").c_str()) + L"/" + name + L".pdf");
            CTreeEntry::AttachAsChild(pEntry, *pBinder->GetMappeneintraegeMember(), pBinder, 0);
        }
        pArchive->SetDocument(m_pDocument.get());
    }

    CVerzeichnis* Archive() const { return ArchiveAt(m_pDocument->GetProjekt(), 0); }
    COrdner* Folder() const { return static_cast<COrdner*>(Archive()->GetOrdnerList()->GetAt(0)); }
    CMappe* Binder() const { return static_cast<CMappe*>((*Folder()->GetMappenMember())->GetAt(0)); }

    void OpenItem(CTreeEntry* pEntry)
    {
        m_pTree->Expand(CWxTreeControl::ItemOf(m_pTree->FindItemOfEntry(pEntry)));
        PumpFor(30);
    }

    // The texts of the items below the binder's item once the user opened it and its
    // parents (an archive finds its folders on disk when it is opened); each item
    // carries its entry.
    std::vector<wxString> EntryItems()
    {
        OpenItem(m_pDocument->GetProjekt());
        OpenItem(Archive());
        if (Archive()->GetOrdnerList()->GetSize() != 1 || (*Folder()->GetMappenMember())->GetSize() != 1)
        {
            ADD_FAILURE() << "the folder with its binder is not there";
            return {};
        }
        OpenItem(Folder());
        CMappe* pBinder = Binder();
        OpenItem(pBinder);
        const wxTreeItemId item = CWxTreeControl::ItemOf(m_pTree->FindItemOfEntry(pBinder));
        std::vector<wxString> texts;
        wxTreeItemIdValue cookie;
        INT_PTR index = 0;
        for (wxTreeItemId child = m_pTree->GetFirstChild(item, cookie); child.IsOk();
             child = m_pTree->GetNextChild(item, cookie), ++index)
        {
            texts.push_back(m_pTree->GetItemText(child));
            if (index < pBinder->GetMappeneintraege()->GetSize())
            {
                EXPECT_EQ(reinterpret_cast<CObject*>(GetItemValue(*m_pTree, child)),
                          pBinder->GetMappeneintraege()->GetAt(index));
            }
        }
        return texts;
    }
};

TEST_F(BinderTreeTest, TheOpenedBinderShowsAnItemForEachEntry)
{
    OpenWindow();
    EXPECT_EQ(EntryItems(), (std::vector<wxString>{wxT("Rechnung"), wxT("Quittung")}));
}

TEST_F(BinderTreeTest, TheEntriesAreThereAfterTheProjectWasSavedAndOpened)
{
    // The folder travels in its info file, which the save writes for a changed folder.
    static_cast<COrdner*>(Binder()->GetParent())->SetModifiedFlag(1);
    const std::string path = m_Folder / "Binder.orp";
    ASSERT_TRUE(m_pDocument->OnSaveDocument(CString(path.c_str())));
    m_pDocument = std::make_unique<CORVA_Dokument>();
    ASSERT_TRUE(m_pDocument->OnOpenDocument(CString(path.c_str())));
    RemoveJobsQueuedByTheTest();
    OpenWindow();
    EXPECT_EQ(EntryItems(), (std::vector<wxString>{wxT("Rechnung"), wxT("Quittung")}));
}
} // namespace
