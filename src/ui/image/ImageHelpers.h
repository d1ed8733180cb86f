#pragma once
// Loading, saving and pixel work on the program's pictures. Every function answers false on
// failure. The loads and the copy destroy the target's old bitmap before they make the new
// one; the in-place changes keep the old bitmap until the new one is complete.

#include "platform/Resources.h"
#include "platform/WinTypes.h"
#include "ui/image/CImage.h"
#include "ui/image/GdiplusBitmap.h"

// 32 bits with alpha when the source has alpha, else 24; a resolution that is not
// recorded is given as 96. A recorded failure of the source is cleared and gives false.
bool CopyGdiplusBitmapToImage(Gdiplus::Bitmap& source, CImage& target, double* horizontalResolution = nullptr,
                              double* verticalResolution = nullptr);

// Whether an encoder has exactly this MIME type (case counts); it is written to encoder.
bool GetEncoderClsid(LPCWSTR mimeType, wxBitmapType* encoder);

// Writes the bitmap with the encoder of the MIME type ("image/tiff", "image/jpeg",
// "image/png") to a new file in the target's folder that then replaces the target, so that
// a failed save leaves an old file whole. A failed save is recorded on the bitmap.
bool SaveImageFile(Gdiplus::Bitmap& bitmap, LPCWSTR fileName, LPCWSTR mimeType);

// Decodes the resource of type "PNG" with that id from the module (null: the current one).
bool LoadPngResource(CImage& image, UINT resourceId, const ResourceModule* module = nullptr);

// Loads the page frameIndex of the file; an index outside the pages loads the first page.
// The page count is 1 for files without pages.
bool LoadImageFrame(CImage& image, LPCWSTR fileName, int frameIndex, int* frameCount = nullptr,
                    double* horizontalResolution = nullptr, double* verticalResolution = nullptr);

// The target becomes a copy of the source with its depth but at least 24 bits per pixel,
// and an alpha channel when the source has 32 bits.
bool CopyImageAsRgb(CImage& target, const CImage& source);

// Scales the image to the new size with high-quality filtering, to at least 24 bits.
bool ScaleImage(CImage& image, int width, int height);

// Turns and mirrors the image by a Gdiplus::RotateFlipType code; images with other than
// 24 or 32 bits become 24-bit first.
bool RotateFlipImage(CImage& image, int rotateFlipType);

// Box-blurs the shown photo (g_pPhotoImage) with the radius rounded, at least 1.
bool BlurPhotoImage(float radius);
