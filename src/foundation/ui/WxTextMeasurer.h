#pragma once
// Measures texts on the screen in the named font at its point size, normal weight.

#include "foundation/text/drawing/TextMeasuring.h"

class CWxTextMeasurer : public ITextMeasurer
{
public:
    CSize MeasureText(const CString& text, const CString& faceName, int pointSize) const override;
};
