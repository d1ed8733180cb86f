#pragma once
// Joining folders and names into paths. Paths are native: "/" separates and stands at
// the start of an absolute path; a "\" in a name is taken as a separator as well.

#include "platform/CString.h"

// The name placed in the folder and brought into its lexical normal form; an absolute
// name is answered exactly as given.
CString BuildFilename(CString folder, CString name);

// The lexical normal form: separators folded into one "/", "." elements removed,
// "x/.." folded, ".." right behind the root dropped; an emptied path is ".".
CString LexicallyNormalPath(const CString& path);

// The relative path placed below the base, with doubled separators, "." elements and
// parent steps folded. An absolute relative path, an address ("scheme://…") or an
// empty base gives the relative path unchanged. Only "/" separates here.
CString CombinePaths(CString base, CString relative);

// The path's file name placed in the folder, without normalising; the empty text when
// either is empty.
CString CombineFolderAndFileName(CString path, CString folder);
