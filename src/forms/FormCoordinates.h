#pragma once
// Positions and sizes of form elements are centimetres. For drawing they are cut to
// whole hundredths of a millimetre (toward zero) and converted as a size to the device
// units of the context, so positions count from the context's origin.

#include "platform/Geometry.h"

class CDC;

CSize FormToDevice(const CDC& dc, double x, double y);
