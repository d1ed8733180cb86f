#include "viewer/ui/WebViewer.h"

#include "platform/MessageBox.h"
#include "viewer/ui/BrowserUrl.h"
#include "viewer/ui/WebKitSettings.h"
#include "viewer/ui/WebViewModule.h"

#include <wx/sizer.h>

BOOL CWebViewer::Create(const wxRect& rect, wxWindow* pParent, int nId)
{
    m_PendingPath.Empty();
    if (!wxPanel::Create(pParent, nId, rect.GetPosition(), rect.GetSize(), wxTAB_TRAVERSAL | wxNO_BORDER))
        return FALSE;
    SetSizer(new wxBoxSizer(wxVERTICAL)); // owned by the window
    Bind(wxEVT_SIZE, &CWebViewer::OnSize, this);
    Bind(wxEVT_SHOW, &CWebViewer::OnShow, this);
    Bind(wxEVT_PAINT, &CWebViewer::OnPaint, this);
    // The view starts the engine's processes: it is made when the first page is to be seen.
    return TRUE;
}

wxSize CWebViewer::DoGetBestClientSize() const
{
    return m_pWebWindow != nullptr ? m_pWebWindow->GetBestSize() : wxSize(1, 1);
}

void CWebViewer::CreateWebView()
{
    if (m_pWebView != nullptr || m_bCreating || m_bModuleMissing)
        return;
    CString failure;
    m_pModule = LoadWebViewModule(failure);
    if (m_pModule == nullptr)
    {
        m_bModuleMissing = true;
        // Told after the size or paint event that asked for the view.
        CallAfter([failure] { AfxMessageBox(failure, MB_ICONERROR); });
        return;
    }
    m_bCreating = true;
    const ModuleWebView made = m_pModule->create(
        this, GetClientSize(), [this](const wxString& url) { return AllowsNavigationTo(CString(url.wc_str())); });
    m_bCreating = false;
    if (made.pView == nullptr)
        return;
    m_pWebView = made.pView;
    m_pWebWindow = made.pWindow;
    m_pNativeView = made.pNative;
    // As small as the host's area: the sizer keeps an item at least at its minimum size.
    m_pWebWindow->SetMinSize(wxSize(1, 1));
    GetSizer()->Add(m_pWebWindow, 1, wxEXPAND);
    InvalidateBestSize();
    Layout();
    if (m_Content == BrowserContent::Documents)
        SuppressWebKitScriptDialogsWhileScriptsOff(m_pNativeView);
    else
        SetWebKitScripting(m_pNativeView, true);
    // The engine reports no right clicks to the toolkit: along the pane's top edge they
    // open the docking menu.
    OfferWebKitRightClicksToPane(m_pNativeView, m_pWebWindow);
    if (!m_PendingPath.IsEmpty())
        Navigate(m_PendingPath);
    if (!m_PendingHtml.IsEmpty())
        NavigateToString(m_PendingHtml);
}

void CWebViewer::Navigate(const CString& address)
{
    if (m_pWebView == nullptr)
    {
        m_PendingPath = address;
        CreateWebViewForPendingPage();
        return;
    }
    const CString url = BrowserUrlOf(address);
    if (url == m_LastAddress)
        return;
    m_PendingPath.Empty();
    m_LastAddress = url;
    LoadUrl(url);
}

void CWebViewer::LoadUrl(const CString& url)
{
    if (m_Content == BrowserContent::Documents)
        SetWebKitScripting(m_pNativeView, !IsLocalFileUrl(url));
    ++m_nLoads;
    m_pModule->loadUrl(m_pWebView, wxString(url.GetString()));
}

void CWebViewer::NavigateToString(const CString& html)
{
    if (m_pWebView == nullptr)
    {
        m_PendingHtml = html;
        m_PendingPath.Empty();
        CreateWebViewForPendingPage();
        return;
    }
    if (m_Content == BrowserContent::Documents)
        SetWebKitScripting(m_pNativeView, false);
    ++m_nLoads;
    // The wide text reaches the engine whole; no code page in between.
    m_pModule->setPage(m_pWebView, wxString(html.GetString()));
    m_PendingHtml.Empty();
    m_PendingPath.Empty();
    // So that the address shown before loads again.
    m_LastAddress.Empty();
}

void CWebViewer::CreateWebViewForPendingPage()
{
    if (m_pWebView == nullptr && (!m_PendingPath.IsEmpty() || !m_PendingHtml.IsEmpty()) && IsShownOnScreen())
        CreateWebView();
}

void CWebViewer::OnSize(wxSizeEvent& event)
{
    event.Skip();
    CreateWebViewForPendingPage();
}

void CWebViewer::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (event.IsShown())
        CreateWebViewForPendingPage();
}

void CWebViewer::OnPaint(wxPaintEvent& event)
{
    event.Skip();
    // Drawn for the first time since its pane came to the front; the view is made after
    // the drawing, not inside it.
    if (m_pWebView == nullptr && (!m_PendingPath.IsEmpty() || !m_PendingHtml.IsEmpty()))
        CallAfter(&CWebViewer::CreateWebViewForPendingPage);
}

bool CWebViewer::AllowsNavigationTo(const CString& target) const
{
    if (m_Content != BrowserContent::ProgramPages || m_LastAddress.IsEmpty())
        return true;
    // The program's own page stays; its links do not lead elsewhere.
    return target == m_LastAddress || target.Left(5) == L"data:" || target == L"about:blank";
}
