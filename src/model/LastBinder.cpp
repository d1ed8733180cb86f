/*
 * Remembers one binder without owning it.
 */
#include "model/LastBinder.h"

#include "foundation/text/program/LiveObjectRegistry.h"

namespace
{
CTreeEntry* g_pLastBinder = nullptr;
} // namespace

void SetLastBinder(CTreeEntry* pBinder)
{
    g_pLastBinder = pBinder;
}

CTreeEntry* GetLastBinder()
{
    // The pointer may outlive its record, so it is checked against the live objects at each read.
    return IsValidPtr(g_pLastBinder) ? g_pLastBinder : nullptr;
}

void ForgetLastBinder(const CTreeEntry* pBinder)
{
    // Compares addresses only, so a binder can pass itself while it is being destroyed.
    if (g_pLastBinder == pBinder)
        g_pLastBinder = nullptr;
}
