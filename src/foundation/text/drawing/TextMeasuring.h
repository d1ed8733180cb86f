#pragma once
// Measuring a text in a font. Core code cannot reach the screen, so the measuring is
// asked of an installed measurer; the window layer installs one that measures with
// real fonts. Without one the answer is the fixed 80 by 12 of a missing screen.

#include "platform/CString.h"
#include "platform/Geometry.h"

#include <memory>

class ITextMeasurer
{
public:
    virtual ~ITextMeasurer() = default;
    virtual CSize MeasureText(const CString& text, const CString& faceName, int pointSize) const = 0;
};

// Installs the measurer; null puts back the one without a screen.
void SetTextMeasurer(std::shared_ptr<const ITextMeasurer> measurer);

// The extent of the text in that font; face names longer than the 31 characters a
// font description holds are cut.
CSize GetTextWidth(CString text, CString faceName, int pointSize);
