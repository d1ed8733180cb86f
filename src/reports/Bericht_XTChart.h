#pragma once
// A report entry that draws an XY chart model into the page at the report's drawing
// position, width x height device units. It shows only in printed and drawn output:
// every text output of the entry protocol writes nothing.
//
// The chart lands whole on one page: it first asks the report for room for its
// height, takes its rectangle, advances the report by its height, and draws only in
// the pass of the page it stands on, so neither the counting pass nor the passes of
// other pages draw it.

#include "platform/Geometry.h"
#include "reports/Berichteintrag.h"

class IXYChartModel;

class CBericht_XTChart : public CBerichteintrag
{
public:
    CBericht_XTChart() = default;

    // Not owned: the component that fills reports keeps the model alive while the
    // report is drawn.
    virtual IXYChartModel* GetChartModel() const { return m_pChartModel; }
    virtual void SetChartModel(IXYChartModel* pModel) { m_pChartModel = pModel; }
    virtual int GetWidth() const { return m_Width; }
    virtual void SetWidth(int width) { m_Width = width; }
    virtual int GetHeight() const { return m_Height; }
    virtual void SetHeight(int height) { m_Height = height; }
    virtual CSize GetMeasuredSize() const { return m_MeasuredSize; }
    virtual void SetMeasuredSize(const CSize& size) { m_MeasuredSize = size; }

    // Writing puts nothing into the archive; reading takes one 32-bit value and then
    // clears the entry unless the archive copies one (named ".").
    void Serialize(CArchive& ar) override;
    // The measured size becomes width x height.
    void Measure(CDC* pDC) override;
    // No model, no size.
    void ClearData() override;
    void Draw(CDC* pDC) override;

private:
    IXYChartModel* m_pChartModel = nullptr; // not owned
    int m_Width = 0;
    int m_Height = 0;
    CSize m_MeasuredSize;
};
