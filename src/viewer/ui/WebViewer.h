#pragma once
// The browser back end on WebKit: a child window that holds a wxWebView. It keeps the last
// address it loaded, so the same URL twice in a row loads once, and a path or HTML text
// that came before the view existed, which it shows once the view is made. The view is made
// when the first page is to be seen, since it starts the engine's processes: a page given
// to a window that cannot be seen waits until the window is shown or drawn.
//
// Pages it shows for the documents are outside input: local files and HTML texts are shown
// with scripts, script dialogs and file access from file URLs off; web addresses keep their
// scripts, since opening such a page is the point. A viewer for the program's own pages runs
// their scripts and refuses to navigate away from them.
//
// The view comes from the web view module (WebViewModule.h), loaded with the first view;
// when it cannot be loaded, the window says so once and shows no page.

#include "platform/CString.h"

#include <wx/panel.h>

class wxWebView;
struct WebViewModuleFunctions;

enum class BrowserContent
{
    Documents,
    ProgramPages,
};

class CWebViewer : public wxPanel
{
public:
    explicit CWebViewer(BrowserContent content = BrowserContent::Documents) : m_Content(content) {}

    // The four numbers of the rectangle are position and size. FALSE when the window
    // cannot be made; a view that cannot be made yet is tried again later.
    BOOL Create(const wxRect& rect, wxWindow* pParent, int nId);
    void Navigate(const CString& address);
    void NavigateToString(const CString& html);

    // Null while there is no view. The program calls it through the web view module only.
    wxWebView* GetWebView() const { return m_pWebView; }
    // The engine's own view behind it; null while there is no view.
    void* GetNativeView() const { return m_pNativeView; }
    CString GetLastAddress() const { return m_LastAddress; }
    CString GetPendingPath() const { return m_PendingPath; }
    CString GetPendingHtml() const { return m_PendingHtml; }
    // How many pages were handed to the view.
    int GetLoadCount() const { return m_nLoads; }

private:
    // A page has no size of its own: the host asks only for the least the view is drawn in.
    wxSize DoGetBestClientSize() const override;
    void CreateWebView();
    // A page that waits for a view, once the window can be seen.
    void CreateWebViewForPendingPage();
    void LoadUrl(const CString& url);
    void OnSize(wxSizeEvent& event);
    void OnShow(wxShowEvent& event);
    void OnPaint(wxPaintEvent& event);
    bool AllowsNavigationTo(const CString& target) const;

    BrowserContent m_Content;
    CString m_LastAddress;
    CString m_PendingPath;
    CString m_PendingHtml;
    bool m_bCreating = false;
    // The module could not be loaded: the view is not tried again.
    bool m_bModuleMissing = false;
    const WebViewModuleFunctions* m_pModule = nullptr;
    wxWebView* m_pWebView = nullptr;
    // The same view as a window, and the engine's view behind it.
    wxWindow* m_pWebWindow = nullptr;
    void* m_pNativeView = nullptr;
    int m_nLoads = 0;
};
