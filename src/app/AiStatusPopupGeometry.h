#pragma once
// Where the AI status popup puts its text and its progress bar, from the height the
// text needs at a width of 388 pixels with word wrap.

struct AiStatusPopupGeometry
{
    int TextX = 16, TextY = 14, TextWidth = 388, TextHeight = 0;
    int BarX = 16, BarY = 0, BarWidth = 388, BarHeight = 18;
    int ClientWidth = 420, ClientHeight = 0;
};

inline constexpr int AiStatusPopupTextWidth = 388;

// A text of 70 pixels or more gets 6 more; a lower one the height 76.
AiStatusPopupGeometry LayoutAiStatusPopupGeometry(int measuredTextHeight);
