// Whole export runs of a definition under the component's test container: the file's
// bytes against tests/data/export/run_*.bin, the separators, the file errors, the
// question before an export nobody asked for, and the program started after the file.
#include "ExportTestSupport.h"

#include "export/Export.h"
#include "export/ExportOutputFile.h"
#include "export/ExportSeparator.h"
#include "export/ProgramStep.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/MessageBox.h"
#include "support/core/WaitBound.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// A file that cannot be opened gives empty bytes here and no failure, so a test that expects
// emptiness must also check that the file exists.
Bytes FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so the file is flushed and closed when the statement ends. A script
// written this way is complete before anything can start it.
void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A file that fails once a number of bytes has gone through it.
class CFailingFile : public CFile
{
public:
    CFailingFile(int hFile, const CString& name, UINT limit) : CFile(hFile, name), m_left(limit) {}
    void Write(const void* lpBuf, UINT nCount) override
    {
        // The check comes before the write, so a block that would pass the limit is refused whole
        // and none of it reaches the file. It also keeps the unsigned m_left from wrapping below
        // zero.
        if (nCount > m_left)
            AfxThrowFileException(CFileException::diskFull, ENOSPC, L"x");
        m_left -= nCount;
        CFile::Write(lpBuf, nCount);
    }

private:
    UINT m_left;
};

