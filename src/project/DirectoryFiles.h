#pragma once
// The directory work that archives and folders share: the next free numbered file
// name, a typed file name in ASCII spelling, carrying the recognised-text side file
// over after a copy, one level of a directory listed, and which files count as
// documents.

#include "platform/CString.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

// One level of a directory: the sub-directory names and the accepted files' names as
// found on disk, each in the order of their characters.
struct DirectoryLevel
{
    std::vector<CString> SubDirectories;
    std::vector<CString> Files;
};

// The title of a document made for the file: its name without the extension; a name
// whose only "." stands in front stays whole.
CString DocumentTitle(const CString& fileName);

// The names in the folder in lower case, to test names in any case; empty when the
// folder cannot be read.
std::set<CString> LowerCaseNamesIn(const CString& folder);
// TRUE when an entry of the path's name lies in its folder in any case of letters. A new
// file never takes such a name: the folders find their documents by the name in
// capitals, and a page written as ".jpg" must not stand beside an older ".JPG".
BOOL IsFileNameTaken(const CString& path);

// Raises the counter until prefix + counter (padded with "0" to digits) + extension
// is no taken name in the directory (IsFileNameTaken); answers the counter, which the caller stores.
int NextNumberedFileName(const CString& directory, const CString& prefix, int digits, int& counter,
                         const CString& extension, CString& fullPath, CString& fileName);
// The entered name in ASCII spelling as title; TRUE when the path's name is not taken.
BOOL ProposeFileName(const CString& enteredName, const CString& drive, const CString& folder,
                     const CString& extension, CString& title, CString& fullPath);
// Run after the source was copied to the target: each source (the file, then its
// ".txt" side file) goes only once its copy exists with the source's size. TRUE when
// the side file was moved; FALSE, keeping what could not be copied, otherwise.
BOOL MoveSideFileAfterCopy(const CString& sourcePath, const CString& sourceDrive, const CString& sourceFolder,
                           const CString& sourceTitle, const CString& targetPath, CString& sourceSidePath);
// An extension list as the option "Erweiterungen" holds it, split once: its words at
// blanks, ";", ",", tabs and line ends, without their leading "*", compared without
// regard to case; an empty extension is in no list.
class DocumentExtensionList
{
public:
    explicit DocumentExtensionList(const CString& extensions);
    const CString& GetText() const { return m_Text; }
    bool Contains(std::wstring_view extension) const;

private:
    CString m_Text;
    // Folded as CompareNoCase folds.
    std::vector<std::wstring> m_Words;
};

// Links are never followed: a link to a directory is no sub-directory. A directory
// that cannot be searched lists as empty. The list is split again only when its text
// differs from the last call's, so a reconciliation splits it once for all directories.
DirectoryLevel ListDirectoryLevel(const CString& directory, const CString& extensions);
BOOL IsDocumentFile(const CString& path, const CString& extensions);
BOOL IsExtensionInList(const CString& extension, const CString& extensions);
