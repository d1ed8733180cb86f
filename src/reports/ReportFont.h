#pragma once
// The one font rule of the report layout: face "Helvetica" (the system's font matching
// substitutes a sans-serif face), the weight asked for, every other attribute 0, and a
// height from the points by the device context's attribute context:
//   not printing:                 -MulDiv(P, LOGPIXELSY, 72)
//   printing in MM_ANISOTROPIC:   (P x -96) / 72
//   printing in any other mode:   (P x LOGPIXELSY) / -72
// the divisions cut toward zero.

#include "platform/DC.h"

LONG ReportFontHeight(const CDC& dc, int points);
LOGFONTW ReportLogFont(const CDC& dc, int points, LONG weight);

// The report font selected into the context for the lifetime of the object; the font
// selected before comes back at its end, also when the drawing between throws.
class CReportFontSelection
{
public:
    CReportFontSelection(CDC& dc, int points, LONG weight);
    ~CReportFontSelection();
    CReportFontSelection(const CReportFontSelection&) = delete;
    CReportFontSelection& operator=(const CReportFontSelection&) = delete;

private:
    CDC& m_dc;
    CFont m_Font;
    CFont* m_pPrevious;
};
