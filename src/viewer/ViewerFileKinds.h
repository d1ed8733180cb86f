#pragma once
// Which way the viewer shows a file, decided from its path alone.

#include "platform/CString.h"

// The six image extensions, any case; ".TIFF" is none of them.
bool IsViewerImageFile(const CString& path);
// The extension with its point, upper-cased, found anywhere in the upper-cased list: ".htm"
// is found inside ".html", and a file without extension is always a quick-view file.
bool IsQuickViewFile(const CString& path, const CString& quickViewExtensions);
// The path up to its first "#", which names a place inside an HTML page.
CString WithoutAnchor(const CString& path);
// PDF files, which the viewer shows page by page as images: the browser here shows none.
bool IsPdfFile(const CString& path);
// HTML pages the browser opens from where they lie; every other file gets a copy.
bool IsBrowserPageFile(const CString& path);
