#pragma once
// The positions of the record icons in the program's tree image list. The list is
// loaded from these bitmap resources in this order, one position each, and a bitmap
// that cannot be loaded keeps its position, so the indexes are fixed here.

#include "platform/WinTypes.h"

#include <array>

inline constexpr std::array<UINT, 53> ApplicationImageBitmaps = {
    235,                                                         // 0, unused
    1094,                                                        // 1, form and import rule elements
    1095,                                                        // 2, report preview
    1101,  1102,                                                 // 3, 4, import field
    1103,  1104,                                                 // 5, 6, export field
    1107,                                                        // 7, export
    1108,                                                        // 8, text-file import
    19110, 19117, 19126, 19134, 19142,                           // 9 to 13, web users and sessions
    12511, 12512, 12513, 12514, 12515, 12516, 12517, 12518, 12519, 12520, 12521, 12522, 12523, // 14 to 26, document
    12557, 12558,                                                // 27, 28, follow-up
    12567,                                                       // 29, binder
    12576,                                                       // 30, binder entry
    12024, 12025, 12026, 12027, 12028, 12029, 12030, 12031, 12032, 12033, 12034, 12035, 12036, 12037,
    12038,                                                       // 31 to 45, folder (36 unused)
    13506,                                                       // 46, project
    13009, 13010,                                                // 47, 48, archive
    10562,                                                       // 49, text exchange of an export
    10426,                                                       // 50, sign rule
    10429,                                                       // 51, search-text rule
    10428,                                                       // 52, number-range rule
};

// The position of the bitmap's icon; -1 for a bitmap the list does not hold.
constexpr int ApplicationImageIndex(UINT bitmapId)
{
    for (size_t i = 0; i < ApplicationImageBitmaps.size(); ++i)
        if (ApplicationImageBitmaps[i] == bitmapId)
            return static_cast<int>(i);
    return -1;
}
