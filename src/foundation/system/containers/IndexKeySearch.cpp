#include "foundation/system/containers/IndexKeySearch.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace
{
// Where a key stands to the sought text: below it, beginning with it, or above both.
enum class KeyPlace
{
    Below,
    InRun,
    Above,
};

// One comparison of the texts' own lengths and characters, never measuring a text again.
KeyPlace PlaceOf(const CString& key, std::wstring_view sought)
{
    const std::wstring_view text(key.str());
    const int order =
        std::char_traits<wchar_t>::compare(text.data(), sought.data(), std::min(text.size(), sought.size()));
    if (order != 0)
        return order < 0 ? KeyPlace::Below : KeyPlace::Above;
    return text.size() < sought.size() ? KeyPlace::Below : KeyPlace::InRun;
}

// The keys that begin with the sought text stand together between those below it and
// those above them all. One halving search finds a key of that run and then its two
// ends in the halves beside it, so a long run costs only the logarithm of its length.
std::pair<INT_PTR, INT_PTR> PrefixRun(const CString* keys, INT_PTR count, std::wstring_view sought)
{
    const auto below = [sought](const CString& key) { return PlaceOf(key, sought) == KeyPlace::Below; };
    const auto inRun = [sought](const CString& key) { return PlaceOf(key, sought) == KeyPlace::InRun; };
    INT_PTR first = 0;
    INT_PTR length = count;
    while (length > 0)
    {
        const INT_PTR half = length / 2;
        const INT_PTR middle = first + half;
        // The entries of both possible next steps are fetched while this key's text is.
        __builtin_prefetch(keys + first + half / 2);
        __builtin_prefetch(keys + middle + 1 + (length - half - 1) / 2);
        switch (PlaceOf(keys[middle], sought))
        {
        case KeyPlace::Below:
            first = middle + 1;
            length -= half + 1;
            break;
        case KeyPlace::Above:
            length = half;
            break;
        case KeyPlace::InRun:
            return {std::partition_point(keys + first, keys + middle, below) - keys,
                    std::partition_point(keys + middle + 1, keys + first + length, inRun) - keys};
        }
    }
    return {first, first};
}
} // namespace

INT_PTR SortedKeyPosition(const CStringArray& keys, const CString& key)
{
    const CString* begin = keys.GetData();
    const std::wstring_view sought(key.str());
    return std::partition_point(begin, begin + keys.GetSize(),
                                [sought](const CString& other)
                                { return std::wstring_view(other.str()) < sought; }) -
           begin;
}

CIndexResult FindKeyPrefix(const CStringArray& keys, const CString& key)
{
    const INT_PTR count = keys.GetSize();
    if (count == 0)
        return CIndexResult(0, 0, -1);
    const auto [begin, end] = PrefixRun(keys.GetData(), count, key.str());
    if (begin == end)
    {
        // A key above all ends the search on the last position.
        const int first = static_cast<int>(std::min(begin, count - 1));
        return CIndexResult(0, first, first);
    }
    return CIndexResult(1, static_cast<int>(end - 1), static_cast<int>(begin));
}
