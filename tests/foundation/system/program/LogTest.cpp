/*
 * Writes log lines under a fake clock and compares the resulting day files byte for byte. The log
 * goes to the "orva" folder below XDG_DATA_HOME, and LogEnabled decides whether anything is
 * written. Since that flag, the environment variable and the folder are shared by the whole
 * process, the fixture sets up and restores them around each test. The last test goes through
 * InitStartFlags, where the command line switches the log on.
 */
#include "foundation/system/program/Log.h"

#include "foundation/system/processes/Exec.h"
#include "foundation/system/program/StartFlags.h"
#include "foundation/text/program/CommandLineMock.h"
#include "foundation/text/numbers/LocaleFacts.h"

#include "../jobs/FakeTime.h"
#include "../files/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
class LogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // XDG_DATA_HOME must be set before the tests start, because a std::string cannot be built
        // from a null pointer. The "orva" folder below it is deleted before and after each test.
        m_dataHome = std::getenv("XDG_DATA_HOME");
        std::filesystem::remove_all(LogFolder());
        m_clock.SetLocalNow({2027, 3, 5, 11, 6, 9, 0});
    }
    void TearDown() override
    {
        LogEnabled = FALSE;
        // Restores the path even when a test that redirected it stopped early, and does so before
        // the folder is removed.
        setenv("XDG_DATA_HOME", m_dataHome.c_str(), 1);
        std::filesystem::remove_all(LogFolder());
    }

    std::string LogFolder() const { return m_dataHome + "/orva"; }
    std::string DayFile(const std::string& name = "log2027_03_05.txt") const
    {
        return LogFolder() + "/" + name;
    }
    void At(int hour, int minute, int second) { m_clock.SetLocalNow({2027, 3, 5, hour, minute, second, 0}); }

    CFakeClock m_clock;
    // The expected lines carry dates in German form, such as 05.03.2027, so the locale is fixed
    // for the whole test.
    ScopedLocaleOverride m_germany{CString(L"de-DE")};
    std::string m_dataHome;
};

// The UTF-8 byte order mark, expected once at the start of each day file and not before later
// lines.
const std::string Bom = "\xEF\xBB\xBF";
} // namespace

TEST_F(LogTest, WritesTheGoldenDayFile)
{
    // tests/data/system/log2027_03_05.txt was made with
    // printf '\xEF\xBB\xBF05.03.2027 11:06:09 Start program\r\n11:06:10 Gr\xC3\xB6\xC3\x9Fe: 5
    // \xE2\x82\xAC\r\n'
    LogEnabled = TRUE;
    WriteLog(L"Start program");
    At(11, 6, 10);
    WriteLog(L"Gr\u00f6\u00dfe: 5 \u20ac");
    EXPECT_EQ(CScratchFolder::Read(DayFile()),
              CScratchFolder::Read(ORVA_TEST_DATA "/system/log2027_03_05.txt"));
}

TEST_F(LogTest, LineBreaksAndTabsAreWrittenEscapedOnOneLine)
{
    LogEnabled = TRUE;
    WriteLog(L"erste");
    const struct
    {
        const wchar_t* text;
        const char* line;
    } cases[] = {
        {L"a\r\nb", "11:06:09 a\\r\\nb\r\n"},
        {L"a\tb", "11:06:09 a\\tb\r\n"},
        {L"schon \\n da", "11:06:09 schon \\n da\r\n"},
        {L"", "11:06:09 \r\n"},
    };
    // The first line of a file carries the date, so "erste" takes it up and the cases need only
    // the time.
    std::string expected = Bom + "05.03.2027 11:06:09 erste\r\n";
    for (const auto& c : cases)
    {
        WriteLog(c.text);
        expected += c.line;
    }
    EXPECT_EQ(CScratchFolder::Read(DayFile()), expected);
}

TEST_F(LogTest, TheFirstLineAtMidnightStartsWithTheDateAlone)
{
    LogEnabled = TRUE;
    // At exactly 00:00:00 the date stands without a time; one second later the line has its time
    // again.
    At(0, 0, 0);
    WriteLog(L"Mitternacht");
    At(0, 0, 1);
    WriteLog(L"danach");
    EXPECT_EQ(CScratchFolder::Read(DayFile()), Bom + "05.03.2027 Mitternacht\r\n00:00:01 danach\r\n");
}

TEST_F(LogTest, EachDayHasItsOwnFile)
{
    LogEnabled = TRUE;
    WriteLog(L"vorher");
    // Moving the clock to another day opens a second file, which gets its own mark and date, while
    // the first keeps its single line.
    m_clock.SetLocalNow({2027, 12, 17, 9, 5, 1, 0});
    WriteLog(L"nachher");
    EXPECT_EQ(CScratchFolder::Read(DayFile("log2027_12_17.txt")), Bom + "17.12.2027 09:05:01 nachher\r\n");
    EXPECT_EQ(CScratchFolder::Read(DayFile()), Bom + "05.03.2027 11:06:09 vorher\r\n");
}

TEST_F(LogTest, WithoutTheOptionNoFolderAndNoFileIsMade)
{
    LogEnabled = FALSE;
    for (int i = 0; i < 3; ++i)
        WriteLog(L"nichts");
    EXPECT_FALSE(std::filesystem::exists(LogFolder()));
}

TEST_F(LogTest, ALogThatCannotBeWrittenDropsTheLine)
{
    LogEnabled = TRUE;
    CScratchFolder scratch;
    const std::string notAFolder = scratch / "datei";
    CScratchFolder::Write(notAFolder, "kein Ordner");
    // No folder can be made below a regular file, so the log folder cannot come into being.
    setenv("XDG_DATA_HOME", notAFolder.c_str(), 1);
    WriteLog(L"verloren");
    EXPECT_EQ(CScratchFolder::Read(notAFolder), "kein Ordner");

    // Back to the real path, so that the next failure comes from the day file alone.
    setenv("XDG_DATA_HOME", m_dataHome.c_str(), 1);
    std::filesystem::create_directories(DayFile()); // a folder where the day file belongs
    WriteLog(L"auch verloren");
    EXPECT_TRUE(std::filesystem::is_directory(DayFile()));
}

// One test for everything that touches "log.txt" beside the program, since tests of
// this program may run at the same time and share that folder.
TEST_F(LogTest, StartingWithLogDeletesLogTxtBesideTheProgramAndWritesStartProgram)
{
    const std::string programLog = ToUTF8(GetProgramFolder()) + "log.txt";
    std::filesystem::remove(programLog);
    DeleteProgramLogFile(); // nothing there: nothing happens

    CScratchFolder::Write(programLog, "alt");
    {
        // The mocked command line lasts to the end of the block, so InitStartFlags has to be
        // called inside it. Without the option the old log.txt stays.
        CCommandLineMock commandLine(L"/home/u/Archiv.orp");
        InitStartFlags();
    }
    EXPECT_FALSE(LogEnabled);
    EXPECT_TRUE(std::filesystem::exists(programLog));
    EXPECT_FALSE(std::filesystem::exists(LogFolder()));

    {
        // With the option, the same call enables the log, deletes log.txt and writes the first
        // line of the day file.
        CCommandLineMock commandLine(L"-LOG /home/u/Archiv.orp");
        InitStartFlags();
    }
    EXPECT_TRUE(LogEnabled);
    EXPECT_FALSE(std::filesystem::exists(programLog));
    EXPECT_EQ(CScratchFolder::Read(DayFile()), Bom + "05.03.2027 11:06:09 Start program\r\n");
}
