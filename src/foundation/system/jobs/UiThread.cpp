#include "foundation/system/jobs/UiThread.h"

#include <atomic>
#include <thread>

namespace
{
// A default-constructed id names no thread, so it stands for "not recorded".
std::atomic<std::thread::id> g_uiThread{};
} // namespace

void SetUiThread()
{
    g_uiThread.store(std::this_thread::get_id());
}

void ClearUiThread()
{
    g_uiThread.store(std::thread::id());
}

bool IsUiThread()
{
    const std::thread::id recorded = g_uiThread.load();
    return recorded != std::thread::id() && recorded == std::this_thread::get_id();
}
