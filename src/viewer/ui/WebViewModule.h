#pragma once
// The web view module: wxWidgets' browser on WebKit, loaded when the first web page is to
// be seen, so that the start loads neither WebKit nor the many libraries behind it. The
// view it makes is a child window like any other; the program reaches it through its
// virtual functions only, and the module makes it, checks each navigation and nothing else.

#include "platform/CString.h"

#include <functional>

class wxString;
class wxSize;
class wxWebView;
class wxWindow;

// Whether the view may go to the address it is about to load.
using WebViewNavigationCheck = std::function<bool(const wxString& url)>;

// What the module exports, under WebViewModuleTable.
struct WebViewModuleFunctions
{
    // A new view, a child of the parent, of the size, blank; null when the engine cannot
    // make one here. Each navigation asks the check first and is stopped on its no.
    wxWebView* (*create)(wxWindow* pParent, const wxSize& size, WebViewNavigationCheck check);
};
inline constexpr const char* WebViewModuleFile = "orva_webview.so";
inline constexpr const char* WebViewModuleTable = "OrvaWebViewModule";

// A new view from the module; null with the failure's message when the module cannot be
// loaded, null with the failure empty when the view cannot be made.
wxWebView* CreateWebViewFromModule(wxWindow* pParent, const wxSize& size, WebViewNavigationCheck check,
                                   CString& failure);
