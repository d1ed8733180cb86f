#pragma once
// PDF pages as pictures for the image display, with the outputs of LoadImageFrame: the page
// at the page index (the first page for an index outside the pages), the page count and the
// resolution it was rendered at. The file is read into memory first, so nothing holds it
// open while it is shown. The pages come from the PDF module (viewer/PdfPageRendering.h);
// when it cannot be loaded, the message says so at each page asked for.

#include "platform/CString.h"
#include "ui/image/CImage.h"

// The resolution pages are rendered at, in dots per inch.
constexpr double PdfPageResolution = 150.0;

// False for a file that cannot be read or is no PDF; the image is then left without bitmap.
bool LoadPdfPage(CImage& image, const CString& path, int pageIndex, int* pageCount = nullptr,
                 double* horizontalResolution = nullptr, double* verticalResolution = nullptr);
