#pragma once
// The drawing seam on a wx graphics context: anti-aliased shapes and text in the two
// fonts a painted control is given. The device operations draw with the device
// context's own calls instead, since a PostScript device context has no graphics
// context and a printer's should get the page as the device context draws it.

#include "platform/DrawingCanvas.h"

#include <wx/arrstr.h>
#include <wx/font.h>
#include <wx/image.h>

#include <map>
#include <memory>
#include <optional>

class wxDC;
class wxGraphicsContext;

class CWxDrawingCanvas : public IDrawingCanvas
{
public:
    // The context draws on the device context, which must outlive the canvas.
    CWxDrawingCanvas(wxDC& dc, const wxFont& dialogFont, const wxFont& semiBoldFont);
    // A canvas for the device operations alone, reporting the given facts (those of the
    // printer a print job or its preview draws for); its shapes draw nothing.
    CWxDrawingCanvas(wxDC& dc, const CanvasDeviceFacts& facts);
    ~CWxDrawingCanvas() override;

    void RoundedRectangle(const CanvasRect& rect, int radius, CanvasColour fill, CanvasColour outline,
                          int penWidth) override;
    void Ellipse(const CanvasRect& rect, CanvasColour fill, CanvasColour outline, int penWidth) override;
    void Line(CanvasPoint from, CanvasPoint to, CanvasColour colour, int penWidth) override;
    void Polygon(const CanvasPoint* points, int count, CanvasColour fill, CanvasColour outline, int penWidth) override;
    void Text(const CString& text, const CanvasRect& rect, CanvasFont font, CanvasColour colour,
              unsigned flags) override;
    int TextWidth(const CString& text, CanvasFont font) override;
    int TextHeight(const CString& text, CanvasFont font, int width) override;
    void FillRoundedRect(const CanvasRectF& rect, double radius, CanvasColour fill) override;
    void StrokeRoundedRect(const CanvasRectF& rect, double radius, CanvasColour outline, double penWidth) override;
    void Polyline(const CanvasPointF* points, int count, CanvasColour colour, double penWidth) override;
    void PushClip(const CanvasRect& rect) override;
    void PopClip() override;

    // Without given facts: the device context's resolution and size, not printing.
    CanvasDeviceFacts GetDeviceFacts() override;
    CanvasSize DeviceTextExtent(const CString& text, const CanvasDeviceFont& font) override;
    void DeviceText(const CString& text, CanvasPoint at, const CanvasDeviceFont& font,
                    CanvasColour colour) override;
    void DeviceLine(CanvasPoint from, CanvasPoint to, CanvasColour colour, int penWidth) override;
    bool GetPictureFacts(const CString& path, CanvasPicture& picture) override;
    void StretchPicture(const CString& path, const CanvasRect& rect) override;

    // The font drawn for one of the further font names; a name without one draws the dialog font.
    void SetFont(CanvasFont font, const wxFont& wxfont);

private:
    void UsePenAndBrush(CanvasColour fill, CanvasColour outline, int penWidth);
    const wxFont& FontOf(CanvasFont font) const;
    // The text broken into lines at blanks so that each fits the width.
    wxArrayString Wrap(const wxString& text, CanvasFont font, int width);
    wxFont WxDeviceFont(const CanvasDeviceFont& font) const;
    // The picture of the local file, loaded once for the facts and the drawing; null
    // when it can't be read.
    const wxImage* LoadPicture(const CString& path);

    std::unique_ptr<wxGraphicsContext> m_pContext;
    wxDC& m_dc;
    wxFont m_dialogFont;
    wxFont m_semiBoldFont;
    std::map<CanvasFont, wxFont> m_fonts;
    std::optional<CanvasDeviceFacts> m_Facts;
    CString m_PicturePath;
    wxImage m_Picture;
};
