// The files an import refuses and the records it stops at, through the command of a
// definition as the user starts it: what is not a regular file (a pipe or a device would
// never end), a byte-order mark of another encoding than UTF-16 little-endian, a record
// longer than the limit, and a quote that is never closed. Each one ends the run at once
// with a message that names the file or the record; the column headings of such a file
// are empty.
#include "ImportRunSupport.h"

#include "import/ImportFileReader.h"
#include "import/ImportHeadings.h"

#include "platform/MessageBox.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// Far longer than any refusal takes.
constexpr auto HangBound = std::chrono::seconds(60);

// Once the bound has passed, opens and closes the pipe for writing again and again, so
// that a run that waits for a writer (once per pass over the file) reads an end and the
// test fails instead of hanging.
class CPipeWatchdog
{
public:
    explicit CPipeWatchdog(std::string path) : m_path(std::move(path)), m_thread([this] { Watch(); }) {}
    // The flag is set under the mutex so that Watch cannot miss the wake-up between testing the
    // flag and going to sleep. The join comes before the members are destroyed, since the thread
    // uses them until it returns.
    ~CPipeWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bDone = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    CPipeWatchdog(const CPipeWatchdog&) = delete;
    CPipeWatchdog& operator=(const CPipeWatchdog&) = delete;

    // True means that a run was still waiting when the bound passed, even if it went on normally
    // once the pipe had been opened.
    bool Fired() const { return m_bFired; }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The wait returns true as soon as the destructor has set the flag, so a test that ends in
        // time never touches the pipe.
        if (m_wake.wait_for(lock, HangBound, [this] { return m_bDone; }))
            return;
        // Set before the pipe is first opened, so a reader released by that opening already finds
        // the flag set.
        m_bFired = true;
        do
        {
            // Without O_NONBLOCK this open would itself block while no reader has the pipe open;
            // with it the call fails and is tried again 50 ms later. O_CLOEXEC keeps the write end
            // from a program started meanwhile, which would hold back the reader's end of file.
            const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        } while (!m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_bDone; }));
    }

    std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bDone = false;
    // Atomic because the test's thread reads it through Fired without taking the mutex.
    std::atomic<bool> m_bFired = false;
    // Declared last because members are initialised in this order: Watch starts at once and needs
    // the path, the mutex, the condition and both flags ready.
    std::thread m_thread;
};

std::u16string Units(size_t count, char16_t unit)
{
    return std::u16string(count, unit);
}

class ImportFileLimitsTest : public ImportRunTest
{
protected:
    void UseFile(const std::string& path) { m_pDefinition->SetDateiname(CString(path.c_str())); }
    // The run's one message.
    std::string ImportWithOneMessage()
    {
        // The script must be in place before the import starts, and it is read before it goes out
        // of scope.
        ScopedMessageBoxScript boxes;
        Import();
        EXPECT_EQ(boxes.Shown().size(), 1u);
        // A failed expectation does not leave the function, so the empty case needs its own answer
        // before front is called.
        return boxes.Shown().empty() ? std::string() : ToUTF8(boxes.Shown().front());
    }
    // Asks for the column headings directly, without a run, because that reading opens the file on
    // its own and has to refuse the same files.
    std::vector<std::string> Headings()
    {
        CStringArray headings;
        ReadColumnHeadings(*m_pDefinition, headings);
        std::vector<std::string> texts;
        for (INT_PTR i = 0; i < headings.GetSize(); ++i)
            texts.push_back(ToUTF8(headings[i]));
        return texts;
    }
};

