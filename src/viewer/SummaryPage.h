#pragma once
// The preview pane's page: a plain summary text (an optional location line, a line
// "Dateiname: " with the file's path, then the recognised text) made into a complete
// HTML page with its own style sheet and copy buttons. The page is UTF-8 text.

#include "platform/Arrays.h"
#include "platform/CString.h"

CString BuildSummaryPage(const CString& text);
// Escapes the double quotation mark, "&", "'", "<" and ">".
CString HtmlEscape(const CString& text);
// Cut at every line end; empty lines stay, the empty text is one empty line.
void SplitLines(const CString& text, CStringArray& lines);
// The location's names cut at ", ", each a crumb; empty names are skipped.
CString BuildBreadcrumbs(const CString& location);
// Paragraphs from the lines from the first index on, blank lines between them; the raw
// text gets the lines it used, joined with "\r\n".
CString BuildTextBlocks(const CStringArray& lines, int nFirst, CString& rawText);
