#pragma once
// The viewing copy of an office file made by LibreOffice. It converts into a folder of
// its own inside the program's private temporary folder, with a profile folder of its
// own (a running LibreOffice would otherwise take the job), so that no file beside the
// source is ever written; only the result is moved to the preview name.

#include "platform/CString.h"

#include <vector>

constexpr unsigned libreOfficeTimeoutMs = 120000;

// The arguments after the program.
std::vector<CString> LibreOfficeArguments(const CString& profileFolder, const CString& outputFolder,
                                          const CString& source);
// The option "LibreOffice", else "soffice" on PATH; empty when neither is found.
CString FindLibreOfficeProgram();
// True when the preview PDF was made. A missing program or source, a failed start and a
// time-out are told in a message box; a run without a result stays silent.
bool ConvertWithLibreOffice(const CString& source, const CString& previewPdf,
                            unsigned timeoutMs = libreOfficeTimeoutMs);
