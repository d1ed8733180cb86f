/*
 * Flattens the ribbon's tree of categories, panels and nested elements into a list of commands and
 * filters that list by a typed text. CollectRibbonCommands sends everything through one collector,
 * which builds each entry's folded search text and drops ids it has already listed. MatchCommands
 * folds the query in the same way, so a plain substring search is enough there, and StepCommandRow
 * moves the selection through the resulting rows.
 */
#include "look/CommandSearch.h"

#include "look/PaneLayouts.h"

#include <algorithm>
#include <set>

namespace
{
struct KeywordGroup
{
    std::vector<UINT> Ids;
    LPCWSTR Keywords;
};

// GetCommandKeywords stops at the first group that holds the id, so a command listed in two groups
// would get the words of the first only.
const KeywordGroup KeywordGroups[] = {
    {{6000, 6007, 6023, 6028}, L"scan scanner twain wia einzug"},
    {{6002}, L"einstellungen optionen konfiguration settings"},
    {{6014, 6022, 6029, 6037, 6040, 6043, 6047, 6050, 6072, 6073, 6074},
     L"panel fenster ansicht bereich anordnung verwalten"},
    {{6036, 6039, 6065, 6066, 6067, 6068, 6077}, L"design theme farbe layout optik"},
    {{6054, 6078, 6120}, L"ki ai analyse ollama scripte erschliessen"},
    {{6057}, L"explorer dateimanager ordner pfad verwalten"},
    {{6059, 6062}, L"ocr texterkennung text erkennen"},
    {{6079, 6090, 6091, 6092}, L"layout ribbon menue menu symbolleiste toolbar ansicht klassisch anpassen"},
};

// The search command itself and the ids that send nothing are never listed.
constexpr UINT CommandSearchCommand = 6071;

// An empty part adds no separator, so a panel or button without a name leaves no gap in the
// location.
CString JoinLocation(const CString& path, const CString& part)
{
    if (part.IsEmpty())
        return path;
    if (path.IsEmpty())
        return part;
    return path + CommandLocationSeparator + part;
}

class CCommandCollector
{
public:
    explicit CCommandCollector(std::vector<CommandSearchEntry>& commands) : m_commands(commands) {}

    void CollectRibbonCategory(const CString& name, const std::vector<RibbonPanel>& panels)
    {
        const CString category = NormalizeCaption(name);
        for (const RibbonPanel& panel : panels)
            CollectPanel(JoinLocation(category, NormalizeCaption(panel.Name.Pick())), panel.Elements);
    }

    void CollectPanel(const CString& location, const std::vector<RibbonElement>& elements)
    {
        for (const RibbonElement& element : elements)
        {
            std::vector<CommandSearchEntry> found;
            CollectRibbonElement(element.Id, element.Label.Pick(), SubItemsOf(element), location, found);
            // The set lasts as long as the collector and so spans all categories. An id met again
            // is dropped, and the entry keeps the location where it was found first.
            for (CommandSearchEntry& entry : found)
                if (m_seen.insert(entry.nID).second)
                    m_commands.push_back(std::move(entry));
        }
    }

private:
    // A common shape for ribbon elements and for the entries of the pane layout menu, so that one
    // recursion handles both.
    struct Item
    {
        UINT Id;
        CString Text;
        std::vector<Item> SubItems;
    };

    static std::vector<Item> SubItemsOf(const RibbonElement& element)
    {
        std::vector<Item> items;
        // Such an element gets its sub-items from the pane layout menu, and its own SubItems are
        // not looked at. Entries with id 0 are left out.
        if (element.PaneLayoutMenu)
        {
            for (const PaneLayoutMenuItem& item : GetPaneLayoutMenuItems())
                if (item.Id != 0)
                    items.push_back({item.Id, item.Text, {}});
            return items;
        }
        for (const RibbonElement& sub : element.SubItems)
            items.push_back({sub.Id, sub.Label.Pick(), SubItemsOf(sub)});
        return items;
    }

