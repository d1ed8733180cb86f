/*
 * Prints an image as a single page: the page's size in device units goes to DrawImage, which has
 * the placement worked out, scales the image to it and draws it.
 */
#include "viewer/ui/ViewerPrintout.h"

#include "viewer/PrintPlacement.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

void CViewerPrintout::GetPageInfo(int* pMinPage, int* pMaxPage, int* pPageFrom, int* pPageTo)
{
    *pMinPage = 1;
    *pMaxPage = 1;
    *pPageFrom = 1;
    *pPageTo = 1;
}

bool CViewerPrintout::OnPrintPage(int nPage)
{
    wxDC* pDC = GetDC();
    // Answering false makes wxWidgets end the print job.
    if (nPage != 1 || pDC == nullptr)
        return false;
    // Device units of the printable area.
    MapScreenSizeToDevice();
    const wxSize page = pDC->GetSize();
    DrawImage(*pDC, wxRect(0, 0, page.x, page.y));
    return true;
}

wxRect CViewerPrintout::DrawImage(wxDC& dc, const wxRect& area) const
{
    const PrintPlacement placed = FitImageToPage(m_Image.GetWidth(), m_Image.GetHeight(), area.width, area.height);
    // A placement without extent draws nothing, since wxImage can only scale to positive sizes.
    if (placed.width <= 0 || placed.height <= 0)
        return wxRect();
    // The placement is relative to the area: an offset of (0, 30) in an area at (10, 20) draws at
    // (10, 50).
    const wxRect target(area.x + placed.x, area.y + placed.y, placed.width, placed.height);
    const wxBitmap scaled(m_Image.Scale(target.width, target.height, wxIMAGE_QUALITY_HIGH));
    dc.DrawBitmap(scaled, target.GetPosition());
    return target;
}
