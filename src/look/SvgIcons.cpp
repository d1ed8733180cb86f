/*
 * Maps positions in the command icon list to resource ids and builds both id lists from that one
 * mapping.
 */
#include "look/SvgIcons.h"

#include <algorithm>

UINT CommandIconId(int nImage)
{
    if (nImage < 0 || nImage >= CommandIconCount)
        return 0;
    if (nImage < FirstCommandIconCount)
        return FirstCommandIconId + static_cast<UINT>(nImage);
    // The second range counts from its own start: position 30 gives 40300 + 4 = 40304.
    return SecondCommandIconId + static_cast<UINT>(nImage - FirstCommandIconCount);
}

std::vector<UINT> CommandIconIds()
{
    std::vector<UINT> ids;
    for (int i = 0; i < CommandIconCount; ++i)
        ids.push_back(CommandIconId(i));
    return ids;
}

std::vector<UINT> AllSvgIconIds()
{
    std::vector<UINT> ids = CommandIconIds();
    for (int i = 0; i < PageTabIconCount; ++i)
        ids.push_back(FirstPageTabIconId + static_cast<UINT>(i));
    // The page tab ids lie between the two command ranges, so appending alone would leave the list
    // out of order.
    std::sort(ids.begin(), ids.end());
    return ids;
}
