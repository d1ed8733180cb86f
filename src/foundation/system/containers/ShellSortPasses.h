#pragma once
// The Shell sort that the object-array sorts share: gaps of the series 1, 4, 13, 40, ...
// that do not exceed the count, largest first. Records store their child arrays in the
// order it leaves, so its passes are kept exactly, equal elements included: the sort is
// not stable once a gap above 1 runs.

#include "platform/WinTypes.h"

#include <optional>

// compareAt(i, j) compares the element at i (first argument) with the one at j; no
// answer stops the sort at once, leaving the order reached. swapAt(i, j) exchanges them.
template <typename CompareAt, typename SwapAt>
void ShellSortPositions(INT_PTR count, CompareAt compareAt, SwapAt swapAt)
{
    if (count < 1)
        return;
    INT_PTR step = 1;
    while (step <= count)
        step = 3 * step + 1;
    for (;;)
    {
        const INT_PTR gap = step / 3;
        for (INT_PTR i = 0; i + gap < count; ++i)
        {
            for (INT_PTR e = i; e >= 0; e -= gap)
            {
                const std::optional<int> order = compareAt(e + gap, e);
                if (!order)
                    return;
                if (*order >= 0)
                    break;
                swapAt(e + gap, e);
            }
        }
        if (gap <= 2)
            return;
        step = gap;
    }
}
