// A document takes a new name: its file gets BezeichnerStr of the name as its title, the
// preview copy, the recognised text and the AI answer follow, the follow pages are named
// after it and the folder writes its info file. The file moves first: when it cannot,
// the record and every file stay as they were; a side file that cannot follow is reported
// and stays. A name without a visible character is
// refused, and files outside the document's directory move only when the user agrees.

#include "documents/Dokumentendatei.h"

#include "documents/DocumentFileContainment.h"
#include "documents/DocumentServices.h"
#include "folders/FolderHelpers.h"
#include "folders/Ordner.h"
#include "foundation/system/files/FileOperation.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "platform/MessageBox.h"

#include <cwctype>

namespace
{
struct PathParts
{
    CString drive, folder, title, extension;
};

PathParts Split(const CString& path)
{
    PathParts parts;
    SplitPath(path, parts.drive, parts.folder, parts.title, parts.extension);
    return parts;
}

// The same folder and extension, exactly as they were, with the new title.
CFilename WithTitle(const CString& path, const CString& title)
{
    const PathParts parts = Split(path);
    return CFilename(parts.drive + parts.folder + title + parts.extension);
}

CFilename PreviewCopyBeside(const CString& path)
{
    const PathParts parts = Split(path);
    return CFilename(parts.drive + parts.folder + L"Preview_" + parts.title + L".pdf");
}

// The side file moves only when it is there; one that cannot move stays where it is, and
// the user hears which, since the document no longer finds it beside its file.
void MoveSideFile(const CFilename& from, const CFilename& to)
{
    if (!from.Exists())
        return;
    CFileOperation operation;
    if (!operation.Rename(from, to))
        AfxMessageBox(L"Fehler beim Umbenennen von \"" + from.GetFileName() + L"\".\n" + operation.GetErrorString(),
                      MB_OK | MB_ICONWARNING);
}

bool HasVisibleCharacter(const CString& name)
{
    for (int i = 0; i < name.GetLength(); ++i)
        if (!IsControlCharacter(name[i]) && !std::iswspace(static_cast<wint_t>(name[i])))
            return true;
    return false;
}

void ShowNameTaken(const CFilename& newPath)
{
    AfxMessageBox(L"Das Dokument wurde nicht umbenannt.\nIm Ordner existiert bereits ein Dokument mit dem Namen \"" +
                      newPath.GetFileName() + L"\".\nBitte wählen Sie eine andere Bezeichnung.",
                  MB_OK | MB_ICONWARNING);
}
} // namespace

void CDokumentendatei::Rename(CFilename& filePath, const CString& newName)
{
    const CFilename oldPath = GetFilePath();
    // An empty title would leave a hidden ".pdf" and a record without a name.
    if (!HasVisibleCharacter(newName))
    {
        AfxMessageBox(L"Fehler beim Umbenennen.\nDie Bezeichnung ist leer.", MB_OK | MB_ICONERROR);
        filePath = oldPath;
        return;
    }
    // Control characters become "_" in the designation as in the file's title, so the
    // record never holds what the file name cannot.
    const CString name = ReplaceControlCharacters(newName);
    const CString newTitle = BezeichnerStr(name);
    const CFilename newPath = WithTitle(oldPath, newTitle);
    // A change of letter case only renames the file itself.
    if (newPath.CompareNoCase(oldPath) != 0 && FileExists(newPath))
    {
        ShowNameTaken(newPath);
        filePath = oldPath;
        return;
    }
    const std::vector<CString> moving{oldPath, PreviewCopyBeside(oldPath), PathWithExtension(oldPath, L"txt"),
                                      PathWithExtension(oldPath, L"ki")};
    if (!ConfirmDocumentFilesOutside(*this, moving, L"umbenannt"))
    {
        filePath = oldPath;
        return;
    }
    if (newPath != oldPath)
    {
        CFileOperation operation;
        if (!operation.Rename(oldPath, newPath))
        {
            AfxMessageBox(L"Fehler beim Umbenennen.\n" + operation.GetErrorString(), MB_OK | MB_ICONERROR);
            filePath = oldPath;
            return;
        }
    }
    // A Bezeichnung of its own, different from the file's title, stays.
    if (Split(oldPath).title == m_Bezeichnung)
    {
        m_Bezeichnung = name;
        RunOnUiThread(
            [this]
            {
                if (IsValidPtr(this))
                    NotifyRootViewsModified(this, nullptr);
            });
    }
    RenamePreviewFile(oldPath, newPath);
    RenameTextFile(oldPath, newPath);
    RenameKiFile(oldPath, newPath);
    // A full path stays a full path, and a name with folders keeps them, so the record
    // names the file where it now is.
    m_Dateiname = WithTitle(m_Dateiname, newTitle);
    RenameFollowPages(newTitle);
    if (COrdner* pFolder = ForEachParentOrdner(this))
        pFolder->EnsureDirectoryAndSaveInf();
    filePath = newPath;
}

void CDokumentendatei::RenamePreviewFile(const CFilename& oldPath, const CFilename& newPath)
{
    MoveSideFile(PreviewCopyBeside(oldPath), PreviewCopyBeside(newPath));
}

void CDokumentendatei::RenameTextFile(const CFilename& oldPath, const CFilename& newPath)
{
    MoveSideFile(PathWithExtension(oldPath, L"txt"), PathWithExtension(newPath, L"txt"));
}

void CDokumentendatei::RenameKiFile(const CFilename& oldPath, const CFilename& newPath)
{
    MoveSideFile(PathWithExtension(oldPath, L"ki"), PathWithExtension(newPath, L"ki"));
}

void CDokumentendatei::RenameFollowPages(const CString& newTitle)
{
    for (INT_PTR i = 0; i < m_pFolgeseiten->GetSize(); ++i)
    {
        CObject* pElement = m_pFolgeseiten->GetAt(i);
        auto* pPage = IsValidPtr(pElement) ? DYNAMIC_DOWNCAST(CDokumentendatei, pElement) : nullptr;
        if (pPage == nullptr)
            continue;
        CFilename pagePath;
        pPage->Rename(pagePath, newTitle + L"-" + IntStr(static_cast<int>(i) + 2, 2));
    }
}
