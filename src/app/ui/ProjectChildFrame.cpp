/*
 * Builds and runs the window of one project. Create stores the document, makes the tree and the
 * form, and then binds the handlers. A command is offered to the tree, then to the form, and then
 * passed on. The project windows share one remembered document, and a change from one open project
 * to another sends a closed and an opened notice. OnClose asks about saving; Destroy commits the
 * form, drops the document pointer and tells the document and the application, so handlers that
 * run later must expect a null document.
 */
#include "app/ui/ProjectChildFrame.h"

#include "foundation/system/jobs/JobList.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ObserverRegistries.h"
#include "model/ProjectTreeView.h"
#include "model/TreeEntry.h"
#include "model/ui/TreeFormFactory.h"
#include "model/ui/TreeFormView.h"
#include "platform/Exceptions.h"
#include "project/ORVA_Dokument.h"
#include "shell/MarkedRecord.h"
#include "shell/ProjectChildViews.h"
#include "shell/ProjectTreeWidth.h"
#include "shell/RegisteredMessages.h"
#include "app/ui/MainApp.h"
#include "ui/dialogs/MySplitterWnd.h"

#include <wx/panel.h>
#include <wx/sizer.h>

namespace
{
// The project whose window was active last; null until the first activation.
CORVA_Dokument* g_pRememberedActiveDocument = nullptr;

// Compares addresses only and reads nothing through pDocument, so it can be asked about a project
// that is already gone.
bool IsOpenProject(CORVA_Dokument* pDocument)
{
    CmainApp* pApp = GetMainApp();
    if (pApp == nullptr)
        return false;
    for (CORVA_Dokument* pOpen : pApp->GetDocuments())
        if (pOpen == pDocument)
            return true;
    return false;
}
} // namespace

CMDIChildProjectTreeWithFormular::~CMDIChildProjectTreeWithFormular()
{
    // After Destroy the member is null and nothing happens here; this serves a window that is
    // deleted without it, so the shared pointer does not outlive the project's window.
    if (m_pDocument != nullptr && g_pRememberedActiveDocument == m_pDocument)
        g_pRememberedActiveDocument = nullptr;
}

bool CMDIChildProjectTreeWithFormular::Create(wxAuiMDIParentFrame* pParent, CORVA_Dokument* pDocument)
{
    // Stored first, because CreateProjectChildClient takes the tree's document and the form's root
    // entry from it.
    m_pDocument = pDocument;
    if (!wxAuiMDIChildFrame::Create(pParent, wxID_ANY, wxString(pDocument->GetTitle().GetString())))
        return false;
    if (!CreateProjectChildClient())
        return false;
    Bind(wxEVT_MENU, &CMDIChildProjectTreeWithFormular::OnCommand, this);
    Bind(wxEVT_ACTIVATE, &CMDIChildProjectTreeWithFormular::OnActivate, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMDIChildProjectTreeWithFormular::OnClose, this);
    UpdateTitle();
    // The notebook activated the new window while it was being made, before it listened.
    if (pParent->GetActiveChild() == this)
        OnActivated();
    return true;
}

bool CMDIChildProjectTreeWithFormular::CreateProjectChildClient()
{
    m_pSplitter = new CMySplitterWnd(this, wxID_ANY); // a child of this window
    ProjectTreeViewParts tree = CreateProjectTreeView(m_pSplitter, m_pDocument);
    m_pTreeView = tree.pView;
    // The splitter needs two windows, so a panel stands in for a missing tree; m_pTreeView stays
    // as the tree's maker gave it and has to be tested apart from the window.
    m_pTreeWindow = tree.pWindow != nullptr ? tree.pWindow : new wxPanel(m_pSplitter, wxID_ANY);
    wxWindow* pForm = CreateTreeForm(L"CProjekt_Dialog", m_pSplitter, m_pDocument->GetRootEntry());
    if (pForm == nullptr)
        pForm = new wxPanel(m_pSplitter, wxID_ANY); // a child of the splitter
    m_pSplitter->SetMinimumPaneSize(10);
    m_pSplitter->SplitVertically(m_pTreeWindow, pForm, BoundedProjectTreeWidth(g_nProjectTreeWidth));
    // The project's form is bound as the tree binds the forms it shows, so it is set up
    // and laid out before the first selection.
    if (auto* pTreeForm = dynamic_cast<CTreeFormView*>(pForm))
    {
        pTreeForm->SetNotificationWindow(m_pTreeWindow);
        m_pDocument->AddView(pTreeForm);
        pTreeForm->OnInitialUpdate();
        pTreeForm->RecalcLayout();
        // Comes last, so the form starts as unchanged whatever the steps before did to it.
        pTreeForm->SetChanged(0);
    }
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pSplitter, 1, wxEXPAND);
    SetSizer(pSizer);
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             Layout();
             event.Skip();
         });
    return true;
}

