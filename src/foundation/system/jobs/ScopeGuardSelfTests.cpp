/*
 * Checks through one captured text that both guard functions run, each at its time.
 */
#include "foundation/system/jobs/ScopeGuardSelfTests.h"

#include "foundation/system/jobs/ScopeGuard.h"

BOOL CTest_ScopeGuard::Test()
{
    CString text;
    {
        CScopeGuard guard([&] { text = L"Gestartet"; }, [&] { text = L"Beendet"; });
        if (text != L"Gestartet")
            return FALSE;
    }
    // The guard's block has ended, so its exit function has already replaced the text.
    return text == L"Beendet" ? TRUE : FALSE;
}
