#include "foundation/system/desktop/Clipboard.h"

#include <atomic>

namespace
{
class CNoClipboard : public IClipboard
{
public:
    BOOL PlaceText(const CString&) override { return FALSE; }
    BOOL ReadText(CString& text) override
    {
        text.Empty();
        return FALSE;
    }
};

// Not owned. Constant initialisation means that a clipboard installed during program start-up is
// not overwritten later.
constinit std::atomic<IClipboard*> g_installedClipboard{nullptr};
} // namespace

void SetClipboard(IClipboard* clipboard)
{
    g_installedClipboard.store(clipboard);
}

IClipboard& GetClipboard()
{
    static CNoClipboard none;
    IClipboard* clipboard = g_installedClipboard.load();
    return clipboard ? *clipboard : none;
}

BOOL CopyTextToClipboard(const CString& text)
{
    return GetClipboard().PlaceText(text);
}

BOOL CopyTextToClipboardAnsi(const CString& text)
{
    return GetClipboard().PlaceText(text);
}
