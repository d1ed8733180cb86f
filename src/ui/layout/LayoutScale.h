#pragma once
// The user-interface scale of a window. Sizes that a window states for its controls are
// design units: pixels at the reference font, where "0" in an 8-point "Segoe UI" is
// 13 pixels high. On the window that font may measure larger; every limit grows by
// the same factor.

#include <functional>

class wxWindow;

// The pixel height of "0" in an 8-point "Segoe UI" on the window; 0 or less when it
// cannot be measured, which counts as the reference height.
using LayoutScaleSource = std::function<double(wxWindow* pWnd)>;

constexpr int ReferenceZeroHeight = 13;

// The measured height divided by the reference height; 1.0 without a window.
double GetLayoutScale(wxWindow* pWnd);

// Replaces the measuring, for every window and also for none; an empty source puts
// back the measuring on the window's screen.
void SetLayoutScaleSource(LayoutScaleSource source);
