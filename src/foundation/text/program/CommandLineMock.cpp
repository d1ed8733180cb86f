/*
 * Swaps a whole state in on construction and moves the former one back on destruction; nested
 * mocks therefore have to end in reverse order of their creation.
 */
#include "foundation/text/program/CommandLineMock.h"

CommandLineState CommandLineStateOf(const CString& commandLine, std::vector<CString> optionNames)
{
    CommandLineState state;
    state.params = SplitCommandLine(commandLine);
    state.extraOptions = std::move(optionNames);
    return state;
}

CCommandLineMock::CCommandLineMock(const CString& commandLine, std::vector<CString> optionNames)
    : m_kept(ExchangeProgramCommandLine(CommandLineStateOf(commandLine, std::move(optionNames))))
{
}

CCommandLineMock::~CCommandLineMock()
{
    ExchangeProgramCommandLine(std::move(m_kept));
}
