#pragma once
// poppler-utils as an independent reader of the written files: pdfinfo for the page count
// and size, pdftoppm for the rendered pixels.

#include "documents/pdf/RgbRaster.h"

#include <string>

// pdfinfo's output; ok is false when it reported an error or exited with a failure.
struct PdfInfo
{
    bool ok = false;
    std::string text;
    int pages = 0;
};
PdfInfo RunPdfInfo(const std::string& pdf);

// The page (from 1) rendered by "pdftoppm -r 72 -png"; false when it could not be rendered.
bool RenderPage(const std::string& pdf, int page, RgbRaster& rendered);
