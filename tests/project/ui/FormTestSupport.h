#pragma once
// What the form tests share: a project window of a new project (the tree on the left,
// the form of the selected record on the right), selection through the tree as the
// user makes it, and the layout check and PNG render of the shown form.

#include "../ProjectTestSupport.h"
#include "support/ControlLayoutCheck.h"

#include "folders/FolderClassRegistration.h"
#include "model/ui/TreeFormView.h"
#include "project/ui/ProjectTree.h"
#include "project/ui/ProjectTreeRegistration.h"
#include "shell/MarkedRecord.h"
#include "shell/ProjectChildViews.h"
#include "app/ui/ApplicationImageList.h"
#include "app/ui/ProgramRegistrations.h"
#include "support/ToolkitWaits.h"
#include "ui/controls/WxTreeControl.h"
#include "ui/dialogs/MySplitterWnd.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <vector>

class FormWindowTest : public ProjectTest
{
protected:
    FormWindowTest()
    {
        EnsureFolderClassesRegistered();
        RegisterProjectTreeViewClass();
        InstallNewDocumentDialogs();
        // The forms come from the program's own list.
        RegisterProgramClassesAndSelfTests();
        GetApplicationImageList().Load();
        m_pDocument = std::make_unique<CORVA_Dokument>();
        EXPECT_TRUE(m_pDocument->OnNewDocument());
        RemoveJobsQueuedByTheTest();
    }
    ~FormWindowTest() override
    {
        if (m_pFrame != nullptr)
            m_pFrame->Destroy();
        PumpFor(50);
        RemoveJobsQueuedByTheTest();
        m_pDocument.reset();
        RegisterProjectTreeView({});
        SetMarkedRecord(nullptr);
    }

    // Shows the project's window once its records are in place.
    void OpenWindow()
    {
        m_pFrame = new wxFrame(wxTheApp->GetTopWindow(), wxID_ANY, wxT("Projekt"), wxPoint(0, 0),
                               wxSize(900, 520)); // the top window's
        m_pSplitter = new CMySplitterWnd(m_pFrame, wxID_ANY); // the frame's
        ProjectTreeViewParts parts = CreateProjectTreeView(m_pSplitter, m_pDocument.get());
        m_pTree = dynamic_cast<CProjectTree*>(parts.pView);
        auto* pForm = new wxPanel(m_pSplitter, wxID_ANY); // the splitter's
        m_pSplitter->SplitVertically(parts.pWindow, pForm, 260);
        m_pFrame->Show();
        PumpFor(50);
        // The tree took its first selection, which binds no form, when it was filled.
        m_pDocument->SetModifiedFlag(FALSE);
    }

    // Selects the record's item as a click would, opening its ancestors' items first. The
    // tree binds no form for the item already selected; a click on the selected item
    // then shows the record's form.
    void Select(CTreeEntry* pEntry)
    {
        std::vector<CTreeEntry*> chain;
        for (CTreeEntry* pAncestor = pEntry->GetParent(); pAncestor != nullptr; pAncestor = pAncestor->GetParent())
            chain.insert(chain.begin(), pAncestor);
        for (CTreeEntry* pAncestor : chain)
        {
            m_pTree->Expand(CWxTreeControl::ItemOf(m_pTree->FindItemOfEntry(pAncestor)));
            PumpFor(30);
        }
        // A record the tree shows no item of gets its form directly.
        const wxTreeItemId item = CWxTreeControl::ItemOf(m_pTree->FindItemOfEntry(pEntry));
        if (item.IsOk())
            m_pTree->SelectItem(item);
        PumpFor(150);
        if (m_pTree->GetFormEntry() != pEntry)
        {
            m_pTree->ShowFormFor(pEntry);
            PumpFor(150);
        }
    }

    template <class TForm> TForm* Form() const { return dynamic_cast<TForm*>(m_pTree->GetFormView()); }

    template <class TControl = wxWindow> TControl* Control(int nId) const
    {
        return dynamic_cast<TControl*>(m_pTree->GetFormView()->FindWindow(nId));
    }
    // Types the text into the edit as the user would replace its text.
    void Type(int nId, const wxString& text)
    {
        auto* pEdit = Control<wxTextCtrl>(nId);
        ASSERT_NE(pEdit, nullptr) << nId;
        pEdit->SetValue(text);
        PumpFor(20);
    }
    // The form's layout findings, the tab strip left out as the frame of its pages.
    std::vector<std::string> LayoutFindings(wxWindow* pTabs = nullptr) const
    {
        CControlLayoutCheck check(m_pTree->GetFormView());
        if (pTabs != nullptr)
            check.Without(pTabs);
        return check.Findings();
    }
    // The shown form as a reviewer sees it, written to the build folder.
    bool Render(const wxString& fileName) const
    {
        m_pFrame->Raise();
        PumpFor(150);
        wxWindow* pForm = m_pTree->GetFormView();
        const wxSize size = pForm->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC memory(bitmap);
            wxScreenDC screen;
            const wxPoint origin = pForm->ClientToScreen(wxPoint(0, 0));
            memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
        }
        return bitmap.ConvertToImage().SaveFile(fileName, wxBITMAP_TYPE_PNG);
    }

    std::unique_ptr<CORVA_Dokument> m_pDocument;
    wxFrame* m_pFrame = nullptr;
    CMySplitterWnd* m_pSplitter = nullptr;
    CProjectTree* m_pTree = nullptr;
};
