#pragma once
// A text array that can sort itself without regard to case.

#include "platform/Arrays.h"

class CSortStringArray : public CStringArray
{
public:
    // Letters compare by their upper-case forms (ToUpper), then by code units; texts
    // that are equal without regard to case keep their order.
    void SortStringArrayNoCase();
};
