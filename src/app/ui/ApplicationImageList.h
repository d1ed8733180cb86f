#pragma once
// The one list of 16 x 16 icons from which every tree of records takes its item icons.
// The icons come from the bitmap resources in the order of ApplicationImageBitmaps, so
// each record class can answer its fixed index into it; white is transparent.

#include "platform/Resources.h"

#include <wx/imaglist.h>

class CApplicationImageList : public wxImageList
{
public:
    CApplicationImageList() = default;
    // A list that goes away stops being the trees' image list.
    ~CApplicationImageList() override;

    // Creates the list anew and adds the icons in their order, from the module or, when
    // it is null, from the current resource module; then the record trees show this list.
    void Load(const ResourceModule* module = nullptr);
    // The icon of the bitmap goes to position counter and the counter moves on. A bitmap
    // that cannot be loaded gives a blank icon, so the icons after it keep their indexes.
    void AddBitmap(UINT bitmapId, int& counter, const ResourceModule* module = nullptr);
};

// The program's instance, empty until the start loads it.
CApplicationImageList& GetApplicationImageList();
