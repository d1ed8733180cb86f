#pragma once
// Which converter makes the viewing copy of a file: chosen by the file's extension key
// and the five conversion switches alone, so that the choice can be looked at without
// running anything.

#include "platform/CString.h"

class CFotoWinOptions;

struct PreviewSwitches
{
    bool Word = false;
    bool Excel = false;
    bool LibreOffice = false;
    bool Batch = false;
    bool Outlook = false;
};

enum class PreviewConverter
{
    None,
    Word,
    Excel,
    LibreOffice,
    Mail
};

struct PreviewChoice
{
    // PDF and HTML files are shown as they are; nothing else is looked at.
    bool ShowsItself = false;
    // 1 to 7 in the order the routes are tried; 0 when none fits.
    int Route = 0;
    PreviewConverter Converter = PreviewConverter::None;
};

// The extension without its dot, lower-cased ("docx").
CString PreviewExtensionKey(const CString& path);
// "[docx]".
CString PreviewSearchKey(const CString& extensionKey);
PreviewChoice ChoosePreviewRoute(const CString& extensionKey, const PreviewSwitches& switches);
// The switches as the viewer's options answer them.
PreviewSwitches ReadPreviewSwitches(CFotoWinOptions& options);
