/*
 * Converts pane sizes to and from their stored text and judges which are fit to apply.
 */
#include "shell/PaneSizes.h"

#include <cwchar>

CString PaneSizeEntry(int nPaneId)
{
    CString entry;
    entry.Format(L"Pane-%d", nPaneId);
    return entry;
}

CString PaneSizeText(const PaneSize& size)
{
    CString text;
    text.Format(L"%d,%d", size.Width, size.Height);
    return text;
}

bool ParsePaneSize(const CString& text, PaneSize& size)
{
    // Parsing goes into a local first: "800" yields one number, answers false and leaves the
    // caller's size untouched.
    PaneSize parsed;
    if (std::swscanf(static_cast<const wchar_t*>(text), L"%d,%d", &parsed.Width, &parsed.Height) != 2)
        return false;
    size = parsed;
    return true;
}

bool IsPaneSizeApplicable(const PaneSize& size)
{
    return size.Width > 20 && size.Height > 20;
}
