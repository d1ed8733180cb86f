/*
 * Stacks text and bar downwards: a measured 70 gives text height 76, bar at 102, client height
 * 136.
 */
#include "app/AiStatusPopupGeometry.h"

AiStatusPopupGeometry LayoutAiStatusPopupGeometry(int measuredTextHeight)
{
    AiStatusPopupGeometry geometry;
    const int h = measuredTextHeight >= 70 ? measuredTextHeight + 6 : 76;
    geometry.TextHeight = h;
    geometry.BarY = h + 26;
    geometry.ClientHeight = h + 60;
    return geometry;
}
