#pragma once
// The floating "Scan-Status" window: how the next scanned page will be filed, as text and
// as a page-stack picture, the mode switch, the button that begins a new document and
// the last scanned documents. It changes the scan state only by sending the main
// window's own commands; closing it hides it.

#include "scanning/RecentScans.h"

#include <wx/frame.h>

class CScanStackPreview;
class wxButton;
class wxCheckBox;
class wxCommandEvent;
class wxListBox;
class wxStaticText;

class CScanStatusDialog : public wxFrame
{
public:
    enum
    {
        IDC_PREVIEW = 2000,
        IDC_MODE_TEXT = 2001,
        IDC_MODE_CHECK = 2002,
        IDC_NEW_DOCUMENT = 2003,
        IDC_RECENT_LABEL = 2004,
        IDC_RECENT_LIST = 2005,
    };
    // The main window's commands it sends.
    static constexpr int ID_NEXT_DOCUMENT_SCAN = 6000;
    static constexpr int ID_CONTINUOUS_SCAN = 6007;

    CScanStatusDialog();

    // Makes the window over the owner (the main window; may be null) and shows it
    // without activating it.
    bool CreatePopup(wxWindow* pOwner);
    void UpdateModeText();
    void AddRecentDocument(CTreeEntry* pDocument, const CString& path, bool withPage);

    bool IsUpdating() const { return m_bUpdating; }
    // The mode text as set; the control shows it wrapped to its width.
    const wxString& GetModeText() const { return m_ModeText; }
    CScanStackPreview* GetPreview() const { return m_pPreview; }
    const CRecentScanList& GetRecent() const { return m_Recent; }

    // Where the window goes over an owner with that screen rectangle, for its size.
    static wxPoint PopupPosition(const wxRect* pOwner, const wxSize& windowSize);

private:
    void CreateControls();
    void LayoutControls();
    int WrappedHeight(const wxString& text, const wxFont& font, int width) const;
    void SendToMainWindow(int command);
    void OnModeCheck(wxCommandEvent& event);
    void OnNewDocument(wxCommandEvent& event);
    void OnRecentSelected(wxCommandEvent& event);

    wxFont m_NormalFont;
    wxFont m_CaptionFont;
    CScanStackPreview* m_pPreview = nullptr;
    wxStaticText* m_pModeText = nullptr;
    wxCheckBox* m_pModeCheck = nullptr;
    wxButton* m_pNewDocument = nullptr;
    wxStaticText* m_pRecentLabel = nullptr;
    wxListBox* m_pRecentList = nullptr;
    wxString m_ModeText;
    CRecentScanList m_Recent;
    bool m_bUpdating = false;
};

// Fills the main window's scan-status-window registration.
void RegisterScanStatusDialog();
