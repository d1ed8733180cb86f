#pragma once
// Draws the markings over the image, the last step of every drawing of the display, with
// or without an image: all markings with their labels when they are all to be shown,
// else the current marking alone.

class CBitmapDisplayState;
class wxDC;

void DrawMarkingOverlay(wxDC& dc, CBitmapDisplayState& state);
