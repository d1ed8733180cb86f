/*
 * Shows an AI answer in a window of its own: as an HTML page in a browser when it looks like
 * Markdown, else as plain text. ShowOllamaResult reads the stored placement, creates the frame and
 * shows it without waiting; the frame stores its placement and destroys itself when closed. The
 * page file belongs to the frame, written while the content is created and deleted on closing or
 * in the destructor. If the page or the browser can't be made, the text control takes over.
 */
#include "ai/ui/OllamaResultFrame.h"

#include "ai/MarkdownToHtml.h"
#include "foundation/system/desktop/Clipboard.h"
#include "foundation/text/splitting/LineEnds.h"
#include "platform/FileSystemCalls.h"
#include "viewer/ui/AlternateBrowser.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

namespace
{
// Returned by reference, so that the setter and the reader share the one function object, which is
// made at the first call. While it is empty, the real displays are asked.
std::function<bool(const ResultWindowRect&)>& MonitorTest()
{
    static std::function<bool(const ResultWindowRect&)> test;
    return test;
}

bool LiesOnMonitor(const ResultWindowRect& rect)
{
    if (MonitorTest())
        return MonitorTest()(rect);
    const wxRect window(rect.Left, rect.Top, rect.Width(), rect.Height());
    // Any overlap with one display is enough, so a window partly off the screen still counts.
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        if (wxDisplay(i).GetGeometry().Intersects(window))
            return true;
    return false;
}
} // namespace

void SetResultWindowMonitorTest(std::function<bool(const ResultWindowRect&)> liesOnMonitor)
{
    MonitorTest() = std::move(liesOnMonitor);
}

COllamaResultFrame::COllamaResultFrame(const CString& answer)
    : m_Answer(answer), m_bMarkdownMode(LooksLikeMarkdown(answer)),
      m_Font(wxFontInfo(9.5).FaceName(wxT("Segoe UI")))
{
}

COllamaResultFrame::~COllamaResultFrame()
{
    DeletePageFile();
}

bool COllamaResultFrame::Create(wxWindow* pOwner, const CString& caption, const wxRect& rect)
{
    // Owned by the main window, so that it stays above it.
    if (!wxFrame::Create(pOwner, wxID_ANY, caption.GetString(), rect.GetPosition(), rect.GetSize(),
                         wxDEFAULT_FRAME_STYLE | (pOwner != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0)))
        return false;
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    CreateContent();
    // A first value, so that there is a normal rectangle even when no move or size event comes
    // before the window is maximized.
    m_NormalRect = GetRect();
    Bind(wxEVT_SIZE, &COllamaResultFrame::OnSize, this);
    Bind(wxEVT_MOVE, &COllamaResultFrame::OnMove, this);
    Bind(wxEVT_BUTTON, &COllamaResultFrame::OnCopy, this, CopyId);
    Bind(wxEVT_BUTTON, &COllamaResultFrame::OnCloseButton, this, CloseId);
    Bind(wxEVT_CHAR_HOOK, &COllamaResultFrame::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &COllamaResultFrame::OnClose, this);
    LayoutControls();
    return true;
}

void COllamaResultFrame::CreateContent()
{
    if (m_bMarkdownMode)
    {
        m_PageFile = WriteResultPageFile(MarkdownToHtml(m_Answer));
        // Clearing the flag on each failure keeps it in step with what is really shown; the layout
        // chooses the browser by it.
        if (m_PageFile.IsEmpty())
            m_bMarkdownMode = false;
        else
        {
            m_pBrowser = std::make_unique<CAlternateBrowser>();
            if (m_pBrowser->Create(this, ContentId) != 1)
            {
                m_pBrowser.reset();
                m_bMarkdownMode = false;
            }
            else
                m_pBrowser->Navigate(L"file://" + m_PageFile);
        }
    }
    // Asked again rather than in an else, because a failure above ends up here too. A page file
    // already written then stays until the window is closed.
    if (!m_bMarkdownMode)
    {
        // The text control shows each LF as one line break.
        CString shown = m_Answer;
        m_pEdit = new wxTextCtrl(this, ContentId, ToLf(shown).GetString(), wxPoint(0, 0), wxSize(10, 10),
                                 wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL | wxBORDER_SIMPLE);
        m_pEdit->SetBackgroundColour(*wxWHITE);
        m_pEdit->SetFont(m_Font);
    }
    m_pCopy = new wxButton(this, CopyId, wxT("In Zwischenablage kopieren"), wxPoint(0, 0), wxSize(10, 10));
    m_pCopy->SetFont(m_Font);
    m_pClose = new wxButton(this, CloseId, wxT("Schließen"), wxPoint(0, 0), wxSize(10, 10));
    m_pClose->SetFont(m_Font);
}

