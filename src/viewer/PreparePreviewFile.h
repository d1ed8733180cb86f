#pragma once
// The viewer's question whether a file can be shown in the browser: a PDF or HTML file
// as it is, any other file through its viewing copy beside it ("Preview_" + title +
// ".pdf", or a page "Preview_" + title + ".html"), made from an office file when the
// options allow and none is current. A copy counts as current when its modification
// time is the source's within half a second.

#include "foundation/system/files/Filename.h"

class CFotoWinOptions;

// True when the browser can show something; the file then holds that path. False when
// the file does not exist or no copy was found or made; the file is then unchanged.
bool PreparePreviewFile(CFilename& file, CFotoWinOptions* pOptions);
