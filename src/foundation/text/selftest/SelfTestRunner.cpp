/*
 * Runs the entries in order and counts the failures, with one message box for each; a failing
 * entry does not stop the rest.
 */
#include "foundation/text/selftest/SelfTestRunner.h"

#include "foundation/text/program/CommandLine.h"
#include "foundation/text/patterns/MarkerPatterns.h"
#include "platform/MessageBox.h"

int RunSelfTests(const std::vector<SelfTestEntry>& entries)
{
    int failures = 0;
    for (const SelfTestEntry& entry : entries)
    {
        CString failureText;
        if (entry.run(failureText))
            continue;
        ++failures;
        AfxMessageBox(FormatStr2(L"Der Test %1 ergab einen Fehler\n%2", entry.name, failureText, true), MB_OK);
    }
    return failures;
}

BOOL RunSelfTestsOnTestOption(const std::vector<SelfTestEntry>& entries, int& failures)
{
    failures = 0;
    // FALSE with 0 failures means that nothing was run, TRUE with 0 that no entry failed.
    if (!HasParam(L"Test"))
        return FALSE;
    failures = RunSelfTests(entries);
    return TRUE;
}
