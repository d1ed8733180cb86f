#pragma once
// Puts a given command line in the place of the program's for its lifetime, with the
// option names the case uses, and then puts the program's back.

#include "foundation/text/program/CommandLine.h"

#include <vector>

class CCommandLineMock
{
public:
    explicit CCommandLineMock(const CString& commandLine, std::vector<CString> optionNames = {});
    ~CCommandLineMock();
    CCommandLineMock(const CCommandLineMock&) = delete;
    CCommandLineMock& operator=(const CCommandLineMock&) = delete;

private:
    CommandLineState m_kept;
};

// The state a mock installs: the text split into tokens, and the option names.
CommandLineState CommandLineStateOf(const CString& commandLine, std::vector<CString> optionNames);
