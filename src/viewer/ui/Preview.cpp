/*
 * Hosts a browser that fills the pane and shows summary text as an HTML page. Text that arrives
 * before the browser has a window is parked in m_PendingText, and Create shows it once the browser
 * is made. Size events, and paints that find the pane's rectangle changed, lead to RecalcLayout,
 * which fits the browser to the client area.
 */
#include "viewer/ui/Preview.h"

#include "viewer/SummaryPage.h"
#include "viewer/ui/LayoutAlternateBrowser.h"
#include "viewer/ui/PaneMenu.h"

#include <wx/dcclient.h>

namespace
{
const wxColour paneBackground(240, 240, 240);
} // namespace

CPreview::CPreview() : m_Browser(BrowserContent::ProgramPages) {}

bool CPreview::Create(wxWindow* pParent, wxWindowID nId)
{
    if (!wxPanel::Create(pParent, nId, wxDefaultPosition, wxSize(160, 160), wxTAB_TRAVERSAL | wxCLIP_CHILDREN))
        return false;
    SetBackgroundColour(paneBackground);
    m_Layout.SetMargins(0, 0, 0, 0);
    m_Browser.Create(this, browserId);
    m_Layout.AddItem(new CLayoutAlternateBrowser(140, 9999, 140, 9999, 1.0, 1.0, &m_Browser));
    Bind(wxEVT_PAINT, &CPreview::OnPaint, this);
    Bind(wxEVT_SIZE, &CPreview::OnSize, this);
    Bind(wxEVT_CONTEXT_MENU, &CPreview::OnContextMenu, this);
    // With nothing waiting, the empty page is shown. If the browser still has no window,
    // ShowSummaryPage parks the text again.
    const CString text = m_bPending ? m_PendingText : CString();
    ShowSummaryPage(text);
    RecalcLayout();
    return true;
}

void CPreview::ShowSummaryPage(CString text)
{
    if (m_Browser.GetActiveWindow() == nullptr)
    {
        m_PendingText = text;
        m_bPending = true;
        return;
    }
    m_bPending = false;
    m_PendingText.Empty();
    m_Browser.ShowHtml(BuildSummaryPage(text));
}

void CPreview::ShowSummaryPage(CObject* pRecord)
{
    // A record that is not null leaves the page as it is; its text comes through ShowSummaryText.
    if (pRecord == nullptr)
        ShowSummaryPage(CString());
}

std::unique_ptr<wxMenu> CPreview::PaneMenuAt(const wxPoint& screen)
{
    // The :: is needed: inside the class the plain name finds this member and hides the free
    // function.
    return ::PaneMenuAt(this, screen);
}

void CPreview::OnContextMenu(wxContextMenuEvent& event)
{
    ShowPaneMenu(this, event);
}

void CPreview::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(paneBackground));
    dc.Clear();
    const wxRect rect = GetScreenRect();
    // Screen coordinates make a mere move of the pane count as a change too; m_bRectStored makes
    // the first paint lay out in any case.
    if (!m_bRectStored || rect != m_StoredRect)
    {
        m_StoredRect = rect;
        m_bRectStored = true;
        RecalcLayout();
    }
}

void CPreview::OnSize(wxSizeEvent& event)
{
    event.Skip();
    RecalcLayout();
    Refresh(true);
    for (wxWindow* pChild : GetChildren())
        pChild->Refresh(true);
}

void CPreview::RecalcLayout()
{
    const wxSize size = GetClientSize();
    RECT rect{0, 0, size.x, size.y};
    m_Layout.SetGeometry(this, &rect);
    // Below the browser's minimum, or while its window is not yet shown, the layout
    // leaves it alone; it must still stay inside the pane.
    if (wxWindow* pBrowser = m_Browser.GetActiveWindow())
    {
        const wxRect client(wxPoint(0, 0), size);
        // In a pane of 100 x 100, a browser still at 160 x 160 is not contained and is moved to
        // the whole client area.
        if (!client.Contains(pBrowser->GetRect()))
            m_Browser.MoveBrowserWindow(client);
        // The page scrolls; the browser needs no more than the pane gives it, whatever
        // size it was made with.
        for (wxWindow* pWindow = pBrowser; pWindow != nullptr;
             pWindow = pWindow->GetChildren().empty() ? nullptr : pWindow->GetChildren().front())
        {
            // wxDefaultSize drops an explicit minimum, and the cached best size is worked out anew
            // when next asked for, here and down the chain of first children.
            pWindow->SetMinSize(wxDefaultSize);
            pWindow->InvalidateBestSize();
        }
    }
}
