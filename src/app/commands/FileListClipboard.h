#pragma once
// The file list of marked documents as the clipboard carries it: the drop-files block of
// the Windows shell, byte for byte, and the two texts Linux file managers paste from.

#include "platform/CString.h"

#include <cstdint>
#include <string>
#include <vector>

class CTreeDocument;

// The file paths of the marked documents of the whole project, in the order the walk
// collects them; empty without a document.
std::vector<CString> CollectMarkedDocumentPaths(CTreeDocument* pDocument);

// A 20-byte header (offset 20, wide flag 1), each path in UTF-16 ended by a zero
// character, one more zero character at the end.
std::vector<std::uint8_t> BuildDropFilesBlock(const std::vector<CString>& paths);
// "text/uri-list": one file address a line, each line ended by CR LF.
std::string BuildUriList(const std::vector<CString>& paths);
// "x-special/gnome-copied-files": "copy", then one file address a line.
std::string BuildGnomeCopiedFiles(const std::vector<CString>& paths);
// The shell's drop-files format number.
constexpr unsigned short DropFilesFormat = 15;

// The marked documents' files of the project on the clipboard: the drop-files block
// under its format number and the two texts under their registered names. Without a
// document nothing happens; with no marked document the list holds no path.
void CopyMarkedDocumentsToClipboard(CTreeDocument* pDocument);

// The file address of an absolute path, bytes outside the unreserved set percent-encoded.
std::string FileUri(const CString& path);
