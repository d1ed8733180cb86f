/*
 * Supplies the texts and pane lists of the window arrangements, keeps the user's own ones in the
 * profile and builds the menu that offers both. Saved arrangements travel as a vector: loaded from
 * numbered profile entries, changed by StorePaneLayout or RemovePaneLayout, and written back only
 * when the caller saves them. The menu code loads them afresh and turns the position in that
 * vector into the command id, so order and upper limit matter beyond the profile.
 */
#include "look/PaneLayouts.h"

#include "look/LanguageText.h"
#include "look/ToolbarProfile.h"
#include "platform/Menu.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

namespace
{
// The format must hold exactly one %d: "Layout_%d_Name" with 3 gives "Layout_3_Name".
CString IndexedEntry(LPCWSTR format, int i)
{
    CString entry;
    entry.Format(format, i);
    return entry;
}

// The counterpart of ParsePaneIdList: 1567 and 1545 become "1567,1545", and an empty list becomes
// an empty text, which reads back as an empty list.
CString JoinPaneIds(const std::vector<int>& paneIds)
{
    CString text;
    for (size_t i = 0; i < paneIds.size(); ++i)
    {
        CString id;
        id.Format(L"%d", paneIds[i]);
        if (i != 0)
            text += L",";
        text += id;
    }
    return text;
}
} // namespace

CString GetPaneGroupName(int nGroup)
{
    switch (nGroup)
    {
    case 0:
        return PickLanguageText(L"Dokumente", L"Documents", L"Documents");
    case 1:
        return PickLanguageText(L"Navigation & Suche", L"Navigation & Search", L"Navigation & Recherche");
    case 2:
        return PickLanguageText(L"Index & Analyse", L"Index & Analysis", L"Index & Analyse");
    default:
        return PickLanguageText(L"Organisation", L"Organization", L"Organisation");
    }
}

CString GetPaneStateText(PaneState state)
{
    switch (state)
    {
    case PaneState::Hidden:
        return PickLanguageText(L"ausgeblendet", L"hidden", L"masqué");
    case PaneState::Floating:
        return PickLanguageText(L"schwebend", L"floating", L"flottant");
    case PaneState::AutoHide:
        return PickLanguageText(L"automatisch ausblenden", L"auto hide", L"masquage auto");
    case PaneState::DockedInTabs:
        return PickLanguageText(L"angedockt, im Register", L"docked, in tabs", L"ancré, en onglet");
    case PaneState::Docked:
        break;
    }
    // Docked leaves the switch to arrive here, so a value outside the enumeration gets this text
    // too.
    return PickLanguageText(L"angedockt", L"docked", L"ancré");
}

CString GetPaneTitle(const CString& windowText, int nPaneId)
{
    if (!windowText.IsEmpty())
        return windowText;
    CString title;
    title.Format(L"Panel %d", nPaneId);
    return title;
}

CString GetSuggestedPaneLayoutName(int n)
{
    switch (n)
    {
    case 0:
        return PickLanguageText(L"\u2460 Einrichten (Baum & Vorlagen)", L"\u2460 Setup (Tree & Templates)",
                                L"\u2460 Configurer");
    case 1:
        return PickLanguageText(L"\u2461 Erfassen (Ansicht & Preview)", L"\u2461 Capture (View & Preview)",
                                L"\u2461 Capturer");
    case 2:
        return PickLanguageText(L"\u2462 Erschließen (OCR, Index & KI)", L"\u2462 Process (Index & AI)",
                                L"\u2462 Indexer & IA");
    case 3:
        return PickLanguageText(L"\u2463 Verwalten (Suche & Termine)", L"\u2463 Manage (Search & Calendar)",
                                L"\u2463 Gérer");
    default:
        return PickLanguageText(L"Alle Fenster", L"All Windows", L"Toutes les fenêtres");
    }
}

// The ids are those of PaneRows: arrangement 0 holds 1567, 1545 and 1566, the panes toggled by
// 6014, 6022 and 6047. The number must mean the same here as in GetSuggestedPaneLayoutName, since
// nothing else ties the two switches together.
std::vector<int> GetSuggestedPaneLayout(int n)
{
    switch (n)
    {
    case 0:
        return {1567, 1545, 1566};
    case 1:
        return {1567, 1546, 1545};
    case 2:
        return {1567, 1565, 1591};
    case 3:
        return {1567, 1563, 1564, 1568};
    default:
    {
        // Built from the table, so a pane added to PaneRows joins this arrangement by itself,
        // while the four lists above need an edit.
        std::vector<int> all;
        for (const PaneRow& row : PaneRows)
            all.push_back(row.PaneId);
        return all;
    }
    }
}

std::vector<int> ParsePaneIdList(const CString& text)
{
    std::vector<int> ids;
    int start = 0;
    // Tokenize moves start behind each token and makes it negative once none is left; that, and
    // not an empty token, ends the loop.
    for (CString token = text.Tokenize(L",", start); start >= 0; token = text.Tokenize(L",", start))
    {
        const long value = std::wcstol(token.GetString(), nullptr, 10);
        // Text without a leading number reads as 0 and drops out here, as do negative numbers:
        // "1567,abc,-3,1545" gives 1567 and 1545. The upper bound protects the cast where long is
        // wider than int.
        if (value > 0 && value <= INT32_MAX)
            ids.push_back(static_cast<int>(value));
    }
    return ids;
}

