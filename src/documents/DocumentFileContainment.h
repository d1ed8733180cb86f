#pragma once
// A document's file name comes from a project or info file and may lead anywhere: "..",
// an absolute name, a directory that is a symbolic link; so may a folder's own directory
// name ("../x" in pasted XML). Such names are read and shown as they are; before the
// program deletes, renames, moves or overwrites a document's file or a side file that
// lies outside the document's own directory (the one its name is read in), or outside
// the directory of the archive the document belongs to, the user is asked with the full
// path that would be touched.

#include "platform/CString.h"

#include <vector>

class CDokumentendatei;

// The path as the system acts on it: its directory with ".." and symbolic links
// resolved, then the file's own name. A directory that does not exist is folded
// lexically, a relative path taken from the working directory.
CString ResolvedFilePath(const CString& path);

// The ones of these paths that exist (files, folders or links) that resolve outside the
// document's directory or outside its archive's (or its top folder's, for a folder
// directly under the project), each as ResolvedFilePath gives it, in the order given.
std::vector<CString> FilesOutsideDocumentDirectory(CDokumentendatei& document,
                                                   const std::vector<CString>& paths);

// TRUE when the list is empty or the user answers Yes to the question that names every
// file and the action ("gelöscht", "umbenannt", "ersetzt" …). No is the default
// button, so a run without a user leaves the files alone.
bool ConfirmFilesOutside(const std::vector<CString>& resolvedPaths, const CString& action);

// The two above in one: TRUE when none of the document's paths lies outside or the user
// agrees to the action on those that do.
bool ConfirmDocumentFilesOutside(CDokumentendatei& document, const std::vector<CString>& paths,
                                 const CString& action);
