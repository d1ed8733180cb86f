/*
 * Runs the shared case lists through the find, rebuild and replace helpers, and the match cases
 * through std::regex directly. Each test stops at its first wrong case and tells only that it
 * failed.
 */
#include "foundation/text/patterns/RegExSelfTests.h"

#include "foundation/text/encodings/CodePageConversions.h"
#include "foundation/text/patterns/RegExTexts.h"

#include <regex>

BOOL CTest_RegExFind::Test()
{
    for (const RegExFindCase& c : RegExFindCases())
    {
        // Fresh for each case, because RegExFind appends without clearing.
        CStringArray matches;
        if (!RegExFind(c.text, c.pattern, matches) ||
            matches.GetSize() != static_cast<INT_PTR>(c.expected.size()))
            return FALSE;
        for (size_t i = 0; i < c.expected.size(); ++i)
            if (matches[static_cast<INT_PTR>(i)] != c.expected[i])
                return FALSE;
    }
    return TRUE;
}

BOOL CTest_RegExMatch::Test()
{
    for (const RegExMatchCase& c : RegExMatchCases())
        if (!std::regex_match(ToStdString(c.text),
                              std::regex(ToStdString(c.pattern), std::regex::ECMAScript)))
            return FALSE;
    return TRUE;
}

BOOL CTest_RegExRebuild::Test()
{
    // A failing engine needs no special handling: its error text differs from the expected one.
    for (const RegExFormatCase& c : RegExRebuildCases())
        if (RegExRebuild(c.text, c.pattern, c.format) != c.expected)
            return FALSE;
    return TRUE;
}

BOOL CTest_RegExReplace::Test()
{
    for (const RegExFormatCase& c : RegExReplaceCases())
        if (RegExReplace(c.text, c.pattern, c.format) != c.expected)
            return FALSE;
    return TRUE;
}
