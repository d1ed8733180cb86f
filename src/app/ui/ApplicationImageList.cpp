/*
 * Fills the shared icon list from ApplicationImageBitmaps and makes it the list that
 * g_pTreeImageList points to. Each bitmap goes through IconImage, which scales it to 16 x 16 or
 * gives a blank, so one icon is added per table entry and positions match the table.
 */
#include "app/ui/ApplicationImageList.h"

#include "shell/ApplicationImageIndexes.h"
#include "ui/controls/TreeImageList.h"
#include "ui/image/ImageHelpers.h"

#include <wx/bitmap.h>
#include <wx/image.h>

namespace
{
constexpr int IconSize = 16;

// The icon drawn from the bitmap resource, or an all-white (so fully transparent) one.
wxImage IconImage(UINT bitmapId, const ResourceModule* module)
{
    CImage bitmap;
    if (LoadPngResource(bitmap, bitmapId, module))
    {
        wxImage picture = bitmap.ToWxImage();
        if (picture.IsOk())
        {
            if (picture.GetWidth() != IconSize || picture.GetHeight() != IconSize)
                picture.Rescale(IconSize, IconSize, wxIMAGE_QUALITY_HIGH);
            return picture;
        }
    }
    wxImage blank(IconSize, IconSize, false);
    blank.SetRGB(wxRect(0, 0, IconSize, IconSize), 0xFF, 0xFF, 0xFF);
    return blank;
}
} // namespace

CApplicationImageList::~CApplicationImageList()
{
    // Only its own registration is cleared; another list set since then stays.
    if (g_pTreeImageList == this)
        g_pTreeImageList = nullptr;
}

void CApplicationImageList::Load(const ResourceModule* module)
{
    // Emptied first, so that a second Load starts again at index 0.
    RemoveAll();
    Create(IconSize, IconSize, true, 0);
    int counter = 0;
    for (const UINT bitmapId : ApplicationImageBitmaps)
        AddBitmap(bitmapId, counter, module);
    g_pTreeImageList = this;
}

void CApplicationImageList::AddBitmap(UINT bitmapId, int& counter, const ResourceModule* module)
{
    Add(wxBitmap(IconImage(bitmapId, module)), *wxWHITE);
    ++counter;
}

CApplicationImageList& GetApplicationImageList()
{
    // Made at the first call and kept until the program ends.
    static CApplicationImageList list;
    return list;
}
