/*
 * Translates numbered system colour roles into the toolkit's and converts between COLORREF and
 * wxColour channel by channel. Nothing is cached, so each GetSysColor call asks the toolkit again.
 */
#include "ui/controls/ControlColours.h"

#include <wx/settings.h>

COLORREF GetSysColor(int nIndex)
{
    wxSystemColour role;
    switch (nIndex)
    {
    case COLOR_WINDOW:
        role = wxSYS_COLOUR_WINDOW;
        break;
    case COLOR_WINDOWTEXT:
        role = wxSYS_COLOUR_WINDOWTEXT;
        break;
    case COLOR_BTNFACE:
        role = wxSYS_COLOUR_BTNFACE;
        break;
    case COLOR_GRAYTEXT:
        role = wxSYS_COLOUR_GRAYTEXT;
        break;
    case COLOR_INFOTEXT:
        role = wxSYS_COLOUR_INFOTEXT;
        break;
    case COLOR_INFOBK:
        role = wxSYS_COLOUR_INFOBK;
        break;
    default:
        return RGB(0, 0, 0);
    }
    return FromWxColour(wxSystemSettings::GetColour(role));
}

wxColour ToWxColour(COLORREF colour)
{
    return wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF FromWxColour(const wxColour& colour)
{
    // An unset colour has no channels to read, so it becomes black. For a set one the alpha
    // channel is dropped.
    if (!colour.IsOk())
        return RGB(0, 0, 0);
    return RGB(colour.Red(), colour.Green(), colour.Blue());
}
