/*
 * Checks how a command line is cut into tokens and how options, their values and file names are
 * read from those tokens. Apart from the splitting, the queries take no command line but read one
 * state shared by the whole program. CCommandLineMock replaces that state while it lives and puts
 * the former one back, so each mock must exist before the query it serves.
 */
#include "foundation/text/program/CommandLine.h"
#include "foundation/text/program/CommandLineCases.h"
#include "foundation/text/program/CommandLineMock.h"

#include <gtest/gtest.h>

TEST(CommandLine, SplitCommandLineTokens)
{
    CArray<CommandLineParam> params;
    // A leftover entry, to show that splitting empties the array first.
    params.Add({L"alt", 0, false});
    // Positions count from 0 and point at the opening quote of a quoted token. A quote right
    // behind a closing one starts a new token, as with "d" at 9, while a quote inside an unquoted
    // token is a plain character. Empty quotes give an empty token, and a missing closing quote
    // lets the token run to the end.
    SplitCommandLine(L"  a \"b c\"\"d\" e\"f \"\" \"open", params);
    ASSERT_EQ(params.GetSize(), 6);
    const struct
    {
        const wchar_t* text;
        int position;
        bool quoted;
    } expected[] = {
        {L"a", 2, false}, {L"b c", 4, true}, {L"d", 9, true}, {L"e\"f", 13, false}, {L"", 17, true}, {L"open", 20, true},
    };
    for (INT_PTR i = 0; i < params.GetSize(); ++i)
    {
        EXPECT_EQ(params[i].text, CString(expected[i].text)) << i;
        EXPECT_EQ(params[i].position, expected[i].position) << i;
        EXPECT_EQ(params[i].quoted, expected[i].quoted) << i;
    }
    EXPECT_EQ(SplitCommandLine(L"a\tb").size(), 1u); // tabs do not separate
    SplitCommandLine(L"   ", params);
    EXPECT_TRUE(params.IsEmpty());
}

TEST(CommandLine, FilenameParameterCases)
{
    for (const FilenameParameterCase& c : FilenameParameterCases())
    {
        CCommandLineMock mock(c.commandLine, c.options);
        // The preset value shows that the name is left alone when no file name is found.
        CString name = L"unverändert";
        EXPECT_EQ(GetFilenameParameter(name), c.expectedResult) << ToUTF8(c.commandLine);
        EXPECT_EQ(name, c.expectedResult ? CString(c.expectedName) : CString(L"unverändert")) << ToUTF8(c.commandLine);
    }
}

TEST(CommandLine, GetParamCases)
{
    for (const GetParamCase& c : GetParamCases())
    {
        CCommandLineMock mock(c.commandLine);
        EXPECT_EQ(GetParam(c.index), CString(c.expected)) << ToUTF8(c.commandLine) << " " << c.index;
    }
}

TEST(CommandLine, StringParamCases)
{
    for (const StringParamCase& c : StringParamCases())
    {
        CCommandLineMock mock(c.commandLine, c.options);
        EXPECT_EQ(GetStringParam(c.option, c.defaultValue), CString(c.expected)) << ToUTF8(c.description);
    }
}

TEST(CommandLine, HasParamMatchesWholeTokensWithoutCase)
{
    // One leading "-" or "/" is taken off and the rest must equal the name, which is why "--test"
    // fails. Quotes around the token make no difference.
    const struct
    {
        const wchar_t* commandLine;
        BOOL expected;
    } cases[] = {
        {L"/TEST", TRUE}, {L"-Test", TRUE}, {L"\"-test\"", TRUE}, {L"x.orp /test", TRUE},
        {L"--test", FALSE}, {L"-test2", FALSE}, {L"-tests", FALSE}, {L"test", FALSE}, {L"", FALSE},
    };
    for (const auto& c : cases)
    {
        CCommandLineMock mock(c.commandLine);
        EXPECT_EQ(HasParam(L"test"), c.expected) << ToUTF8(c.commandLine);
    }
    CCommandLineMock umlauts(L"-ÜBUNG");
    EXPECT_TRUE(HasParam(L"übung"));
}

