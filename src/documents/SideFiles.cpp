/*
 * Derives the side files' paths from the document's file path or its sanitised path. Only names
 * are formed here; whether such a file exists is left to the caller.
 */
#include "documents/SideFiles.h"

#include "documents/Dokumentendatei.h"
#include "foundation/system/paths/PathParts.h"

namespace
{
// Puts the prefix before the title and swaps the extension, staying in the same directory:
// C:\Docs\Scan7.tif with ".pdf" gives C:\Docs\Preview_Scan7.pdf.
CFilename Preview(const CFilename& path, const wchar_t* extension)
{
    CString drive, folder, title, oldExtension;
    SplitPath(path, drive, folder, title, oldExtension);
    return CFilename(drive + folder + L"Preview_" + title + extension);
}
} // namespace

CFilename SideFilePath(CDokumentendatei& document, SideFile kind)
{
    switch (kind)
    {
    case SideFile::RecognizedText: return CFilename(PathWithExtension(document.GetFilePath(), L"txt"));
    case SideFile::KiAnswer: return CFilename(PathWithExtension(document.GetSanitizedFilePath(), L"ki"));
    case SideFile::PreviewCopy: return Preview(document.GetFilePath(), L".pdf");
    case SideFile::PreviewPage: return Preview(document.GetFilePath(), L".html");
    case SideFile::DocFile: return CFilename(PathWithExtension(document.GetFilePath(), L"doc"));
    }
    // Reached only by a value outside the enumeration; the path is then empty.
    return CFilename();
}

std::optional<CFilename> SecondSideFilePath(CDokumentendatei& document, SideFile kind)
{
    if (kind != SideFile::RecognizedText)
        return std::nullopt;
    return CFilename(PathWithExtension(document.GetSanitizedFilePath(), L"txt"));
}
