#pragma once
// The page-stack picture of the scan status window: painted whole into a bitmap and
// copied in one step, never erasing its background, so refreshes while scanning do not
// flicker.

#include <wx/window.h>

class CScanStackPreview : public wxWindow
{
public:
    CScanStackPreview(wxWindow* pParent, wxWindowID id);

    bool IsConnected() const { return m_bConnected; }
    int GetPages() const { return m_nPages; }
    void SetState(bool connected, int pages);

private:
    void OnPaint(wxPaintEvent& event);

    bool m_bConnected = false;
    int m_nPages = 0;
};
