/*
 * Keeps the one registered look; a later registration replaces the earlier one completely.
 */
#include "shell/MainWindowLook.h"

namespace
{
MainWindowLook& Registered()
{
    static MainWindowLook look;
    return look;
}
} // namespace

void RegisterMainWindowLook(MainWindowLook look)
{
    Registered() = std::move(look);
}

const MainWindowLook& GetMainWindowLook()
{
    return Registered();
}
