#pragma once
// PDF pages rendered as pictures by the PDF module (poppler), which is loaded when the first
// PDF page is shown. The module and the program share this table and nothing else.

#include "platform/CString.h"

#include <cstddef>
#include <vector>

struct RenderedPdfPage
{
    int width = 0;
    int height = 0;
    int pageCount = 0;
    // Red, green and blue of each pixel, row after row, without padding.
    std::vector<unsigned char> rgb;
};

// What the module exports, under PdfModuleTable.
struct PdfModuleFunctions
{
    // The page at the page index (the first one for an index outside the pages) of the
    // file's bytes at the resolution in dots per inch. False for bytes that hold no
    // readable PDF, a locked one or one without pages.
    bool (*renderPage)(const char* bytes, size_t size, int pageIndex, double resolution, RenderedPdfPage& page);
};
inline constexpr const char* PdfModuleFile = "orva_pdf.so";
inline constexpr const char* PdfModuleTable = "OrvaPdfModule";

// False for a file that is no readable PDF, and false with the failure's message when the
// module cannot be loaded.
bool RenderPdfPage(const std::vector<char>& bytes, int pageIndex, double resolution, RenderedPdfPage& page,
                   CString& failure);
