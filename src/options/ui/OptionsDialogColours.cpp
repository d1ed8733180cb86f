/*
 * Gives a check's state its status colour; states above 1 get the plain text colour.
 */
#include "options/ui/OptionsDialogColours.h"

wxColour StatusTextColour(int state)
{
    if (state < 0)
        return wxColour(180, 32, 32);
    if (state == 0)
        return wxColour(157, 93, 0);
    if (state == 1)
        return wxColour(16, 124, 16);
    return OptionsTextColour;
}
