/*
 * Decides which scan input files are listed and what selecting one shows. Everything is judged by
 * the path and by files lying beside it; an image itself is never opened here.
 */
#include "scanning/ScanInputFiles.h"

#include "foundation/system/files/TextFileReading.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/stringtables/StringTable.h"

#include <array>

CString PreviewMarker()
{
    return LoadResString(11000);
}

bool IncludeScanInputFile(const CString& path, const CString& extensions)
{
    if (path.Find(L"Preview_") >= 0)
        return false;
    CString extension = GetExtension(path);
    extension.MakeUpper();
    CString known = extensions;
    known.MakeUpper();
    // A search within the text, not a comparison of whole extensions: a list holding only ".TIFF"
    // also lets ".tif" files through.
    return known.Find(extension) >= 0;
}

CString WithoutPreviewMarker(CString text)
{
    text.Replace(PreviewMarker(), L"");
    return text;
}

ScanInputPreview PreviewOfScanInputFile(const CString& path)
{
    ScanInputPreview preview;
    // The preview copy is looked for first and ends the search, so even an image that has one is
    // neither marked nor given its text.
    if (FileExists(GetFolderPart(path) + L"Preview_" + GetTitlePart(path) + L".pdf"))
    {
        preview.ShowInViewer = true;
        return preview;
    }
    CString extension = GetExtension(path);
    extension.MakeUpper();
    // Upper case with the point, to match the extension as prepared above; PDF counts as an image
    // here.
    static constexpr std::array<const wchar_t*, 8> images{L".JPG", L".JPEG", L".BMP", L".TIF",
                                                          L".TIFF", L".GIF", L".PNG", L".PDF"};
    bool isImage = false;
    for (const wchar_t* image : images)
        isImage = isImage || extension == image;
    if (!isImage)
        return preview;
    preview.ShowInViewer = true;
    preview.IsImage = true;
    // The text beside the image is written in either case of letters.
    for (const wchar_t* extension : {L"txt", L"TXT"})
    {
        const CString textPath = ReplaceExtension(path, extension);
        if (FileExists(textPath))
        {
            ReadTextFile(textPath, preview.Text);
            // The first file found wins, so "txt" goes before "TXT" where both exist.
            break;
        }
    }
    return preview;
}
