/*
 * Runs small shell scripts as external tools through RunAndCaptureFirstLine and checks its two
 * results: the bool and the first output line in the caller's CString. The cases range from
 * decoding and argument splitting to tools that fail, hang or write more than a pipe holds. Tests
 * that preload the output with "alt" prove that old text is replaced even when there is no line to
 * report.
 */
#include "options/RunAndCaptureFirstLine.h"

#include "FakeToolFolder.h"

#include <chrono>

namespace
{
class RunAndCaptureFirstLineTest : public FakeToolFolder
{
};

struct OutputCase
{
    const char* name;
    const char* script;
    const wchar_t* firstLine;
};

// The octal escapes are raw bytes. \303\274 and \303\237 are ü and ß in UTF-8; \374, \337 and \200
// are not valid UTF-8 and give ü, ß and € as Windows-1252.
const OutputCase g_outputCases[] = {
    {"version line", "echo 'tesseract 5.3.0'; echo ' leptonica-1.82.0'", L"tesseract 5.3.0"},
    {"blanks and CR trimmed", "printf '  v 1.0 \\r\\nzweite\\r\\n'", L"v 1.0"},
    {"standard error on the same pipe", "echo 'auf stderr' >&2", L"auf stderr"},
    {"no line end", "printf 'ohne Zeilenende'", L"ohne Zeilenende"},
    {"UTF-8", "printf 'Gr\\303\\274\\303\\237e\\n'", L"Grüße"},
    {"Windows-1252 when not UTF-8", "printf 'Gr\\374\\337e \\200\\n'", L"Grüße €"},
    {"nothing written", "true", L""},
};
} // namespace

TEST_F(RunAndCaptureFirstLineTest, KeepsTheFirstLineOfWhatTheToolWrites)
{
    for (const OutputCase& c : g_outputCases)
    {
        SCOPED_TRACE(c.name);
        const CString tool = WriteTool("tool", c.script);
        CString output = L"alt";
        EXPECT_TRUE(RunAndCaptureFirstLine(tool, L"--version", output));
        EXPECT_EQ(output, c.firstLine);
    }
}

TEST_F(RunAndCaptureFirstLineTest, TrueOnlyForExitCodeZero)
{
    CString output;
    EXPECT_FALSE(RunAndCaptureFirstLine(WriteTool("tool", "echo kaputt; exit 1"), L"", output));
    // The exit code decides the return value alone: the line of a failed tool is still handed
    // over.
    EXPECT_EQ(output, L"kaputt");
    EXPECT_FALSE(RunAndCaptureFirstLine(WriteTool("tool", "exit 3"), L"", output));
    // $$ is the script's own process id, so it dies by a signal and has no exit code.
    EXPECT_FALSE(RunAndCaptureFirstLine(WriteTool("tool", "kill -9 $$"), L"", output));
}

TEST_F(RunAndCaptureFirstLineTest, ProgramThatCannotStartFails)
{
    CString output = L"alt";
    EXPECT_FALSE(RunAndCaptureFirstLine(At("fehlt"), L"--version", output));
    EXPECT_EQ(output, L"");
    WriteFile("nicht-ausfuehrbar", "#!/bin/sh\necho x\n");
    EXPECT_FALSE(RunAndCaptureFirstLine(At("nicht-ausfuehrbar"), L"--version", output));
}

TEST_F(RunAndCaptureFirstLineTest, ArgumentsAreSplitAtBlanksAndNoShellReadsThem)
{
    const CString tool = WriteTool("tool", "echo \"$#|$1|$2\"");
    CString output;
    EXPECT_TRUE(RunAndCaptureFirstLine(tool, L"  --a   $(touch${IFS}boese) ", output));
    // Two arguments arrive, so leading, trailing and repeated blanks make no empty ones.
    EXPECT_EQ(output, L"2|--a|$(touch${IFS}boese)");
    EXPECT_FALSE(Exists("boese"));
}

TEST_F(RunAndCaptureFirstLineTest, HangingToolIsEndedAfterTheTimeOutWithEverythingItStarted)
{
    // Both process ids are written to files before the script blocks in wait, so the test can look
    // for them afterwards.
    const CString tool =
        WriteTool("tool", "echo $$ > " + Native("shell.pid") + "\necho vorher\nsleep 30 &\necho $! > " +
                              Native("sleep.pid") + "\nwait");
    CString output = L"alt";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunAndCaptureFirstLine(tool, L"--version", output, 300));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // "vorher" was written before the hang, yet a time-out leaves the output empty.
    EXPECT_EQ(output, L"");
    const pid_t shell = ReadPid("shell.pid");
    const pid_t sleeper = ReadPid("sleep.pid");
    ASSERT_GT(shell, 0);
    ASSERT_GT(sleeper, 0);
    EXPECT_TRUE(EndsSoon(shell));
    // The sleep is a child of the shell; ending the shell alone would leave it running for 30
    // seconds.
    EXPECT_TRUE(EndsSoon(sleeper));
}

// A pipe holds 64 KB; a tool that writes more must not be stopped by a full pipe.
TEST_F(RunAndCaptureFirstLineTest, LongOutputIsReadWhileTheToolRuns)
{
    const CString tool =
        WriteTool("tool", "echo 'tesseract 5.3.0'; head -c 204800 /dev/zero | tr '\\0' 'x'; exit 0");
    CString output;
    EXPECT_TRUE(RunAndCaptureFirstLine(tool, L"--version", output, 3000));
    EXPECT_EQ(output, L"tesseract 5.3.0");
}

TEST_F(RunAndCaptureFirstLineTest, OnlyTheFirst511BytesCount)
{
    CString output;
    ASSERT_TRUE(
        RunAndCaptureFirstLine(WriteTool("tool", "head -c 600 /dev/zero | tr '\\0' 'a'"), L"", output));
    EXPECT_EQ(output, CString(L'a', 511));

    // 510 letters, then a two-byte character cut by the limit: still read as UTF-8.
    ASSERT_TRUE(RunAndCaptureFirstLine(
        WriteTool("tool", "head -c 510 /dev/zero | tr '\\0' 'a'; printf '\\303\\244\\303\\244'"), L"",
        output));
    // The 511 bytes end after \303, the first half of ä. That half is dropped; a fallback to
    // Windows-1252 would show it as Ã.
    EXPECT_EQ(output, CString(L'a', 510));
}
