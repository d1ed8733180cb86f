#pragma once
// How the export run gets the file it writes through: by default a file on the open
// descriptor of the new file, which the run does not close itself. Tests put in a file
// that fails when they want it to.

#include "platform/File.h"

#include <functional>
#include <memory>

using ExportOutputFileMaker = std::function<std::unique_ptr<CFile>(int hFile, const CString& fileName)>;

std::unique_ptr<CFile> MakeExportOutputFile(int hFile, const CString& fileName);
// An empty maker puts the default back.
void SetExportOutputFileMaker(ExportOutputFileMaker maker);
