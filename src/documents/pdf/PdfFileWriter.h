#pragma once
// The PDF 1.4 file of a list of pages, one image per page scaled to the whole page.
// Objects of n pages: 1 catalog, 2 page tree, then for page i 3 + 3i the page, 4 + 3i its
// image and 5 + 3i its content stream; the cross-reference table and /Size count 3n + 3.
// Every number is written with C conventions, whatever the user's locale.

#include "documents/pdf/PdfPageImage.h"
#include "platform/CString.h"

#include <functional>
#include <vector>

// False for an empty list (no file is made) and when the file cannot be created. A
// failure while writing throws a CFileException; the target then stays as it was, as
// the file goes through WriteFileAtomically.
bool WritePdfFile(const CString& target, const std::vector<PdfPageImage>& pages);

// Page index of the file, asked for in page order; the page stays valid until the next
// call. Null when the page cannot be made.
using PdfPageSource = std::function<const PdfPageImage*(size_t index)>;
// The same for count pages taken one at a time while the file is written, so that only
// the page being written needs to be held. A page that cannot be made ends the writing:
// the target stays as it was and the answer is false, as for a file that cannot be made.
bool WritePdfFile(const CString& target, size_t count, const PdfPageSource& nextPage);
