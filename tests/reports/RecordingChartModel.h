#pragma once
// A chart model as the component that fills reports would give one, which records the
// drawing's use of it: begin and end, the five hooks and the value-axis hook, and each
// time the drawing asks for its bands, curves, point series, markers, the reading line
// and the kind of value axes. Any operation named in throwIn raises the framework's
// user exception instead. Its fields are the test's to set.

#include "platform/Exceptions.h"
#include "reports/XYChartModel.h"

#include <functional>
#include <string>
#include <vector>

class CRecordingChartModel : public IXYChartModel
{
public:
    mutable std::vector<std::string> log;
    // The operation that throws: "begin", "hook1" … "hook5", "axis hook", "end",
    // "moving average window", "label points", "tick step", "bands", "curves",
    // "tables", "markers".
    std::string throwIn;
    // Runs inside the first hook, for tests that look at the drawing from there.
    std::function<void(CDC*)> insideFirstHook;
    std::vector<RECT> beginRects;

    int lineWidthUnit = 0;
    int yShift = 0;
    int xShift = 0;
    std::vector<CYBereich> bands;
    std::vector<CFunktion> curves;
    std::vector<CPunkttabelle*> tables;
    std::vector<CXYMarker> markers;
    double tickFirst = 0;
    double tickStep = 0;
    int tickDecimals = 0;
    int readingLineShown = 0;
    int readingLineX = 0;
    int readingLineBottomGap = 0;
    int xOrigin = 0;
    int yOrigin = 0;
    double zoom = 1;
    int topMargin = 0;
    int bottomMargin = 0;
    int leftMargin = 0;
    int rightMargin = 0;
    double xMinimum = 0;
    double xMaximum = 10;
    double yMinimum = 0;
    double yMaximum = 1;
    double xScale = 1;
    double yScale = 1;
    int plotBottom = 0;
    double bandStartX = 0;
    int movingAverageWindow = 0;
    int labelPoints = 0;
    int oneAxisPerSeries = 1;
    bool beginAnswer = true;
    int thirdHookAnswer = 7;

    int GetLineWidthUnit() const override { return lineWidthUnit; }
    void SetLineWidthUnit(int unit) override { lineWidthUnit = unit; }
    int GetYShift() const override { return yShift; }
    void SetYShift(int shift) override { yShift = shift; }
    int GetXShift() const override { return xShift; }
    void SetXShift(int shift) override { xShift = shift; }

    // Without content every array is null.
    bool hasContent = true;
    const std::vector<CYBereich>* GetBands() override { return Note("bands", &bands); }
    std::vector<CFunktion>* GetCurves() override { return Note("curves", &curves); }
    const std::vector<CPunkttabelle*>* GetPointTables() override { return Note("tables", &tables); }
    const std::vector<CXYMarker>* GetMarkers() override { return Note("markers", &markers); }

    double GetTickFirstValue() const override { return tickFirst; }
    void SetTickFirstValue(double value) override { tickFirst = value; }
    double GetTickStep() const override { return tickStep; }
    void SetTickStep(double step) override
    {
        Check("tick step");
        tickStep = step;
    }
    int GetTickDecimals() const override { return tickDecimals; }
    void SetTickDecimals(int decimals) override { tickDecimals = decimals; }

    int GetReadingLineShown() const override
    {
        log.push_back("reading line");
        return readingLineShown;
    }
    int GetReadingLineX() const override { return readingLineX; }
    int GetReadingLineBottomGap() const override { return readingLineBottomGap; }
    int GetXOrigin() const override { return xOrigin; }
    int GetYOrigin() const override { return yOrigin; }
    double GetZoom() const override { return zoom; }

    int GetTopMargin() override { return topMargin; }
    int GetBottomMargin() override { return bottomMargin; }
    int GetLeftMargin() override { return leftMargin; }
    int GetRightMargin() override { return rightMargin; }
    double GetXMinimum() override { return xMinimum; }
    double GetXMaximum() override { return xMaximum; }
    double GetYMinimum() override { return yMinimum; }
    double GetYMaximum() override { return yMaximum; }
    double GetXScale() override { return xScale; }
    void SetXScale(double scale) override { xScale = scale; }
    double GetYScale() override { return yScale; }
    void SetYScale(double scale) override { yScale = scale; }
    int GetPlotBottom() override { return plotBottom; }
    void SetPlotBottom(int bottom) override { plotBottom = bottom; }
    double GetBandStartX() override { return bandStartX; }
    int GetMovingAverageWindow() override
    {
        Check("moving average window");
        return movingAverageWindow;
    }
    int GetLabelPoints() override
    {
        Check("label points");
        return labelPoints;
    }
    int GetOneAxisPerSeries() override
    {
        Note("one axis per series");
        return oneAxisPerSeries;
    }

    bool BeginDrawing(CDC* /*pDC*/, const RECT& rect) override
    {
        beginRects.push_back(rect);
        Note("begin");
        return beginAnswer;
    }
    void FirstDrawingHook(CDC* pDC) override
    {
        Note("hook1");
        if (insideFirstHook)
            insideFirstHook(pDC);
    }
    void SecondDrawingHook(CDC* /*pDC*/) override { Note("hook2"); }
    int ThirdDrawingHook(CDC* /*pDC*/, const RECT& /*rect*/) override
    {
        Note("hook3");
        return thirdHookAnswer;
    }
    // Recorded with the value it is given: "hook4 7".
    void FourthDrawingHook(CDC* /*pDC*/, const RECT& /*rect*/, int value) override
    {
        log.push_back("hook4 " + std::to_string(value));
        Check("hook4");
    }
    void FifthDrawingHook(CDC* /*pDC*/) override { Note("hook5"); }
    void ValueAxisHook(CDC* /*pDC*/) override { Note("axis hook"); }
    void EndDrawing(CDC* /*pDC*/, const RECT& /*rect*/) override { Note("end"); }

private:
    void Check(const std::string& name) const
    {
        if (name == throwIn)
            throw new CUserException;
    }
    void Note(const std::string& name)
    {
        log.push_back(name);
        Check(name);
    }
    template <typename T> T* Note(const std::string& name, T* pContent)
    {
        Note(name);
        return hasContent ? pContent : nullptr;
    }
};
