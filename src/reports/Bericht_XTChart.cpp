/*
 * Places a chart model as one block in the report's page flow, using the width and height set on
 * the entry.
 */
#include "reports/Bericht_XTChart.h"

#include "platform/Archive.h"
#include "reports/Bericht.h"
#include "reports/XYChartDrawing.h"

void CBericht_XTChart::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    int value = 0;
    ar >> value;
    if (ar.m_strFileName != L".")
        ClearData();
}

void CBericht_XTChart::Measure(CDC* /*pDC*/)
{
    m_MeasuredSize = CSize(m_Width, m_Height);
}

void CBericht_XTChart::ClearData()
{
    m_pChartModel = nullptr;
    m_Width = 0;
    m_Height = 0;
    m_MeasuredSize = CSize();
}

void CBericht_XTChart::Draw(CDC* pDC)
{
    CBericht* pReport = GetReport();
    if (pDC == nullptr || pReport == nullptr)
        return;
    pReport->EnsureRoom(pDC, m_Height, this);
    // The rectangle and the page test belong between EnsureRoom, which may move to a new page, and
    // Advance, which moves the position past the chart.
    const RECT rect{pReport->GetPosX(), pReport->GetPosY(), pReport->GetPosX() + m_Width,
                    pReport->GetPosY() + m_Height};
    const bool onPageToDraw = pReport->GetPageCounter() == pReport->GetPageToDraw();
    pReport->Advance(pDC, m_Height, this);
    if (onPageToDraw && m_pChartModel != nullptr)
        DrawXYChart(*m_pChartModel, *pDC, rect);
}
