#pragma once
// The base of every up-walk: a visitor handed to a record and passed on to its
// parents up to the root. Records recognise the operation by the visitor's type number.

#include "platform/CString.h"

class CToTop
{
public:
    virtual ~CToTop();
    // 0 in the base; each visitor class answers its class-wide number.
    virtual int GetTypeNumber();
    virtual int IsEnabled();
    virtual CString GetTitleText();
    // Run by the walks each time a record takes the visitor.
    virtual void OnEntry();
};
