// The report's page layout on a device context: the pass over all entries, the logo,
// the header and footer, and the page breaks.

#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/processes/Exec.h"
#include "platform/DC.h"
#include "platform/Exceptions.h"
#include "platform/MulDivide.h"
#include "reports/Bericht.h"
#include "reports/Berichteintrag.h"
#include "reports/HeaderFooterOverride.h"
#include "reports/ReportFont.h"

#include <cmath>

namespace
{
// One inch is 25.4 mm, which is 2540 hundredths of a millimetre.
constexpr int himetricPerInch = 2540;
// The resolution of a picture file that stores none.
constexpr int defaultPictureDpi = 96;

// Hundredths of a millimetre of a picture's pixels at its stored resolution.
int PictureHimetric(int pixels, double dpi)
{
    // A picture of 192 pixels at 96 dpi gives 192 * 2540 / 96 = 5080, or 50.8 mm. A stored
    // resolution of 0 or less falls back to the default.
    const int resolution = dpi > 0 ? static_cast<int>(std::lround(dpi)) : defaultPictureDpi;
    return MulDivide(pixels, himetricPerInch, resolution);
}

// The override names a file that exists in the program's folder.
bool HeaderFooterOverridden(const IHeaderFooterOverride* pOverride)
{
    if (pOverride == nullptr)
        return false;
    const CString name = pOverride->GetFileName();
    return !name.IsEmpty() && FileExists(BuildFilename(GetProgramFolder(), name));
}

void DrawRule(CDC& dc, int left, int right, int y)
{
    dc.MoveTo(left, y);
    dc.LineTo(right, y);
}

void PaintHeaderFooter(CBericht& report, CDC& dc)
{
    const CReportFontSelection font(dc, report.GetHeaderFontSize(), FW_NORMAL);
    // One line of text sets the height of both header and footer. Both are stored before footerY
    // below reads the footer height, and also when page 1 shows no header.
    const int lineHeight = dc.GetTextExtent(L"A").cy;
    report.SetHeaderHeight(lineHeight);
    report.SetFooterHeight(lineHeight);
    const int left = report.GetLeftMargin();
    const int right = report.GetPageWidth() - report.GetRightMargin();
    // The header is left out only on page 1, and only while the first-page setting is 0; the
    // footer below has no such condition.
    if (report.GetPageToDraw() != 1 || report.GetHeaderOnFirstPage() != 0)
    {
        const int top = report.GetTopMargin();
        dc.SetTextAlign(TA_LEFT);
        dc.TextOut(left, top, report.ReplacePlaceholders(report.GetHeaderLeft()));
        // With right alignment the x passed to TextOut is the right end of the text, so no width
        // has to be measured.
        dc.SetTextAlign(TA_RIGHT);
        dc.TextOut(right, top, report.ReplacePlaceholders(report.GetHeaderRight()));
        if (report.GetHeaderRule())
            DrawRule(dc, left, right, top + lineHeight);
    }
    // The footer's top edge: a page height of 3000, a footer of 40 and a bottom margin of 100 put
    // it at 2860. Its rule is drawn at this same y, above the text, while the header's rule lies
    // below its line.
    const int footerY = report.GetPageHeight() - report.GetFooterHeight() - report.GetBottomMargin();
    dc.SetTextAlign(TA_LEFT);
    dc.TextOut(left, footerY, report.ReplacePlaceholders(report.GetFooterLeft()));
    dc.SetTextAlign(TA_RIGHT);
    dc.TextOut(right, footerY, report.ReplacePlaceholders(report.GetFooterRight()));
    if (report.GetFooterRule())
        DrawRule(dc, left, right, footerY);
    // Leaves the context left-aligned, since the entries draw on it next.
    dc.SetTextAlign(TA_LEFT);
}
} // namespace

