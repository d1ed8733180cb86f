#pragma once
// The web view module: wxWidgets' browser on WebKit, loaded when the first web page is to
// be seen, so that the start loads neither WebKit nor the many libraries behind it. The
// program reaches the view only through the module's functions (and as a window): a call
// of the view's own would need the browser's library, and the sanitizers' checks of such a
// call its type.

#include "platform/CString.h"

#include <functional>

class wxString;
class wxSize;
class wxWebView;
class wxWindow;

// Whether the view may go to the address it is about to load.
using WebViewNavigationCheck = std::function<bool(const wxString& url)>;

// A view the module made: the control itself, the same as a window, and the engine's own
// view behind it.
struct ModuleWebView
{
    wxWebView* pView = nullptr;
    wxWindow* pWindow = nullptr;
    void* pNative = nullptr;
};

// What the module exports, under WebViewModuleTable.
struct WebViewModuleFunctions
{
    // A new view, a child of the parent, of the size, blank; all null when the engine
    // cannot make one here. Each navigation asks the check first and is stopped on its no.
    ModuleWebView (*create)(wxWindow* pParent, const wxSize& size, WebViewNavigationCheck check);
    void (*loadUrl)(wxWebView* pView, const wxString& url);
    // A complete page given as text.
    void (*setPage)(wxWebView* pView, const wxString& html);
};
inline constexpr const char* WebViewModuleFile = "orva_webview.so";
inline constexpr const char* WebViewModuleTable = "OrvaWebViewModule";

// The module's table, the module loaded on the first call; null with the failure's
// message when it cannot be loaded.
const WebViewModuleFunctions* LoadWebViewModule(CString& failure);