TEST_F(ImportFileLimitsTest, WhatIsNotARegularFileIsRefusedAtOnceWithItsName)
{
    const std::string pipe = m_Folder / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = m_Folder / "ordner.txt";
    std::filesystem::create_directory(folder);
    const std::string link = m_Folder / "null.txt";
    // The name looks like an ordinary text file, so this case is refused only if the link is
    // followed to the device behind it.
    std::filesystem::create_symlink("/dev/zero", link);
    // Made after the pipe, whose path it opens, and alive through both the imports and the heading
    // reads.
    CPipeWatchdog watchdog(pipe);
    // The first entry is a std::string, so the two device names are spelled as std::string too; a
    // braced list in a range-for needs one common type.
    for (const std::string& path :
         {pipe, std::string("/dev/zero"), std::string("/dev/urandom"), folder, link})
    {
        // The receiver and the view live through the whole loop, so what the previous path left is
        // removed before the next one is judged.
        m_pReceiver->log.clear();
        m_View.hints.clear();
        UseFile(path);
        // Deletion after the import is switched on, so the checks at the end can show that a
        // refusal also leaves the pipe and the link where they are.
        m_pDefinition->SetDateiLoeschen(1);
        EXPECT_EQ(ImportWithOneMessage(),
                  "'" + path + "' ist keine gewöhnliche Datei und wird nicht importiert.")
            << path;
        // The receiver is asked for the file and hears nothing more: neither CImport_Begin nor
        // CImport_End is sent for a refused file.
        EXPECT_EQ(Messages(), (std::vector<std::string>{"CDateiInfo"})) << path << ": nothing is begun";
        EXPECT_TRUE(m_View.hints.empty()) << path;
        EXPECT_TRUE(Headings().empty()) << path;
    }
    // If the watchdog had opened the pipe, the run could still have ended with the right message,
    // merely a minute late; this tells the two apart.
    EXPECT_FALSE(watchdog.Fired()) << "the run waited for a writer of the pipe";
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    // is_symlink looks at the link itself and not at its target, so this fails if the link was
    // removed.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

struct MarkCase
{
    const char* name;
    // A std::string rather than a character pointer, because the bytes may contain zeros.
    std::string bytes;
    // The name as the message prints it, which differs from the case's own name where only a mark
    // is written.
    const char* encoding;
};

TEST_F(ImportFileLimitsTest, AByteOrderMarkOfAnotherEncodingIsRefusedNamingTheEncodingExpected)
{
    m_pDefinition->SetDateiLoeschen(1);
    // The big-endian case passes its length of 8 because its text holds zero bytes and would
    // otherwise end after the mark. The literals are split after the escapes so that a following
    // "1" is not read as part of the hexadecimal or octal number.
    const std::vector<MarkCase> cases = {
        {"UTF-8",
         "\xEF\xBB\xBF"
         "1;Anna\r\n",
         "UTF-8"},
        {"UTF-8, nothing after the mark", "\xEF\xBB\xBF", "UTF-8"},
        {"UTF-16 big-endian",
         std::string("\xFE\xFF\0"
                     "1\0;\0A",
                     8),
         "UTF-16 Big Endian"},
    };
    for (const MarkCase& c : cases)
    {
        m_pReceiver->log.clear();
        // Written as raw bytes, since WriteData would turn the text into UTF-16 little-endian
        // units and the mark would no longer be the file's first bytes.
        CScratchFolder::Write(DataFile(), c.bytes);
        EXPECT_EQ(ImportWithOneMessage(),
                  "'" + DataFile() + "' ist in " + c.encoding +
                      " geschrieben und wird nicht importiert: eine Importdatei muss in "
                      "UTF-16 Little Endian geschrieben sein.")
            << c.name;
        EXPECT_EQ(Messages(), (std::vector<std::string>{"CDateiInfo"})) << c.name;
        EXPECT_EQ(m_pReceiver->newEntries, 0) << c.name;
        EXPECT_TRUE(DataFileExists()) << c.name << ": a refused file is not removed";
        EXPECT_TRUE(Headings().empty()) << c.name;
    }
}

TEST_F(ImportFileLimitsTest, AFileInUtf16LittleEndianIsReadAsBeforeItsMarkIncluded)
{
    // The mark is not stripped: it stays in front of the first value, so "Nr" reads as the three
    // UTF-8 bytes of the mark followed by "1". Without a mark the value is plain "1".
    const std::vector<std::pair<std::u16string, std::string>> cases = {
        {u"\xFEFF"
         "1;Anna\n",
         "\xEF\xBB\xBF"
         "1"},
        {u"1;Anna\n", "1"},
    };
    for (const auto& [text, number] : cases)
    {
        // Without this the first case's record would still be in the list and the count of 1 would
        // fail for the second.
        m_pReceiver->ClearRecords();
        WriteData(text);
        ScopedMessageBoxScript boxes;
        Import();
        EXPECT_TRUE(boxes.Shown().empty()) << number;
        ASSERT_EQ(m_pReceiver->Records()->GetSize(), 1) << number;
        EXPECT_EQ(ToUTF8(RecordAt(0)->GetFieldText(L"Nr")), number);
        EXPECT_EQ(ToUTF8(RecordAt(0)->GetFieldText(L"Name")), "Anna");
    }
}

struct StopCase
{
    const char* name;
    // The file's text, written without a mark.
    std::u16string text;
    int header;
    const char* message;
    // The records that were complete before the stop; they stay imported.
    std::vector<std::string> names;
};

TEST_F(ImportFileLimitsTest, ARecordThatCannotBeReadStopsTheRunThereAndSaysWhy)
{
    const std::u16string overLimit = Units(MaxImportRecordUnits + 1, u'x');
    // Two halves make 8388608 units, exactly the limit; the number, the separator, the quotes and
    // the line break between them push the record over it, though neither line is too long alone.
    const std::u16string half = Units(MaxImportRecordUnits / 2, u'x');
    m_pDefinition->SetDateiLoeschen(1);
    const std::vector<StopCase> cases = {
        {"one line over the limit",
         overLimit,
         0,
         "Der Import wurde bei Datensatz 1 abgebrochen: der Datensatz ab Zeile 1 ist länger als 8388608 "
         "Zeichen\nEingefügt: 0, aktualisiert: 0.",
         {}},
        {"over the limit after two records",
         u"1;Anna\n2;Bert\n3;" + overLimit + u"\n4;Dora\n",
         0,
         "Der Import wurde bei Datensatz 3 abgebrochen: der Datensatz ab Zeile 3 ist länger als 8388608 "
         "Zeichen\nEingefügt: 2, aktualisiert: 0.",
         {"Anna", "Bert"}},
        {"quoted lines that together pass the limit",
         u"1;Anna\n2;\"" + half + u"\n" + half + u"\"\n3;Cora\n",
         0,
         "Der Import wurde bei Datensatz 2 abgebrochen: der Datensatz ab Zeile 2 ist länger als 8388608 "
         "Zeichen\nEingefügt: 1, aktualisiert: 0.",
         {"Anna"}},
        {"a header over the limit",
         overLimit + u"\n1;Anna\n",
         1,
         "Der Import wurde bei Datensatz 1 abgebrochen: der Datensatz ab Zeile 1 ist länger als 8388608 "
         "Zeichen\nEingefügt: 0, aktualisiert: 0.",
         {}},
        {"a quote in an unquoted value, as an export without quotes writes it",
         u"1;Anna\n2;x \"offen y\n3;Cora\n4;Dora\n",
         0,
         "Der Import wurde bei Datensatz 2 abgebrochen: ein Anführungszeichen im Datensatz ab Zeile 2 wird "
         "nicht geschlossen\nEingefügt: 1, aktualisiert: 0.",
         {"Anna"}},
        {"an open quote after a record of two lines",
         u"1;\"An\nna\"\n2;Bert\n3;\"Co\nra\n",
         0,
         "Der Import wurde bei Datensatz 3 abgebrochen: ein Anführungszeichen im Datensatz ab Zeile 4 wird "
         "nicht geschlossen\nEingefügt: 2, aktualisiert: 0.",
         {"An\nna", "Bert"}},
        {"an open quote in the header",
         u"Nr;\"Name\n1;Anna\n",
         1,
         "Der Import wurde bei Datensatz 1 abgebrochen: ein Anführungszeichen im Datensatz ab Zeile 1 wird "
         "nicht geschlossen\nEingefügt: 0, aktualisiert: 0.",
         {}},
        {"an open quote in the first record after the header",
         u"Nr;Name\n1;\"Anna\n",
         1,
         "Der Import wurde bei Datensatz 1 abgebrochen: ein Anführungszeichen im Datensatz ab Zeile 2 wird "
         "nicht geschlossen\nEingefügt: 0, aktualisiert: 0.",
         {}},
    };
    for (const StopCase& c : cases)
    {
        // Records left from an earlier case would match the same "Nr" and be counted as updated
        // instead of inserted.
        m_pReceiver->ClearRecords();
        m_pReceiver->log.clear();
        m_pDefinition->SetKopfzeile(c.header);
        WriteData(c.text);
        EXPECT_EQ(ImportWithOneMessage(), c.message) << c.name;
        EXPECT_EQ(m_pReceiver->Names(), c.names) << c.name;
        // A run that has begun is closed even when it stops early, so the receiver hears
        // CImport_End as its last message.
        EXPECT_EQ(Messages().back(), "CImport_End") << c.name;
        // Deletion is switched on above, yet it applies only to a file that was read to its end.
        EXPECT_TRUE(DataFileExists()) << c.name << ": a file not wholly read stays";
    }
}

TEST_F(ImportFileLimitsTest, ARecordOfExactlyTheLimitIsImported)
{
    m_pDefinition->SetDateiLoeschen(1);
    // "1;" takes two units, so the x's fill the record to exactly the limit; the line break does
    // not count. Together with the cases one unit longer this fixes the boundary.
    WriteData(u"1;" + Units(MaxImportRecordUnits - 2, u'x') + u"\n2;Bert\n");
    ScopedMessageBoxScript boxes;
    Import();
    EXPECT_TRUE(boxes.Shown().empty());
    ASSERT_EQ(m_pReceiver->Records()->GetSize(), 2);
    // The full length shows that the value was not cut, and the second record shows that reading
    // went on behind it.
    EXPECT_EQ(RecordAt(0)->GetFieldText(L"Name").GetLength(), static_cast<int>(MaxImportRecordUnits - 2));
    EXPECT_EQ(RecordAt(1)->GetFieldText(L"Name"), L"Bert");
    // The counterpart to the stopped runs: wholly read, the file is removed.
    EXPECT_FALSE(DataFileExists());
}

TEST_F(ImportFileLimitsTest, WhatCannotBeReadAfterTheEndOfTheDataIsNoFaultButKeepsTheFile)
{
    m_pDefinition->SetDateiLoeschen(1);
    // The blank line ends the data, so the open quote or the overlong line behind it raises no
    // message. Neither text is read through to its end, though, and that is why the file must stay
    // despite the deletion flag.
    for (const std::u16string& text :
         {std::u16string(u"1;Anna\n\n2;\"offen\n"), u"1;Anna\n\n" + Units(MaxImportRecordUnits + 1, u'x')})
    {
        m_pReceiver->ClearRecords();
        WriteData(text);
        ScopedMessageBoxScript boxes;
        Import();
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(m_pReceiver->Names(), (std::vector<std::string>{"Anna"}));
        EXPECT_TRUE(DataFileExists());
    }
}

TEST_F(ImportFileLimitsTest, TheHeadingsOfAFileWhoseFirstLineIsTooLongAreEmpty)
{
    WriteData(Units(MaxImportRecordUnits + 1, u'x') + u"\n1;Anna\n");
    EXPECT_TRUE(Headings().empty());
    WriteData(u"Nr;\"Name\n1;Anna\n");
    // The open quote would stop a run with this header, but here it is simply dropped from the
    // heading and the next line is not drawn in.
    EXPECT_EQ(Headings(), (std::vector<std::string>{"Nr", "Name"}))
        << "the headings are the first line alone, not a record";
}
} // namespace
