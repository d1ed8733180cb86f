#include "look/ui/WindowFrameColors.h"

void ApplyWindowFrameColors(wxWindow*)
{
}
