/*
 * Checks that a guard calls its first function on construction and its second when the scope ends,
 * also when an exception ends it.
 */
#include "foundation/system/jobs/ScopeGuard.h"

#include "platform/CString.h"

#include <gtest/gtest.h>

TEST(ScopeGuard, EnterRunsAtOnceAndExitAtTheEndAlsoOnAnException)
{
    CString text;
    {
        CScopeGuard guard([&] { text = L"Gestartet"; }, [&] { text = L"Beendet"; });
        EXPECT_EQ(text, CString(L"Gestartet"));
    }
    EXPECT_EQ(text, CString(L"Beendet"));

    int exits = 0;
    try
    {
        CScopeGuard guard([] {}, [&] { ++exits; });
        throw 1;
    }
    catch (int)
    {
    }
    EXPECT_EQ(exits, 1);

    const std::function<void()> emptyEnter;
    // Calling an empty std::function throws, and the exception leaves the constructor.
    EXPECT_THROW(CScopeGuard(emptyEnter, [] {}), std::bad_function_call);
    {
        // A null exit function must be skipped, since an exception from a destructor ends the
        // program.
        CScopeGuard noExit([] {}, nullptr);
    }
}
