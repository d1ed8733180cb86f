#include "ui/dialogs/DialogUnitAxis.h"

#include "platform/MulDivide.h"

#include <algorithm>

CDialogUnitAxis::CDialogUnitAxis(int nPixels, int nUnits, std::vector<DialogUnitNeed> needs)
    : m_nPixels(nPixels), m_nUnits(nUnits)
{
    // By far edge, so a shift made for one control never changes one already fitted: it
    // lies beyond that control's far edge.
    std::stable_sort(needs.begin(), needs.end(),
                     [](const DialogUnitNeed& a, const DialogUnitNeed& b)
                     { return a.start + a.length < b.start + b.length; });
    for (const DialogUnitNeed& need : needs)
    {
        const int end = need.start + need.length;
        const int lacking = need.pixels - (ToPixels(end) - ToPixels(need.start));
        if (lacking > 0)
            m_shifts.push_back({end, lacking});
    }
}

int CDialogUnitAxis::ToPixels(int units) const
{
    int pixels = MulDivide(units, m_nPixels, m_nUnits);
    for (const Shift& shift : m_shifts)
        if (shift.from <= units)
            pixels += shift.pixels;
    return pixels;
}
