#pragma once
// Putting text on the clipboard and reading it. Core code cannot reach the clipboard, so it asks an
// installed one; the window layer installs the real one. Without it nothing is placed.

#include "platform/CString.h"

class IClipboard
{
public:
    virtual ~IClipboard() = default;
    // TRUE when the text is on the clipboard.
    virtual BOOL PlaceText(const CString& text) = 0;
    // TRUE with the clipboard's Unicode text; FALSE, text empty, when it holds none.
    virtual BOOL ReadText(CString& text) = 0;
};

// Installs a clipboard that outlives its use; null restores the default, which places nothing.
void SetClipboard(IClipboard* clipboard);
IClipboard& GetClipboard();

// Both answer whether the text was placed. The clipboard here holds Unicode text, so
// the ANSI form puts the same text as the Unicode form; it keeps its name for its callers.
BOOL CopyTextToClipboard(const CString& text);
BOOL CopyTextToClipboardAnsi(const CString& text);
