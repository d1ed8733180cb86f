/*
 * Keeps the one handler in a function-local static, built on first use, so a later set replaces
 * the earlier one.
 */
#include "project/ProjectOpenedNotice.h"

#include <utility>

namespace
{
ProjectOpenedHandler& RegisteredHandler()
{
    static ProjectOpenedHandler handler;
    return handler;
}
} // namespace

void SetProjectOpenedHandler(ProjectOpenedHandler handler)
{
    RegisteredHandler() = std::move(handler);
}

void NotifyProjectOpened(CORVA_Dokument* pDocument)
{
    if (RegisteredHandler())
        RegisteredHandler()(pDocument);
}
