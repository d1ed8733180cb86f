#pragma once
// The menu resources of the definition records: one popup "&Popupmenü" with the class's
// items in order, as the subsystems' start-up registrations hand them to
// RegisterMenuResource.

#include "platform/MenuResources.h"

#include <vector>

// An item without text is a separator.
struct DefinitionMenuItem
{
    UINT id;
    const wchar_t* text;
};

MenuResourceBuilder DefinitionPopupMenu(std::vector<DefinitionMenuItem> items);
