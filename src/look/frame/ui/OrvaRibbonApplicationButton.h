#pragma once
// The ribbon's application button ("Datei"), at the left end of the tab row: a click
// opens the application menu below it.

#include "look/frame/ui/RibbonTabRowButton.h"

class COrvaRibbonApplicationButton : public CRibbonTabRowButton
{
public:
    explicit COrvaRibbonApplicationButton(COrvaRibbonBar* pBar);

    // The application menu of the bar's model, with the recent projects, below the button.
    void ShowApplicationMenu();
};
