#pragma once
// Comparing texts with patterns, prefixes and parts.

#include "platform/CString.h"

// How well the text matches a pattern with "*" wildcards, from 0.0 (no match) to 1.0;
// letters compared without regard to case. Each part of the pattern is taken at its
// first occurrence; wildcards that swallow characters lower the score.
double MatchStr(CString text, CString pattern);
bool StartsWith(CString text, CString prefix, bool ignoreCase);
// The empty part is contained in every text.
bool ContainsNoCase(CString text, CString part);