class ExportRunTest : public ExportProjectTest
{
protected:
    ExportRunTest()
    {
        // The process id keeps test processes running side by side out of each other's folders.
        // Clearing the folder first removes what an earlier process with the same id may have
        // left.
        m_Dir = fs::temp_directory_path() / ("orva_export_run_" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        m_pExport = m_pContainer->Add(new CExport);
        m_pExport->SetDocument(&m_Project);
        m_pExport->SetDateiname(CString(Target().string().c_str()));
    }
    ~ExportRunTest() override
    {
        // The maker is set through a free function and would outlive the test. Resetting it here
        // covers tests that install a failing file, even when they stop early.
        SetExportOutputFileMaker(nullptr);
        fs::remove_all(m_Dir);
    }

    fs::path Target() const { return m_Dir / "out.txt"; }
    void AddExportField(const CString& name)
    {
        auto* pField = new CExport_Feld; // owned by the list
        pField->SetFeldname(name);
        CObArray* pList = m_pExport->GetChildArrayByTypeName(L"Export-Feld");
        CTreeEntry::AttachAsChild(pField, pList, m_pExport, 0);
    }
    // A script that records its arguments, one a line, and the export file's size.
    CString RecordingScript(int exitCode = 0)
    {
        const fs::path script = m_Dir / "rec.sh";
        // Each file the script leaves proves something different: args that it was started at all,
        // size how much of the export was there at that moment, marker that it got past its sleep.
        // The 0.3 seconds before the marker let a test tell a run that waits from one that does
        // not.
        WriteFile(script, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" +
                              (m_Dir / "args").string() + "\"\nwc -c < \"" + Target().string() + "\" > \"" +
                              (m_Dir / "size").string() + "\"\nsleep 0.3\ntouch \"" +
                              (m_Dir / "marker").string() + "\"\nexit " + std::to_string(exitCode) + "\n");
        fs::permissions(script, fs::perms::owner_all);
        // The path is returned in quotes, so it stays one word and callers can append arguments to
        // it. The quotes are part of the configured program text and turn up again in the
        // messages.
        return CString(("\"" + script.string() + "\"").c_str());
    }

    fs::path m_Dir;
    CExport* m_pExport = nullptr;
};

// The length follows from the text: "Name" in quotes is 6 units, the separator 1, "Ort" in quotes
// 5 and the line end 2. That is 14 UTF-16 units, or 28 bytes, which leaves no room for a byte
// order mark.
TEST_F(ExportRunTest, AQuotedHeaderOfTwoFieldsIsTwentyEightBytes)
{
    AddExportField(L"Name");
    AddExportField(L"Ort");
    m_pExport->SetKopfzeileErstellen(1);
    m_pExport->SetAnfuehrungsstriche(1);
    m_pExport->RunExport();
    EXPECT_EQ(FileBytes(Target()), ExportGolden("run_header_name_ort.bin"));
}

TEST_F(ExportRunTest, AHeaderWithoutExportedFieldsIsTheLineEndAlone)
{
    m_pExport->SetKopfzeileErstellen(1);
    m_pExport->RunExport();
    EXPECT_EQ(FileBytes(Target()), ExportGolden("run_header_only_line_end.bin"));
}

TEST_F(ExportRunTest, WithoutHeaderAndRowsAnOldFileIsReplacedByAnEmptyOne)
{
    WriteFile(Target(), "old content");
    m_pExport->RunExport();
    EXPECT_TRUE(fs::exists(Target()));
    // Size zero together with existence tells replacement apart from both an untouched file, which
    // would have 11 bytes, and a deleted one.
    EXPECT_EQ(fs::file_size(Target()), 0u);
}

TEST_F(ExportRunTest, TheStandInsRowsFollowTheHeader)
{
    CExportedEntry first{{L"Name", L"Anna"}, {L"Ort", L"Köln"}};
    CExportedEntry second{{L"Name", L"Bernd"}, {L"Ort", L""}};
    m_StandIn.entries = {&first, &second};
    AddExportField(L"Name");
    AddExportField(L"Ort");
    m_pExport->SetKopfzeileErstellen(1);
    m_pExport->RunExport();
    // No separator is set in this test, so the semicolons are what a new export uses by itself.
    // The empty Ort of the second record still gets its separator, hence "Bernd;".
    EXPECT_EQ(FileBytes(Target()), Utf16Le(u"Name;Ort\r\nAnna;Köln\r\nBernd;\r\n"));
}

TEST_F(ExportRunTest, SeparatorWordsGiveTheirCharacters)
{
    // An unknown word and an empty one both give the character 0, and the file is then written
    // with tabs. The 0 is what callers see; the tab appears only in the output.
    const struct
    {
        const wchar_t* word;
        char character;
        const char16_t* header;
    } cases[] = {{L"Semikolon", ';', u"A;B\r\n"},
                 {L"Komma", ',', u"A,B\r\n"},
                 {L"Tabulator", '\t', u"A\tB\r\n"},
                 {L"|", 0, u"A\tB\r\n"},
                 {L"", 0, u"A\tB\r\n"}};
    AddExportField(L"A");
    AddExportField(L"B");
    m_pExport->SetKopfzeileErstellen(1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.word).GetString());
        EXPECT_EQ(ExportSeparatorCharacter(c.word), c.character);
        m_pExport->SetTrennzeichen(c.word);
        CDateiInfo info;
        // The request is sent up from the export itself, which fills in its separator. It has to
        // report the same character as the free function, including the 0 for words it does not
        // know.
        m_pExport->AcceptToTop(&info);
        EXPECT_EQ(info.GetTrennzeichen(), c.character);
        m_pExport->RunExport();
        EXPECT_EQ(FileBytes(Target()), Utf16Le(c.header));
    }
}

class EnglishSeparatorTable : public IStringTable
{
public:
    BOOL Lookup(UINT id, CString& text) const override
    {
        // For other ids the table returns FALSE and leaves the text alone, so only this one word
        // is changed for the test.
        if (id != 10092)
            return FALSE;
        text = L"Semicolon";
        return TRUE;
    }
};

TEST_F(ExportRunTest, AStoredGermanWordKeepsItsSeparatorUnderAnotherLanguage)
{
    // With this table active the current word is "Semicolon", yet the German word saved in
    // existing settings must still be understood. Both therefore have to give the same character.
    const ScopedStringTable english(std::make_shared<EnglishSeparatorTable>());
    EXPECT_EQ(ExportSeparatorCharacter(L"Semikolon"), ';');
    EXPECT_EQ(ExportSeparatorCharacter(L"Semicolon"), ';');
}

