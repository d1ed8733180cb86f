#pragma once
// The window that shows the answer of a prompt run: a frame owned by the main window,
// the answer as an HTML page when it looks like Markdown, as plain text otherwise, with
// buttons to copy the answer and to close. Each run opens its own; the last to close
// keeps its placement for the next one.

#include "ai/OllamaResultPlacement.h"
#include "platform/CString.h"

#include <wx/frame.h>

#include <functional>
#include <memory>

class CAlternateBrowser;
class wxButton;
class wxTextCtrl;

class COllamaResultFrame : public wxFrame
{
public:
    static constexpr int ContentId = 1001;
    static constexpr int CopyId = 1002;
    static constexpr int CloseId = 1003;

    explicit COllamaResultFrame(const CString& answer);
    ~COllamaResultFrame() override;

    // Makes the window and its controls; false when the window cannot be made.
    bool Create(wxWindow* pOwner, const CString& caption, const wxRect& rect);

    void LayoutControls();

    bool IsMarkdownMode() const { return m_bMarkdownMode; }
    const CString& GetPageFile() const { return m_PageFile; }
    CAlternateBrowser* GetBrowser() const { return m_pBrowser.get(); }
    wxTextCtrl* GetAnswerEdit() const { return m_pEdit; }

private:
    void CreateContent();
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void RememberNormalRect();
    void OnCopy(wxCommandEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void SavePlacement();
    void DeletePageFile();

    CString m_Answer;
    CString m_PageFile;
    bool m_bMarkdownMode = false;
    wxFont m_Font;
    std::unique_ptr<CAlternateBrowser> m_pBrowser;
    wxTextCtrl* m_pEdit = nullptr;
    wxButton* m_pCopy = nullptr;
    wxButton* m_pClose = nullptr;
    // The last rectangle while neither maximised nor minimised.
    wxRect m_NormalRect;
};

// Opens a result window over the main window; null when it cannot be made.
COllamaResultFrame* ShowOllamaResult(const CString& caption, const CString& answer);

// Whether the rectangle lies at least in part on a monitor; tests put another in.
void SetResultWindowMonitorTest(std::function<bool(const ResultWindowRect&)> liesOnMonitor);