wxWindow* CMDIChildProjectTreeWithFormular::GetFormWindow() const
{
    // Asks the splitter rather than keeping a pointer, so a form put into the right side later is
    // the one found.
    return m_pSplitter != nullptr ? m_pSplitter->GetWindow2() : nullptr;
}

void CMDIChildProjectTreeWithFormular::ActivateFrame()
{
    Activate();
    Maximize(true);
    Layout();
}

void CMDIChildProjectTreeWithFormular::Maximize(bool /*bMaximize*/)
{
    // A project window always fills the main window.
    wxAuiMDIChildFrame::Maximize(true);
}

void CMDIChildProjectTreeWithFormular::UpdateTitle()
{
    if (m_pDocument == nullptr)
        return;
    wxString title(m_pDocument->GetTitle().GetString());
    if (GetTitle() != title)
        SetTitle(title);
}

void CMDIChildProjectTreeWithFormular::OnCommand(wxCommandEvent& event)
{
    const int id = event.GetId();
    // These three ids skip both columns and go straight on to the toolkit's handling.
    if (id != 57602 && id != 57603 && id != 57604)
    {
        if (m_pTreeWindow == nullptr || m_pTreeView == nullptr)
            return;
        // Offered to the tree alone: it must not come back up to this window.
        wxCommandEvent offered(event);
        offered.StopPropagation();
        if (m_pTreeWindow->GetEventHandler()->ProcessEvent(offered))
            return;
        if (auto* pForm = dynamic_cast<CTreeFormView*>(GetFormWindow()))
        {
            // A fresh copy, as the tree's handlers may have changed the state of the first one.
            wxCommandEvent toForm(event);
            toForm.StopPropagation();
            if (pForm->GetEventHandler()->ProcessEvent(toForm))
                return;
        }
    }
    // Returning without Skip ends these commands here when neither column took them.
    if (static_cast<UINT>(id) == g_nMsgUpdateDocument || id == 57607 || id == 57609)
        return;
    event.Skip();
}

void CMDIChildProjectTreeWithFormular::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (event.GetActive())
        OnActivated();
}

void CMDIChildProjectTreeWithFormular::OnActivated()
{
    // A project that is not in the application's list, not yet or no longer, leaves the remembered
    // one as it is.
    if (m_pDocument == nullptr || !IsOpenProject(m_pDocument))
        return;
    // The first activation remembers its project silently; a later one of another
    // project tells the observers that one project was left and the other entered.
    CORVA_Dokument* pRemembered = g_pRememberedActiveDocument;
    g_pRememberedActiveDocument = m_pDocument;
    // Project A activated first is only remembered. Activating B then reports A closed and B
    // opened, and activating B again reports nothing. If A's window was destroyed in between, the
    // pointer is null again and B is remembered silently.
    if (pRemembered == nullptr || pRemembered == m_pDocument || !IsOpenProject(pRemembered))
        return;
    FireDocumentClosed(pRemembered);
    // Cleared even when the tree has no current entry, so no record of the project just left stays
    // marked.
    SetMarkedRecord(nullptr);
    if (m_pTreeView != nullptr)
        if (CTreeEntry* pCurrent = m_pTreeView->GetCurrentEntry())
        {
            SetMarkedRecord(pCurrent);
            pCurrent->NotifyContentChanged();
        }
    FireDocumentOpened(m_pDocument);
}

void CMDIChildProjectTreeWithFormular::OnClose(wxCloseEvent& event)
{
    CmainApp* pApp = GetMainApp();
    // A close that cannot be vetoed goes on without asking, since the answer could not stop it.
    if (event.CanVeto() && m_pDocument != nullptr && pApp != nullptr && !pApp->SaveModified(m_pDocument))
    {
        event.Veto();
        return;
    }
    Destroy();
}

bool CMDIChildProjectTreeWithFormular::Destroy()
{
    // A further call during the steps below reports success without committing or notifying twice.
    if (m_bDestroying)
        return true;
    m_bDestroying = true;
    // The form is written back while the document is still attached, before anyone hears of the
    // closing.
    if (m_pTreeView != nullptr)
    {
        try
        {
            m_pTreeView->CommitFormToEntry(1);
        }
        catch (CException* e)
        {
            // The window closes anyway; the form's edit is lost.
            e->Delete();
        }
    }
    CORVA_Dokument* pDocument = m_pDocument;
    // Cleared before the notices, so an activation that arrives during them finds no document and
    // does nothing; the local copy serves the rest.
    m_pDocument = nullptr;
    if (pDocument != nullptr)
    {
        if (g_pRememberedActiveDocument == pDocument)
            g_pRememberedActiveDocument = nullptr;
        pDocument->PreCloseFrame(nullptr);
        // The last use of pDocument here; the document itself was told first.
        if (CmainApp* pApp = GetMainApp())
            pApp->OnProjectWindowClosed(pDocument);
    }
    return wxAuiMDIChildFrame::Destroy();
}