TEST_F(ExportRunTest, AnEmptyFileNameOrAMissingFolderIsAFileErrorAndStartsNothing)
{
    m_pExport->SetProgrammStarten(1);
    m_pExport->SetProgramm(RecordingScript());
    for (const CString& name : {CString(), CString((m_Dir / "missing" / "out.txt").string().c_str())})
    {
        m_pExport->SetDateiname(name);
        // MFC throws its exceptions as pointers that the catcher has to delete. The inner catch
        // does that and throws a standard exception in its place, which EXPECT_THROW can match by
        // type.
        EXPECT_THROW(
            {
                try
                {
                    m_pExport->RunExport();
                }
                catch (CFileException* e)
                {
                    e->Delete();
                    throw std::runtime_error("file error");
                }
            },
            std::runtime_error);
    }
    // The script itself exists and could run, so a missing args file shows that the failed export
    // stopped before the program step. The next check shows that the absent folder is not created
    // on the way.
    EXPECT_FALSE(fs::exists(m_Dir / "args"));
    EXPECT_FALSE(fs::exists(m_Dir / "missing"));
}

TEST_F(ExportRunTest, ALinkAsTargetIsRefusedAndItsTargetUntouched)
{
    WriteFile(m_Dir / "real.txt", "keep");
    fs::create_symlink(m_Dir / "real.txt", Target());
    bool refused = false;
    try
    {
        m_pExport->RunExport();
    }
    catch (CFileException* e)
    {
        // If RunExport returns normally, refused stays false and the test fails. A file error with
        // another cause fails it as well.
        refused = e->m_cause == CFileException::accessDenied;
        e->Delete();
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(FileBytes(m_Dir / "real.txt"), Bytes({'k', 'e', 'e', 'p'}));
    // Replacing the link with a regular file would also leave real.txt untouched, so the link
    // itself has to be checked.
    EXPECT_TRUE(fs::is_symlink(Target()));
}

TEST_F(ExportRunTest, AWriteErrorInTheHeaderOrTheRowsKeepsTheOldFileAndStartsNothing)
{
    CExportedEntry row{{L"Name", L"Anna mit einem langen Namen"}};
    // Each pass puts the error into one part only: the first writes a header and no rows, the
    // second a row and no header.
    for (const bool inHeader : {true, false})
    {
        SCOPED_TRACE(inHeader);
        WriteFile(Target(), "old");
        m_StandIn.entries = inHeader ? std::vector<CTreeEntry*>{} : std::vector<CTreeEntry*>{&row};
        // The field stays in the list for the second pass, so it is added only once. The list
        // pointer is tested for null before its size is asked.
        if (m_pExport->GetFieldList() == nullptr || m_pExport->GetFieldList()->GetSize() == 0)
            AddExportField(L"Name");
        m_pExport->SetKopfzeileErstellen(inHeader ? 1 : 0);
        m_pExport->SetProgrammStarten(1);
        m_pExport->SetProgramm(RecordingScript());
        // Ten bytes are too few in both passes. The header "Name" with its line end is 6 units or
        // 12 bytes, and the row's 27 characters with theirs are 58 bytes. The limit counts across
        // writes, so it is hit whether the text arrives in one block or in several.
        SetExportOutputFileMaker([](int hFile, const CString& name)
                                 { return std::make_unique<CFailingFile>(hFile, name, 10); });
        bool failed = false;
        try
        {
            m_pExport->RunExport();
        }
        catch (CException* e)
        {
            failed = true;
            e->Delete();
        }
        EXPECT_TRUE(failed);
        EXPECT_EQ(FileBytes(Target()), Bytes({'o', 'l', 'd'}));
        EXPECT_FALSE(fs::exists(m_Dir / "args"));
    }
}

TEST_F(ExportRunTest, TheProgramGetsItsArgumentsWithoutAShellAfterTheFileIsComplete)
{
    AddExportField(L"Name");
    m_pExport->SetKopfzeileErstellen(1);
    m_pExport->SetProgrammStarten(1);
    // The quotes group words and are then dropped, so the script receives three arguments: a, then
    // b c, then ;touch pwned. The last must arrive as plain text and not run as a command.
    m_pExport->SetProgramm(RecordingScript() + L" a \"b c\" \";touch pwned\"");
    const ScopedMessageBoxScript boxes;
    m_pExport->RunExport();
    const std::string arguments = "a\nb c\n;touch pwned\n";
    EXPECT_EQ(FileBytes(m_Dir / "args"), Bytes(arguments.begin(), arguments.end()));
    // The file holds "Name" and a line end, 6 units or 12 bytes. A program started before the file
    // was finished could have seen another size.
    EXPECT_EQ(FileBytes(m_Dir / "size"), Bytes({'1', '2', '\n'}));
    // The marker is written after the script's sleep, so finding it right after the return shows
    // that the run waited, although SetWarten was never called.
    EXPECT_TRUE(fs::exists(m_Dir / "marker"));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(m_Dir / "pwned"));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ExportRunTest, WithoutWaitTheRunReturnsBeforeTheProgramEnds)
{
    m_pExport->SetProgrammStarten(1);
    m_pExport->SetWarten(0);
    m_pExport->SetProgramm(RecordingScript());
    m_pExport->RunExport();
    // This check has to come within the script's 0.3 seconds of sleep. The wait that follows
    // proves the program did go on, and it keeps the fixture from removing the folder before the
    // marker is written.
    EXPECT_FALSE(fs::exists(m_Dir / "marker"));
    EXPECT_TRUE(WaitUntil([this] { return fs::exists(m_Dir / "marker"); }));
}

