#pragma once
// The desktop clipboard, holding text as Unicode text.

#include "foundation/system/Clipboard.h"

class CWxClipboard : public IClipboard
{
public:
    // FALSE when the clipboard cannot be opened or does not take the text.
    BOOL PlaceText(const CString& text) override;
};
