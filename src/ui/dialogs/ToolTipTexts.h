#pragma once
// The one tool tip a control shows for the texts its window registers for it: the
// toolkit gives a control a single tip, so the texts stand one below the other.

#include "platform/CString.h"

#include <initializer_list>

// The string-table texts in their order, each on a line of its own; an id 0, an empty
// text and a text given already are left out.
CString JoinToolTipTexts(std::initializer_list<UINT> ids);
