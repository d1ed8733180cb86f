/*
 * Turns the ribbon's model into menus. BuildApplicationMenu walks the elements in model order and
 * chooses by kind how each is appended, handing buttons and the recent projects to helpers that
 * may open a sub-menu. BuildDropDownMenu lists the sub-items of a single button or leaves the
 * filling to the pane-arrangement menu. Labels are picked in the current language while building.
 */
#include "look/RibbonMenus.h"

#include "look/PaneLayouts.h"
#include "platform/Menu.h"

namespace
{
// The label up to its key name: a sub-menu entry shows no key.
CString WithoutKeyName(const CString& label)
{
    const int tab = label.Find(L'\t');
    return tab < 0 ? label : label.Left(tab);
}

// "&1 " and the path, whose own "&" must not become a mnemonic.
CString RecentFileLabel(size_t index, const CString& path)
{
    CString escaped = path;
    escaped.Replace(L"&", L"&&");
    CString label;
    // The text goes through a variable argument list, hence the plain pointer from GetString.
    // Index 0 with "C:\A&B" gives "&1 C:\A&&B".
    label.Format(L"&%d %s", static_cast<int>(index + 1), escaped.GetString());
    return label;
}

void AppendButton(CMenu& menu, const RibbonElement& element)
{
    if (element.SubItems.empty())
    {
        menu.AppendMenu(MF_STRING, element.Id, element.Label.Pick());
        return;
    }
    CMenu popup;
    // Element 6028 with sub-item 6023 becomes a popup titled without "\tF5", holding 6028 with its
    // full label and then 6023.
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, element.Id, element.Label.Pick());
    for (const RibbonElement& item : element.SubItems)
        popup.AppendMenu(MF_STRING, item.Id, item.Label.Pick());
    menu.AppendMenu(popup, WithoutKeyName(element.Label.Pick()));
}

void AppendRecentFiles(CMenu& menu, const RibbonElement& element, const std::vector<RecentFileEntry>& recentFiles)
{
    if (recentFiles.empty())
    {
        // Id 0 and the grey state leave a visible entry that sends no command.
        menu.AppendMenu(MF_STRING | MF_GRAYED, 0, element.Label.Pick());
        return;
    }
    CMenu popup;
    popup.CreatePopupMenu();
    // Ids come from the list entries, while the number in the label is only the position.
    for (size_t i = 0; i < recentFiles.size(); ++i)
        popup.AppendMenu(MF_STRING, recentFiles[i].Id, RecentFileLabel(i, recentFiles[i].Path));
    menu.AppendMenu(popup, element.Label.Pick());
}
} // namespace

void BuildApplicationMenu(CMenu& menu, const RibbonModel& model, const std::vector<RecentFileEntry>& recentFiles)
{
    menu.CreatePopupMenu();
    bool bottomReached = false;
    for (const RibbonElement& element : model.ApplicationMenu)
    {
        switch (element.Kind)
        {
        case RibbonElementKind::Separator:
            menu.AppendMenu(MF_SEPARATOR);
            break;
        case RibbonElementKind::RecentFiles:
            AppendRecentFiles(menu, element, recentFiles);
            break;
        case RibbonElementKind::MenuBottomButton:
            // The buttons at the foot stand apart from the items above them.
            if (!bottomReached)
                menu.AppendMenu(MF_SEPARATOR);
            // Remembered for the rest of the loop, so that several foot buttons share the one
            // separator before the first.
            bottomReached = true;
            menu.AppendMenu(MF_STRING, element.Id, element.Label.Pick());
            break;
        default:
            AppendButton(menu, element);
        }
    }
}

void BuildDropDownMenu(CMenu& menu, const RibbonElement& element)
{
    menu.CreatePopupMenu();
    // The flag goes first: sub-items of such an element would not be shown.
    if (element.PaneLayoutMenu)
    {
        FillPaneLayoutMenu(menu);
        return;
    }
    for (const RibbonElement& item : element.SubItems)
        menu.AppendMenu(MF_STRING, item.Id, item.Label.Pick());
}
