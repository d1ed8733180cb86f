#pragma once
// The page the viewer shows for a file it cannot show or that is missing: a heading, the
// path, the date of the last change (only for a file that exists) and a message, as UTF-8
// without byte-order mark in a fresh temporary ".htm" file. Every text from outside is
// escaped, so a file name cannot bring markup into the page.

#include "foundation/system/files/Filename.h"
#include "foundation/text/html/HtmlEscape.h"

// The whole page; an empty date text with bFileExists still gives the date line.
std::string BuildViewerInfoPage(const CString& path, const CString& heading, const CString& message,
                                bool bFileExists, const CString& dateText);

// Writes the page for the file to a new temporary ".htm" file and answers its name; the
// name is answered also when nothing could be written, so the viewer still goes there.
CFilename WriteViewerInfoPage(const CFilename& file, const CString& heading, const CString& message);
