#pragma once
// What the templates pane reads from and starts in the templates folder: the names of
// the templates it lists, the copy of one as a new document in the marked folder, and
// the template or the folder opened by the desktop's "xdg-open", from an argument
// vector without a shell and without waiting.

#include "platform/CString.h"

#include <vector>

// Message when "xdg-open" is not on PATH.
constexpr const wchar_t* XdgOpenMissing = L"xdg-open wurde nicht gefunden; bitte xdg-utils installieren.";

// Title plus lower-cased extension of every file of the folder, in the order the file
// system gives them: no directories, no title beginning with "~" or exactly with
// "Preview_", and only extensions found anywhere in the lower-cased extension list (a
// plain substring test, which an empty extension always passes). Empty for a missing
// or unreadable folder.
std::vector<CString> ListTemplateNames(const CString& folder, const CString& extensions);

// Hands the new-file request (source path, entered name) up the tree from the marked
// record, where the nearest folder makes the document. FALSE, doing nothing, when no
// record is marked.
BOOL InsertTemplateCopy(const CString& source, const CString& newName);

// Starts "xdg-open" with the path as its one argument. When the program is not on PATH
// the user is told; other start failures stay silent. TRUE when it started. An empty
// working folder is the current one.
BOOL OpenWithDesktop(const CString& path, const CString& workingFolder = CString());
