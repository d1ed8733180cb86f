#pragma once
// The main window's ribbon as data, built in code with no resource: the application
// menu, the categories with their panels and elements, the command-search button beside
// the tabs and the quick access commands. Every text is held in German, English and
// French; the window side picks one with PickLanguageText when it builds the bar, and the
// command search reads the same model, so it lists exactly what the ribbon shows.

#include "platform/CString.h"

#include <vector>

enum class RibbonElementKind
{
    SmallButton,
    // Keeps its large image when the ribbon shrinks.
    LargeButton,
    // An item of the application menu; its sub-items are its own sub-menu.
    MenuButton,
    // One of the buttons at the foot of the application menu.
    MenuBottomButton,
    Separator,
    // The application menu's list of recently opened projects.
    RecentFiles,
    // An item of a button's drop-down.
    SubItem,
    // The command-search box beside the tabs: a prompt text, no image.
    SearchButton,
};

struct RibbonText
{
    LPCWSTR German = L"";
    LPCWSTR English = L"";
    LPCWSTR French = L"";

    // The text of the current user-interface language.
    CString Pick() const;
};

inline constexpr int NoRibbonImage = -1;

struct RibbonElement
{
    RibbonElementKind Kind = RibbonElementKind::SmallButton;
    UINT Id = 0;
    // Positions in the 65 command icons; NoRibbonImage for none.
    int SmallImage = NoRibbonImage;
    int LargeImage = NoRibbonImage;
    RibbonText Label;
    RibbonText ToolTip;
    RibbonText Description;
    std::vector<RibbonElement> SubItems;
    // The drop-down is the pane-arrangement menu (FillPaneLayoutMenu), filled when it opens.
    bool PaneLayoutMenu = false;

    // A button whose click opens a menu instead of sending its command.
    bool HasDropDown() const { return !SubItems.empty() || PaneLayoutMenu; }
};

struct RibbonPanel
{
    RibbonText Name;
    std::vector<RibbonElement> Elements;
};

struct RibbonCategory
{
    RibbonText Name;
    std::vector<RibbonPanel> Panels;
};

struct RibbonModel
{
    // The application button's text, which also names the main category.
    RibbonText ApplicationButton;
    std::vector<RibbonElement> ApplicationMenu;
    std::vector<RibbonCategory> Categories;
    RibbonElement SearchButton;
    std::vector<UINT> QuickAccessCommands;
};

// The ribbon as the program shows it.
RibbonModel BuildRibbonModel();
// The picture a panel shows when the ribbon is too narrow for it and folds it into one
// button: the small image of its first element that has one; NoRibbonImage for none.
int PanelImage(const RibbonPanel& panel);
// The first element of the categories with that command; null when none has it.
const RibbonElement* FindRibbonElement(const RibbonModel& model, UINT nId);

// The framework's standard exit command, which the application menu's "Beenden" sends.
inline constexpr UINT FrameworkExitCommandId = 57665;
