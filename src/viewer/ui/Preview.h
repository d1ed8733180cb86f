#pragma once
// The preview pane: a summary of what is selected (a document's location, file name and
// path, and its recognised text, or the recognised text of a scan-input file) as an HTML
// page in a browser host of its own. A request that comes before the window exists is
// kept (only the last) and shown when the window is made.

#include "shell/ShellPanes.h"
#include "ui/layout/VerticalLayout.h"
#include "viewer/ui/AlternateBrowser.h"

#include <wx/menu.h>
#include <wx/panel.h>

#include <memory>

class CPreview : public wxPanel, public IPreviewPane
{
public:
    static constexpr int paneId = 1546;
    static constexpr int browserId = 1000;

    CPreview();
    bool Create(wxWindow* pParent, wxWindowID nId = paneId);

    // The summary text of a record, or the empty text for the empty page.
    void ShowSummaryPage(CString text);

    // The summary of a record is built by the record and handed over as text; no record
    // clears the pane.
    void ShowSummaryPage(CObject* pRecord) override;
    void ShowSummaryText(const CString& text) override { ShowSummaryPage(text); }

    // The docking pane's menu for a right click at the screen point; none outside the
    // band along the top edge or while no docking manager holds the pane.
    std::unique_ptr<wxMenu> PaneMenuAt(const wxPoint& screen);

    CAlternateBrowser& GetBrowser() { return m_Browser; }
    bool IsRequestPending() const { return m_bPending; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnSize(wxSizeEvent& event);
    void RecalcLayout();

    wxRect m_StoredRect;
    bool m_bRectStored = false;
    CAlternateBrowser m_Browser;
    CVerticalLayout m_Layout;
    CString m_PendingText;
    bool m_bPending = false;
};
