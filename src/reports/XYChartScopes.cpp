/*
 * Scope objects that change a series, a device context or the model when constructed and undo it
 * when destroyed, plus the conversions that feed the model's values to the chart geometry. Scopes
 * on one context must end in reverse order, as nested locals do, because each puts back what it
 * found.
 */
#include "reports/XYChartScopes.h"

#include "platform/MulDivide.h"
#include "reports/ChartGeometry.h"
#include "reports/Punkttabelle.h"
#include "reports/XYChartModel.h"

namespace
{
constexpr int pointsPerInch = 72;
} // namespace

CPointTablePass::CPointTablePass(CPunkttabelle& table) : m_Table(table)
{
    m_Table.GetLock()->Lock(INFINITE);
    // Set only under the lock and cleared before it is released, so the flag is 1 only while the
    // lock is held.
    m_Table.SetBeingDrawn(1);
}

CPointTablePass::~CPointTablePass()
{
    m_Table.SetBeingDrawn(0);
    m_Table.GetLock()->Unlock();
}

CChartPen::CChartPen(CDC& dc, int style, int width, COLORREF colour) : m_dc(dc)
{
    m_Pen.CreatePen(style, width, colour);
    m_pPrevious = m_dc.SelectObject(&m_Pen);
}

CChartPen::~CChartPen()
{
    // Null means that nothing was replaced. Selecting the old pen here, before the member m_Pen is
    // destroyed, matters because GDI does not delete a pen that is still selected.
    if (m_pPrevious != nullptr)
        m_dc.SelectObject(m_pPrevious);
}

CChartBrush::CChartBrush(CDC& dc, COLORREF colour) : m_dc(dc)
{
    m_Brush.CreateSolidBrush(colour);
    m_pPrevious = m_dc.SelectObject(&m_Brush);
}

CChartBrush::~CChartBrush()
{
    if (m_pPrevious != nullptr)
        m_dc.SelectObject(m_pPrevious);
}

CChartFont::CChartFont(CDC& dc, const CString& face, LONG height) : m_dc(dc)
{
    LOGFONTW logFont;
    logFont.lfHeight = height;
    logFont.lfWeight = FW_NORMAL;
    SetLogFontFace(logFont, face);
    m_Font.CreateFontIndirect(&logFont);
    m_pPrevious = m_dc.SelectObject(&m_Font);
}

CChartFont::~CChartFont()
{
    if (m_pPrevious != nullptr)
        m_dc.SelectObject(m_pPrevious);
}

CChartTextState::CChartTextState(CDC& dc)
    : m_dc(dc), m_nTextAlign(dc.GetTextAlign()), m_nBkMode(dc.GetBkMode())
{
}

CChartTextState::~CChartTextState()
{
    m_dc.SetTextAlign(m_nTextAlign);
    m_dc.SetBkMode(m_nBkMode);
}

LONG ChartPointFontHeight(const CDC& dc, int points)
{
    // 10 points at 96 units per inch give -13.
    return -MulDivide(points, dc.GetDeviceCaps(LOGPIXELSY), pointsPerInch);
}

CChartShifts::CChartShifts(IXYChartModel& model, const RECT& rect) : m_Model(model), m_Rect(rect)
{
    m_Model.SetXShift(m_Model.GetXShift() + m_Rect.left);
    m_Model.SetYShift(m_Model.GetYShift() + m_Rect.top);
}

CChartShifts::~CChartShifts()
{
    Restore();
}

void CChartShifts::Restore()
{
    if (!m_bRaised)
        return;
    // Cleared first, so a second call, such as the destructor's, cannot lower the shifts twice.
    m_bRaised = false;
    // Subtracts instead of writing back a saved value, so a change a hook made to the shift
    // meanwhile is kept.
    m_Model.SetXShift(m_Model.GetXShift() - m_Rect.left);
    m_Model.SetYShift(m_Model.GetYShift() - m_Rect.top);
}

int DeviceX(IXYChartModel& model, double x)
{
    return ChartXToDevice(x, model.GetXOrigin(), model.GetLeftMargin(), model.GetXScale(),
                          model.GetXMinimum(), model.GetZoom());
}

int DeviceY(IXYChartModel& model, double y)
{
    return ChartYToDevice(y, model.GetYOrigin(), model.GetPlotBottom(), model.GetYScale(),
                          model.GetYMinimum(), model.GetZoom());
}
