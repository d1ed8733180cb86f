// A follow page's files moving into another folder's directory under the next name of
// that folder's numbering rule, its ".txt", ".ki" and ".doc" files with it. Files outside
// the page's own directory move only when the user agrees.

#include "documents/Dokumentendatei.h"

#include "documents/DocumentFileContainment.h"
#include "folders/Ordner.h"
#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/files/MoveOrCopyFile.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "model/DocumentVisitors.h"
#include "model/UpWalkVisitors.h"

int CDokumentendatei::MoveFilesToFolder(CSpider& visitor, int& next)
{
    next = 1;
    auto* pFolder = DYNAMIC_DOWNCAST(COrdner, static_cast<CspCopyFiles&>(visitor).GetTargetFolder());
    if (pFolder == nullptr)
        return 1;
    CttPfadstring destination;
    pFolder->AcceptToTop(&destination);
    const CString source = GetFilePath();
    std::vector<CString> files{source};
    for (const wchar_t* side : {L"txt", L"ki", L"doc"})
        files.push_back(ReplaceExtension(source, side));
    if (!ConfirmDocumentFilesOutside(*this, files, L"verschoben"))
        return 1;
    CString drive, folder, title, extension;
    SplitPath(source, drive, folder, title, extension);
    CString base, newPath, newPathWithA;
    pFolder->NextNumberedName(base, newPath, newPathWithA, extension, destination.GetPath());
    WriteDir(newPath, FALSE);
    // A file that stayed where it was keeps its record and its side files with it.
    if (!MoveOrCopyFile(source, newPath))
        return 1;
    for (const wchar_t* side : {L"txt", L"ki", L"doc"})
    {
        const CString sideSource = ReplaceExtension(source, side);
        if (FileExists(sideSource))
            MoveOrCopyFile(sideSource, ReplaceExtension(newPath, side));
    }
    m_Dateiname = base + extension;
    return 1;
}
