#pragma once
// The size mark a report text may begin with: "(Size+1)" to "(Size+3)" and "(Size-1)" to
// "(Size-3)", eight characters that scale the entry's font by 1.2, 1.4, 1.8, 0.9, 0.8
// or 0.7. Any text beginning with "(Size" loses its first eight characters in the HTML,
// RTF and plain-text outputs; only the six marks scale the font and leave the drawn text.

#include "platform/CString.h"

inline constexpr int sizeMarkLength = 8;

// The text begins with "(Size": its first eight characters (or all of a shorter text)
// are taken as a mark.
bool HasSizeMarkPlace(const CString& text);
// The factor of the mark the text begins with; 1.0 when it begins with none of the six.
double SizeMarkFactor(const CString& text);
// The text without one of the six marks; any other text as it is.
CString WithoutSizeMark(const CString& text);
