#pragma once
// The check of the OCR program's settings, over the path and the parameters as the
// user typed them. The quick check starts no program; the full check runs the program
// with "--version".

#include "options/ToolCheckResult.h"

ToolCheckResult CheckTesseractTool(CString path, CString parameters, bool full,
                                   unsigned timeoutMs = ToolCheckTimeoutMs);
