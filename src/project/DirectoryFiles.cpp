/*
 * Lists directories, decides which files count as documents, looks for free file names and moves a
 * text side file after its main file. The listing and the test of a single path both end in
 * IsDocument, which works on the parts cut by PartsOf and a split extension list, so both judge a
 * name alike. The two name searches rest on IsFileNameTaken, which reads the folder's names when
 * the exact path is not there. The only state kept between calls is the last extension list of
 * each thread.
 */
#include "project/DirectoryFiles.h"

#include "foundation/system/files/FileOperation.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "platform/FileSystemCalls.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <utility>

using namespace std::string_view_literals;

namespace
{
// The copy is only trusted when it is there with the source's size.
bool CopyIsComplete(const CString& source, const CString& target)
{
    EntryInfo sourceInfo;
    EntryInfo targetInfo;
    if (ExamineEntry(source, sourceInfo) != 0 || ExamineEntry(target, targetInfo) != 0)
        return false;
    // Sizes are compared, not contents. A target that is not a plain file fails whatever its size.
    return targetInfo.kind == EntryKind::File && targetInfo.size == sourceInfo.size;
}

bool IsListedDirectory(const CString& name)
{
    // The test for a leading dot also drops "." and "..", so a caller that descends by these names
    // cannot loop in place or climb upwards.
    return !name.IsEmpty() && name[0] != L'.' && name[0] != L'$' && name != L"System Volume Information";
}

// The list of the last listing on this thread, kept for the next one.
const DocumentExtensionList& ListOf(const CString& extensions)
{
    thread_local std::optional<DocumentExtensionList> last;
    // A different text replaces the list in place, so a reference handed out earlier on this
    // thread is good only until then. ListDirectoryLevel uses its reference within one call.
    if (!last || last->GetText() != extensions)
        last.emplace(extensions);
    return *last;
}

// A path's title and extension as SplitPath cuts them: the name after the last slash or
// backslash, the extension from the name's last "." on.
struct NameParts
{
    // Both are views into the path given to PartsOf and own no text, so that path must outlive
    // them unchanged.
    std::wstring_view title;
    std::wstring_view extension;
};

// Both scans run backwards and stop just behind the separator. "a/b.tar.gz" gives "b.tar" and
// ".gz"; "b" gives "b" and an empty extension; ".x" gives an empty title and ".x".
NameParts PartsOf(std::wstring_view path)
{
    size_t start = path.size();
    while (start > 0 && path[start - 1] != L'/' && path[start - 1] != L'\\')
        --start;
    const std::wstring_view name = path.substr(start);
    size_t point = name.size();
    while (point > 0 && name[point - 1] != L'.')
        --point;
    if (point == 0)
        return {name, {}};
    return {name.substr(0, point - 1), name.substr(point - 1)};
}

// Folds only the first argument: the second must already have A to Z in lower case, as FoldedAscii
// leaves it, since a capital there can match nothing.
bool EqualsFolded(std::wstring_view text, std::wstring_view folded)
{
    if (text.size() != folded.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const wchar_t c = text[i];
        if ((c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c) != folded[i])
            return false;
    }
    return true;
}

// Its path is made only for the one kind that asks about its neighbours.
template <class PathOf>
bool IsDocument(const NameParts& parts, const PathOf& pathOf, const DocumentExtensionList& list)
{
    // An empty title rules out names such as ".tif". For a title shorter than eight characters
    // substr just gives what there is, so no length test is needed.
    if (parts.title.empty() || parts.title[0] == L'~' || parts.title.substr(0, 8) == L"Preview_"sv)
        return false;
    // A ".txt" is refused even when the list names it; MoveSideFileAfterCopy uses that extension
    // for the side file.
    if (!list.Contains(parts.extension) || EqualsFolded(parts.extension, L".txt"sv))
        return false;
    // Brief.doc beside Brief.doc.tif is the image's source, not a document of its own.
    if (EqualsFolded(parts.extension, L".doc"sv))
    {
        const CString path = pathOf();
        if (FileExists(path + L".tif") || FileExists(path + L".jpg"))
            return false;
    }
    return true;
}

// A to Z as a to z, as CompareNoCase folds them; nothing else.
std::wstring FoldedAscii(std::wstring_view text)
{
    std::wstring folded(text);
    for (wchar_t& c : folded)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return folded;
}
} // namespace

DocumentExtensionList::DocumentExtensionList(const CString& extensions) : m_Text(extensions)
{
    int start = 0;
    for (;;)
    {
        // Tokenize moves start behind the word it returns and makes it negative once no word is
        // left, which ends the loop.
        CString word = extensions.Tokenize(L" ;,\t\r\n", start);
        if (start < 0)
            break;
        // "*.tif;*.JPG" ends up as ".tif" and ".jpg". The dot stays, because PartsOf hands out
        // extensions with theirs.
        word.TrimLeft(L'*');
        m_Words.push_back(FoldedAscii(word.str()));
    }
}

bool DocumentExtensionList::Contains(std::wstring_view extension) const
{
    // A list word of nothing but "*" is stored as an empty word; without this test it would match
    // every name that has no extension.
    if (extension.empty())
        return false;
    for (const std::wstring& word : m_Words)
        if (EqualsFolded(extension, word))
            return true;
    return false;
}

