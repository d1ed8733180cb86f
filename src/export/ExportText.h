#pragma once
// How the text of an export file is written: UTF-16 little-endian code units without a
// byte-order mark, a character beyond U+FFFF as its surrogate pair, and neither a length
// nor a terminator, so that texts written one after the other simply follow each other.
// The cells of a row, the header names and the line ends all go this way.

#include "platform/CString.h"

class CArchive;

// Framework exceptions of the archive pass to the caller.
void WriteExportText(CArchive& ar, const CString& text);
