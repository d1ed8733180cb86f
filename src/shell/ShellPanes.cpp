/*
 * Hands out the installed panes, or an object answering null for every pane.
 */
#include "shell/ShellPanes.h"

namespace
{
IShellPanes g_NoPanes;
IShellPanes* g_pPanes = nullptr;
} // namespace

IShellPanes& GetShellPanes()
{
    return g_pPanes != nullptr ? *g_pPanes : g_NoPanes;
}

void SetShellPanes(IShellPanes* panes)
{
    g_pPanes = panes;
}
