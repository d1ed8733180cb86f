/*
 * Leaves the window passed to it unchanged; calling it has no effect.
 */
#include "look/WindowFrameColors.h"

void ApplyWindowFrameColors(wxWindow*)
{
}
