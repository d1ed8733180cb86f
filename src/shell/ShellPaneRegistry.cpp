/*
 * Keeps the pane registrations in a map by pane id; registering with an empty creator erases the
 * entry, so a registration that is found has a creator to call.
 */
#include "shell/ShellPaneRegistry.h"

#include <map>

namespace
{
std::map<int, ShellPaneRegistration>& Registered()
{
    static std::map<int, ShellPaneRegistration> panes;
    return panes;
}
} // namespace

void RegisterShellPane(int nPaneId, ShellPaneRegistration registration)
{
    if (registration.Create)
        Registered()[nPaneId] = std::move(registration);
    else
        Registered().erase(nPaneId);
}

const ShellPaneRegistration* FindShellPane(int nPaneId)
{
    auto found = Registered().find(nPaneId);
    return found != Registered().end() ? &found->second : nullptr;
}
