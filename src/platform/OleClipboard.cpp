/*
 * Routes clipboard calls to the one installed clipboard; while the pointer is null, a local
 * fallback answers FALSE and null, so callers of GetOleClipboard need no null check.
 */
#include "platform/OleClipboard.h"

#include <atomic>

namespace
{
class CNoOleClipboard : public IOleClipboard
{
public:
    BOOL SetDataSource(std::unique_ptr<COleDataSource>) override { return FALSE; }
    std::unique_ptr<IOleDataProvider> GetDataProvider() override { return nullptr; }
};

// Not owned here, and constant-initialised, so a call during static initialisation already finds
// null.
constinit std::atomic<IOleClipboard*> g_installedClipboard{nullptr};
} // namespace

void SetOleClipboard(IOleClipboard* clipboard)
{
    g_installedClipboard.store(clipboard);
}

IOleClipboard& GetOleClipboard()
{
    static CNoOleClipboard none;
    IOleClipboard* clipboard = g_installedClipboard.load();
    return clipboard != nullptr ? *clipboard : none;
}

BOOL PutDataSourceOnClipboard(std::unique_ptr<COleDataSource> source)
{
    if (source == nullptr)
        return FALSE;
    return GetOleClipboard().SetDataSource(std::move(source));
}
