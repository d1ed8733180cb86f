#pragma once
// What the chart drawing holds for a while and gives back on every way out, exceptions
// included: a point series' lock with its being-drawn flag, pens, brushes and fonts
// selected into the device context, the text alignment and background mode, and the
// model's shifts. Also the model's chart
// values as device coordinates.

#include "platform/DC.h"

class CPunkttabelle;
class IXYChartModel;

// The series' lock held and its being-drawn flag at 1 for one pass over its points.
class CPointTablePass
{
public:
    explicit CPointTablePass(CPunkttabelle& table);
    ~CPointTablePass();
    CPointTablePass(const CPointTablePass&) = delete;
    CPointTablePass& operator=(const CPointTablePass&) = delete;

private:
    CPunkttabelle& m_Table;
};

class CChartPen
{
public:
    CChartPen(CDC& dc, int style, int width, COLORREF colour);
    ~CChartPen();
    CChartPen(const CChartPen&) = delete;
    CChartPen& operator=(const CChartPen&) = delete;

private:
    CDC& m_dc;
    CPen m_Pen;
    CPen* m_pPrevious;
};

class CChartBrush
{
public:
    CChartBrush(CDC& dc, COLORREF colour);
    ~CChartBrush();
    CChartBrush(const CChartBrush&) = delete;
    CChartBrush& operator=(const CChartBrush&) = delete;

private:
    CDC& m_dc;
    CBrush m_Brush;
    CBrush* m_pPrevious;
};

// A font of normal weight by face and height (the framework's height rule).
class CChartFont
{
public:
    CChartFont(CDC& dc, const CString& face, LONG height);
    ~CChartFont();
    CChartFont(const CChartFont&) = delete;
    CChartFont& operator=(const CChartFont&) = delete;

private:
    CDC& m_dc;
    CFont m_Font;
    CFont* m_pPrevious;
};

// The text alignment and background mode as they were, back at the end of the scope.
class CChartTextState
{
public:
    explicit CChartTextState(CDC& dc);
    ~CChartTextState();
    CChartTextState(const CChartTextState&) = delete;
    CChartTextState& operator=(const CChartTextState&) = delete;

private:
    CDC& m_dc;
    UINT m_nTextAlign;
    int m_nBkMode;
};

// The height of a font of that many points on the device: -MulDiv(points, LOGPIXELSY, 72).
LONG ChartPointFontHeight(const CDC& dc, int points);

// The model's x and y shifts raised by the rectangle's left and top until Restore or
// the end of the scope, whichever comes first; so the shift setters must not throw.
class CChartShifts
{
public:
    CChartShifts(IXYChartModel& model, const RECT& rect);
    ~CChartShifts();
    CChartShifts(const CChartShifts&) = delete;
    CChartShifts& operator=(const CChartShifts&) = delete;

    void Restore();

private:
    IXYChartModel& m_Model;
    const RECT m_Rect;
    bool m_bRaised = true;
};

// The device coordinates of chart values by the model's origins, margin, plot bottom,
// scales, minimums and zoom.
int DeviceX(IXYChartModel& model, double x);
int DeviceY(IXYChartModel& model, double y);
