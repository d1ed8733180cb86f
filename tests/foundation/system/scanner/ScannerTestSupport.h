#pragma once
// Helpers of the scanner tests: scanners set up as the cases say, and the framework's
// heap exceptions caught and freed.

#include "../CStringPrinter.h"
#include "foundation/system/scanner/Scanner.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <span>

// Calls check with the scanner of each case: a fresh one over the case's text at its
// start, or, for a case marked readOn, the one of the case before.
template <typename Case, typename Check> void ForEachCase(std::span<const Case> cases, Check check)
{
    CScanner scanner;
    for (const Case& c : cases)
    {
        bool readOn = false;
        if constexpr (requires { c.readOn; })
            readOn = c.readOn;
        if (!readOn)
        {
            scanner.SetText(c.text);
            scanner.SetPos(c.start);
        }
        SCOPED_TRACE(ToUTF8(c.description));
        check(scanner, c);
    }
}

template <typename Call> bool ThrowsInvalidArgument(Call call)
{
    try
    {
        call();
    }
    catch (CInvalidArgException* e)
    {
        e->Delete();
        return true;
    }
    return false;
}
