#pragma once
// What every PDF file the writer makes must hold, read back from its bytes: the 15-byte
// header with its four high bytes, an offset for every object that points at the first
// digit of its "N 0 obj" line, cross-reference lines of 20 bytes, startxref pointing at
// "xref", /Size 3n + 3, MediaBox values with four decimals and the final "%%EOF\n".

#include <gtest/gtest.h>

#include <string>

::testing::AssertionResult HasPdfStructure(const std::string& pdf, int pageCount);

// The text of every page's MediaBox entry, "[0 0 w h]", in page order.
std::vector<std::string> MediaBoxes(const std::string& pdf);
// The bytes between "stream\n" and "\nendstream" of the page's image (page from 0).
std::string ImageStream(const std::string& pdf, int page);
// The dictionary of the page's image, "<< ... >>".
std::string ImageDictionary(const std::string& pdf, int page);
