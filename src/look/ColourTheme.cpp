/*
 * Holds the global theme number and a function that reads it.
 */
#include "look/ColourTheme.h"

int g_nColorTheme = 0;

int ColourTheme()
{
    return g_nColorTheme;
}
