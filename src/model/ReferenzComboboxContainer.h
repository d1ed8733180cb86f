#pragma once
// The values of one chooser key, in the order in which they were collected.

#include "platform/Arrays.h"
#include "platform/Object.h"

class CReferenzComboboxContainer : public CObject
{
public:
    CStringArray m_Values;
};
