#pragma once
// The three-step diagram of naming a document through any AI chat: copy the prompt,
// ask the chat, take the answer back, with the keys on the arrows between the steps.

#include "platform/DrawingCanvas.h"

void DrawKiFlow(IDrawingCanvas& canvas, int width, int height, int dpi);
// The least height at which every card holds its title and its description whole, in
// the canvas's fonts.
int KiFlowLeastHeight(IDrawingCanvas& canvas, int width, int dpi);