std::vector<SavedPaneLayout> LoadSavedPaneLayouts(IToolbarProfile& profile)
{
    // A missing or negative count yields an empty list, and a count of 50 is cut to 20.
    const int count = std::min(profile.GetInt(L"Count", 0), MaxSavedPaneLayouts);
    std::vector<SavedPaneLayout> layouts;
    for (int i = 0; i < count; ++i)
    {
        const CString name = profile.GetString(IndexedEntry(L"Layout_%d_Name", i), L"");
        // A nameless entry is skipped and the later ones move up: if the middle one of three has
        // no name, the third lands at position 1 and gets menu command 6101.
        if (!name.IsEmpty())
            layouts.push_back({name, ParsePaneIdList(profile.GetString(IndexedEntry(L"Layout_%d_Ids", i), L""))});
    }
    return layouts;
}

void SaveSavedPaneLayouts(IToolbarProfile& profile, const std::vector<SavedPaneLayout>& layouts)
{
    // Arrangements past the twentieth are not written. When the list has shrunk from five to
    // three, entries 3 and 4 are not touched here; the count of 3 keeps the loader from reading
    // them.
    const int count = std::min(static_cast<int>(layouts.size()), MaxSavedPaneLayouts);
    profile.WriteTogether(
        [&]
        {
            profile.WriteInt(L"Count", count);
            for (int i = 0; i < count; ++i)
            {
                profile.WriteString(IndexedEntry(L"Layout_%d_Name", i), layouts[i].Name);
                profile.WriteString(IndexedEntry(L"Layout_%d_Ids", i), JoinPaneIds(layouts[i].PaneIds));
            }
        });
}

std::vector<SavedPaneLayout> LoadSavedPaneLayouts()
{
    return LoadSavedPaneLayouts(GetAppPaneLayoutProfile());
}

void SaveSavedPaneLayouts(const std::vector<SavedPaneLayout>& layouts)
{
    SaveSavedPaneLayouts(GetAppPaneLayoutProfile(), layouts);
}

PaneLayoutSaveResult StorePaneLayout(std::vector<SavedPaneLayout>& layouts, const CString& name,
                                     const std::vector<int>& paneIds)
{
    for (SavedPaneLayout& layout : layouts)
        if (layout.Name.CompareNoCase(name) == 0)
        {
            layout.PaneIds = paneIds;
            return PaneLayoutSaveResult::Replaced;
        }
    // Tested only after the search for the name, so an existing arrangement can still be replaced
    // when twenty are stored.
    if (static_cast<int>(layouts.size()) >= MaxSavedPaneLayouts)
        return PaneLayoutSaveResult::Full;
    layouts.push_back({name, paneIds});
    return PaneLayoutSaveResult::Added;
}

void RemovePaneLayout(std::vector<SavedPaneLayout>& layouts, const CString& name)
{
    std::erase_if(layouts, [&](const SavedPaneLayout& layout) { return layout.Name.CompareNoCase(name) == 0; });
}

std::vector<PaneLayoutMenuItem> GetPaneLayoutMenuItems()
{
    std::vector<PaneLayoutMenuItem> items;
    for (int n = 0; n < SuggestedPaneLayoutCount; ++n)
        items.push_back({FirstSuggestedPaneLayoutCommand + static_cast<UINT>(n), GetSuggestedPaneLayoutName(n)});
    const std::vector<SavedPaneLayout> saved = LoadSavedPaneLayouts();
    // The separator is added only with saved arrangements, else two would follow each other. With
    // none the menu has eight entries, with two it has eleven.
    if (!saved.empty())
        items.push_back({0, CString()});
    // The id carries only the position, so a command is resolved correctly only against the same
    // list in the same order. The limit of twenty keeps the ids within 6100 to 6119.
    for (size_t i = 0; i < saved.size(); ++i)
        items.push_back({FirstSavedPaneLayoutCommand + static_cast<UINT>(i), saved[i].Name});
    items.push_back({0, CString()});
    items.push_back({SavePaneLayoutCommand, PickLanguageText(L"Aktuelle Anordnung speichern...",
                                                             L"Save current layout...", L"Enregistrer disposition...")});
    items.push_back({ManagePaneLayoutsCommand, PickLanguageText(L"Fensteranordnungen verwalten...",
                                                                L"Manage window layouts...", L"Gérer dispositions...")});
    return items;
}

void FillPaneLayoutMenu(CMenu& menu)
{
    // Removing an entry moves the rest up, so position 0 is deleted until none is left; without
    // this, filling the same menu twice would double its entries.
    while (menu.GetMenuItemCount() > 0)
        menu.DeleteMenu(0, MF_BYPOSITION);
    for (const PaneLayoutMenuItem& item : GetPaneLayoutMenuItems())
    {
        if (item.Id == 0)
            menu.AppendMenu(MF_SEPARATOR);
        else
            menu.AppendMenu(MF_STRING, item.Id, item.Text);
    }
}
