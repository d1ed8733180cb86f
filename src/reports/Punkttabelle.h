#pragma once
// One point series of an XY chart: its points with their name, colour and drawing
// flags, the statistics of its values y' = y - base value (sums, moving average and
// the least-squares line, cached until the regression flag is set again), and its
// archive form.
//
// Archive: the 32-bit layout version, the points as an archived CObArray of CPunkt
// (an empty array is made first when the table has none), the name, the colour
// (32-bit), then by version:
//   1  nothing more
//   2  base value
//   3  base value, regression flag, line flag, intercept, slope
//   4  base value, line width, regression flag, line flag, intercept, slope
//   5  as 4, then value minimum and value maximum
//   6  base value, line width, regression flag, line flag, fill flag, intercept,
//      slope, value minimum, value maximum
// doubles as 8 bytes and flags and widths as 32 bits. The own-axis-off and the
// being-drawn flag are not stored. Loading refuses every other version before it
// changes anything.
//
// The table owns its array and every element in it. An element that is not a CPunkt
// raises the framework's user exception in every operation that reads the points.
// None of the table's own operations takes its lock: the lock is for the chart that
// draws the points and for any code that changes them meanwhile.

#include "platform/CString.h"
#include "platform/Object.h"
#include "platform/Sync.h"
#include "platform/WinTypes.h"

class CObArray;
class CPunkt;

class CPunkttabelle : public CObject
{
    DECLARE_SERIAL(CPunkttabelle)
public:
    CPunkttabelle() = default;
    ~CPunkttabelle() override;

    // The array, made empty on first need. Setting one hands it to the table; the array
    // held before goes with its points.
    virtual CObArray* GetPoints();
    virtual void SetPoints(CObArray* pPoints);
    virtual CString GetName() const { return m_Name; }
    virtual void SetName(const CString& name) { m_Name = name; }
    virtual COLORREF GetColour() const { return m_Colour; }
    virtual void SetColour(COLORREF colour) { m_Colour = colour; }
    // Subtracted from every y before statistics and scaling.
    virtual double GetBaseValue() const { return m_BaseValue; }
    virtual void SetBaseValue(double value) { m_BaseValue = value; }
    // In line-width units of the chart.
    virtual int GetLineWidth() const { return m_LineWidth; }
    virtual void SetLineWidth(int width) { m_LineWidth = width; }
    // Set: the next read of slope or intercept computes both again.
    virtual int GetRegressionOutOfDate() const { return m_RegressionOutOfDate; }
    virtual void SetRegressionOutOfDate(int flag) { m_RegressionOutOfDate = flag; }
    // 1: a line through the smoothed points; 0: a small circle at each point.
    virtual int GetLineFlag() const { return m_LineFlag; }
    virtual void SetLineFlag(int flag) { m_LineFlag = flag; }
    // Fills the area between consecutive points and the zero line.
    virtual int GetFillFlag() const { return m_FillFlag; }
    virtual void SetFillFlag(int flag) { m_FillFlag = flag; }
    // 1: no value axis of its own is drawn for the series.
    virtual int GetOwnAxisOff() const { return m_OwnAxisOff; }
    virtual void SetOwnAxisOff(int flag) { m_OwnAxisOff = flag; }
    virtual CCriticalSection* GetLock() { return &m_Lock; }
    virtual double GetIntercept();
    virtual void SetIntercept(double intercept) { m_Intercept = intercept; }
    virtual double GetSlope();
    virtual void SetSlope(double slope) { m_Slope = slope; }
    // The series' values: value = minimum + (maximum - minimum) x y'.
    virtual double GetValueMinimum() const { return m_ValueMinimum; }
    virtual void SetValueMinimum(double value) { m_ValueMinimum = value; }
    virtual double GetValueMaximum() const { return m_ValueMaximum; }
    virtual void SetValueMaximum(double value) { m_ValueMaximum = value; }
    // 1 while a chart draws the table.
    virtual int GetBeingDrawn() const { return m_BeingDrawn; }
    virtual void SetBeingDrawn(int flag) { m_BeingDrawn = flag; }
    // Deletes every point and the array, then every field but the versions is as new.
    // An element that cannot be deleted as a point is reported and goes as the object it
    // is; the loop goes on.
    virtual void Reset();

    // Reading starts from a reset table unless the archive copies one (named "."); with
    // "NOUPDATE" the version read becomes the version written.
    void Serialize(CArchive& ar) override;
    int GetStoreVersion() const { return m_StoreVersion; }
    int GetCurrentVersion() const { return m_CurrentVersion; }

    // 0 without an array.
    int GetPointCount() const;
    // The point's x and y'; 0 without an array. An index outside the array raises the
    // framework's invalid-argument exception.
    double GetPointX(int index) const;
    double GetPointY(int index) const;
    // Over all points: x, y', x times y', x squared; 0 without an array.
    double GetSumX() const;
    double GetSumY() const;
    double GetSumXY() const;
    double GetSumXX() const;
    // The mean of y' over the m = min(window, index) points index, index - 1, ...,
    // index - m + 1; y'(index) itself when m is 0 or less, so the first point enters no
    // average.
    double GetMovingAverage(int index, int window) const;
    // The least-squares line through (x, y'): slope 1 when all x are equal or there
    // are no points; each mean is 0 without points.
    void ComputeRegression();

private:
    // The point at the index, which lies inside the array.
    const CPunkt& PointAt(INT_PTR index) const;
    // The array held, with everything in it, goes; the table has none afterwards.
    void DeletePoints();
    // The values of the layout's further fields, in their order, each handed to the visitor.
    template <typename Visit> void ForEachLayoutField(int version, Visit&& visit);

    CObArray* m_pPoints = nullptr; // owned, with its elements
    CString m_Name;
    COLORREF m_Colour = 0;
    double m_BaseValue = 0;
    int m_LineWidth = 2;
    int m_RegressionOutOfDate = 1;
    int m_LineFlag = 1;
    int m_FillFlag = 0;
    int m_OwnAxisOff = 0;
    CCriticalSection m_Lock;
    double m_Intercept = 0;
    double m_Slope = 0;
    double m_ValueMinimum = 0;
    double m_ValueMaximum = 100.0;
    int m_BeingDrawn = 0;
    int m_StoreVersion = 6;
    int m_CurrentVersion = 6;
};
