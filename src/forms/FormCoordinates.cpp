/*
 * Scales centimetres by 1000 to HIMETRIC units, so 2.5 becomes 2500.
 */
#include "forms/FormCoordinates.h"

#include "platform/DC.h"

CSize FormToDevice(const CDC& dc, double x, double y)
{
    CSize size(static_cast<LONG>(x * 1000.0), static_cast<LONG>(y * 1000.0));
    dc.HIMETRICtoDP(&size);
    return size;
}
