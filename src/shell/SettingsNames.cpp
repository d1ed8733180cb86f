/*
 * Sorts and filters key names without regard to case. Sorting pairs each name with its lowered
 * form, so folding happens once per name and not in every comparison.
 */
#include "shell/SettingsNames.h"

#include <algorithm>

namespace
{
CString Lowered(CString text)
{
    text.MakeLower();
    return text;
}
} // namespace

void SortNamesCaseBlind(std::vector<CString>& names)
{
    std::vector<std::pair<CString, CString>> keyed;
    keyed.reserve(names.size());
    for (CString& name : names)
        keyed.emplace_back(Lowered(name), std::move(name));
    // Compared as texts: pair's own ordering would compare the texts' pointers.
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) {
                  return a.first.str() != b.first.str() ? a.first.str() < b.first.str()
                                                        : a.second.str() < b.second.str();
              });
    names.clear();
    for (auto& [lowered, name] : keyed)
        names.push_back(std::move(name));
}

bool StartsWithNoCase(const CString& text, const CString& prefix)
{
    // A text shorter than the prefix never matches, as Left then gives the whole text; an empty
    // prefix matches everything.
    return text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

bool IsPaneSubKey(const CString& name)
{
    return name.CompareNoCase(L"WindowPlacement") != 0 && name.CompareNoCase(L"ControlBars-Summary") != 0 &&
           !StartsWithNoCase(name, L"MFCToolBar") && !StartsWithNoCase(name, L"BCG");
}
