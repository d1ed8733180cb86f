#include "project/DirectoryFiles.h"

#include "foundation/system/files/FileOperation.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "platform/FileFind.h"
#include "platform/FileSystemCalls.h"

#include <dirent.h>

namespace
{
// The copy is only trusted when it is there with the source's size.
bool CopyIsComplete(const CString& source, const CString& target)
{
    EntryInfo sourceInfo;
    EntryInfo targetInfo;
    if (ExamineEntry(source, sourceInfo) != 0 || ExamineEntry(target, targetInfo) != 0)
        return false;
    return targetInfo.kind == EntryKind::File && targetInfo.size == sourceInfo.size;
}

bool IsListedDirectory(const CString& name)
{
    return !name.IsEmpty() && name[0] != L'.' && name[0] != L'$' && name != L"System Volume Information";
}
} // namespace

std::set<CString> LowerCaseNamesIn(const CString& folder)
{
    std::set<CString> names;
    const std::string path = ToUTF8(folder.IsEmpty() ? CString(L".") : folder);
    DIR* directory = opendir(path.c_str());
    if (directory == nullptr)
        return names;
    while (const dirent* entry = readdir(directory))
    {
        CString name = FromUTF8(entry->d_name);
        name.MakeLower();
        names.insert(name);
    }
    closedir(directory);
    return names;
}

BOOL IsFileNameTaken(const CString& path)
{
    if (FileExists(path))
        return TRUE;
    CString name = GetFileNamePart(path);
    name.MakeLower();
    return LowerCaseNamesIn(GetFolderPart(path)).count(name) != 0 ? TRUE : FALSE;
}

int NextNumberedFileName(const CString& directory, const CString& prefix, int digits, int& counter,
                         const CString& extension, CString& fullPath, CString& fileName)
{
    for (;;)
    {
        ++counter;
        fileName = prefix + IntStr(counter, digits);
        fullPath = BuildFilename(directory, fileName + extension);
        if (!IsFileNameTaken(fullPath))
            return counter;
    }
}

BOOL ProposeFileName(const CString& enteredName, const CString& drive, const CString& folder,
                     const CString& extension, CString& title, CString& fullPath)
{
    title = ReplaceUmlauts(enteredName);
    fullPath = drive + folder + title + extension;
    return IsFileNameTaken(fullPath) ? FALSE : TRUE;
}

BOOL MoveSideFileAfterCopy(const CString& sourcePath, const CString& sourceDrive, const CString& sourceFolder,
                           const CString& sourceTitle, const CString& targetPath, CString& sourceSidePath)
{
    sourceSidePath = sourceDrive + sourceFolder + sourceTitle + L".txt";
    if (!CopyIsComplete(sourcePath, targetPath))
        return FALSE;
    DeleteFileEntry(sourcePath);
    if (!FileExists(sourceSidePath))
        return FALSE;
    CString drive, folder, title, extension;
    SplitPath(targetPath, drive, folder, title, extension);
    const CString targetSidePath = drive + folder + title + L".txt";
    CFileOperation operation;
    if (!operation.CopyReplace(sourceSidePath, targetSidePath) || !CopyIsComplete(sourceSidePath, targetSidePath))
        return FALSE;
    DeleteFileEntry(sourceSidePath);
    return TRUE;
}

DirectoryLevel ListDirectoryLevel(const CString& directory, const CString& extensions)
{
    DirectoryLevel level;
    CFileFind find;
    BOOL more = find.FindFile(BuildFilename(directory, L"*.*"));
    while (more)
    {
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        const CString name = find.GetFileName();
        if (find.IsDirectory())
        {
            if (IsListedDirectory(name))
                level.SubDirectories.push_back(name);
        }
        else if (IsDocumentFile(find.GetFilePath(), extensions))
            level.Files.emplace_back(name, find.GetFileTitle());
    }
    return level;
}

BOOL IsDocumentFile(const CString& path, const CString& extensions)
{
    CString drive, folder, title, extension;
    SplitPath(path, drive, folder, title, extension);
    if (title.IsEmpty() || title[0] == L'~' || title.Left(8) == L"Preview_")
        return FALSE;
    if (!IsExtensionInList(extension, extensions) || extension.CompareNoCase(L".TXT") == 0)
        return FALSE;
    // Brief.doc beside Brief.doc.tif is the image's source, not a document of its own.
    if (extension.CompareNoCase(L".DOC") == 0 && (FileExists(path + L".tif") || FileExists(path + L".jpg")))
        return FALSE;
    return TRUE;
}

BOOL IsExtensionInList(const CString& extension, const CString& extensions)
{
    if (extension.IsEmpty())
        return FALSE;
    int start = 0;
    for (;;)
    {
        CString word = extensions.Tokenize(L" ;,\t\r\n", start);
        if (start < 0)
            return FALSE;
        word.TrimLeft(L'*');
        if (word.CompareNoCase(extension) == 0)
            return TRUE;
    }
}
