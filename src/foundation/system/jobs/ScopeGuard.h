#pragma once
// Runs one function when a stretch of code is entered and another when it is left,
// also when it is left by an exception.

#include <functional>

class CScopeGuard
{
public:
    // Calls enter at once; an empty enter throws std::bad_function_call and no guard exists.
    CScopeGuard(const std::function<void()>& enter, std::function<void()> exit);
    virtual ~CScopeGuard();

    CScopeGuard(const CScopeGuard&) = delete;
    CScopeGuard& operator=(const CScopeGuard&) = delete;

private:
    std::function<void()> m_exit;
};
