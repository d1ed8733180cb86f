#pragma once
// A signal parameter that carries one integer, such as the tag a layout is given.

#include "foundation/system/jobs/Signal.h"

class CIntegerSignalParameter : public CSignalParameter
{
public:
    explicit CIntegerSignalParameter(int nValue) : m_nValue(nValue) {}
    int GetValue() const { return m_nValue; }

private:
    int m_nValue;
};
