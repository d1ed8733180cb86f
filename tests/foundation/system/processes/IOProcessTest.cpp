/*
 * Runs real child processes through a small subclass of CIOProcess and checks what passes through
 * their three standard streams, how they end and what their destruction leaves behind. A worker
 * started by the constructor delivers output to OnOutputChunk, while the test thread polls the
 * state and the collected bytes until they match or the wait runs out. The first test starts no
 * process and checks only how texts are joined.
 */
#include "foundation/system/processes/IOProcess.h"

#include "../CStringPrinter.h"
#include "NoChildLeft.h"
#include "support/core/WaitBound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace
{
// Keeps every byte of the standard output.
class CCollectingProcess : public CIOProcess
{
public:
    CCollectingProcess() = default;
    CCollectingProcess(const CString& program, std::vector<CString> arguments)
    {
        m_ApplicationName = program;
        m_Arguments = std::move(arguments);
        // Program and arguments are set first, because the worker may use them as soon as it runs.
        StartThread();
    }
    // The worker is stopped here and not left to the base class, since after this body a virtual
    // call would no longer reach this class's OnOutputChunk.
    ~CCollectingProcess() override { StopWorker(); }

    void OnOutputChunk(const char* bytes, size_t count) override
    {
        // The same lock guards the copy made in Received(), which the test thread may ask for
        // while output arrives.
        std::lock_guard<std::recursive_mutex> lock(m_TextLock);
        m_Pending.append(bytes, count);
    }

    std::string Received() const
    {
        std::lock_guard<std::recursive_mutex> lock(m_TextLock);
        return m_Pending;
    }

    bool WaitForState(LONG state) const
    {
        return WaitUntil([&] { return GetState() == state; });
    }

    bool WaitForOutput(const std::string& expected) const
    {
        return WaitUntil([&] { return Received() == expected; });
    }
};

class IOProcessTest : public ChildProcessTest
{
};
} // namespace

TEST(IOProcessTexts, OutputTextsAreLinesUnlessAPartContinuesOne)
{
    CCollectingProcess lines;
    lines.OnOutputText(L"a");
    lines.OnOutputText(L"b");
    EXPECT_EQ(lines.GetOutputText(), CString(L"a\nb"));

    CCollectingProcess part;
    part.OnOutputPart(L"a");
    // OnOutputPart leaves its line open, so "b" joins "a"; "c" then begins a new line, giving
    // "ab\nc".
    part.OnOutputText(L"b");
    part.OnOutputText(L"c");
    EXPECT_EQ(part.GetOutputText(), CString(L"ab\nc"));

    CCollectingProcess errors;
    errors.OnErrorText(L"x");
    errors.OnErrorText(L"y");
    EXPECT_EQ(errors.GetErrorText(), CString(L"xy"));
}

TEST_F(IOProcessTest, CollectsOutputAndErrorUntilTheChildEnds)
{
    // The octal bytes 303 244 are the UTF-8 form of U+00E4, so the error text is checked for
    // decoding as well.
    CCollectingProcess process(L"/bin/sh", {L"-c", L"printf 'out\\n'; printf 'f\\303\\244hler' >&2"});
    ASSERT_TRUE(process.WaitForState(CIOProcess::StateEnded));
    EXPECT_EQ(process.Received(), "out\n");
    EXPECT_EQ(process.GetErrorText(), CString(L"f\u00e4hler"));
}

TEST_F(IOProcessTest, InputReachesTheChildAsUtf8)
{
    CCollectingProcess process(L"cat", {});
    ASSERT_TRUE(process.WaitForState(CIOProcess::StateRunning));
    process.WriteInput(L"gr\u00fc\u00df \u20ac\n");
    EXPECT_TRUE(process.WaitForOutput("gr\xC3\xBC\xC3\x9F \xE2\x82\xAC\n"));
}

TEST_F(IOProcessTest, OutputLargerThanOneReadArrivesWhole)
{
    CCollectingProcess process(L"/bin/sh",
                               {L"-c", L"i=0; while [ $i -lt 3000 ]; do echo 0123456789; i=$((i+1)); done"});
    ASSERT_TRUE(process.WaitForState(CIOProcess::StateEnded));
    // Each echo writes ten digits and a line feed, 11 bytes, so 3000 rounds make 33000 bytes.
    EXPECT_EQ(process.Received().size(), 3000u * 11u);
}

TEST_F(IOProcessTest, AProgramThatCannotStartEndsTheBody)
{
    CCollectingProcess process(L"/nonexistent/orva-no-such-program", {});
    EXPECT_TRUE(process.WaitForState(CIOProcess::StateEnded));
    EXPECT_EQ(process.GetChildPid(), -1);
}

TEST_F(IOProcessTest, WritingToAChildThatHasEndedDoesNotEndTheProgram)
{
    CCollectingProcess process(L"/bin/sh", {L"-c", L"exit 0"});
    ASSERT_TRUE(process.WaitForState(CIOProcess::StateEnded));
    for (int i = 0; i < 20; ++i)
        process.WriteInput(L"nobody reads this\n");
    // A write to a pipe without a reader raises SIGPIPE; none may be left pending, or it would
    // strike once the signal is unblocked.
    sigset_t pending;
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

TEST_F(IOProcessTest, DestroyingEndsAChildThatKeepsRunningAndWhatItStarted)
{
    // Both ids are kept outside the block, as they are needed after the destructor has run.
    pid_t child = -1;
    pid_t grandchild = -1;
    {
        // The shell ignores the end of its input and SIGTERM; its sleep runs on.
        CCollectingProcess process(L"/bin/sh", {L"-c", L"trap '' TERM; sleep 30 & echo $!; wait"});
        ASSERT_TRUE(process.WaitForState(CIOProcess::StateRunning));
        // echo ends the number with a line feed, so once that has arrived the id of the background
        // sleep is complete.
        WaitUntil([&process] { return process.Received().find('\n') != std::string::npos; });
        ASSERT_NE(process.Received().find('\n'), std::string::npos);
        grandchild = static_cast<pid_t>(std::stoi(process.Received()));
        child = process.GetChildPid();
        ASSERT_GT(child, 0);
        EXPECT_TRUE(IsRunning(child));
        EXPECT_TRUE(IsRunning(grandchild));
    }
    EXPECT_FALSE(IsRunning(child));
    // The child must be gone when the destructor returns, but the grandchild gets a moment to end.
    EXPECT_TRUE(EndsSoon(grandchild));
}
