/*
 * Runs a wxDialog modally with a message loop of its own. The constructor only records the
 * template and binds the events; the window is made at the first DoModal, when the subclass is
 * fully constructed and its overrides can be called. Buttons, menu commands, Esc and the close box
 * end in OnOK or OnCancel, which store m_nResult and hide the dialog, and hiding is what lets the
 * loop in DoModal return that result.
 */
#include "ui/dialogs/KDialogEx.h"

#include "foundation/system/jobs/UiLoop.h"
#include "platform/MessageBox.h"
#include "ui/dialogs/WindowCommands.h"

#include <wx/app.h>

namespace
{
// The application's main window, which a dialog disables while it runs; none when the
// program has no other top window.
wxWindow* MainWindowBesides(const wxWindow* pDialog)
{
    wxWindow* pMain = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    return pMain == pDialog ? nullptr : pMain;
}
} // namespace

CKDialogEx::CKDialogEx(UINT nIDTemplate, wxWindow* pParentWnd) : CDataExchangeWindow(this)
{
    Create(nIDTemplate, pParentWnd);
    Bind(wxEVT_MENU, &CKDialogEx::OnCommandEvent, this);
    Bind(wxEVT_BUTTON, &CKDialogEx::OnCommandEvent, this);
    Bind(wxEVT_CHAR_HOOK, &CKDialogEx::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CKDialogEx::OnClose, this);
}

BOOL CKDialogEx::Create(UINT nIDTemplate, wxWindow* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

// Has to come before the first DoModal: the values are read once, when the window is made, and do
// not change an existing one.
void CKDialogEx::SetTemplateFrame(const CString& caption, const wxSize& size, bool resizable)
{
    m_TemplateCaption = caption;
    m_TemplateSize = size;
    m_bTemplateResizable = resizable;
}

BOOL CKDialogEx::CreateFromTemplate()
{
    // A dialog run a second time keeps its window and controls, so OnInitDialog is not called
    // again.
    if (GetHandle() != nullptr)
        return TRUE;
    const long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | (m_bTemplateResizable ? wxRESIZE_BORDER : 0);
    // Made without a parent, as a modeless dialog of its own.
    if (!wxDialog::Create(nullptr, wxID_ANY, wxString(m_TemplateCaption.GetString()), wxDefaultPosition,
                          m_TemplateSize, style))
        return FALSE;
    if (!CreateTemplateControls())
        return FALSE;
    OnInitDialog();
    return TRUE;
}

int CKDialogEx::DoModal()
{
    if (!CreateFromTemplate())
        return -1;
    LoadParameters();
    RecalcLayout();
    Show();
    // Kept for the whole loop, so that the window disabled here is the one enabled afterwards.
    wxWindow* pMain = MainWindowBesides(this);
    if (pMain)
        pMain->Enable(false);
    Enable(true);
    // Ending the dialog hides it.
    while (IsShown())
        PumpMessagesOnce();
    if (pMain)
        pMain->Enable(true);
    return m_nResult;
}

void CKDialogEx::OnOK()
{
    m_nResult = IDOK;
    if (!UpdateData(TRUE))
        return;
    Hide();
}

void CKDialogEx::OnCancel()
{
    m_nResult = IDCANCEL;
    Hide();
}

void CKDialogEx::RecalcLayout()
{
    // Handled before this call returns, unlike the queued event of LayoutRequestCommand.
    wxSizeEvent size(GetClientSize(), GetId());
    size.SetEventObject(this);
    GetEventHandler()->ProcessEvent(size);
}

BOOL CKDialogEx::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CKDialogEx::OnCommand(int nId)
{
    switch (nId)
    {
    case LayoutRequestCommand:
    {
        // Queued, so the layout runs once the controls have their new content.
        auto* pSize = new wxSizeEvent(wxSize(0, 0), GetId()); // owned by the queue
        pSize->SetEventObject(this);
        wxQueueEvent(GetEventHandler(), pSize);
        return TRUE;
    }
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}

void CKDialogEx::OnCommandEvent(wxCommandEvent& event)
{
    // An id that OnCommand does not know stays open to other handlers.
    if (!OnCommand(event.GetId()))
        event.Skip();
}

void CKDialogEx::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        OnCancel();
    else
        event.Skip();
}

void CKDialogEx::OnClose(wxCloseEvent&)
{
    // Without Skip the default close handling does not run, so the window is hidden and not
    // destroyed.
    OnCancel();
}
