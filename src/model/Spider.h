#pragma once
// The base of every down-walk: a visitor handed to a record and passed on to its
// descendants. Records recognise the operation by the visitor's type number.

#include "platform/CString.h"

class CSpider
{
public:
    virtual ~CSpider();
    // 0 in the base; each visitor class answers its class-wide number.
    virtual int GetTypeNumber();
    virtual int IsEnabled();
    virtual CString GetTitleText();
    // Run by the walks each time a record takes the visitor.
    virtual void OnEntry();
};
