// The shell's tables as two separate runs of a small program print them.

#include "platform/CString.h"
#include "shell/RecordClipboardFormats.h"
#include "shell/RegisteredMessages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
// Starts a new process on each call and returns its complete lines; text after the last line break
// is dropped. If the process can't be started the list is empty, which the callers' checks then
// report.
std::vector<std::string> ProbeOutput()
{
    std::vector<std::string> lines;
    FILE* pipe = popen(ORVA_SHELL_TABLES_PROBE, "r");
    if (pipe == nullptr)
        return lines;
    std::string line;
    // The character stays an int, so that EOF differs from the byte 0xFF.
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe))
    {
        if (c != '\n')
        {
            line += static_cast<char>(c);
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    EXPECT_EQ(pclose(pipe), 0);
    return lines;
}

// The "name=value" lines before and after the start-up step.
struct ProbeValues
{
    std::map<std::string, std::string> before;
    std::map<std::string, std::string> after;
};

// Fills "before" until the marker line, then "after". Only the first equals sign splits a line, so
// a value may contain more of them, and "HelpTopic=" yields an empty value.
ProbeValues Parse(const std::vector<std::string>& lines)
{
    ProbeValues values;
    std::map<std::string, std::string>* current = &values.before;
    for (const std::string& line : lines)
    {
        if (line == "-- after start-up")
        {
            current = &values.after;
            continue;
        }
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            (*current)[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

// Windows gives registered messages and clipboard formats numbers from 0xC000 to 0xFFFF, in
// decimal 49152 to 65535. Text that isn't a number makes stoul throw, which fails the test.
bool IsRegisteredNumber(const std::string& text)
{
    const unsigned long number = std::stoul(text);
    return number >= 0xC000 && number <= 0xFFFF;
}
} // namespace

TEST(ShellTablesProbe, ASecondProcessGetsTheSameNumbers)
{
    const std::vector<std::string> first = ProbeOutput();
    const std::vector<std::string> second = ProbeOutput();
    // Three start values, 48 table entries printed before and after start-up, and the marker line:
    // 3 + 96 + 1 = 100.
    ASSERT_EQ(first.size(), 3u + 2 * (16 + 32) + 1);
    EXPECT_EQ(first, second);
}

TEST(ShellTablesProbe, StaticInitialisationFillsMessagesAndTwentyFormatsAndStartUpTheRest)
{
    const ProbeValues values = Parse(ProbeOutput());
    for (const RegisteredMessage& message : RegisteredMessageTable())
    {
        const std::string name = ToUTF8(message.name);
        ASSERT_TRUE(values.before.contains(name)) << name;
        EXPECT_TRUE(IsRegisteredNumber(values.before.at(name))) << name;
        // Start-up must not register a name anew with another number.
        EXPECT_EQ(values.after.at(name), values.before.at(name)) << name;
    }
    for (const RecordClipboardFormat& format : RecordClipboardFormatTable())
    {
        const std::string name = ToUTF8(format.name);
        ASSERT_TRUE(values.before.contains(name)) << name;
        if (format.atStaticInitialisation)
        {
            EXPECT_TRUE(IsRegisteredNumber(values.before.at(name))) << name;
            EXPECT_EQ(values.after.at(name), values.before.at(name)) << name;
        }
        else
        {
            // Formats left to the start-up step are printed as 0 until it has run.
            EXPECT_EQ(values.before.at(name), "0") << name;
            EXPECT_TRUE(IsRegisteredNumber(values.after.at(name))) << name;
        }
    }
}

TEST(ShellTablesProbe, StartValuesOfTheShell)
{
    const ProbeValues values = Parse(ProbeOutput());
    EXPECT_EQ(values.before.at("HelpTopic"), "");
    EXPECT_EQ(values.before.at("ProjectTreeWidth"), "300");
    EXPECT_EQ(values.before.at("RefillReconcileSwitch"), "1");
}
