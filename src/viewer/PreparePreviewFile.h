#pragma once
// The viewer's question whether a file has a preview to show instead (a PDF made from an
// office or mail file). The conversion installs its answer; until then no file has one.

#include "foundation/system/files/Filename.h"

#include <functional>

class CFotoWinOptions;

// True when the file was replaced by the path of its preview.
using PreviewPreparer = std::function<bool(CFilename& file, CFotoWinOptions* pOptions)>;

bool PreparePreviewFile(CFilename& file, CFotoWinOptions* pOptions);
// Installs the conversion's answer; an empty one puts the "no preview" answer back.
void SetPreviewPreparer(PreviewPreparer preparer);
