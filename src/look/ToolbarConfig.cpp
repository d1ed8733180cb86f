/*
 * Builds tool bar entries and the default bar from them, and works out the name a bar shows. The
 * fields a maker leaves alone keep their defaults, which is what tells plain entries from groups.
 */
#include "look/ToolbarConfig.h"

#include "look/LanguageText.h"
#include "look/ToolbarCommands.h"

ToolbarEntry MakeToolbarCommandEntry(UINT commandId)
{
    ToolbarEntry entry;
    entry.commandId = commandId;
    return entry;
}

ToolbarEntry MakeToolbarGroupEntry(const CString& title)
{
    ToolbarEntry entry;
    entry.isGroup = true;
    entry.title = title;
    return entry;
}

ToolbarConfig MakeDefaultToolbarConfig()
{
    ToolbarConfig config;
    // The zeros in the table become plain entries too, with commandId 0, and so act as separators.
    for (UINT commandId : g_defaultToolbarCommands)
        config.entries.push_back(MakeToolbarCommandEntry(commandId));
    return config;
}

CString GetToolbarDisplayName(const ToolbarConfig& config, int secondary)
{
    // A bar's own name wins at any position, the first included.
    if (!config.name.IsEmpty())
        return config.name;
    if (secondary == 0)
        return L"Standard";
    return PickLanguageText(L"Symbolleiste", L"Toolbar", L"Barre d'outils");
}