    static void CollectRibbonElement(UINT nId, const CString& text, const std::vector<Item>& subItems,
                                     const CString& path, std::vector<CommandSearchEntry>& found)
    {
        const CString caption = NormalizeCaption(text);
        // Only the listing depends on this test. The sub-items below are visited in any case, so a
        // button that sends nothing itself still passes on the commands in its menu.
        if (nId != 0 && nId != static_cast<UINT>(-1) && nId != CommandSearchCommand && !caption.IsEmpty())
            found.push_back({nId, caption, path, FoldAsciiLower(caption + L" " + path + L" " + GetCommandKeywords(nId))});
        // The caption becomes part of the children's path: under "Start" and "Ansicht", the
        // sub-items of "Fenster" are located at all three names joined.
        const CString subPath = JoinLocation(path, caption);
        for (const Item& sub : subItems)
            CollectRibbonElement(sub.Id, sub.Text, sub.SubItems, subPath, found);
    }

    std::vector<CommandSearchEntry>& m_commands;
    std::set<UINT> m_seen;
};
} // namespace

CString GetCommandKeywords(UINT nId)
{
    for (const KeywordGroup& group : KeywordGroups)
        for (UINT id : group.Ids)
            if (id == nId)
                return group.Keywords;
    return CString();
}

// The tab is cut off before trimming, so blanks in front of it go as well: "&Open \tCtrl+O"
// becomes "Open". Every "&" is removed, a doubled one included.
CString NormalizeCaption(const CString& text)
{
    CString caption = text;
    caption.Remove(L'&');
    const int tab = caption.Find(L'\t');
    if (tab >= 0)
        caption = caption.Left(tab);
    caption.Trim();
    return caption;
}

CString FoldAsciiLower(const CString& text)
{
    CString folded = text;
    for (int i = 0; i < folded.GetLength(); ++i)
    {
        const wchar_t ch = folded[i];
        if (ch >= L'A' && ch <= L'Z')
            folded.SetAt(i, static_cast<wchar_t>(ch - L'A' + L'a'));
    }
    return folded;
}

std::vector<CommandSearchEntry> CollectRibbonCommands(const RibbonModel& model)
{
    std::vector<CommandSearchEntry> commands;
    CCommandCollector collector(commands);
    // The menu is wrapped in a single panel without a name, so its commands are located under the
    // application button's caption alone. It goes first, which makes its place win for a command
    // that is also in a category.
    if (!model.ApplicationMenu.empty())
        collector.CollectRibbonCategory(model.ApplicationButton.Pick(), {RibbonPanel{{}, model.ApplicationMenu}});
    for (const RibbonCategory& category : model.Categories)
        collector.CollectRibbonCategory(category.Name.Pick(), category.Panels);
    return commands;
}

// The result points into the passed list, so it is valid only while that list exists and is not
// changed. The query must occur in one piece: the words "scan scanner twain" match "scanner twain"
// but not "scan twain".
std::vector<const CommandSearchEntry*> MatchCommands(const std::vector<CommandSearchEntry>& commands,
                                                     const CString& query)
{
    CString folded = query;
    folded.Trim();
    folded = FoldAsciiLower(folded);
    std::vector<const CommandSearchEntry*> shown;
    for (const CommandSearchEntry& entry : commands)
        if (folded.IsEmpty() || entry.strSearch.Find(folded) >= 0)
            shown.push_back(&entry);
    return shown;
}

// Without a selection either key picks the first row. At the ends the selection stays put instead
// of wrapping: of 5 rows, row 4 stays 4 on the way down and row 0 stays 0 on the way up.
int StepCommandRow(int nSelected, int nRows, bool bDown)
{
    if (nRows <= 0)
        return -1;
    if (nSelected < 0)
        return 0;
    return bDown ? std::min(nSelected + 1, nRows - 1) : std::max(nSelected - 1, 0);
}
