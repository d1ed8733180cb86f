/*
 * Finds the numbered version copies beside a document file, describes each by date and size, and
 * opens one through a temporary copy. Listing and opening both build the name with
 * VersionCopyPath, so a listed number can be passed straight to opening. File errors end in empty
 * texts or an empty path, not in exceptions.
 */
#include "documents/DocumentVersions.h"

#include "documents/DocumentCopies.h"
#include "documents/Dokumentendatei.h"
#include "documents/FileBirthTime.h"
#include "foundation/system/files/TempFileNames.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "platform/FileSystemCalls.h"
#include "shell/ShellPanes.h"

#include <filesystem>
#include <system_error>

namespace
{
CString BirthTimeText(const CString& path)
{
    std::time_t seconds = 0;
    if (!GetFileBirthTime(path, seconds))
        return CString();
    const COleDateTime local(seconds);
    if (local.GetStatus() != COleDateTime::valid)
        return CString();
    return local.Format(L"%d.%m.%Y %H:%M");
}

CString SizeText(const CString& path)
{
    // The error_code overload reports failure without throwing; the size means nothing then, so
    // the error is tested first.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(NativePath(path), error);
    if (error)
        return CString();
    return CString(std::to_wstring(size).c_str());
}
} // namespace

std::vector<DocumentVersionRow> ListDocumentVersions(const CString& filePath)
{
    std::vector<DocumentVersionRow> rows;
    // A gap does not end the search: with copies 1 and 3 present, the list has two rows, numbered
    // 1 and 3.
    for (int n = 0; n <= HighestListedVersion; ++n)
    {
        const CString versionPath = VersionCopyPath(filePath, n);
        if (!FileExists(versionPath))
            continue;
        DocumentVersionRow row;
        row.nNumber = n;
        row.number = CString(std::to_wstring(n).c_str());
        row.date = BirthTimeText(versionPath);
        row.size = SizeText(versionPath);
        rows.push_back(row);
    }
    return rows;
}

std::vector<DocumentVersionRow> ListDocumentVersions(CDokumentendatei* pDocument)
{
    if (!IsValidPtr(pDocument))
        return {};
    return ListDocumentVersions(CString(pDocument->GetFilePath()));
}

CString OpenDocumentVersion(CDokumentendatei* pDocument, int number)
{
    if (!IsValidPtr(pDocument))
        return CString();
    const CString filePath = pDocument->GetFilePath();
    const CString versionPath = VersionCopyPath(filePath, number);
    if (!FileExists(versionPath))
        return CString();
    // The viewer is released only once the version is known to exist, so a missing one leaves the
    // display alone.
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->ReleaseImage();
    // The extension comes from the document's path, since a version name such as brief.pdf_0003
    // does not end in .pdf and the desktop could not choose a program by it.
    const CString copyPath = MakeTempFileName(GetExtension(filePath));
    if (copyPath.IsEmpty())
        return CString();
    std::error_code error;
    std::filesystem::copy_file(NativePath(versionPath), NativePath(copyPath),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        return CString();
    // The program may still be reading the copy after this returns, so the copy must not be
    // deleted at once. The returned path tells that the copy was made, not that a program opened
    // it.
    Exec(L"xdg-open", {copyPath}, FALSE);
    return copyPath;
}
