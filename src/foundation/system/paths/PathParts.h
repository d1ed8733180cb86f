#pragma once
// Taking paths apart and putting parts into other paths. The folder part reaches up to
// and including the last "/" or "\"; the extension starts at the last "." of the name.
// Native paths have no drive, so the drive part is always empty. No length limit.

#include "platform/CString.h"

// A name that is its extension only (".txt") gives an empty title and ".txt".
void SplitPath(const CString& path, CString& drive, CString& folder, CString& title, CString& extension);
CString GetTitleOfPath(CString path);
// Folder and title, ".", and the extension exactly as given.
CString PathWithExtension(CString path, CString extension);
// The points of the extension are removed; an empty one removes the path's extension.
CString ReplaceExtension(CString path, CString extension);
// The empty text when the path or the title is empty.
CString ReplaceFileTitle(CString path, CString title);

// As SplitPath, but a name that begins with its only point is a title without
// extension (".bashrc" is the title, the extension is empty).
void SplitPathParts(const CString& path, CString& drive, CString& folder, CString& title, CString& extension);
CString GetExtension(CString path);
CString GetFolderPart(CString path);
CString GetFileNamePart(CString path);
CString GetTitlePart(CString path);
// Both extensions lower-cased and without points.
BOOL HasExtension(CString path, CString extension);
CString ChangeExtension(CString path, CString extension);
