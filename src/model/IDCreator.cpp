#include "model/IDCreator.h"

// Provides one shared counter; reading does not advance it, so callers store the next value
// themselves.
int CIDCreator::GetCounter() const
{
    return m_Counter;
}

void CIDCreator::SetCounter(int value)
{
    m_Counter = value;
}

CIDCreator& GetIDCreator()
{
    static CIDCreator creator(1);
    return creator;
}
