#include "shell/RunSelfTests.h"

#include "foundation/text/patterns/MarkerPatterns.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"
#include "shell/SelfTestRunOrder.h"

#include <exception>

namespace
{
// A test that throws would otherwise end the start of the program; it is reported
// like a failure and the runner goes on.
BOOL RunCatching(const SelfTestEntry& entry, CString& failureText)
{
    try
    {
        return entry.run(failureText);
    }
    catch (CException* e)
    {
        failureText = e->GetErrorMessageText();
        e->Delete();
    }
    catch (const std::exception& e)
    {
        failureText = FromUTF8(e.what());
    }
    catch (...)
    {
        failureText.Empty();
    }
    return FALSE;
}
} // namespace

int RunSelfTestList(const std::vector<SelfTestEntry>& entries)
{
    int failures = 0;
    for (const SelfTestEntry& entry : entries)
    {
        CString failureText;
        if (RunCatching(entry, failureText))
            continue;
        ++failures;
        AfxMessageBox(FormatStr2(L"Der Test %1 ergab einen Fehler\n%2", entry.name, failureText, false), MB_OK);
    }
    return failures;
}

int RunSelfTests()
{
    return RunSelfTestList(OrderSelfTests(GetRegisteredSelfTests()));
}
