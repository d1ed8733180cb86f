#pragma once
// The diagram at the top of the AI preview: which line of the answer goes into which
// field of the document. Two columns of four rows with arrows for the fields written.

#include "platform/DrawingCanvas.h"

// Lengths are pixels at 96 dots per inch, scaled to dpi.
int ScaleToDpi(int length, int dpi);

void DrawKiMap(IDrawingCanvas& canvas, int width, int height, int dpi);
