#pragma once
// The parameter of a change signal: the value before and after the change. It lives
// for one emission on the emitter's stack, so receivers copy what they keep.

#include "foundation/system/jobs/Signal.h"

template <class T> class NewValue : public CSignalParameter
{
public:
    NewValue(const T& oldValue, const T& newValue) : m_OldValue(oldValue), m_NewValue(newValue) {}

    const T& GetOldValue() const { return m_OldValue; }
    const T& GetNewValue() const { return m_NewValue; }

private:
    T m_OldValue;
    T m_NewValue;
};
