// A program picked in the file dialog, as it goes into the definition's command line: a
// path with a blank in double quotes, so that splitting the line gives it back whole; a
// path with a blank and a double quote refused, as the line cannot hold it.
#include "export/PickedProgram.h"
#include "foundation/text/program/CommandLine.h"

#include <gtest/gtest.h>

TEST(PickedProgramTest, APathWithABlankIsQuotedAndSplitsBackIntoOneProgram)
{
    const struct
    {
        const wchar_t* path;
        bool taken;
        const wchar_t* commandLine;
    } cases[] = {
        {L"/opt/my tools/run.sh", true, L"\"/opt/my tools/run.sh\""},
        {L"/usr/bin/env", true, L"/usr/bin/env"},
        {L"/opt/a\"b", true, L"/opt/a\"b"},
        {L"/opt/a \"b", false, L"vorher"},
        {L"/opt/x  y/", true, L"\"/opt/x  y/\""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << CString(c.path).str());
        CString commandLine = L"vorher";
        EXPECT_EQ(ProgramCommandForPath(c.path, commandLine), c.taken);
        EXPECT_EQ(commandLine, CString(c.commandLine));
        if (!c.taken)
            continue;
        const std::vector<CommandLineParam> params = SplitCommandLine(commandLine);
        ASSERT_EQ(params.size(), 1u);
        EXPECT_EQ(params[0].text, CString(c.path));
    }
}
