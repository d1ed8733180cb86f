/*
 * Three registrations connect the pane to the program: the text recognition, a builder filed under
 * the menu's resource id, and the pane type with a callback that puts the pane's address into the
 * shell's entries.
 */
#include "ai/ui/PromptTemplatesRegistration.h"

#include "ai/ui/Scripte.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"
#include "shell/ShellPaneRegistry.h"

namespace
{
void BuildPromptTemplatesMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, CScripte::MenuCopyId, LoadResString(11100));
    popup.AppendMenu(MF_STRING, CScripte::MenuRunId, LoadResString(11142));
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, CScripte::MenuEditId, LoadResString(11152));
    popup.AppendMenu(MF_STRING, CScripte::MenuDeleteId, LoadResString(11153));
    // The commands go one level down because the list's context menu shows submenu 0 of this menu.
    menu.AppendMenu(popup, L"KI-Analysen");
}
} // namespace

void RegisterPromptTemplates(KiPromptTextRecognition recognition)
{
    SetKiPromptTextRecognition(std::move(recognition));
    RegisterMenuResource(CScripte::ContextMenuId, BuildPromptTemplatesMenu);
    RegisterShellPaneOf<CScripte>(CScripte::paneId, [](CScripte& pane, ShellPaneEntries& entries)
                                  { entries.PromptTemplates = &pane; });
}
