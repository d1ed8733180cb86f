#pragma once
// Names of keys and values as the settings store orders and filters them.

#include "platform/CString.h"

#include <vector>

// By the names folded to lower case, then by code point ("A_b" before "Ab").
void SortNamesCaseBlind(std::vector<CString>& names);

bool StartsWithNoCase(const CString& text, const CString& prefix);

// Whether a direct sub-key of "Settings" belongs to the "panels" group: all but the
// window placement, the bar summary and the tool-bar keys of the framework.
bool IsPaneSubKey(const CString& name);
