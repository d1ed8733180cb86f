#pragma once
// What the scan-input pane lists and how it previews a file: which files of the scan
// input directory appear, the marker of the previewed item, and what selecting a file
// shows in the viewer and the preview pane.

#include "platform/CString.h"

// The text appended to the previewed item: " (Preview)".
CString PreviewMarker();

// False for a preview copy ("Preview_" anywhere in the path); else true when the
// extension, upper-cased with its point, occurs anywhere in the extensions text (a name
// without extension always does).
bool IncludeScanInputFile(const CString& path, const CString& extensions);
// The text with every preview marker removed.
CString WithoutPreviewMarker(CString text);

struct ScanInputPreview
{
    bool ShowInViewer = false;
    // An image: the item is marked and Text goes to the preview pane.
    bool IsImage = false;
    CString Text;
};

// What selecting the file shows: a preview copy beside it ("Preview_" + title + ".pdf")
// goes to the viewer alone; an image goes to the viewer with its recognised text (the
// ".txt" or ".TXT" beside it; empty without one); anything else shows nothing.
ScanInputPreview PreviewOfScanInputFile(const CString& path);
