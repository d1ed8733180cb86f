#pragma once
// The title header of a form: the title in "Verdana" 10 pt with a blue line below it.

#include "platform/CString.h"
#include "platform/Geometry.h"

class wxDC;
class wxWindow;

struct DialogHeaderGeometry
{
    int lineY = 0;    // also where the form places its first control
    int lineLeft = 0; // the line runs from lineLeft to lineRight at lineY
    int lineRight = 0;
    int titleX = 0;
    int titleY = 0;
};

// Where the header goes for a title of that extent in a window scrolled by (sx, sy). The
// left offset moves line and title right: the definition forms draw their header 4
// pixels further right than the other forms.
DialogHeaderGeometry GetDialogHeaderGeometry(SIZE titleExtent, int sx, int sy, int leftOffset = 0);

// Draws the header on the device context and answers the line's y; -1 without a window.
int PaintDialogHeader(wxWindow* pWnd, wxDC& dc, const CString& title, int leftOffset = 0);