TEST_F(ExportRunTest, AnExitCodeAndAMissingProgramAreShown)
{
    m_pExport->SetProgrammStarten(1);
    const ScopedMessageBoxScript boxes;
    m_pExport->SetProgramm(RecordingScript(3));
    m_pExport->RunExport();
    m_pExport->SetProgramm(CString((m_Dir / "nowhere.sh").string().c_str()));
    m_pExport->RunExport();
    ASSERT_EQ(boxes.Shown().size(), 2u);
    // Calling RecordingScript again rewrites the same script and returns the same quoted text,
    // which the message shows unchanged. Both runs are over by then.
    EXPECT_EQ(boxes.Shown()[0], L"Das Programm '" + RecordingScript(3) + L"' endete mit dem Code 3.");
    EXPECT_EQ(boxes.Shown()[1], L"Das Programm '" + CString((m_Dir / "nowhere.sh").string().c_str()) +
                                    L"' konnte nicht gestartet werden.");
}

// The limit under test is the program's two seconds; the script itself would sleep far
// beyond any wait of the test.
TEST_F(ExportRunTest, AProgramPastItsTimeLimitIsEndedAndNamedWithTheSecondsWaited)
{
    const fs::path script = m_Dir / "slow.sh";
    // The shell writes its own process id, and exec then turns that same process into the sleep.
    // Without exec the sleep would be a child with another id, and the check at the end would look
    // at the wrong process.
    WriteFile(script, "#!/bin/sh\necho $$ > \"" + (m_Dir / "pid").string() + "\"\nexec sleep 600\n");
    fs::permissions(script, fs::perms::owner_all);
    const CString program = CString(script.string().c_str());
    m_pExport->SetProgrammStarten(1);
    m_pExport->SetProgramm(program);
    SetProgramStepWaitLimit(2000);
    const ScopedMessageBoxScript boxes;
    m_pExport->RunExport();
    // The limit is set outside the fixture, whose destructor does not reset it, so it must be put
    // back here before later tests run.
    SetProgramStepWaitLimit(0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], L"Das Programm '" + program + L"' wurde nach 2 Sekunden Wartezeit beendet.");
    EXPECT_EQ(boxes.ShownTypes()[0], static_cast<UINT>(MB_OK | MB_ICONSTOP));
    // Ended by force and reaped: its id names no process any more.
    const Bytes written = FileBytes(m_Dir / "pid");
    const std::string pid(written.begin(), written.end());
    // std::stoi throws on an empty text, so the test stops here if the script never wrote its id.
    // The newline after the digits does no harm, since parsing ends there.
    ASSERT_FALSE(pid.empty());
    // Signal 0 delivers nothing and only asks whether the process exists. An ended child that
    // nobody has waited for would still be found, so ESRCH also proves the wait took place.
    EXPECT_NE(::kill(std::stoi(pid), 0), 0);
    EXPECT_EQ(errno, ESRCH);
}

