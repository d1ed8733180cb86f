// The program an import starts before it reads its file: started from its words
// without a shell, waited for under the progress window or not, and how its start
// failure, its exit code, a time-out and the user's Cancel bear on the import.
#include "ImportRunSupport.h"

#include "export/ProgramStep.h"
#include "platform/MessageBox.h"
#include "support/core/WaitBound.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{
class ImportProgramTest : public ImportRunTest
{
protected:
    // Gives each test one record to import and switches the start of the program on; a test then
    // sets the program and changes what it needs.
    ImportProgramTest()
    {
        WriteData(u"1;Anna\n");
        m_pDefinition->SetProgrammVorImport(1);
    }
    // The limit is not part of the fixture's objects and would outlast it, so a limit set by one
    // test is taken back before the next.
    ~ImportProgramTest() override { SetProgramStepWaitLimit(0); }

    // A script that writes its arguments, one a line, then waits and leaves a marker.
    CString RecordingScript(const std::string& pause = "0", int exitCode = 0) const
    {
        // The arguments are written before the pause and the marker after it, so the first file
        // shows that the script started and the second that it got through its wait.
        const std::string script = m_Folder / "rec.sh";
        CScratchFolder::Write(script, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + Args() +
                                          "\"\nsleep " + pause + "\ntouch \"" + Marker() + "\"\nexit " +
                                          std::to_string(exitCode) + "\n");
        // The script is started directly and not handed to a shell, so it needs the right to
        // execute.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The quotes keep the path one word even if the folder's name contains a space.
        return CString(("\"" + script + "\"").c_str());
    }
    std::string Args() const { return m_Folder / "args"; }
    std::string Marker() const { return m_Folder / "marker"; }
    // Compares the whole list, so a record too many fails as well as a missing one.
    bool Imported() { return m_pReceiver->Names() == std::vector<std::string>{"Anna"}; }
    bool Began() const
    {
        const auto& log = m_pReceiver->log;
        return std::find(log.begin(), log.end(), "CImport_Begin") != log.end();
    }
};

TEST_F(ImportProgramTest, TheArgumentsReachTheProgramAsTheirWordsAndTheFileIsReadAfterIt)
{
    m_pDefinition->SetProgramm(RecordingScript() + L" \"; rm x\" zwei");
    Import();
    // The quoted part arrives as one argument without its quotes, semicolon and blanks included:
    // two lines, not four.
    EXPECT_EQ(CScratchFolder::Read(Args()), "; rm x\nzwei\n");
    EXPECT_TRUE(std::filesystem::exists(Marker())) << "waited for by default";
    EXPECT_TRUE(Imported());
}

TEST_F(ImportProgramTest, ShellWordsInTheProgramAreOnlyArguments)
{
    const std::string out = m_Folder / "out";
    // echo receives ">" and the path as words and prints them, so the file would appear only if a
    // shell had taken part.
    m_pDefinition->SetProgramm(CString(("echo hallo > " + out).c_str()));
    Import();
    EXPECT_FALSE(std::filesystem::exists(out)) << "no shell read the redirection";
    EXPECT_TRUE(Imported());
}

TEST_F(ImportProgramTest, WithoutTheWaitTheImportGoesOnAtOnce)
{
    m_pDefinition->SetWartenNachProgramm(0);
    m_pDefinition->SetProgramm(RecordingScript("1"));
    Import();
    // Holds because the import is over well within the script's pause of one second.
    EXPECT_FALSE(std::filesystem::exists(Marker()));
    EXPECT_TRUE(Imported());
    // The script must be done before its folder goes.
    EXPECT_TRUE(WaitUntil([this] { return std::filesystem::exists(Marker()); }));
}

TEST_F(ImportProgramTest, AProgramThatRunsOutOfTimeEndsTheRunBeforeTheFileIsAskedFor)
{
    // The limit is in milliseconds; the message names it as 2 seconds. The program would sleep far
    // longer, so only the limit can end the wait.
    SetProgramStepWaitLimit(2000);
    m_pDefinition->SetProgramm(L"sleep 600");
    m_pDefinition->SetDateiLoeschen(1);
    ScopedMessageBoxScript boxes;
    Import();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], L"Das Programm 'sleep 600' wurde nach 2 Sekunden Wartezeit beendet.");
    // Not even CDateiInfo arrives: the program step comes before the question for the file and
    // ends the run there.
    EXPECT_TRUE(m_pReceiver->log.empty());
    EXPECT_TRUE(DataFileExists());
    EXPECT_EQ(m_pReceiver->newEntries, 0);
}

TEST_F(ImportProgramTest, CancelDuringTheWaitSendsNoBegin)
{
    // Registers itself as the shell that makes the progress windows and takes itself out again
    // when destroyed, so it has to live through the import.
    CProgressShell shell;
    // The first pump of messages cancels. That is during the wait, because the window for the
    // program is the first one shown, as the log's front confirms.
    shell.cancelAtPump = 1;
    m_pDefinition->SetProgramm(L"sleep 1");
    ScopedMessageBoxScript boxes;
    Import();
    EXPECT_FALSE(Began());
    EXPECT_EQ(shell.log.front(), "shown Warte auf 'sleep 1'");
    EXPECT_TRUE(boxes.Shown().empty());
}

struct FailedProgramCase
{
    const char* name;
    int wait;
    // True takes a path at which no script was written; false takes the recording script with exit
    // code 3.
    bool missing;
};

TEST_F(ImportProgramTest, AMissingProgramOrAnExitCodeIsShownAndTheImportStillRuns)
{
    const CString missing = CString((m_Folder / "fehlt.sh").c_str());
    const std::vector<FailedProgramCase> cases = {
        {"missing, waited for", 1, true},
        {"missing, not waited for", 0, true},
        {"exit code 3", 1, false},
    };
    for (const FailedProgramCase& c : cases)
    {
        m_pReceiver->ClearRecords();
        // The message repeats the program as it was entered, so for the script the double quotes
        // around its path appear inside the single ones.
        const CString program = c.missing ? missing : RecordingScript("0", 3);
        m_pDefinition->SetProgramm(program);
        m_pDefinition->SetWartenNachProgramm(c.wait);
        ScopedMessageBoxScript boxes;
        Import();
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.name;
        EXPECT_EQ(boxes.Shown()[0], c.missing
                                        ? L"Das Programm '" + program + L"' konnte nicht gestartet werden."
                                        : L"Das Programm '" + program + L"' endete mit dem Code 3.")
            << c.name;
        EXPECT_TRUE(Imported()) << c.name;
    }
}

TEST_F(ImportProgramTest, AnEmptyProgramOrNoStartFlagStartsNothingAndShowsNothing)
{
    m_pDefinition->SetProgramm(CString());
    ScopedMessageBoxScript boxes;
    Import();
    // The second run must bring Anna in by itself; a record left from the first would satisfy the
    // last check even if nothing was read.
    m_pReceiver->ClearRecords();
    m_pDefinition->SetProgrammVorImport(0);
    m_pDefinition->SetProgramm(RecordingScript());
    Import();
    EXPECT_TRUE(boxes.Shown().empty());
    // Looks for the arguments and not the marker, since they are the first thing the script
    // writes.
    EXPECT_FALSE(std::filesystem::exists(Args()));
    EXPECT_TRUE(Imported());
}
} // namespace
