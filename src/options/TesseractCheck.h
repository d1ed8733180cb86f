#pragma once
// The check of the OCR program's settings, over the path and the parameters as the
// user typed them. The quick check starts no program; the full check runs the program
// with "--version".

#include "options/ToolCheckResult.h"

#include <vector>

ToolCheckResult CheckTesseractTool(CString path, CString parameters, bool full,
                                   unsigned timeoutMs = ToolCheckTimeoutMs);

// The folders the program reads its language data from, in the order they are looked
// through: a "--tessdata-dir" folder of the parameters that exists (alone; "%OCRDIR%"
// standing for the program's folder), else TESSDATA_PREFIX, the program's own
// "tessdata" and those of the installed tesseract versions. Not every one need exist.
std::vector<CString> TessdataFolders(const CString& program, const CString& parameters);
