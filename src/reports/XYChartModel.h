#pragma once
// What an XY chart entry draws: the chart model, which the component that fills
// reports supplies with its bands, curves, point series and markers, its ranges and
// margins and its own drawing hooks. The drawing (DrawXYChart) reads these properties
// and calls these operations in the order it states, and writes the ones with a
// setter. Coordinates are the device context's units.

#include "platform/Geometry.h"
#include "reports/XYChartParts.h"

#include <vector>

class CDC;
class CPunkttabelle;

class IXYChartModel
{
public:
    virtual ~IXYChartModel() = default;

    // The height of the text "0" divided by 16, written by the drawing.
    virtual int GetLineWidthUnit() const = 0;
    virtual void SetLineWidthUnit(int unit) = 0;
    // Raised by the target rectangle's top and left while a chart is drawn and lowered
    // again on every way out of the drawing, so their setters must not throw.
    virtual int GetYShift() const = 0;
    virtual void SetYShift(int shift) = 0;
    virtual int GetXShift() const = 0;
    virtual void SetXShift(int shift) = 0;

    // The chart's content; null when the model has none of a kind.
    virtual const std::vector<CYBereich>* GetBands() = 0;
    virtual std::vector<CFunktion>* GetCurves() = 0;
    virtual const std::vector<CPunkttabelle*>* GetPointTables() = 0;
    virtual const std::vector<CXYMarker>* GetMarkers() = 0;

    // Written by the value axes, read back through the getters.
    virtual double GetTickFirstValue() const = 0;
    virtual void SetTickFirstValue(double value) = 0;
    virtual double GetTickStep() const = 0;
    virtual void SetTickStep(double step) = 0;
    virtual int GetTickDecimals() const = 0;
    virtual void SetTickDecimals(int decimals) = 0;

    virtual int GetReadingLineShown() const = 0;
    // A device x.
    virtual int GetReadingLineX() const = 0;
    // The reading line ends this far above the rectangle's bottom.
    virtual int GetReadingLineBottomGap() const = 0;
    // Added before scaling.
    virtual int GetXOrigin() const = 0;
    virtual int GetYOrigin() const = 0;
    // Every device coordinate is multiplied by it.
    virtual double GetZoom() const = 0;

    // The plot area inside the rectangle.
    virtual int GetTopMargin() = 0;
    virtual int GetBottomMargin() = 0;
    virtual int GetLeftMargin() = 0;
    virtual int GetRightMargin() = 0;
    // The plotted ranges.
    virtual double GetXMinimum() = 0;
    virtual double GetXMaximum() = 0;
    virtual double GetYMinimum() = 0;
    virtual double GetYMaximum() = 0;
    // Device units per x unit and per y unit.
    virtual double GetXScale() = 0;
    virtual void SetXScale(double scale) = 0;
    virtual double GetYScale() = 0;
    virtual void SetYScale(double scale) = 0;
    // The device y of y minimum before the origin is added.
    virtual int GetPlotBottom() = 0;
    virtual void SetPlotBottom(int bottom) = 0;
    // The left end of every band.
    virtual double GetBandStartX() = 0;
    // Points averaged per drawn point.
    virtual int GetMovingAverageWindow() = 0;
    // Writes the series' name beside every point.
    virtual int GetLabelPoints() = 0;
    // Per-series value axes instead of the model's own value axis.
    virtual int GetOneAxisPerSeries() = 0;

    // False: nothing is drawn.
    virtual bool BeginDrawing(CDC* pDC, const RECT& rect) = 0;
    virtual void FirstDrawingHook(CDC* pDC) = 0;
    virtual void SecondDrawingHook(CDC* pDC) = 0;
    // After the reading line: the third hook's answer goes to the fourth.
    virtual int ThirdDrawingHook(CDC* pDC, const RECT& rect) = 0;
    virtual void FourthDrawingHook(CDC* pDC, const RECT& rect, int value) = 0;
    virtual void FifthDrawingHook(CDC* pDC) = 0;
    // Called instead of the per-series axes.
    virtual void ValueAxisHook(CDC* pDC) = 0;
    virtual void EndDrawing(CDC* pDC, const RECT& rect) = 0;
};
