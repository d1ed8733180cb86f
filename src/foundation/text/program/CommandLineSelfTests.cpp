/*
 * Runs lists of cases through the command-line questions, reports the first mismatch in a message
 * box and stops there with FALSE. Each case swaps its own command line into the process-wide state
 * and the former one is put back afterwards, so another thread asking meanwhile would get answers
 * for the case. The Test methods pass in the shared case lists and set no error text.
 */
#include "foundation/text/program/CommandLineSelfTests.h"

#include "foundation/text/program/CommandLine.h"
#include "foundation/text/program/CommandLineCases.h"
#include "foundation/text/program/CommandLineMock.h"
#include "platform/MessageBox.h"

BOOL CheckFilenameParameterCases(std::span<const FilenameParameterCase> cases)
{
    for (const FilenameParameterCase& c : cases)
    {
        // Lives for one pass of the loop: its destructor restores the former command line before
        // the next case, and also on the early return after the message box.
        CCommandLineMock mock(c.commandLine, c.options);
        CString fileName;
        const BOOL result = GetFilenameParameter(fileName);
        CString message;
        // The name is compared only when a file name was both expected and found.
        if (result != c.expectedResult)
            message.Format(L"Fehler bei Testfall \"%s\": Erwartetes Ergebnis: %d, Tatsächliches Ergebnis: %d",
                           c.commandLine, c.expectedResult, result);
        else if (result && fileName != c.expectedName)
            message.Format(L"Fehler bei Testfall \"%s\": Erwarteter Dateiname: \"%s\", Tatsächlicher Dateiname: \"%s\"",
                           c.commandLine, c.expectedName, fileName.GetString());
        if (!message.IsEmpty())
        {
            AfxMessageBox(message, MB_OK);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CheckGetParamCases(std::span<const GetParamCase> cases)
{
    for (const GetParamCase& c : cases)
    {
        // No option names are needed, since GetParam looks only at the index.
        CCommandLineMock mock(c.commandLine);
        const CString received = GetParam(c.index);
        if (received != c.expected)
        {
            CString message;
            message.Format(L"Fehler bei Testfall \"%s\", Index %d: Erwartet: \"%s\", Erhalten: \"%s\"", c.commandLine,
                           c.index, c.expected, received.GetString());
            AfxMessageBox(message, MB_OK);
            return FALSE;
        }
    }
    return TRUE;
}

// Puts each case's command line in place itself, without the mock.
BOOL CheckStringParamCases(std::span<const StringParamCase> cases)
{
    for (const StringParamCase& c : cases)
    {
        CommandLineState kept = ExchangeProgramCommandLine(CommandLineStateOf(c.commandLine, c.options));
        const CString received = GetStringParam(c.option, c.defaultValue);
        // Restored before the comparison, so the message box below already runs with the former
        // command line.
        ExchangeProgramCommandLine(std::move(kept));
        if (received != c.expected)
        {
            CString message;
            message.Format(L"StringParam-Test fehlgeschlagen: %s", c.description);
            AfxMessageBox(message, MB_OK | MB_ICONERROR);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CTest_FilenameParameter::Test()
{
    return CheckFilenameParameterCases(FilenameParameterCases());
}

BOOL CTest_GetParam::Test()
{
    return CheckGetParamCases(GetParamCases());
}

BOOL CTest_StringParam::Test()
{
    return CheckStringParamCases(StringParamCases());
}
