#pragma once
// Dialog units along one axis of a dialog whose rectangles were drawn for another
// toolkit's controls, turned into pixels. A unit is a fixed share of the dialog font (a
// quarter of its average character width across, an eighth of its height down); where a
// control needs more pixels than its rectangle gives, everything from that control's far
// edge on moves by what it lacks. So each control gets the size the toolkit draws it
// with, and controls that did not meet in units never meet in pixels.

#include <vector>

struct DialogUnitNeed
{
    // Dialog units.
    int start;
    int length;
    // The control's own extent in pixels.
    int pixels;
};

class CDialogUnitAxis
{
public:
    // nUnits units are nPixels pixels before anything moves.
    CDialogUnitAxis(int nPixels, int nUnits, std::vector<DialogUnitNeed> needs);

    // Rounded as the platform's MulDiv rounds.
    int ToPixels(int units) const;

private:
    struct Shift
    {
        int from;
        int pixels;
    };

    int m_nPixels;
    int m_nUnits;
    std::vector<Shift> m_shifts;
};
