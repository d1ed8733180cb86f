/*
 * Runs DosCommand against five fixed cases and compares its text answer with what each case
 * expects. Test stops at the first mismatch, and Fail turns it into a message box and a FALSE
 * result. The later cases start real programs, so the outcome also depends on the machine's shell.
 */
#include "foundation/system/processes/ProcessSelfTests.h"

#include "foundation/system/processes/DosCommand.h"
#include "platform/MessageBox.h"

namespace
{
// Returns FALSE so that a check can report and leave Test in one statement; the message box comes
// first.
BOOL Fail(const wchar_t* text)
{
    AfxMessageBox(text, MB_OK);
    return FALSE;
}
} // namespace

BOOL CTest_DosCommand::Test()
{
    if (DosCommand(CString(), L"any arguments") != L"Error: Empty command name.")
        return Fail(L"Test 1 failed: Expected empty result for empty exeName.");
    if (!DosCommand(L"echo", CString()).IsEmpty())
        return Fail(L"Test 2 failed: Expected empty result for command with no output.");
    // Find is negative only when the text is absent, so a line end after the greeting does not
    // fail the check.
    if (DosCommand(L"echo", L"Hello, World!").Find(L"Hello, World!") < 0)
        return Fail(L"Test 3 failed: Expected output 'Hello, World!' not found.");
    if (DosCommand(L"invalidCommand", L"some invalid arguments").Find(L"not found") < 0)
        return Fail(L"Test 4 failed: Expected empty result for invalid command.");
    if (DosCommand(L"echo", L"Test1") == DosCommand(L"echo", L"Test2"))
        return Fail(L"Test 5 failed: Expected different results from different commands.");
    return TRUE;
}
