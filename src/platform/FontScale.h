#pragma once
// The font-scale factor of dialogs and forms: one value for the whole program, 1.0 at
// start, which the user-interface fonts multiply into their height. It follows the
// option "DialogFontSizePercent" whenever the options are loaded or changed.

double GetFontScaleFactor();
void SetFontScaleFactor(double factor);

// The factor for a font size in percent: percent / 100 when above 0, else 1.0, so that
// an empty or unreadable setting never makes the fonts vanish.
double FontScaleFromPercent(double percent);
