/*
 * Cuts paths as text at the last separator and the last point of the name. SplitPath does the
 * cutting; SplitPathParts runs it and then turns a name whose only point comes first into a title.
 * The functions differ by that rule: GetTitleOfPath, ReplaceExtension and ReplaceFileTitle use the
 * first split, while HasExtension, ChangeExtension and the getters for single parts use the
 * second.
 */
#include "foundation/system/paths/PathParts.h"

#include "foundation/text/casing/CaseConversion.h"

void SplitPath(const CString& path, CString& drive, CString& folder, CString& title, CString& extension)
{
    int nameStart = path.GetLength();
    while (nameStart > 0 && path[nameStart - 1] != L'/' && path[nameStart - 1] != L'\\')
        --nameStart;
    const CString name = path.Mid(nameStart);
    // The point is sought in the name alone, so one in a folder name does not count. "/A/B.tar.gz"
    // gives the title "B.tar" and the extension ".gz".
    const int point = name.ReverseFind(L'.');
    drive.Empty();
    folder = path.Left(nameStart);
    title = point < 0 ? name : name.Left(point);
    extension = point < 0 ? CString() : name.Mid(point);
}

CString GetTitleOfPath(CString path)
{
    CString drive, folder, title, extension;
    SplitPath(path, drive, folder, title, extension);
    return title;
}

CString PathWithExtension(CString path, CString extension)
{
    // The parts of SplitPath joined again, without building them: the title ends at the
    // name's last point. Every search asks this for each document.
    int end = path.GetLength();
    for (int i = end; i > 0 && path[i - 1] != L'/' && path[i - 1] != L'\\'; --i)
        if (path[i - 1] == L'.')
        {
            end = i - 1;
            break;
        }
    // The point is always added, so the extension is expected without one: "/A/B.txt" with "pdf"
    // is cut to "/A/B" and becomes "/A/B.pdf", and an empty extension leaves "/A/B.".
    path.Truncate(end);
    path += L'.';
    path += extension;
    return path;
}

CString ReplaceExtension(CString path, CString extension)
{
    if (path.IsEmpty())
        return CString();
    // Remove takes out every point, so "tar.gz" is appended as "targz".
    extension.Remove(L'.');
    CString drive, folder, title, oldExtension;
    SplitPath(path, drive, folder, title, oldExtension);
    return extension.IsEmpty() ? drive + folder + title : drive + folder + title + L"." + extension;
}

CString ReplaceFileTitle(CString path, CString title)
{
    if (path.IsEmpty() || title.IsEmpty())
        return CString();
    CString drive, folder, oldTitle, extension;
    SplitPath(path, drive, folder, oldTitle, extension);
    return drive + folder + title + extension;
}

void SplitPathParts(const CString& path, CString& drive, CString& folder, CString& title, CString& extension)
{
    SplitPath(path, drive, folder, title, extension);
    if (title.IsEmpty() && !extension.IsEmpty())
    {
        title = extension;
        extension.Empty();
    }
}

CString GetExtension(CString path)
{
    CString drive, folder, title, extension;
    SplitPathParts(path, drive, folder, title, extension);
    return extension;
}

CString GetFolderPart(CString path)
{
    CString drive, folder, title, extension;
    SplitPathParts(path, drive, folder, title, extension);
    return drive + folder;
}

CString GetFileNamePart(CString path)
{
    CString drive, folder, title, extension;
    SplitPathParts(path, drive, folder, title, extension);
    return title + extension;
}

CString GetTitlePart(CString path)
{
    CString drive, folder, title, extension;
    SplitPathParts(path, drive, folder, title, extension);
    return title;
}

BOOL HasExtension(CString path, CString extension)
{
    // GetExtension keeps the leading point, so points are removed on both sides; a name without
    // extension matches an empty one.
    CString own = LowString(GetExtension(path));
    own.Remove(L'.');
    extension = LowString(extension);
    extension.Remove(L'.');
    return own == extension;
}

CString ChangeExtension(CString path, CString extension)
{
    extension.Remove(L'.');
    CString drive, folder, title, oldExtension;
    // The split differs from that in ReplaceExtension: ".bashrc" with "txt" becomes ".bashrc.txt"
    // here and ".txt" there.
    SplitPathParts(path, drive, folder, title, oldExtension);
    return extension.IsEmpty() ? drive + folder + title : drive + folder + title + L"." + extension;
}
