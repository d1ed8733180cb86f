#pragma once
// The program's browser: shows web addresses, local files and HTML texts in a child window
// of its parent. Mode 0 is the WebKit view (CWebViewer), taken when the setting
// "Microsoft_Webviewer_verwenden" is on and WebKit is available; mode 1 is the simple
// HTML window. The mode is chosen once, at Create. The windows belong to the parent; the
// host only refers to them.

#include "platform/CString.h"
#include "viewer/ui/WebViewer.h"

#include <wx/weakref.h>

class wxHtmlWindow;

class CAlternateBrowser
{
public:
    explicit CAlternateBrowser(BrowserContent content = BrowserContent::Documents) : m_Content(content) {}
    virtual ~CAlternateBrowser() = default;
    CAlternateBrowser(const CAlternateBrowser&) = delete;
    CAlternateBrowser& operator=(const CAlternateBrowser&) = delete;

    virtual int GetMode() { return m_nMode; }
    virtual void SetMode(int nMode) { m_nMode = nMode; }
    // 1 on success, -1 when the WebKit window cannot be made, 0 when the HTML window cannot.
    // Called again it shows the window it made.
    virtual int Create(wxWindow* pParent, int nId);

    // Keeps the address as the current one. The simple HTML window shows local files only.
    void Navigate(const CString& address);
    // A complete page given as text.
    void ShowHtml(const CString& html);
    void MoveBrowserWindow(const wxRect& rect);

    // The window of the mode; null before Create.
    wxWindow* GetActiveWindow() const;
    CString GetCurrentAddress() const { return m_CurrentAddress; }
    int GetControlId() const { return m_nId; }
    CWebViewer* GetWebViewer() const { return m_pWebViewer.get(); }
    wxHtmlWindow* GetHtmlWindow() const { return m_pHtmlWindow.get(); }

private:
    BrowserContent m_Content;
    int m_nMode = 1;
    int m_nId = 0;
    CString m_CurrentAddress;
    wxWindow* m_pParent = nullptr;
    wxWeakRef<wxHtmlWindow> m_pHtmlWindow;
    wxWeakRef<CWebViewer> m_pWebViewer;
};

// Whether WebKit is to show pages here; no when "NOWEBVIEWER" stands anywhere in the command
// line (in any case, with or without a dash). Asked once per process; the engine itself is
// asked with the first view (WebViewModule.h).
bool IsWebView2Available();
// Asks again on the next call: the command line changed.
void ForgetWebViewAvailability();
