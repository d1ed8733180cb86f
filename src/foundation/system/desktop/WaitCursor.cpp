/*
 * Brackets a long call with begin and end calls to the installed busy cursor, or to one that does
 * nothing.
 */
#include "foundation/system/desktop/WaitCursor.h"

#include <atomic>

namespace
{
class CNoWaitCursor : public IWaitCursor
{
public:
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
};

constinit std::atomic<IWaitCursor*> g_installedCursor{nullptr};
} // namespace

void SetWaitCursor(IWaitCursor* cursor)
{
    g_installedCursor.store(cursor);
}

IWaitCursor& GetWaitCursor()
{
    static CNoWaitCursor none;
    IWaitCursor* cursor = g_installedCursor.load();
    return cursor ? *cursor : none;
}

// Binds the cursor once, so the end reaches the same object even if another is installed
// meanwhile.
CWaitCursor::CWaitCursor() : m_cursor(GetWaitCursor())
{
    m_cursor.BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    m_cursor.EndWaitCursor();
}
