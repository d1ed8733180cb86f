#include "foundation/system/ScopeGuardSelfTests.h"

#include "foundation/system/ScopeGuard.h"

BOOL CTest_ScopeGuard::Test()
{
    CString text;
    {
        CScopeGuard guard([&] { text = L"Gestartet"; }, [&] { text = L"Beendet"; });
        if (text != L"Gestartet")
            return FALSE;
    }
    return text == L"Beendet" ? TRUE : FALSE;
}
