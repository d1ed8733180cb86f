/*
 * Passes each page to the registered storer, whose answer is returned unchanged; an empty storer
 * is tested before the call.
 */
#include "shell/ScannedPageStoring.h"

namespace
{
ScannedPageStorer& Registered()
{
    static ScannedPageStorer storer;
    return storer;
}
} // namespace

void RegisterScannedPageStorer(ScannedPageStorer storer)
{
    Registered() = std::move(storer);
}

bool StoreScannedPage(Gdiplus::Bitmap& page, int bitsPerPixel)
{
    return Registered() ? Registered()(page, bitsPerPixel) : false;
}
