// The web view module: makes wxWidgets' WebKit view and calls it, the only part of the
// program that links the browser's library and so WebKit.

#include "viewer/ui/WebViewModule.h"

#include <wx/webview.h>

namespace
{
ModuleWebView CreateWebView(wxWindow* pParent, const wxSize& size, WebViewNavigationCheck check)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return {};
    wxWebView* pView = wxWebView::New(pParent, wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition, size,
                                      wxWebViewBackendDefault, wxNO_BORDER);
    if (pView == nullptr)
        return {};
    pView->Bind(wxEVT_WEBVIEW_NAVIGATING,
                [check = std::move(check)](wxWebViewEvent& event)
                {
                    if (check && !check(event.GetURL()))
                        event.Veto();
                });
    return {pView, pView, pView->GetNativeBackend()};
}

void LoadUrl(wxWebView* pView, const wxString& url)
{
    pView->LoadURL(url);
}

void SetPage(wxWebView* pView, const wxString& html)
{
    pView->SetPage(html, wxString());
}
} // namespace

extern "C" __attribute__((visibility("default"))) const WebViewModuleFunctions OrvaWebViewModule = {
    &CreateWebView, &LoadUrl, &SetPage};
