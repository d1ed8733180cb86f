#pragma once
// Where a report's HTML goes: the caller that asks for HTML owns the sink and decides
// what a block and a text become in its page. Entries call nothing else of it.

#include "platform/CString.h"

class IHtmlSink
{
public:
    virtual ~IHtmlSink() = default;

    // A piece that carries its own element, such as a styled division.
    virtual void WriteBlock(const CString& html) = 0;
    // A piece of running text.
    virtual void WriteText(const CString& html) = 0;
};
