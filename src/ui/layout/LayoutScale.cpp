#include "ui/layout/LayoutScale.h"

#include <wx/dcclient.h>
#include <wx/font.h>
#include <wx/window.h>

#include <map>

namespace
{
// The height depends only on the font, the screen's font resolution and the window's
// scale factor, so windows of one scale share one measurement; a layout run asks for the
// scale many times. The scale is the window's own; its monitor's resolution would cost a
// round trip to the display server each time.
int MeasureZeroHeight(wxWindow* pWnd)
{
    if (pWnd == nullptr || pWnd->GetHandle() == nullptr)
        return 0;
    static std::map<double, int> heightsByScale;
    const double scale = pWnd->GetContentScaleFactor();
    if (const auto known = heightsByScale.find(scale); known != heightsByScale.end())
        return known->second;

    wxClientDC dc(pWnd);
    if (!dc.IsOk())
        return 0;
    dc.SetFont(wxFont(wxFontInfo(8).FaceName(wxT("Segoe UI"))));
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetTextExtent(wxT("0"), &width, &height);
    if (height > 0)
        heightsByScale[scale] = height;
    return height;
}

LayoutScaleSource& Source()
{
    static LayoutScaleSource source;
    return source;
}
} // namespace

double GetLayoutScale(wxWindow* pWnd)
{
    double height = Source() ? Source()(pWnd) : MeasureZeroHeight(pWnd);
    if (height <= 0)
        height = ReferenceZeroHeight;
    return height / ReferenceZeroHeight;
}

void SetLayoutScaleSource(LayoutScaleSource source)
{
    Source() = std::move(source);
}
