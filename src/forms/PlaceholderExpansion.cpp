#include "forms/PlaceholderExpansion.h"

#include "model/TreeEntry.h"
#include "model/UpWalkVisitors.h"

#include <map>
#include <string>

namespace
{
// The look-ups of one name in one expansion; a round replaces its placeholders twice.
constexpr int maxRoundsPerName = 16;
// A text that holds its own placeholder twice grows fourfold with every round; past
// this length its names are no longer looked up.
constexpr int maxExpandedLength = 1 << 20;
} // namespace

CString GetPlaceholderValue(CTreeEntry* pAsking, const CString& name)
{
    if (pAsking == nullptr)
        return CString();
    CToTopPropertyValue request;
    request.SetPropertyName(name);
    pAsking->AcceptToTop(&request);
    return request.GetValue();
}

CString ExpandPlaceholders(const CString& text, CTreeEntry* pAsking)
{
    CString expanded = text;
    std::map<std::wstring, int> rounds;
    int open = expanded.Find(L'[');
    while (open >= 0)
    {
        const int close = expanded.Find(L']', open + 1);
        if (close < 0)
            break;
        const CString name = expanded.Mid(open + 1, close - open - 1);
        const CString placeholder = L"[" + name + L"]";
        int& nameRounds = rounds[name.str()];
        if (nameRounds >= maxRoundsPerName || expanded.GetLength() > maxExpandedLength)
        {
            nameRounds = maxRoundsPerName;
            expanded.Replace(placeholder, L"");
        }
        else
        {
            ++nameRounds;
            expanded.Replace(placeholder, GetPlaceholderValue(pAsking, name));
            // The second pass catches the placeholders that the value itself brought in.
            if (!name.IsEmpty())
                expanded.Replace(placeholder, GetPlaceholderValue(pAsking, name));
            else
                expanded.Replace(L"[]", L"");
        }
        // Where the placeholder stood, so that an inserted value is expanded in turn.
        open = expanded.Find(L'[', open);
    }
    return expanded;
}
