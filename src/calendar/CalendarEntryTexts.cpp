// The completion's readings of an entry's texts: the minute of day, the overdue words,
// the project parts of the path text and the project's colour.

#include "calendar/CalendarModel.h"

#include <cstdint>
#include <cwchar>

int MinuteOfDay(const CString& timeText)
{
    int hours = 0;
    int minutes = 0;
    // Text after the minutes is ignored: "9:05" gives 545 and "14:30 h" gives 870. An empty text
    // yields no two numbers and so -1.
    if (std::swscanf(static_cast<const wchar_t*>(timeText), L"%d:%d", &hours, &minutes) != 2)
        return -1;
    // Compared unsigned, so negative parts fail as well.
    if (static_cast<unsigned>(hours) > 23u || static_cast<unsigned>(minutes) > 59u)
        return -1;
    return hours * 60 + minutes;
}

bool IsOverdueText(const CString& text)
{
    if (text.IsEmpty())
        return false;
    CString lowered = text;
    // Lowers only A to Z, independent of the locale; other letters are compared as they stand.
    for (int i = 0; i < lowered.GetLength(); ++i)
        if (const wchar_t ch = lowered[i]; ch >= L'A' && ch <= L'Z')
            lowered.SetAt(i, static_cast<wchar_t>(ch - L'A' + L'a'));
    for (const wchar_t* word : {L"überfällig", L"overdue", L"en retard"})
        if (lowered.Find(word) >= 0)
            return true;
    return false;
}

CString ProjectKey(const CCalendarEntry& entry)
{
    if (entry.project.IsEmpty())
        return CString(L"\x1F\x01");
    // The group is part of the key, so projects of the same name in two groups are hashed as
    // different texts. The separator keeps the two parts apart.
    return entry.group + L"\x1F" + entry.project;
}

int ProjectColourIndex(const CString& text)
{
    // An FNV-1a hash taken over 16-bit units. Unsigned overflow wraps by definition, so a text
    // always gets the same index, 0 to 13.
    std::uint32_t hash = 2166136261u;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        hash ^= static_cast<std::uint16_t>(text[i]);
        hash *= 16777619u;
    }
    return static_cast<int>(hash % 14u);
}

void CCalendarEntry::DeriveProjectParts()
{
    CString rest = pathText;
    rest.TrimRight();
    rest.TrimLeft();
    // Cleared before the early return, so a blank path leaves no parts from an earlier call.
    group.Empty();
    project.Empty();
    detail.Empty();
    colour = CalendarNeutralColour;
    if (rest.IsEmpty())
        return;
    if (rest[0] == L'(')
    {
        // "(North) Bridge: Deck" gives the group North, the project Bridge and the detail Deck.
        // Without a closing bracket the text stays whole and goes on to the colon search.
        const int close = rest.Find(L')');
        if (close > 0)
        {
            group = rest.Mid(1, close - 1);
            rest = rest.Mid(close + 1);
            rest.TrimLeft();
        }
    }
    const int colon = rest.Find(L": ");
    if (colon >= 0)
    {
        project = rest.Left(colon);
        detail = rest.Mid(colon + 2);
    }
    else
        project = rest;
    project.Trim();
    // The search above needs a blank after the colon, so in "Bridge:" the colon is still there and
    // is removed here.
    project.TrimRight(L':');
    detail.Trim();
    if (project.IsEmpty())
    {
        // A path of just "(North)" makes North the project. This must come before the colour,
        // whose key reads both fields.
        project = group;
        group.Empty();
    }
    if (!project.IsEmpty())
        colour = CalendarEntryColours[static_cast<size_t>(ProjectColourIndex(ProjectKey(*this)))];
}
