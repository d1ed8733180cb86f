/*
 * Maintains the set of hidden project keys, from the stored profile string through the menu
 * commands to the refreshed view. The filter methods change the set and then run one common step
 * that saves it and refreshes the entries. The menu and its commands share a numbering: a
 * project's id is its place among the sorted keys, so BuildProjectMenu and CollectProjectKeys must
 * walk the same map in the same order.
 */
#include "calendar/CalendarViewState.h"

#include "calendar/CalendarDates.h"
#include "platform/AppProfile.h"

#include <map>

// The view's settings and the project filter: which projects' entries are hidden, kept
// in the profile as the keys joined by "|".

void CCalendarViewState::LoadCalendarSettings()
{
    m_compact = GetProfileInt(CalendarProfileSection, L"ListeKompakt", 0) != 0;
    m_hiddenProjects.clear();
    const CString stored = GetProfileString(CalendarProfileSection, L"ProjekteAusgeblendet", L"");
    // Empty pieces are skipped: "a||b" yields a and b, and an empty string yields nothing.
    int start = 0;
    while (start <= stored.GetLength())
    {
        int end = stored.Find(L'|', start);
        if (end < 0)
            end = stored.GetLength();
        if (end > start)
            m_hiddenProjects.insert(stored.Mid(start, end - start));
        start = end + 1;
    }
}

void CCalendarViewState::SaveHiddenProjects()
{
    CString joined;
    for (const CString& key : m_hiddenProjects)
    {
        if (!joined.IsEmpty())
            joined += L"|";
        joined += key;
    }
    WriteProfileString(CalendarProfileSection, L"ProjekteAusgeblendet", joined);
}

// Reads the unfiltered map, so the keys of hidden projects stay in the result and can be shown
// again.
CalendarKeySet CCalendarViewState::CollectProjectKeys() const
{
    CalendarKeySet keys;
    if (m_pEntries != nullptr)
        for (const auto& [day, entries] : *m_pEntries)
            for (const CCalendarEntry& entry : entries)
                keys.insert(ProjectKey(entry));
    return keys;
}

// The refresh filters by m_hiddenProjects, so the set must hold its new value before this is
// called.
void CCalendarViewState::AfterProjectFilterChange()
{
    SaveHiddenProjects();
    RefreshEntries();
}

// Replaces the whole set: with projects A, B and C, key B hides A and C. Hidden keys that have no
// entry at the moment are dropped by this.
void CCalendarViewState::ShowOnlyProject(const CString& key)
{
    CalendarKeySet others = CollectProjectKeys();
    others.erase(key);
    // Choosing the only visible project again shows them all.
    if (others == m_hiddenProjects)
        m_hiddenProjects.clear();
    else
        m_hiddenProjects = std::move(others);
    AfterProjectFilterChange();
}

void CCalendarViewState::ShowAllProjects()
{
    m_hiddenProjects.clear();
    AfterProjectFilterChange();
}

void CCalendarViewState::HideProject(const CString& key)
{
    if (key.IsEmpty())
        return;
    m_hiddenProjects.insert(key);
    AfterProjectFilterChange();
}

void CCalendarViewState::OnProjectMenuItem(int id, bool control)
{
    // The position is looked up in the keys as they are now, so an id past their end does nothing;
    // 59906 is position 2, the third key.
    const CalendarKeySet keys = CollectProjectKeys();
    const int position = id - CalendarCommandFirstProject;
    if (position < 0 || position >= static_cast<int>(keys.size()))
        return;
    const CString key = *std::next(keys.begin(), position);
    if (!control)
    {
        ShowOnlyProject(key);
        return;
    }
    // erase returns 0 when the project was visible; only then is it hidden, which makes this a
    // toggle.
    if (m_hiddenProjects.erase(key) == 0)
        m_hiddenProjects.insert(key);
    AfterProjectFilterChange();
}

// True means the id belongs to the calendar, even when the command changed nothing, as with an
// empty context key.
bool CCalendarViewState::OnCalendarCommand(int id, bool control)
{
    switch (id)
    {
    case CalendarCommandShowAllProjects:
        ShowAllProjects();
        return true;
    case CalendarCommandToggleCompact:
        SetCompact(!m_compact);
        return true;
    case CalendarCommandOnlyContextProject:
        if (!m_contextProjectKey.IsEmpty())
            ShowOnlyProject(m_contextProjectKey);
        return true;
    case CalendarCommandHideContextProject:
        HideProject(m_contextProjectKey);
        return true;
    default:
        if (id < CalendarCommandFirstProject || id > CalendarCommandLastProject)
            return false;
        OnProjectMenuItem(id, control);
        return true;
    }
}

std::vector<CalendarMenuItem> CCalendarViewState::BuildProjectMenu(bool withCompactItem) const
{
    struct ProjectRow
    {
        CString name;
        CString group;
        COLORREF colour = 0;
        int count = 0;
    };
    // One row per project key, counted over the unfiltered map so that hidden projects keep their
    // line and count.
    std::map<CString, ProjectRow, CalendarKeyLess> rows;
    if (m_pEntries != nullptr)
        for (const auto& [day, entries] : *m_pEntries)
            for (const CCalendarEntry& entry : entries)
            {
                ProjectRow& row = rows[ProjectKey(entry)];
                // The first entry of a key sets name, group and colour; later ones only raise the
                // count.
                if (row.count++ > 0)
                    continue;
                row.name =
                    entry.project.IsEmpty() ? LangText(L"(ohne Projekt)", L"(no project)") : entry.project;
                row.group = entry.group;
                row.colour = entry.project.IsEmpty() ? RGB(0x96, 0x98, 0xA0) : GetEntryColour(entry);
            }

    std::vector<CalendarMenuItem> items;
    if (withCompactItem)
        items.push_back(
            {CalendarCommandToggleCompact, LangText(L"Kompakte Liste", L"Compact list"), m_compact});
    items.push_back({CalendarCommandShowAllProjects,
                     LangText(L"Alle Projekte anzeigen", L"Show all projects"), m_hiddenProjects.empty()});
    items.push_back({0, LangText(L"Klick: nur dieses Projekt  \u00B7  Strg+Klick: dazu/weg",
                                 L"Click: only this project  \u00B7  Ctrl+click: add/remove")});
    int position = 0;
    for (const auto& [key, row] : rows)
    {
        // The ids 59904 to 59967 leave room for 64 projects; a further one would get an id that
        // OnCalendarCommand does not accept.
        if (position == CalendarCommandLastProject - CalendarCommandFirstProject + 1)
            break;
        CString text = row.name;
        if (!row.group.IsEmpty())
            text += L"   (" + row.group + L")";
        CString count;
        count.Format(L"\t%d", row.count);
        items.push_back({CalendarCommandFirstProject + position, text + count,
                         m_hiddenProjects.count(key) == 0, true, row.colour});
        ++position;
    }
    if (position == 0)
        items.push_back({0, LangText(L"Keine Projekte", L"No projects")});
    return items;
}
