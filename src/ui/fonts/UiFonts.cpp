/*
 * Derives the program's fonts from the system GUI font and gives them to windows. Scaled sizes
 * pass through whole pixel heights, which are converted to and from points with the screen's
 * resolution. Scaled fonts are cached in two entries, one per pitch, each holding the latest
 * result.
 */
#include "ui/fonts/UiFonts.h"

#include "platform/FontScale.h"
#include "ui/layout/LiveWindow.h"

#include <wx/fontenum.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>
#include <wx/window.h>

#include <cmath>

namespace
{
constexpr double PointsPerInch = 72.0;

struct UiFontCacheEntry
{
    wxFont font;
    double factor = 0.0;
    int height = 0;
};

// Read and written on the user-interface thread only. A replaced font lives on in the
// windows that use it, since fonts are shared by reference.
UiFontCacheEntry g_proportionalEntry;
UiFontCacheEntry g_fixedEntry;
wxFont g_courierFont;

double ScreenPixelsPerInch()
{
    const int ppi = wxGetDisplayPPI().y;
    // Falls back to 96 so that the conversions never divide by zero.
    return ppi > 0 ? ppi : 96.0;
}

wxFont MessageFont()
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

void SetFontPixelHeight(wxFont& font, int height)
{
    // At 96 pixels per inch a height of 15 gives 15 * 72 / 96 = 11.25 points.
    font.SetFractionalPointSize(height * PointsPerInch / ScreenPixelsPerInch());
}

wxFont MakeFixedPitch(const wxFont& base)
{
    wxFont font(wxFontInfo(base.GetFractionalPointSize()).Family(wxFONTFAMILY_TELETYPE));
    // Fontconfig puts a proportional face in for a missing "Lucida Console", which
    // would undo the point of the fixed font.
    if (wxFontEnumerator::IsValidFacename(wxT("Lucida Console")))
        font.SetFaceName(wxT("Lucida Console"));
    return font;
}
} // namespace

void ApplySystemMessageFont(wxWindow* pWnd)
{
    // Made at the first call and kept, so later changes of the system font don't reach it.
    static const wxFont sharedMessageFont = MessageFont();
    if (IsLiveWindow(pWnd))
        pWnd->SetFont(sharedMessageFont);
}

int GetFontPixelHeight(const wxFont& font)
{
    return static_cast<int>(
        std::lround(font.GetFractionalPointSize() * ScreenPixelsPerInch() / PointsPerInch));
}

wxFont GetScaledUiFont(bool fixed)
{
    const wxFont base = MessageFont();
    const double factor = GetFontScaleFactor();
    const int height = static_cast<int>(GetFontPixelHeight(base) * factor);
    UiFontCacheEntry& entry = fixed ? g_fixedEntry : g_proportionalEntry;
    // The height is compared as well, since the system font or screen resolution can change while
    // the factor stays the same.
    if (entry.font.IsOk() && entry.factor == factor && entry.height == height)
        return entry.font;
    if (height <= 0)
        return entry.font;
    wxFont font = fixed ? MakeFixedPitch(base) : base;
    SetFontPixelHeight(font, height);
    if (!font.IsOk())
        return entry.font;
    entry = {font, factor, height};
    return entry.font;
}

void SetDlgItemUiFont(wxWindow* pDialog, int nId, bool fixed)
{
    wxWindow* pControl = FindChildById(pDialog, nId);
    if (!IsLiveWindow(pControl))
        return;
    pControl->SetFont(GetScaledUiFont(fixed));
    pControl->Refresh();
    pControl->Update();
}

void SetWindowUiFont(wxWindow* pOwner, wxWindow* pWnd, bool fixed)
{
    if (pOwner == nullptr || !IsLiveWindow(pWnd))
        return;
    pWnd->SetFont(GetScaledUiFont(fixed));
    pWnd->Refresh();
    pWnd->Update();
}

void InitCourierFont()
{
    if (g_courierFont.IsOk())
        return;
    wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS).FaceName(wxT("Courier New")));
    // Multiplying first keeps the fraction: 15 pixels give 240 / 11 = 21, while 16 / 11 alone
    // would be cut to 1.
    SetFontPixelHeight(font, GetFontPixelHeight(MessageFont()) * 16 / 11);
    g_courierFont = font;
}

wxFont GetCourierFont()
{
    return g_courierFont;
}
