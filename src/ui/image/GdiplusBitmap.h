#pragma once
// A decoded image file in the shape the program's image code expects of a GDI+ bitmap:
// one active frame (page) of a possibly multi-page file, its resolution and a last status
// that records the latest failure. Decoding and encoding go through wx's image handlers
// (libtiff, libpng, libjpeg); multi-page TIFF frames are selected by index.

#include "platform/WinTypes.h"

#include <wx/image.h>

#include <span>
#include <vector>

namespace Gdiplus
{
enum Status
{
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    Win32Error = 7,
    FileNotFound = 10,
    UnknownImageFormat = 13,
};

// Rotations are clockwise; a flip in X mirrors left to right and follows the rotation.
enum RotateFlipType
{
    RotateNoneFlipNone = 0,
    Rotate90FlipNone = 1,
    Rotate180FlipNone = 2,
    Rotate270FlipNone = 3,
    RotateNoneFlipX = 4,
    Rotate90FlipX = 5,
    Rotate180FlipX = 6,
    Rotate270FlipX = 7,
};

class Bitmap
{
public:
    // Decodes the first frame of the file; a failure is kept as the last status.
    explicit Bitmap(LPCWSTR fileName);
    // Decodes the first frame of an image held in memory.
    explicit Bitmap(std::span<const BYTE> encoded);
    // Takes a picture made in memory; a resolution of 0 means none is recorded.
    explicit Bitmap(const wxImage& picture, double horizontalResolution = 0, double verticalResolution = 0);

    // Answers the latest failure recorded since the last call and clears it.
    Status GetLastStatus();

    UINT GetWidth() const;
    UINT GetHeight() const;
    // Dots per inch of the active frame; 0 when the file records none.
    double GetHorizontalResolution() const { return m_horizontalResolution; }
    double GetVerticalResolution() const { return m_verticalResolution; }
    bool HasAlpha() const;

    UINT GetFrameCount() const { return m_frameCount; }
    UINT GetActiveFrame() const { return m_activeFrame; }
    // Decodes the frame with that index; the status is recorded as well.
    Status SelectActiveFrame(UINT index);

    // Writes the active frame with the handler of that type and the frame's resolution.
    // The file is written under a new name in the same folder and then renamed over the
    // target, so that a failure leaves an old file whole.
    Status Save(LPCWSTR fileName, wxBitmapType encoder);

    // The pixels of the active frame.
    const wxImage& GetImage() const { return m_picture; }

private:
    void Decode(UINT index);
    Status Record(Status status);

    std::vector<BYTE> m_encoded;
    wxBitmapType m_type = wxBITMAP_TYPE_INVALID;
    wxImage m_picture;
    UINT m_frameCount = 0;
    UINT m_activeFrame = 0;
    double m_horizontalResolution = 0;
    double m_verticalResolution = 0;
    Status m_lastStatus = Ok;
};
} // namespace Gdiplus
