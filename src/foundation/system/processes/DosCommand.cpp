/*
 * Runs one command through /bin/sh and returns its combined output as text. The name is checked
 * and becomes part of the script, while the arguments travel as separate words. Reading the output
 * and waiting for the end share one limit of 60 s.
 */
#include "foundation/system/processes/DosCommand.h"

#include "foundation/system/processes/ChildProcess.h"
#include "foundation/text/program/CommandLine.h"
#include "foundation/text/encodings/Utf8OrWindows1252.h"

#include <chrono>

namespace
{
constexpr unsigned DosCommandTimeoutMs = 60 * 1000;

bool IsCommandNameCharacter(wchar_t ch)
{
    return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') ||
           ch == L'_' || ch == L'.' || ch == L'/' || ch == L'-';
}

bool IsCommandName(const CString& name)
{
    for (int i = 0; i < name.GetLength(); ++i)
        if (!IsCommandNameCharacter(name[i]))
            return false;
    return true;
}

} // namespace

CString DosCommand(const CString& commandName, const CString& arguments)
{
    if (commandName.IsEmpty())
        return L"Error: Empty command name.";
    const CString unableToExecute = L"Error: Unable to execute command.";
    // The name stands unquoted in the script, so a character such as ";" or a space would be read
    // as shell syntax.
    if (!IsCommandName(commandName))
        return unableToExecute;

    const std::vector<CommandLineParam> words = SplitCommandLine(arguments);
    // For echo with the words a and b the shell gets: -c, echo "$@", sh, a, b. The word "sh" fills
    // $0; without it the first argument would land there and be missing from "$@".
    std::vector<CString> shellArguments = {L"-c", commandName + L" \"$@\"", L"sh"};
    for (const CommandLineParam& word : words)
        shellArguments.push_back(word.text);

    const auto start = std::chrono::steady_clock::now();
    ChildProcess shell;
    bool pipeFailed = false;
    if (!shell.Start(L"/bin/sh", shellArguments, CString(), ChildProcess::OutputMode::CapturePipe,
                     &pipeFailed))
        return pipeFailed ? CString(L"Error: Unable to create pipe.") : unableToExecute;

    std::string output;
    if (!shell.ReadOutput(DosCommandTimeoutMs, output))
        return unableToExecute;
    const auto used =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // Compared before subtracting, since the unsigned difference would wrap: 45000 ms used leaves
    // 15000, 60000 or more leaves 0.
    const unsigned left =
        used.count() < DosCommandTimeoutMs ? DosCommandTimeoutMs - static_cast<unsigned>(used.count()) : 0;
    int exitCode = 0;
    // Neither the result nor the exit code matters here: the output is already complete and is
    // returned even if the command failed.
    shell.Wait(left, exitCode);

    CString result = DecodeUtf8OrWindows1252(output);
    result.TrimRight(L"\r\n");
    return result;
}
