/*
 * Keeps one process-wide dialogs pointer, atomic for use across threads and null until one is
 * registered.
 */
#include "platform/sane/SaneDialogSeam.h"

#include <atomic>

namespace
{
std::atomic<ISaneDialogs*> g_pDialogs{nullptr};
} // namespace

void SetSaneDialogs(ISaneDialogs* pDialogs)
{
    g_pDialogs = pDialogs;
}

ISaneDialogs* GetSaneDialogs()
{
    return g_pDialogs;
}
