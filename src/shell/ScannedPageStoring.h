#pragma once
// How the main window stores a scanned page that a bridge or WIA scan left in a file:
// the scan intake registers it. Without a registration no page is stored (nor
// counted); the page files are deleted all the same.

#include <functional>

namespace Gdiplus
{
class Bitmap;
}

// The loaded page with its colour depth; true when the intake stored it.
using ScannedPageStorer = std::function<bool(Gdiplus::Bitmap& page, int bitsPerPixel)>;

// An empty function removes it.
void RegisterScannedPageStorer(ScannedPageStorer storer);
// False without a registration.
bool StoreScannedPage(Gdiplus::Bitmap& page, int bitsPerPixel);
