/*
 * Maps resource ids to builder functions, which LoadMenu runs to fill a new menu.
 */
#include "platform/MenuResources.h"

#include <map>

namespace
{
// Registered and read on the user-interface thread only.
std::map<UINT, MenuResourceBuilder>& Registry()
{
    // Created on first use, so registrations made during static initialisation find the map ready.
    static std::map<UINT, MenuResourceBuilder> builders;
    return builders;
}
} // namespace

void RegisterMenuResource(UINT nIDResource, MenuResourceBuilder build)
{
    if (build)
        Registry()[nIDResource] = std::move(build);
    else
        Registry().erase(nIDResource);
}

BOOL BuildMenuResource(UINT nIDResource, CMenu& menu)
{
    const auto found = Registry().find(nIDResource);
    if (found == Registry().end())
        return FALSE;
    found->second(menu);
    return TRUE;
}
