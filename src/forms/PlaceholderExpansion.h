#pragma once
// The drawing-time expansion of "[Name]" placeholders in the texts of form elements and
// form conditions. Each name is looked up upwards from the asking record: the first
// record on the way whose field of that name has a text answers ("leerwert" answering
// with the empty text); a name nobody answers is removed. An inserted value is scanned
// for placeholders in turn.
//
// A value that brings back its own placeholder, directly or through other values, would
// expand without end: a name is looked up in at most 16 rounds of one expansion, and
// after that, or once the text has grown past a length no drawn line needs, its
// placeholders are removed without a look-up.

#include "platform/CString.h"

class CTreeEntry;

// The text with every placeholder replaced as seen from the asking record. A "[" without
// a "]" behind it ends the expansion and stays, with everything behind it.
CString ExpandPlaceholders(const CString& text, CTreeEntry* pAsking);

// The value of the name as seen from the asking record; the empty text when no record
// on the way up answers.
CString GetPlaceholderValue(CTreeEntry* pAsking, const CString& name);
