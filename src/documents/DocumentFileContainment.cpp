#include "documents/DocumentFileContainment.h"

#include "documents/Dokumentendatei.h"
#include "folders/Ordner.h"
#include "foundation/system/paths/PathJoining.h"
#include "model/UpWalkVisitors.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "platform/SystemError.h"
#include "project/Verzeichnis.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace
{
// A long list would push the buttons off the screen.
constexpr size_t ListedFiles = 20;

CString Absolute(const CString& path)
{
    if (!path.IsEmpty() && path[0] == L'/')
        return path;
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return (cwd ? FromUTF8(cwd.get()) : CString(L"/")) + L"/" + path;
}

// The directory with its links and ".." resolved, or its lexical form when it is missing.
CString ResolvedDirectory(const CString& directory)
{
    char resolved[PATH_MAX];
    if (::realpath(NativePath(directory).c_str(), resolved) != nullptr)
        return FromUTF8(resolved);
    return LexicallyNormalPath(directory);
}

bool LiesBelow(const CString& path, const CString& directory)
{
    const CString prefix = directory.Right(1) == L"/" ? directory : directory + L"/";
    return path.GetLength() > prefix.GetLength() && path.Left(prefix.GetLength()) == prefix;
}

// The directory the entry's walk gives, resolved.
CString ResolvedDirectoryOf(CTreeEntry& entry)
{
    CttPfadstring walk;
    entry.AcceptToTop(&walk);
    return ResolvedDirectory(Absolute(walk.GetPath()));
}

// The top of the document's directory chain: its archive, or the folder whose own
// directory stands directly under the project. Null for a document in neither.
CTreeEntry* TopOfDirectoryChain(CDokumentendatei& document)
{
    CTreeEntry* pTop = nullptr;
    for (CTreeEntry* pEntry = document.GetParent(); pEntry != nullptr; pEntry = pEntry->GetParent())
    {
        if (DYNAMIC_DOWNCAST(CVerzeichnis, pEntry) != nullptr)
            return pEntry;
        if (DYNAMIC_DOWNCAST(COrdner, pEntry) != nullptr)
            pTop = pEntry;
    }
    return pTop;
}
} // namespace

CString ResolvedFilePath(const CString& path)
{
    const CString absolute = Absolute(path);
    const int separator = absolute.ReverseFind(L'/');
    const CString name = absolute.Mid(separator + 1);
    // The last element names the entry acted on: ".." or "." there is a directory.
    if (name.IsEmpty() || name == L"." || name == L"..")
        return ResolvedDirectory(absolute);
    const CString directory = separator == 0 ? CString(L"/") : absolute.Left(separator);
    const CString resolved = ResolvedDirectory(directory);
    return resolved.Right(1) == L"/" ? resolved + name : resolved + L"/" + name;
}

std::vector<CString> FilesOutsideDocumentDirectory(CDokumentendatei& document,
                                                   const std::vector<CString>& paths)
{
    const CString home = ResolvedDirectoryOf(document);
    // A folder's own name ("../x", from pasted XML) may lead its directory out of the
    // archive, and every file in it with it.
    CTreeEntry* pTop = TopOfDirectoryChain(document);
    const CString archive = pTop != nullptr ? ResolvedDirectoryOf(*pTop) : CString();
    std::vector<CString> outside;
    for (const CString& path : paths)
    {
        EntryInfo info;
        if (ExamineEntry(path, info) != ERROR_SUCCESS)
            continue;
        const CString resolved = ResolvedFilePath(path);
        if (!LiesBelow(resolved, home) || (pTop != nullptr && !LiesBelow(resolved, archive)))
            outside.push_back(resolved);
    }
    return outside;
}

bool ConfirmFilesOutside(const std::vector<CString>& resolvedPaths, const CString& action)
{
    if (resolvedPaths.empty())
        return true;
    CString text = resolvedPaths.size() == 1
                       ? CString(L"Diese Datei liegt nicht im Ordner ihres Dokuments im Archiv:\n")
                       : CString(L"Diese Dateien liegen nicht im Ordner ihres Dokuments im Archiv:\n");
    for (size_t i = 0; i < resolvedPaths.size() && i < ListedFiles; ++i)
        text += L"\n" + resolvedPaths[i];
    if (resolvedPaths.size() > ListedFiles)
        text +=
            L"\n… und " + CString(std::to_wstring(resolvedPaths.size() - ListedFiles).c_str()) + L" weitere";
    text += resolvedPaths.size() == 1 ? L"\n\nSoll sie trotzdem " + action + L" werden?"
                                      : L"\n\nSollen sie trotzdem " + action + L" werden?";
    return AfxMessageBox(text, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

bool ConfirmDocumentFilesOutside(CDokumentendatei& document, const std::vector<CString>& paths,
                                 const CString& action)
{
    return ConfirmFilesOutside(FilesOutsideDocumentDirectory(document, paths), action);
}
