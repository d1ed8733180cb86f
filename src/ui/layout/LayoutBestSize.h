#pragma once
// The best size of a control: what it needs on this platform to show its text and
// frame whole. The sizes a window states for its controls were made for another
// platform's controls; a control item never gets less than the best size, so the
// stated sizes act as minimums.

#include "platform/Geometry.h"

#include <functional>

class wxWindow;

// The control's best size in pixels; 0 by 0 adds nothing to the stated sizes.
using LayoutBestSizeSource = std::function<SIZE(wxWindow* pControl)>;

// The control's own best size, or the replaced source's answer; 0 by 0 without a live control.
SIZE GetLayoutBestSize(wxWindow* pControl);

// Replaces the control's own answer for every control; an empty source puts it back.
void SetLayoutBestSizeSource(LayoutBestSizeSource source);
