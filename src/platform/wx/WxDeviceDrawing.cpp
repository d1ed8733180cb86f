// The device operations of the wx canvas: fonts, text, lines and pictures drawn with the
// device context's own calls, which memory, printer and PostScript contexts all have.

#include "platform/wx/WxDrawingCanvas.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/settings.h>

#include <cmath>

namespace
{
wxColour WxColour(CanvasColour colour)
{
    return wxColour(colour.red, colour.green, colour.blue);
}

wxString WxString(const CString& text)
{
    return wxString(text.GetString(), static_cast<size_t>(text.GetLength()));
}

// The resolution a file stores, in dots per inch; 0 when it stores none.
double StoredResolution(const wxImage& image, const wxString& option)
{
    if (!image.HasOption(option))
        return 0;
    const double value = image.GetOptionInt(option);
    return image.GetOptionInt(wxIMAGE_OPTION_RESOLUTIONUNIT) == wxIMAGE_RESOLUTION_CM ? value * 2.54 : value;
}

// Transparent and half-transparent pixels over white, as the picture is drawn on white.
wxImage OnWhite(const wxImage& picture)
{
    wxImage image = picture.Copy();
    if (image.HasMask())
        image.InitAlpha();
    if (!image.HasAlpha())
        return image;
    const int pixels = image.GetWidth() * image.GetHeight();
    unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    for (int i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
        {
            unsigned char& value = rgb[3 * i + c];
            value = static_cast<unsigned char>((value * alpha[i] + 255 * (255 - alpha[i]) + 127) / 255);
        }
    image.ClearAlpha();
    return image;
}
} // namespace

CWxDrawingCanvas::CWxDrawingCanvas(wxDC& dc, const CanvasDeviceFacts& facts)
    : m_dc(dc), m_dialogFont(dc.GetFont()), m_semiBoldFont(dc.GetFont()), m_Facts(facts)
{
}

CanvasDeviceFacts CWxDrawingCanvas::GetDeviceFacts()
{
    if (m_Facts)
        return *m_Facts;
    CanvasDeviceFacts facts;
    const wxSize ppi = m_dc.GetPPI();
    facts.dpiX = ppi.x;
    facts.dpiY = ppi.y;
    const wxSize size = m_dc.GetSize();
    facts.width = size.x;
    facts.height = size.y;
    return facts;
}

wxFont CWxDrawingCanvas::WxDeviceFont(const CanvasDeviceFont& font) const
{
    wxFont wxfont = font.face.IsEmpty() ? wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)
                                        : wxFont(wxFontInfo().FaceName(WxString(font.face)));
    // The toolkit sizes a font by its character height; a cell height is taken as one
    // too, which only makes such a font a little larger.
    if (font.height != 0)
        wxfont.SetPixelSize(wxSize(0, std::abs(font.height)));
    wxfont.SetNumericWeight(font.weight);
    wxfont.SetStyle(font.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    return wxfont;
}

CanvasSize CWxDrawingCanvas::DeviceTextExtent(const CString& text, const CanvasDeviceFont& font)
{
    m_dc.SetFont(WxDeviceFont(font));
    wxCoord width = 0;
    wxCoord height = 0;
    m_dc.GetTextExtent(WxString(text), &width, &height);
    return {width, height};
}

void CWxDrawingCanvas::DeviceText(const CString& text, CanvasPoint at, const CanvasDeviceFont& font,
                                  CanvasColour colour)
{
    m_dc.SetFont(WxDeviceFont(font));
    m_dc.SetTextForeground(WxColour(colour));
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_dc.DrawText(WxString(text), at.x, at.y);
}

void CWxDrawingCanvas::DeviceLine(CanvasPoint from, CanvasPoint to, CanvasColour colour, int penWidth)
{
    m_dc.SetPen(wxPen(WxColour(colour), penWidth));
    m_dc.DrawLine(from.x, from.y, to.x, to.y);
}

const wxImage* CWxDrawingCanvas::LoadPicture(const CString& path)
{
    if (m_Picture.IsOk() && m_PicturePath == path)
        return &m_Picture;
    m_Picture = wxImage();
    m_PicturePath = path;
    const wxString file = WxString(path);
    if (!wxFileExists(file))
        return nullptr;
    // A file that is no picture is left out without a message.
    wxLogNull quiet;
    if (!m_Picture.LoadFile(file))
        return nullptr;
    return &m_Picture;
}

bool CWxDrawingCanvas::GetPictureFacts(const CString& path, CanvasPicture& picture)
{
    const wxImage* pImage = LoadPicture(path);
    if (pImage == nullptr)
        return false;
    picture.width = pImage->GetWidth();
    picture.height = pImage->GetHeight();
    picture.dpiX = StoredResolution(*pImage, wxIMAGE_OPTION_RESOLUTIONX);
    picture.dpiY = StoredResolution(*pImage, wxIMAGE_OPTION_RESOLUTIONY);
    return true;
}

void CWxDrawingCanvas::StretchPicture(const CString& path, const CanvasRect& rect)
{
    const wxImage* pImage = LoadPicture(path);
    if (pImage == nullptr || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const wxBitmap bitmap(OnWhite(*pImage));
    wxMemoryDC source;
    source.SelectObjectAsSource(bitmap);
    m_dc.StretchBlit(rect.left, rect.top, rect.Width(), rect.Height(), &source, 0, 0, bitmap.GetWidth(),
                     bitmap.GetHeight());
    source.SelectObject(wxNullBitmap);
}
