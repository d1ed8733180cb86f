#pragma once
// The files that lie beside a document's file and belong to it, all in the document's
// directory and named after the title of its file:
//   recognised text  title.txt          beside the file path, else beside the sanitised path
//   AI answer        title.ki           beside the sanitised path
//   preview copy     Preview_title.pdf  in the directory
//   preview page     Preview_title.html in the directory
//   ".doc" file      title.doc          beside the file path
// When the file path and the sanitised path are the same, both places are one.

#include "foundation/system/files/Filename.h"

#include <optional>

class CDokumentendatei;

enum class SideFile
{
    RecognizedText,
    KiAnswer,
    PreviewCopy,
    PreviewPage,
    DocFile,
};

// Where the side file is written and looked for first.
CFilename SideFilePath(CDokumentendatei& document, SideFile kind);
// Where it is looked for next; only the recognised text has a second place.
std::optional<CFilename> SecondSideFilePath(CDokumentendatei& document, SideFile kind);
