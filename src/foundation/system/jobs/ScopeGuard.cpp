/*
 * Ties an exit function to the lifetime of an object; an empty exit function is skipped.
 */
#include "foundation/system/jobs/ScopeGuard.h"

CScopeGuard::CScopeGuard(const std::function<void()>& enter, std::function<void()> exit)
{
    enter();
    m_exit = std::move(exit);
}

CScopeGuard::~CScopeGuard()
{
    if (m_exit)
        m_exit();
    m_exit = nullptr;
}
