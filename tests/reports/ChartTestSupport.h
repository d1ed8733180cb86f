#pragma once
// What the chart tests share: a chart model that records its use, point series the
// fixture owns, the recording canvas under a device context, and a look from another
// thread at whether a lock is free.

#include "CStringPrinting.h"
#include "RecordingChartModel.h"

#include "platform/Arrays.h"
#include "platform/DC.h"
#include "platform/RecordingCanvas.h"
#include "platform/Sync.h"
#include "reports/Punkt.h"
#include "reports/Punkttabelle.h"
#include "reports/XYChartDrawing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

// Another thread can take the lock at once.
inline bool FreeForOtherThreads(CSyncObject& lock)
{
    bool free = false;
    std::thread other(
        [&]
        {
            free = lock.Lock(0) != FALSE;
            if (free)
                lock.Unlock();
        });
    other.join();
    return free;
}

inline CanvasColour Colour(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// A chart of 100 x 100 device units at the origin with no margins over x 0 to 10 and
// y 0 to 1, so that a chart point (x, y) lands on (10 x, 100 - 100 y); the model draws
// its own value axis.
class ChartTest : public ::testing::Test
{
protected:
    ChartTest()
    {
        model.xMinimum = 0;
        model.xMaximum = 10;
        model.yMinimum = 0;
        model.yMaximum = 1;
        model.oneAxisPerSeries = 0;
    }

    CPunkttabelle& AddTable(const CString& name, COLORREF colour,
                            std::initializer_list<std::pair<double, double>> points)
    {
        m_Tables.push_back(std::make_unique<CPunkttabelle>());
        CPunkttabelle& table = *m_Tables.back();
        table.SetName(name);
        table.SetColour(colour);
        for (const auto& [x, y] : points)
            table.GetPoints()->Add(new CPunkt(x, y)); // the table's
        model.tables.push_back(&table);
        return table;
    }

    void Draw() { DrawXYChart(model, dc, rect); }

    // The device calls of the kind drawn in the colour.
    std::vector<CanvasCall> CallsIn(CanvasCall::Kind kind, COLORREF colour) const
    {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : canvas.Of(kind))
            if (call.outline == Colour(colour))
                found.push_back(call);
        return found;
    }

    CRecordingCanvas canvas;
    CDC dc{&canvas};
    CRecordingChartModel model;
    RECT rect{0, 0, 100, 100};

private:
    std::vector<std::unique_ptr<CPunkttabelle>> m_Tables;
};
