/*
 * Checks DosCommand, which runs one program and answers its output, or a text beginning with
 * "Error:" if it can't. The table covers decoding, line ends and refused names. The other tests
 * show that error output is included, that arguments never pass through a shell, and what happens
 * when no pipe can be made.
 */
#include "foundation/system/processes/DosCommand.h"

#include "../CStringPrinter.h"
#include "../files/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

TEST(DosCommand, AnswersWhatTheCommandWrote)
{
    struct Case
    {
        const wchar_t* name;
        const wchar_t* arguments;
        const wchar_t* expected;
    };
    // The name must be a plain program name: one with a semicolon, a space or a $ is refused
    // before it could act as shell code. Line ends at the end of the output are removed, so
    // "a\r\n\n" answers "a".
    const Case cases[] = {
        {L"", L"any arguments", L"Error: Empty command name."},
        {L"echo", L"", L""},
        {L"echo", L"Hello, World!", L"Hello, World!"},
        {L"printf", L"\"a\\r\\n\\n\"", L"a"},
        {L"printf", L"\\303\\244", L"\u00e4"}, // UTF-8 output
        {L"printf", L"\\344", L"\u00e4"},      // not UTF-8: Windows-1252
        {L"printf", L"\\200", L"\u20ac"},
        {L"echo;rm", L"x", L"Error: Unable to execute command."},
        {L"echo x", L"", L"Error: Unable to execute command."},
        {L"$(id)", L"", L"Error: Unable to execute command."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DosCommand(c.name, c.arguments), CString(c.expected))
            << ToUTF8(c.name) << " " << ToUTF8(c.arguments);
}

TEST(DosCommand, StandardErrorIsPartOfTheAnswer)
{
    const CString answer = DosCommand(L"invalidCommand", L"some invalid arguments");
    // The message about the missing program is written to standard error, so finding it shows that
    // this stream is read too.
    EXPECT_NE(answer.Find(L"not found"), -1) << ToUTF8(answer);
    EXPECT_NE(DosCommand(L"echo", L"Test1"), DosCommand(L"echo", L"Test2"));
}

TEST(DosCommand, ArgumentsAreWordsThatNoShellReads)
{
    CScratchFolder folder;
    const std::string victim = folder / "x";
    CScratchFolder::Write(victim, "bleibt");
    // The quotes only hold "a; rm ..." together as one word and are dropped. If a shell read the
    // rest, the first file would be deleted or the one ending in 2 would appear.
    const CString arguments = FromUTF8("\"a; rm " + victim + "\" $(touch " + victim + "2) `id`");
    EXPECT_EQ(DosCommand(L"echo", arguments), FromUTF8("a; rm " + victim + " $(touch " + victim + "2) `id`"));
    EXPECT_TRUE(std::filesystem::exists(victim));
    EXPECT_FALSE(std::filesystem::exists(victim + "2"));
}

TEST(DosCommand, NoPipeWhenTheProcessHasNoDescriptorLeft)
{
    rlimit kept{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &kept), 0);
    rlimit low = kept;
    // Only the soft limit is lowered, so the old value can be set again without special rights. A
    // small limit also keeps the loop below short.
    low.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> taken;
    // Opens the null device until that fails, which leaves no descriptor free for the pipe.
    for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(fd);
    const CString answer = DosCommand(L"echo", L"x");
    // The descriptors and the limit are given back before the answer is checked, so a failure does
    // not leave the test program without descriptors.
    for (int fd : taken)
        close(fd);
    setrlimit(RLIMIT_NOFILE, &kept);
    EXPECT_EQ(answer, CString(L"Error: Unable to create pipe."));
}
