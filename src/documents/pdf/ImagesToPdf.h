#pragma once
// Image files into a PDF file, one image per page: one image for the document command
// and the scan intake, a list for the binder entries.

#include "platform/CString.h"

#include <vector>

// The id of "Fehler beim Erstellen der PDF-Datei", the error window's title for a file
// error while writing.
constexpr UINT PdfErstellenFehlerId = 12501;

// 1 once the PDF lies at the target, else 0. Only .tif, .png and .jpg sources (any case)
// are taken; ".tiff" and ".jpeg" are refused at once. Unreadable images fail silently, as
// the callers report them; a file error while writing shows the error window with the
// error's text, and the target then stays as it was.
int WriteImagesToPdf(const CString& source, const CString& target);
// The same for every image of the list, each a page of the one file in the list's order;
// FALSE for an empty list. The images are loaded on one worker thread for each processor.
BOOL WriteImageListToPdf(const std::vector<CString>& sources, const CString& target);
// The same on that many workers (0: one for each processor; 1: no thread of its own);
// the file's bytes do not depend on it.
BOOL WriteImageListToPdfOnWorkers(const std::vector<CString>& sources, const CString& target, unsigned workers);
