#include "foundation/text/casing/SortStringArray.h"

#include "foundation/text/casing/CaseConversion.h"

#include <algorithm>
#include <vector>

void CSortStringArray::SortStringArrayNoCase()
{
    const INT_PTR size = GetSize();
    if (size < 2)
        return;
    // A stable sort on the upper-cased texts gives the order of repeated neighbour
    // exchanges without their quadratic cost on long folder listings.
    std::vector<std::pair<CString, CString>> keyed;
    keyed.reserve(static_cast<size_t>(size));
    for (INT_PTR i = 0; i < size; ++i)
    {
        CString key = GetAt(i);
        ToUpper(key);
        keyed.emplace_back(std::move(key), GetAt(i));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (INT_PTR i = 0; i < size; ++i)
        SetAt(i, keyed[static_cast<size_t>(i)].second);
}
