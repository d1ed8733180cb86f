#pragma once
// The program-wide chart mutex: every drawing of a chart holds it from start to end,
// so charts are drawn one at a time; the thread that holds it may take it again for a
// chart drawn inside a chart. It is free from static initialisation on.

#include "platform/Object.h"

class CMutex;

CMutex& GetChartMutex();

// Holds the chart mutex for its lifetime, waiting without limit to take it.
class CUseXYDiagramm : public CObject
{
public:
    CUseXYDiagramm();
    ~CUseXYDiagramm() override;
};
