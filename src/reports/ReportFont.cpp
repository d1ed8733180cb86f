/*
 * Turns a point size into a logical font and keeps it selected while a CReportFontSelection lives.
 * The height depends on the context's printing state and map mode, so the context has to be set up
 * before the font is made.
 */
#include "reports/ReportFont.h"

#include "platform/MulDivide.h"

namespace
{
constexpr int pointsPerInch = 72;
// The resolution the framework assumes for a printer context scaled freely.
constexpr int anisotropicPixelsPerInch = 96;
} // namespace

LONG ReportFontHeight(const CDC& dc, int points)
{
    if (!dc.IsPrinting())
        return -MulDivide(points, dc.GetDeviceCaps(LOGPIXELSY), pointsPerInch);
    // Multiplying first keeps the precision: 11 points give -1056 / 72 = -14, whereas 96 / 72
    // alone would already be cut to 1.
    if (dc.GetMapMode() == MM_ANISOTROPIC)
        return points * -anisotropicPixelsPerInch / pointsPerInch;
    return points * dc.GetDeviceCaps(LOGPIXELSY) / -pointsPerInch;
}

LOGFONTW ReportLogFont(const CDC& dc, int points, LONG weight)
{
    LOGFONTW logFont;
    logFont.lfHeight = ReportFontHeight(dc, points);
    logFont.lfWeight = weight;
    SetLogFontFace(logFont, L"Helvetica");
    return logFont;
}

CReportFontSelection::CReportFontSelection(CDC& dc, int points, LONG weight) : m_dc(dc)
{
    const LOGFONTW logFont = ReportLogFont(dc, points, weight);
    m_Font.CreateFontIndirect(&logFont);
    m_pPrevious = m_dc.SelectObject(&m_Font);
}

CReportFontSelection::~CReportFontSelection()
{
    // Runs before m_Font is destroyed, so the font is no longer selected when it is deleted.
    if (m_pPrevious != nullptr)
        m_dc.SelectObject(m_pPrevious);
}
