#pragma once
// The check of the OCR program's settings, over the path and the parameters as the
// user typed them. The quick check starts no program; the full check runs the program
// with "--version".

#include "options/ToolCheckResult.h"

#include <vector>

//
// The program the text recognition uses while no path is set: "tesseract" on PATH,
// /usr/bin/tesseract, /usr/local/bin/tesseract, then "tesseract/tesseract" in the
// program's folder; empty when none of them is there.
CString FindInstalledTesseract();

// With an empty path the check takes the program the recognition finds itself (the
// finder's answer) and names it; only when there is none it says that recognition is off.
ToolCheckResult CheckTesseractTool(CString path, CString parameters, bool full,
                                   unsigned timeoutMs = ToolCheckTimeoutMs,
                                   CString (*findInstalled)() = FindInstalledTesseract);

// The folders the program reads its language data from, in the order they are looked
// through: a "--tessdata-dir" folder of the parameters that exists (alone; "%OCRDIR%"
// standing for the program's folder), else TESSDATA_PREFIX, the program's own
// "tessdata" and those of the installed tesseract versions. Not every one need exist.
std::vector<CString> TessdataFolders(const CString& program, const CString& parameters);
