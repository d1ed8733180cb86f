// The web view module: makes wxWidgets' WebKit view, the only part of the program that
// links the browser's library and so WebKit.

#include "viewer/ui/WebViewModule.h"

#include <wx/webview.h>

namespace
{
wxWebView* CreateWebView(wxWindow* pParent, const wxSize& size, WebViewNavigationCheck check)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return nullptr;
    wxWebView* pView = wxWebView::New(pParent, wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition, size,
                                      wxWebViewBackendDefault, wxNO_BORDER);
    if (pView == nullptr)
        return nullptr;
    pView->Bind(wxEVT_WEBVIEW_NAVIGATING,
                [check = std::move(check)](wxWebViewEvent& event)
                {
                    if (check && !check(event.GetURL()))
                        event.Veto();
                });
    return pView;
}
} // namespace

extern "C" __attribute__((visibility("default"))) const WebViewModuleFunctions OrvaWebViewModule = {&CreateWebView};
