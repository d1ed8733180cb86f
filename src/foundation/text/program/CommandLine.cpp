/*
 * Cuts a command line into tokens and answers questions about them from one shared state behind a
 * mutex. Both setters build a whole state, with no extra options, and swap it in through
 * ExchangeProgramCommandLine; each question then works on a copy taken by CurrentState.
 */
#include "foundation/text/program/CommandLine.h"

#include "foundation/text/casing/CaseConversion.h"

#include <iterator>
#include <mutex>

namespace
{
// The options the program itself asks for.
const wchar_t* const kProgramOptions[] = {L"NOUPDATE", L"LOG", L"Test", L"Dokusize", L"check", L"NOWEBVIEWER"};

std::mutex g_mutex;
CommandLineState g_state;

// Returns a copy, so the lock is held only for the copying and a swap by another thread cannot
// pull the tokens from under a caller's loop.
CommandLineState CurrentState()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_state;
}

CString Upper(CString text)
{
    ToUpper(text);
    return text;
}

// The length test comes first: it keeps the indexing out of an empty text and leaves a lone "-" or
// "/" an ordinary word.
bool HasOptionPrefix(const CString& text)
{
    return text.GetLength() >= 2 && (text[0] == L'-' || text[0] == L'/');
}

// Whether the token names a known option: the program's, the test's, or the one asked for.
bool IsOptionToken(const CString& text, const CommandLineState& state, const CString& askedName)
{
    if (!HasOptionPrefix(text))
        return false;
    const CString name = Upper(text.Mid(1));
    // The asked name counts even when no list holds it, so in "-x -x" the second token is no value
    // for x.
    if (!askedName.IsEmpty() && name == Upper(askedName))
        return true;
    for (const wchar_t* option : kProgramOptions)
        if (name == Upper(option))
            return true;
    for (const CString& option : state.extraOptions)
        if (name == Upper(option))
            return true;
    return false;
}
} // namespace

void SplitCommandLine(const CString& text, CArray<CommandLineParam>& params)
{
    params.RemoveAll();
    for (const CommandLineParam& param : SplitCommandLine(text))
        params.Add(param);
}

std::vector<CommandLineParam> SplitCommandLine(const CString& text)
{
    std::vector<CommandLineParam> params;
    const std::wstring& s = text.str();
    size_t i = 0;
    while (true)
    {
        while (i < s.size() && s[i] == L' ')
            ++i;
        if (i >= s.size())
            return params;
        CommandLineParam param;
        // In the text x "a b" c the three tokens get the positions 0, 2 and 8.
        param.position = static_cast<int>(i);
        param.quoted = s[i] == L'"';
        std::wstring token;
        if (param.quoted)
        {
            ++i;
            while (i < s.size() && s[i] != L'"')
                token += s[i++];
            // Steps over the closing quote, which would otherwise open a new token; an unclosed
            // token ends with the text and has none.
            if (i < s.size())
                ++i;
        }
        else
        {
            while (i < s.size() && s[i] != L' ')
                token += s[i++];
        }
        param.text = CString(std::move(token));
        params.push_back(std::move(param));
    }
}

void SetProgramCommandLine(const std::vector<CString>& arguments)
{
    CommandLineState state;
    int position = 0;
    for (const CString& argument : arguments)
    {
        state.params.push_back({argument, position, false});
        // Positions are those in the arguments joined by single blanks: "ab" and "c" get 0 and 3.
        position += argument.GetLength() + 1;
    }
    ExchangeProgramCommandLine(std::move(state));
}

void SetProgramCommandLine(const CString& text)
{
    CommandLineState state;
    state.params = SplitCommandLine(text);
    ExchangeProgramCommandLine(std::move(state));
}

CommandLineState ExchangeProgramCommandLine(CommandLineState state)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::swap(g_state, state);
    return state;
}

BOOL HasParam(CString name)
{
    const CString upperName = Upper(name);
    const CString dash = L"-" + upperName;
    const CString slash = L"/" + upperName;
    for (const CommandLineParam& param : CurrentState().params)
    {
        const CString token = Upper(param.text);
        if (token == dash || token == slash)
            return TRUE;
    }
    return FALSE;
}

BOOL CommandLineContains(CString word)
{
    // The tokens are joined without their quotes, so "Test" is also found in "latest.txt", while a
    // word without a blank cannot match across two tokens.
    CString line;
    for (const CommandLineParam& param : CurrentState().params)
        line += param.text + L" ";
    return Upper(line).Find(Upper(word)) >= 0 ? TRUE : FALSE;
}

BOOL GetFilenameParameter(CString& fileName)
{
    const CommandLineState state = CurrentState();
    for (const CommandLineParam& param : state.params)
    {
        // Values of options are not told apart here: with file a known option, "-file a.txt b.txt"
        // answers a.txt.
        if (param.text.IsEmpty() || IsOptionToken(param.text, state, CString()))
            continue;
        fileName = param.text;
        return TRUE;
    }
    // fileName keeps what the caller passed in.
    return FALSE;
}

CString GetParam(int index)
{
    const CommandLineState state = CurrentState();
    if (index < 0 || index >= static_cast<int>(state.params.size()))
        return CString();
    return state.params[static_cast<size_t>(index)].text;
}

CString GetStringParam(CString name, CString defaultValue)
{
    const CommandLineState state = CurrentState();
    const CString upperName = Upper(name);
    const CString dash = L"-" + upperName;
    const CString slash = L"/" + upperName;
    for (auto it = state.params.begin(); it != state.params.end(); ++it)
    {
        const CString token = Upper(it->text);
        if (token != dash && token != slash)
            continue;
        // The first occurrence decides, even when only a later one has a value.
        const auto value = std::next(it);
        if (value == state.params.end())
            return defaultValue;
        if (value->quoted)
            return value->text;
        // A known name means that the value was left out; "-5" or "/home/u" passes as a value
        // unless an option bears that name.
        if (IsOptionToken(value->text, state, name))
            return defaultValue;
        return value->text;
    }
    return defaultValue;
}