void COllamaResultFrame::LayoutControls()
{
    if (m_pCopy == nullptr)
        return;
    const wxSize client = GetClientSize();
    const int w = client.x;
    const int h = client.y;
    // a and b are the right and lower edges of the content, not its size. In a client area of 800
    // by 600 they are 790 and 552, so the content is 780 by 542 and ends 10 above the buttons at
    // 562.
    const int a = std::max(w - 10, 50);
    const int b = std::max(h - 48, 50);
    // A wxRect made from two points includes both corners, hence the minus 1; the browser gets the
    // same area as the edit below.
    if (m_bMarkdownMode && m_pBrowser && m_pBrowser->GetActiveWindow() != nullptr)
        m_pBrowser->MoveBrowserWindow(wxRect(wxPoint(10, 10), wxPoint(a - 1, b - 1)));
    else if (m_pEdit != nullptr)
        m_pEdit->SetSize(10, 10, a - 10, b - 10);
    // In a width of 800 the copy button covers 440 to 670 and the close button 680 to 790.
    int closeX = w - 120;
    int copyX = std::max(w - 360, 10);
    if (closeX < 10)
        closeX = copyX = 10;
    // At least the height the theme's buttons need; their tops stay where they are.
    const int buttonHeight = std::max({28, m_pCopy->GetBestSize().y, m_pClose->GetBestSize().y});
    m_pClose->SetSize(closeX, h - 38, 110, buttonHeight);
    m_pCopy->SetSize(copyX, h - 38, 230, buttonHeight);
}

void COllamaResultFrame::OnSize(wxSizeEvent& event)
{
    event.Skip();
    RememberNormalRect();
    LayoutControls();
}

void COllamaResultFrame::OnMove(wxMoveEvent& event)
{
    event.Skip();
    RememberNormalRect();
}

void COllamaResultFrame::RememberNormalRect()
{
    // While maximized or minimized the last normal rectangle is kept, since GetRect would then not
    // give the one to restore.
    if (!IsMaximized() && !IsIconized())
        m_NormalRect = GetRect();
}

void COllamaResultFrame::OnCopy(wxCommandEvent&)
{
    // The answer as it came, not the page made from it.
    CopyTextToClipboard(m_Answer);
}

void COllamaResultFrame::OnCloseButton(wxCommandEvent&)
{
    Close();
}

void COllamaResultFrame::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
    {
        // Closing leads to Destroy, so it waits until the key event has been dealt with.
        CallAfter([this] { Close(); });
        return;
    }
    event.Skip();
}

void COllamaResultFrame::OnClose(wxCloseEvent&)
{
    // The placement is read from the living window, so it must be saved before Destroy.
    SavePlacement();
    DeletePageFile();
    Destroy();
}

void COllamaResultFrame::SavePlacement()
{
    // A maximized window is stored with its normal rectangle plus the flag, so that it can later
    // be restored to that size. The stored form has right and lower edges: x 100 and width 600
    // give 700.
    const wxRect normal = IsMaximized() || IsIconized() ? m_NormalRect : GetRect();
    SaveResultWindowPlacement({normal.x, normal.y, normal.x + normal.width, normal.y + normal.height}, IsMaximized());
}

void COllamaResultFrame::DeletePageFile()
{
    if (m_PageFile.IsEmpty())
        return;
    DeleteFileEntry(m_PageFile);
    // The empty name marks the file as gone, so the destructor's call after OnClose does nothing.
    m_PageFile.Empty();
}

COllamaResultFrame* ShowOllamaResult(const CString& caption, const CString& answer)
{
    const ResultWindowPlacement placement = ReadResultWindowPlacement(LiesOnMonitor);
    const ResultWindowRect& r = placement.Rect;
    wxWindow* pOwner = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    auto* pFrame = new COllamaResultFrame(answer); // a top-level window: destroyed through Close
    if (!pFrame->Create(pOwner, caption, wxRect(r.Left, r.Top, r.Width(), r.Height())))
    {
        // A frame whose creation failed gets no close event that would destroy it, so it is
        // deleted here.
        delete pFrame;
        return nullptr;
    }
    if (placement.Valid)
    {
        pFrame->Show();
        // The frame was created with its normal rectangle and is maximized only after that, so
        // m_NormalRect holds the size to go back to.
        if (placement.Maximized)
            pFrame->Maximize();
    }
    else
    {
        // Without a valid stored placement only the size of the rectangle counts; the position
        // comes from the centring.
        pFrame->CentreOnParent();
        pFrame->Show();
    }
    // Paints at once instead of waiting for the next round of the event loop.
    pFrame->Update();
    return pFrame;
}