TEST(CommandLine, ContainsFindsTheWordAnywhereWithoutCase)
{
    // Looser than HasParam: the word needs no sign before it and may be part of a longer token,
    // but a blank within it breaks it.
    const struct
    {
        const wchar_t* commandLine;
        BOOL expected;
    } cases[] = {
        {L"-NOWEBVIEWER", TRUE},
        {L"/nowebviewer", TRUE},
        {L"NoWebViewer", TRUE},
        {L"--nowebviewer", TRUE},
        {L"/home/u/Akten.orp -LOG -nowebviewer", TRUE},
        {L"\"x y.orp\" NOWEBVIEWER", TRUE},
        {L"-NOWEBVIEWERS", TRUE},
        {L"-NOWEB VIEWER", FALSE},
        {L"-LOG /home/u/Akten.orp", FALSE},
        {L"", FALSE},
    };
    for (const auto& c : cases)
    {
        CCommandLineMock mock(c.commandLine);
        EXPECT_EQ(CommandLineContains(L"NOWEBVIEWER"), c.expected) << ToUTF8(c.commandLine);
    }
    CCommandLineMock umlauts(L"-ÜBUNG");
    EXPECT_TRUE(CommandLineContains(L"übung"));
}

// Absolute paths begin with "/": only known options count as options.
TEST(CommandLine, PathsAreFileNamesNotOptions)
{
    {
        CCommandLineMock mock(L"-LOG /home/u/p.orp");
        CString name;
        ASSERT_TRUE(GetFilenameParameter(name));
        EXPECT_EQ(name, CString(L"/home/u/p.orp"));
        // The same token serves twice, as the file name and as the value of the option before it.
        EXPECT_EQ(GetStringParam(L"LOG", L"kein"), CString(L"/home/u/p.orp"));
    }
    {
        CCommandLineMock mock(L"/noupdate /tmp/a.orp -check");
        CString name;
        ASSERT_TRUE(GetFilenameParameter(name));
        EXPECT_EQ(name, CString(L"/tmp/a.orp"));
        EXPECT_EQ(GetStringParam(L"NOUPDATE", L"kein"), CString(L"/tmp/a.orp"));
        EXPECT_TRUE(HasParam(L"CHECK"));
    }
}

TEST(CommandLine, ValuesThatLookLikeOptions)
{
    // "-5" names no known option and so passes as the value of "a". "-x" is known, which leaves
    // "b" with the default, and "c" has nothing behind it.
    CCommandLineMock mock(L"-a -5 -b -x -c", {L"a", L"b", L"c", L"x"});
    EXPECT_EQ(GetStringParam(L"a", L"d"), CString(L"-5"));
    EXPECT_EQ(GetStringParam(L"b", L"d"), CString(L"d"));
    EXPECT_EQ(GetStringParam(L"c", L"d"), CString(L"d"));
    EXPECT_EQ(GetStringParam(L"missing", L"d"), CString(L"d"));
}

TEST(CommandLine, ArgumentsFromTheProgramStartAreUnquotedTokens)
{
    // No mock here, so the state is saved and put back by hand. Only EXPECT checks may stand in
    // between: a failing ASSERT would leave the test early and hand these arguments on to later
    // tests.
    const CommandLineState kept = ExchangeProgramCommandLine({});
    // Each entry is a token as it stands, so the blank in the path does not split it. The single
    // string further down is split and needs its quotes.
    SetProgramCommandLine(std::vector<CString>{L"-LOG", L"/home/u/Meine Akte.orp"});
    CString name;
    EXPECT_TRUE(HasParam(L"log"));
    EXPECT_TRUE(GetFilenameParameter(name));
    EXPECT_EQ(name, CString(L"/home/u/Meine Akte.orp"));
    EXPECT_EQ(GetParam(1), CString(L"/home/u/Meine Akte.orp"));
    SetProgramCommandLine(CString(L"-Dokusize \"a b\""));
    EXPECT_EQ(GetStringParam(L"dokusize", L""), CString(L"a b"));
    ExchangeProgramCommandLine(kept);
}

TEST(CommandLine, TheMockPutsTheProgramsCommandLineBack)
{
    // Mocks may be nested: the end of the inner one brings back the outer line, not the program's
    // own.
    CCommandLineMock outer(L"-outer", {L"outer"});
    {
        CCommandLineMock inner(L"-inner datei", {L"inner"});
        EXPECT_TRUE(HasParam(L"inner"));
        EXPECT_FALSE(HasParam(L"outer"));
    }
    EXPECT_TRUE(HasParam(L"outer"));
    EXPECT_EQ(GetParam(0), CString(L"-outer"));
}
