#pragma once
// Cutting a report text into lines. Unlike the general splitter, a double quote has no
// meaning here: report texts are prose, and a quote at the start of a line must neither
// vanish nor swallow the line feeds up to the next quote.

#include "platform/CString.h"

class CStringArray;

// Appends the lines of the text, cut at line feeds; a blank that comes when the line
// already holds more than breakLength characters ends the line too and is dropped (a
// word wrap). Every other character stays. An empty text gives no lines.
void AppendReportLines(const CString& text, int breakLength, CStringArray& lines);
