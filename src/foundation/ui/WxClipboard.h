#pragma once
// The desktop clipboard, holding text as Unicode text and the data of records under
// their registered format names.

#include "foundation/system/desktop/Clipboard.h"
#include "platform/OleClipboard.h"

class CWxClipboard : public IClipboard, public IOleClipboard
{
public:
    // FALSE when the clipboard cannot be opened or does not take the text.
    BOOL PlaceText(const CString& text) override;
    BOOL ReadText(CString& text) override;
    // Each format of the source goes under its registered name, so that other
    // processes find it by the name; formats without a name are left out.
    BOOL SetDataSource(std::unique_ptr<COleDataSource> source) override;
    // Each question opens the clipboard anew; nothing is available away from the
    // user-interface thread.
    std::unique_ptr<IOleDataProvider> GetDataProvider() override;
};