// Draws one page by running through the whole report: the entries go through their layout from the
// start, and page breaks only move counters until m_PageToDraw is reached. The order matters,
// because DrawHeaderFooter leaves m_Y at the body start for the entries, and measuring precedes
// drawing. m_PageCounter and m_MorePages are not reset here.
void CBericht::DrawPage(CDC* pDC)
{
    if (pDC == nullptr)
        return;
    m_X = m_LeftMargin;
    DrawLogo(pDC);
    DrawHeaderFooter(pDC);
    MeasureEntries(pDC);
    ForEachEntry([pDC](CBerichteintrag& entry) { entry.Draw(pDC); });
}

void CBericht::DrawLogo(CDC* pDC)
{
    // Only a local file: a logo named by an address is not fetched.
    if (pDC == nullptr || m_PageToDraw != 1 || m_LogoFile.IsEmpty() || GetPathKind(m_LogoFile) != 1)
        return;
    CanvasPicture picture;
    if (!pDC->GetPictureFacts(m_LogoFile, picture) || picture.width <= 0 || picture.height <= 0)
        return;
    // Pixels become a physical size and then device pixels: 5080 hundredths of a millimetre on a
    // 600 dpi device give 600 * 5080 / 2540 = 1200. Width and height use their own resolutions, as
    // these can differ on the picture and on the device. m_Y stays as it is, so the logo reserves
    // no room in the body.
    const int width = MulDivide(pDC->GetDeviceCaps(LOGPIXELSX), PictureHimetric(picture.width, picture.dpiX),
                                himetricPerInch);
    const int height = MulDivide(pDC->GetDeviceCaps(LOGPIXELSY),
                                 PictureHimetric(picture.height, picture.dpiY), himetricPerInch);
    pDC->StretchBlt(m_LogoX, m_LogoY, width, height, m_LogoFile);
}

void CBericht::DrawHeaderFooter(CDC* pDC)
{
    if (pDC == nullptr)
        return;
    if (!HeaderFooterOverridden(m_pHeaderFooterOverride.get()))
    {
        try
        {
            PaintHeaderFooter(*this, *pDC);
        }
        catch (CException* e)
        {
            // The page goes on without the rest of its header and footer.
            e->Delete();
        }
    }
    // Outside the override check and after the catch, so the body gets its start position even
    // when the header and footer were replaced or failed halfway.
    m_Y = GetBodyStart();
}

// Starts the next page of the layout without ejecting anything on the device. Counter and position
// are updated before PageStarted, so the entry already finds the new page's values. With
// m_PageToDraw at 2, the break that raises the counter to 3 sets m_MorePages, while the one to 2
// does not.
void CBericht::BreakPage(CDC* pDC, CBerichteintrag* pEntry)
{
    ++m_PageCounter;
    m_Y = GetBodyStart();
    m_TotalPages = m_PageCounter;
    if (pEntry != nullptr && pDC != nullptr)
        pEntry->PageStarted(pDC);
    if (m_PageCounter > m_PageToDraw)
        m_MorePages = 1;
}

void CBericht::Advance(CDC* pDC, int amount, CBerichteintrag* pEntry)
{
    // Moves first and checks afterwards. Landing exactly on the body end does not break, and after
    // a break the excess is dropped: m_Y is the body start, not the body start plus the remainder.
    m_Y += amount;
    if (m_Y > GetBodyEnd())
        BreakPage(pDC, pEntry);
}

void CBericht::EnsureRoom(CDC* pDC, int amount, CBerichteintrag* pEntry)
{
    // Leaves m_Y alone when the amount fits. An amount larger than the whole body breaks even at
    // the top of a page, a position that IsAtPageTop reports.
    if (m_Y + amount > GetBodyEnd())
        BreakPage(pDC, pEntry);
}

bool CBericht::IsAtPageTop() const
{
    return m_Y == GetBodyStart();
}

void CBericht::MeasureEntries(CDC* pDC)
{
    if (pDC != nullptr)
        ForEachEntry([pDC](CBerichteintrag& entry) { entry.Measure(pDC); });
}

void CBericht::BeginPrinting()
{
    ForEachEntry([](CBerichteintrag& entry) { entry.BeginPrinting(); });
}

void CBericht::EndPrinting()
{
    ForEachEntry([](CBerichteintrag& entry) { entry.EndPrinting(); });
}