TEST_F(ExportRunTest, NoStartFlagOrAnEmptyProgramStartsNothingAndShowsNothing)
{
    const ScopedMessageBoxScript boxes;
    m_pExport->SetProgramm(RecordingScript());
    m_pExport->RunExport();
    m_pExport->SetProgrammStarten(1);
    m_pExport->SetProgramm(CString());
    m_pExport->RunExport();
    EXPECT_FALSE(fs::exists(m_Dir / "args"));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ExportRunTest, TheExportOnSaveAsksFirstAndWritesOnlyOnYes)
{
    // The answers are used in order. Of the four requests, the first comes before the option is
    // set and asks nothing, the second gets No, the third gets Yes, and the fourth must not ask
    // again. Two boxes in total is therefore the exact count.
    const ScopedMessageBoxScript boxes({IDNO, IDYES});
    m_StandIn.SendExportOnSave(*m_pContainer);
    EXPECT_TRUE(boxes.Shown().empty());
    m_pExport->SetExportBeimSpeichern(1);
    m_StandIn.SendExportOnSave(*m_pContainer);
    EXPECT_FALSE(fs::exists(Target()));
    m_StandIn.SendExportOnSave(*m_pContainer);
    EXPECT_TRUE(fs::exists(Target()));
    // Removing the file makes its return proof that the fourth request wrote it.
    fs::remove(Target());
    // The Yes holds while the settings stay.
    m_StandIn.SendExportOnSave(*m_pContainer);
    EXPECT_TRUE(fs::exists(Target()));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0], L"Export nach '" + m_pExport->GetDateiname() + L"' schreiben?");
    // The mask keeps the bits for the buttons and the default button and drops those for the icon,
    // which may change freely. No must be the default.
    EXPECT_EQ(boxes.ShownTypes()[0] & 0xF0F, MB_YESNO | MB_DEFBUTTON2);
}

TEST_F(ExportRunTest, UnderBatchModeAnExportOnSaveWritesNothingAndStartsNothing)
{
    // The window's question would answer Yes; an unattended run takes its default, No.
    const char* previous = std::getenv("ORVA_BATCH");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string kept = previous != nullptr ? previous : "";
    ::setenv("ORVA_BATCH", "1", 1);
    SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
    m_pExport->SetExportBeimSpeichern(1);
    m_pExport->SetProgrammStarten(1);
    m_pExport->SetProgramm(RecordingScript());
    m_StandIn.SendExportOnSave(*m_pContainer);
    SetMessageBoxHandler(nullptr);
    // A variable that was unset is removed again and not left behind as an empty one, since the
    // two can be told apart.
    if (previous != nullptr)
        ::setenv("ORVA_BATCH", kept.c_str(), 1);
    else
        ::unsetenv("ORVA_BATCH");
    EXPECT_FALSE(fs::exists(Target()));
    EXPECT_FALSE(fs::exists(m_Dir / "args"));
}
} // namespace
