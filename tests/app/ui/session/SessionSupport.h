#pragma once
// What the session tests share: a scratch folder of their own, records attached to the
// open project, and the project tree as the user sees it (the items' texts, the marker
// of the selected one taken off).

#include "../../start/StartFixture.h"

#include "model/TreeEntry.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"
#include "project/ui/ProjectTree.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/ProjectChildFrame.h"
#include "ui/controls/WxTreeControl.h"

#include <wx/treectrl.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

class SessionTest : public ProgramStart
{
protected:
    // The tree view builds its whole tree anew.
    static constexpr LPARAM RebuildTreeHint = 6;

    explicit SessionTest(const std::string& name)
        : m_Folder(std::filesystem::temp_directory_path() / ("orva_" + name + "_" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_Folder);
    }
    // A test that stopped half-way leaves no project that would ask to be saved.
    ~SessionTest() override
    {
        if (!m_bClosed)
        {
            if (CmainApp* pApp = GetMainApp())
                for (CORVA_Dokument* pDocument : pApp->GetDocuments())
                    pDocument->SetModifiedFlag(FALSE);
            Close();
        }
        std::filesystem::remove_all(m_Folder);
    }

    CString At(const std::string& relative) const { return FromUTF8((m_Folder / relative).string()); }

    template <class TRecord>
    static TRecord* Attach(TRecord* pRecord, CObArray* pList, CTreeEntry* pParent, CTreeDocument* pDocument)
    {
        CTreeEntry::AttachAsChild(pRecord, pList, pParent, 0);
        pRecord->SetDocument(pDocument);
        return pRecord;
    }

    // The program started with the arguments, then "Neu"; null when no project came.
    CORVA_Dokument* StartWithNewProject(const std::vector<CString>& arguments = {})
    {
        Start(arguments);
        EXPECT_TRUE(Frame()->RunCommand(6001));
        EXPECT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
        return GetActiveProjectDocument();
    }
    // The archive "Ablage" at the scratch folder's "Ablage", the last of the project's,
    // shown in the tree.
    CVerzeichnis* AddArchive(CORVA_Dokument* pDocument)
    {
        CProjekt* pProjekt = pDocument->GetProjekt();
        auto* pArchive = Attach(new CVerzeichnis, *pProjekt->GetVerzeichnisseMember(), pProjekt, pDocument);
        pArchive->SetBezeichnung(L"Ablage");
        pArchive->Set_Verzeichnis(At("Ablage"));
        pDocument->UpdateAllViews(nullptr, RebuildTreeHint, nullptr);
        return pArchive;
    }

    static CProjectTree* Tree()
    {
        CMDIChildProjectTreeWithFormular* pChild = GetMainFrame()->GetActiveProjectChild();
        return pChild != nullptr ? dynamic_cast<CProjectTree*>(pChild->GetTreeWindow()) : nullptr;
    }
    static wxTreeItemId ItemOf(CProjectTree* pTree, CTreeEntry* pEntry)
    {
        return CWxTreeControl::ItemOf(pTree->FindItemOfEntry(pEntry));
    }
    static wxString TextOf(wxTreeCtrl* pTree, const wxTreeItemId& item)
    {
        wxString text = pTree->GetItemText(item);
        text.StartsWith(wxT("-> "), &text);
        return text;
    }
    static std::vector<wxString> ChildTexts(wxTreeCtrl* pTree, const wxTreeItemId& item)
    {
        std::vector<wxString> texts;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = pTree->GetFirstChild(item, cookie); child.IsOk();
             child = pTree->GetNextChild(item, cookie))
            texts.push_back(TextOf(pTree, child));
        return texts;
    }
    static wxTreeItemId ChildNamed(wxTreeCtrl* pTree, const wxTreeItemId& item, const wxString& name)
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = pTree->GetFirstChild(item, cookie); child.IsOk();
             child = pTree->GetNextChild(item, cookie))
            if (TextOf(pTree, child) == name)
                return child;
        return wxTreeItemId();
    }

    std::filesystem::path m_Folder;
};
