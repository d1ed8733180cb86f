#include "foundation/system/containers/IndexKeySearch.h"

#include <string_view>

namespace
{
bool BeginsWith(const CString& text, const CString& prefix)
{
    return std::wstring_view(text.str()).starts_with(prefix.str());
}
} // namespace

INT_PTR SortedKeyPosition(const CStringArray& keys, const CString& key)
{
    INT_PTR lo = 0;
    INT_PTR hi = keys.GetSize();
    while (lo < hi)
    {
        const INT_PTR mid = (lo + hi) / 2;
        if (keys.GetAt(mid).Compare(key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return hi;
}

CIndexResult FindKeyPrefix(const CStringArray& keys, const CString& key)
{
    const INT_PTR count = keys.GetSize();
    if (count == 0)
        return CIndexResult(0, 0, -1);
    INT_PTR lo = 0;
    INT_PTR hi = count - 1;
    while (lo < hi)
    {
        const INT_PTR mid = (lo + hi) / 2;
        if (keys.GetAt(mid).Compare(key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    const INT_PTR first = hi;
    const int match = BeginsWith(keys.GetAt(first), key) ? 1 : 0;
    INT_PTR last = first;
    if (match == 1)
        while (last + 1 < count && BeginsWith(keys.GetAt(last + 1), key))
            ++last;
    return CIndexResult(match, static_cast<int>(last), static_cast<int>(first));
}
