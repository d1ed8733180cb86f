/*
 * Turns a MIME type into a wx image type by searching the registered handlers, then passes that
 * type to Bitmap::Save, which does the writing.
 */
#include "ui/image/ImageHelpers.h"

#include "ui/image/ImageHandlers.h"

bool GetEncoderClsid(LPCWSTR mimeType, wxBitmapType* encoder)
{
    // Registration has to come first, since the loop finds only handlers already in wx's list.
    EnsureImageHandlers();
    if (!mimeType)
        return false;
    const wxString wanted(mimeType);
    for (wxObject* item : wxImage::GetHandlers())
    {
        const auto* handler = static_cast<const wxImageHandler*>(item);
        if (handler->GetMimeType() == wanted)
        {
            if (encoder)
                *encoder = handler->GetType();
            return true;
        }
    }
    return false;
}

bool SaveImageFile(Gdiplus::Bitmap& bitmap, LPCWSTR fileName, LPCWSTR mimeType)
{
    wxBitmapType encoder = wxBITMAP_TYPE_INVALID;
    if (!GetEncoderClsid(mimeType, &encoder))
        return false;
    return bitmap.Save(fileName, encoder) == Gdiplus::Ok;
}
