#pragma once
// The one page that prints the viewer's image: as large as the printable area allows with
// its aspect ratio kept, centred.

#include <wx/image.h>
#include <wx/print.h>

class CViewerPrintout : public wxPrintout
{
public:
    CViewerPrintout(const wxString& title, const wxImage& image) : wxPrintout(title), m_Image(image) {}

    bool HasPage(int nPage) override { return nPage == 1; }
    void GetPageInfo(int* pMinPage, int* pMaxPage, int* pPageFrom, int* pPageTo) override;
    bool OnPrintPage(int nPage) override;

    // Draws the image into the area of the device context; answers where it went.
    wxRect DrawImage(wxDC& dc, const wxRect& area) const;

private:
    wxImage m_Image;
};
