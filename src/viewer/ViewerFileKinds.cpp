#include "viewer/ViewerFileKinds.h"

#include "foundation/system/files/Filename.h"
#include "foundation/system/paths/PathParts.h"

namespace
{
CString UpperExtension(const CString& path)
{
    CString drive, folder, title, extension;
    SplitPath(path, drive, folder, title, extension);
    extension.MakeUpper();
    return extension;
}
} // namespace

bool IsViewerImageFile(const CString& path)
{
    const CString extension = UpperExtension(path);
    for (const wchar_t* image : {L".PNG", L".GIF", L".JPG", L".JPEG", L".BMP", L".TIF"})
        if (extension == image)
            return true;
    return false;
}

bool IsQuickViewFile(const CString& path, const CString& quickViewExtensions)
{
    CString list = quickViewExtensions;
    list.MakeUpper();
    return list.Find(UpperExtension(path).GetString()) >= 0;
}

CString WithoutAnchor(const CString& path)
{
    const int nAnchor = path.Find(L'#');
    return nAnchor >= 0 ? path.Left(nAnchor) : path;
}

bool IsBrowserPageFile(const CString& path)
{
    const CFilename file(path);
    return file.HasExtension(L"htm") || file.HasExtension(L"html") || file.HasExtension(L"php");
}

bool IsPdfFile(const CString& path)
{
    return UpperExtension(path) == L".PDF";
}
