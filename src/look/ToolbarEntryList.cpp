/*
 * Converts a bar's entries to one line of comma-separated tokens and back. Writing flattens a
 * group into an opening token, its members and a closing token; reading rebuilds it with a single
 * flag, as groups do not nest. Titles are escaped on the way out and unescaped on the way in, in
 * opposite orders, so that a title comes back as it was.
 */
#include "look/ToolbarEntryList.h"

#include <cstdint>
#include <optional>

namespace
{
CString EscapeGroupTitle(CString title)
{
    title.Replace(L"%", L"%25");
    title.Replace(L",", L"%2C");
    return title;
}

CString UnescapeGroupTitle(CString title)
{
    // This order matters: the title "%2C" is stored as "%252C", and undoing "%25" first would turn
    // it into a comma.
    title.Replace(L"%2C", L",");
    title.Replace(L"%25", L"%");
    return title;
}

// The leading digits of the token as a number; none when they pass 32 bits.
std::optional<UINT> ReadCommandId(const CString& token)
{
    // 64 bits leave room for the digit that passes the limit: 4294967295 is accepted, 4294967296
    // gives none.
    std::uint64_t value = 0;
    for (int i = 0; i < token.GetLength() && token[i] >= L'0' && token[i] <= L'9'; ++i)
    {
        value = value * 10 + static_cast<std::uint64_t>(token[i] - L'0');
        if (value > UINT32_MAX)
            return std::nullopt;
    }
    return static_cast<UINT>(value);
}

void AppendToken(CString& text, const CString& token)
{
    if (!text.IsEmpty())
        text += L',';
    text += token;
}

CString IdText(UINT commandId)
{
    CString text;
    text.Format(L"%u", commandId);
    return text;
}
} // namespace

CString FormatToolbarEntries(const std::vector<ToolbarEntry>& entries)
{
    CString text;
    for (const ToolbarEntry& entry : entries)
    {
        if (!entry.isGroup)
        {
            AppendToken(text, IdText(entry.commandId));
            continue;
        }
        AppendToken(text, L"g" + EscapeGroupTitle(entry.title));
        for (UINT member : entry.groupCommands)
            AppendToken(text, IdText(member));
        AppendToken(text, L"e");
    }
    return text;
}

std::vector<ToolbarEntry> ParseToolbarEntries(const CString& text, const ToolbarCommandValidator& isValid)
{
    std::vector<ToolbarEntry> entries;
    bool inGroup = false;
    int start = 0;
    while (start <= text.GetLength())
    {
        int end = text.Find(L',', start);
        if (end < 0)
            end = text.GetLength();
        const CString token = text.Mid(start, end - start);
        start = end + 1;
        if (token.IsEmpty())
            continue;
        if (token[0] == L'g')
        {
            entries.push_back(MakeToolbarGroupEntry(UnescapeGroupTitle(token.Mid(1))));
            inGroup = true;
            continue;
        }
        if (token == L"e")
        {
            inGroup = false;
            continue;
        }
        const std::optional<UINT> commandId = ReadCommandId(token);
        // Zero passes without the validator, because it stands for a separator.
        if (!commandId || (*commandId != 0 && !isValid(*commandId)))
            continue;
        // While a group is open, ids go only into it, so back() is the group opened last.
        if (inGroup)
            entries.back().groupCommands.push_back(*commandId);
        else
            entries.push_back(MakeToolbarCommandEntry(*commandId));
    }
    return entries;
}
