/*
 * Tests and joins rectangles by edge comparison alone, without computing widths that could
 * overflow.
 */
#include "platform/Geometry.h"

#include <algorithm>

BOOL IsRectEmpty(const RECT* pRect)
{
    return pRect->right <= pRect->left || pRect->bottom <= pRect->top;
}

BOOL UnionRect(RECT* pDest, const RECT* pSrc1, const RECT* pSrc2)
{
    const bool empty1 = IsRectEmpty(pSrc1);
    const bool empty2 = IsRectEmpty(pSrc2);
    if (empty1 && empty2)
    {
        *pDest = RECT{};
        return FALSE;
    }
    // Skipped rather than merged, as an empty rectangle's position would still stretch the result.
    if (empty1)
    {
        *pDest = *pSrc2;
        return TRUE;
    }
    if (empty2)
    {
        *pDest = *pSrc1;
        return TRUE;
    }
    // {0, 0, 10, 10} and {20, 5, 30, 40} give {0, 0, 30, 40}.
    const RECT a = *pSrc1;
    const RECT b = *pSrc2;
    *pDest = RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom)};
    return TRUE;
}
