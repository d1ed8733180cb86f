#pragma once
// The program's command line, kept in one place: set once at start from the
// arguments, read through these questions from anywhere. Options are written with
// "-" or "/" in front and compared without regard to case; since absolute paths
// begin with "/", a word is an option only when it names a known option, and every
// other word ("/home/u/p.orp" included) is a file name.

#include "platform/Arrays.h"
#include "platform/CString.h"

#include <vector>

struct CommandLineParam
{
    CString text;      // without enclosing double quotes
    int position = 0;  // index of the first character, an opening quote included
    bool quoted = false;
};

// Splits at blanks; a double quote at the start of a token quotes it up to the next
// double quote (or the end of the text).
void SplitCommandLine(const CString& text, CArray<CommandLineParam>& params);
std::vector<CommandLineParam> SplitCommandLine(const CString& text);

// What the questions below read: the tokens, and the option names known beyond the
// program's own list (installed by tests together with their command line).
struct CommandLineState
{
    std::vector<CommandLineParam> params;
    std::vector<CString> extraOptions;
};

// Each argument is one unquoted token.
void SetProgramCommandLine(const std::vector<CString>& arguments);
void SetProgramCommandLine(const CString& text);
// Installs a state and answers the one it replaced.
CommandLineState ExchangeProgramCommandLine(CommandLineState state);

// A token equals "-" or "/" followed by the name, in capitals.
BOOL HasParam(CString name);
// The word stands anywhere in the command line, in any mix of upper and lower case, with
// or without "-" or "/" in front, alone or inside a longer token.
BOOL CommandLineContains(CString word);
// The first token that is neither empty nor an option.
BOOL GetFilenameParameter(CString& fileName);
// The token at the index, options counted; empty outside the command line.
CString GetParam(int index);
// The token after the option; the default when the option is missing or the next
// token is another option. A quoted token is always a value.
CString GetStringParam(CString name, CString defaultValue);