std::set<CString> LowerCaseNamesIn(const CString& folder)
{
    std::set<CString> names;
    // opendir fails on an empty path, so an empty folder is read as the current directory.
    const std::string path = ToUTF8(folder.IsEmpty() ? CString(L".") : folder);
    DIR* directory = opendir(path.c_str());
    if (directory == nullptr)
        return names;
    while (const dirent* entry = readdir(directory))
    {
        // Sub-directories go into the set like files, so a directory's name counts as taken too.
        CString name = FromUTF8(entry->d_name);
        name.MakeLower();
        names.insert(name);
    }
    closedir(directory);
    return names;
}

BOOL IsFileNameTaken(const CString& path)
{
    // An exact hit saves reading the folder. Only after a miss are the names compared in lower
    // case, where "Scan.JPG" on disk blocks "scan.jpg".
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
        // Raised before the first try: a counter of 7 tries 8 first, and with digits 4 and prefix
        // "S" the name is "S0008". fileName stays without the extension, while fullPath carries
        // it.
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
    // The parts are joined as they stand, so folder has to bring its closing slash and extension
    // its dot. title and fullPath are filled even when the answer is FALSE.
    fullPath = drive + folder + title + extension;
    return IsFileNameTaken(fullPath) ? FALSE : TRUE;
}

BOOL MoveSideFileAfterCopy(const CString& sourcePath, const CString& sourceDrive, const CString& sourceFolder,
                           const CString& sourceTitle, const CString& targetPath, CString& sourceSidePath)
{
    // Set before the first test, so the caller has this path on every way out.
    sourceSidePath = sourceDrive + sourceFolder + sourceTitle + L".txt";
    if (!CopyIsComplete(sourcePath, targetPath))
        return FALSE;
    DeleteFileEntry(sourcePath);
    // The main source has been given up by now. FALSE from here on speaks only of the side file
    // and does not mean that the main file stayed.
    if (!FileExists(sourceSidePath))
        return FALSE;
    CString drive, folder, title, extension;
    SplitPath(targetPath, drive, folder, title, extension);
    // The side file takes the target's title: "A.tif" copied to "B.tif" turns "A.txt" into
    // "B.txt".
    const CString targetSidePath = drive + folder + title + L".txt";
    CFileOperation operation;
    if (!operation.CopyReplace(sourceSidePath, targetSidePath) || !CopyIsComplete(sourceSidePath, targetSidePath))
        return FALSE;
    DeleteFileEntry(sourceSidePath);
    return TRUE;
}

DirectoryLevel ListDirectoryLevel(const CString& directory, const CString& extensions)
{
    const DocumentExtensionList& list = ListOf(extensions);
    DirectoryLevel level;
    // The folder in the lexical normal form that a search for "*.*" in it opens.
    const CString pattern = BuildFilename(directory, L"*.*");
    const int slash = pattern.ReverseFind(L'/');
    const CString folder = slash < 0 ? CString(L".") : slash == 0 ? CString(L"/") : pattern.Left(slash);
    DIR* listing = ::opendir(ToUTF8(folder).c_str());
    if (listing == nullptr)
        return level;
    const CString prefix = folder == L"/" ? folder : folder + L"/";
    for (const dirent* item = ::readdir(listing); item != nullptr; item = ::readdir(listing))
    {
        // A link has a type of its own, so even one that leads to a directory takes the file
        // branch below and is judged by its name.
        bool isDirectory = item->d_type == DT_DIR;
        if (item->d_type == DT_UNKNOWN)
        {
            // A file system that does not say the type in the directory.
            struct stat info;
            // AT_SYMLINK_NOFOLLOW makes a link show up as a link here as well. An entry that
            // cannot be examined is passed over and the listing goes on.
            if (::fstatat(::dirfd(listing), item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            isDirectory = S_ISDIR(info.st_mode);
        }
        CString name = FromUTF8(item->d_name, std::strlen(item->d_name));
        // "." and ".." are no listed directories either.
        if (isDirectory)
        {
            if (IsListedDirectory(name))
                level.SubDirectories.push_back(std::move(name));
        }
        else
        {
            // The lambda and the views from PartsOf refer to name, so name may be moved into the
            // list only after IsDocument has answered.
            const auto pathOf = [&] { return prefix + name; };
            if (IsDocument(PartsOf(name.str()), pathOf, list))
                level.Files.push_back(std::move(name));
        }
    }
    ::closedir(listing);
    // In the order of the names, as the framework's directory search hands them out.
    std::sort(level.SubDirectories.begin(), level.SubDirectories.end());
    std::sort(level.Files.begin(), level.Files.end());
    return level;
}

CString DocumentTitle(const CString& fileName)
{
    // "Brief.alt.doc" gives "Brief.alt". PartsOf differs for ".tif": there the title is empty,
    // here the whole name is kept.
    const int point = fileName.ReverseFind(L'.');
    return point > 0 ? fileName.Left(point) : fileName;
}

BOOL IsDocumentFile(const CString& path, const CString& extensions)
{
    // Judges by the name and does not ask whether the file itself exists; only a ".doc" has the
    // disk searched, for its image neighbours. The list is split anew on each call.
    return IsDocument(PartsOf(path.str()), [&path] { return path; }, DocumentExtensionList(extensions)) ? TRUE
                                                                                                        : FALSE;
}

BOOL IsExtensionInList(const CString& extension, const CString& extensions)
{
    // The extension is compared with its dot: ".TIF" is found in "*.tif", "TIF" is not.
    return DocumentExtensionList(extensions).Contains(extension.str()) ? TRUE : FALSE;
}
