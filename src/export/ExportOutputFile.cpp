/*
 * Creates the export's output file through a replaceable maker shared by the whole program.
 */
#include "export/ExportOutputFile.h"

namespace
{
ExportOutputFileMaker& Maker()
{
    static ExportOutputFileMaker maker;
    return maker;
}
} // namespace

std::unique_ptr<CFile> MakeExportOutputFile(int hFile, const CString& fileName)
{
    // Calling an empty std::function would throw, so an empty maker leads to the default.
    if (Maker())
        return Maker()(hFile, fileName);
    return std::make_unique<CFile>(hFile, fileName);
}

void SetExportOutputFileMaker(ExportOutputFileMaker maker)
{
    Maker() = std::move(maker);
}
