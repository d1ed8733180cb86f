#pragma once
// A marking on the shown image: a rectangle or an ellipse in image coordinates with a
// label. The display only borrows markings; their source owns them.

#include "platform/CString.h"
#include "platform/Geometry.h"

class CFotoKennzeichnung
{
public:
    virtual ~CFotoKennzeichnung() = default;

    // Corners in any order.
    virtual void GetBounds(RECT& bounds) = 0;
    virtual CString GetLabel() = 0;
    // While the user draws the marking.
    virtual void SetBounds(const RECT& bounds) = 0;
    // Non-zero for a rectangle, 0 for an ellipse.
    virtual int IsRectangle() = 0;
};
