#include "viewer/ui/AlternateBrowser.h"

#include "foundation/system/files/Filename.h"
#include "foundation/text/program/CommandLine.h"
#include "options/Options.h"
#include "viewer/ui/BrowserUrl.h"

#include <wx/html/htmlwin.h>
#include <wx/log.h>

#include <fstream>
#include <iterator>
#include <string>

namespace
{
int g_nWebViewAvailable = -1;

// The simple window shows local files only. HTML pages are read here, so that they are
// taken as HTML whatever types the desktop knows; it finds the type of other files by their
// extension and shows nothing for a file without one. A file it cannot read stays unshown,
// without a message of its own.
void ShowLocalFileInHtmlWindow(wxHtmlWindow& window, const CString& path)
{
    const CFilename file(path);
    if (path.IsEmpty() || path[0] != L'/' || file.GetExtension().IsEmpty())
        return;
    wxLogNull quiet;
    if (!file.HasExtension(L"htm") && !file.HasExtension(L"html"))
    {
        window.LoadPage(wxString(BrowserUrlOf(path).GetString()));
        return;
    }
    std::ifstream in(ToUTF8(path), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    window.SetPage(text);
}
} // namespace

bool IsWebView2Available()
{
    if (g_nWebViewAvailable < 0)
        g_nWebViewAvailable = !CommandLineContains(L"NOWEBVIEWER") ? 1 : 0;
    return g_nWebViewAvailable == 1;
}

void ForgetWebViewAvailability()
{
    g_nWebViewAvailable = -1;
}

int CAlternateBrowser::Create(wxWindow* pParent, int nId)
{
    m_pParent = pParent;
    m_nId = nId;
    if (g_Options.GetMicrosoft_Webviewer_verwenden() != 0 && IsWebView2Available())
    {
        m_nMode = 0;
        if (m_pWebViewer)
        {
            m_pWebViewer->Show();
            return 1;
        }
        auto* pViewer = new CWebViewer(m_Content); // a child of the parent
        if (!pViewer->Create(wxRect(wxDefaultPosition, wxDefaultSize), pParent, nId))
        {
            delete pViewer;
            return -1;
        }
        m_pWebViewer = pViewer;
        return 1;
    }
    m_nMode = 1;
    if (m_pHtmlWindow)
    {
        m_pHtmlWindow->Show();
        return 1;
    }
    // The id after the host's own, as the other back end's window had.
    auto* pHtml = new wxHtmlWindow; // a child of the parent once made
    if (!pHtml->Create(pParent, nId + 1, wxDefaultPosition, wxDefaultSize, wxHW_DEFAULT_STYLE, wxT("WebBrowser2")))
    {
        delete pHtml;
        return 0;
    }
    m_pHtmlWindow = pHtml;
    return 1;
}

void CAlternateBrowser::Navigate(const CString& address)
{
    m_CurrentAddress = address;
    if (m_nMode == 0 && m_pWebViewer)
        m_pWebViewer->Navigate(address);
    else if (m_nMode == 1 && m_pHtmlWindow)
        ShowLocalFileInHtmlWindow(*m_pHtmlWindow, address);
}

void CAlternateBrowser::ShowHtml(const CString& html)
{
    if (m_nMode == 0 && m_pWebViewer)
        m_pWebViewer->NavigateToString(html);
    else if (m_nMode == 1 && m_pHtmlWindow)
        m_pHtmlWindow->SetPage(wxString(html.GetString()));
}

void CAlternateBrowser::MoveBrowserWindow(const wxRect& rect)
{
    if (wxWindow* pWindow = GetActiveWindow())
    {
        pWindow->SetSize(rect);
        pWindow->Refresh();
    }
}

wxWindow* CAlternateBrowser::GetActiveWindow() const
{
    if (m_nMode == 0)
        return m_pWebViewer.get();
    if (m_nMode == 1)
        return m_pHtmlWindow.get();
    return nullptr;
}
