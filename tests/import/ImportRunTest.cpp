// Whole import runs through the command of a definition under the component's stand-in:
// the messages in their order, how the UTF-16 file is read into records, inserting at
// the top, updating found records, the stops with their message, the user's cancel
// and when the file is removed.
#include "ImportRunSupport.h"

#include "import/Nummernkreis.h"

#include "platform/MessageBox.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// The record's texts by name, "Name=Anna Nr=1", in name order.
std::string Describe(CImportedRecord& record)
{
    std::string text;
    // The space goes in front of each pair but the first, so a record without texts gives "". A
    // name whose value is empty still shows as "Ort=", which lets the tables below tell an empty
    // column from one the line did not have.
    for (const auto& [name, value] : record.values)
        text +=
            (text.empty() ? "" : " ") + ToUTF8(CString(name.c_str())) + "=" + ToUTF8(CString(value.c_str()));
    return text;
}

// What one record sends when it is newly inserted. A record that is found again stops after
// CImport_Find_Identity, so the update test spells out its list instead of using this one.
const std::vector<std::string> InsertedRecord = {"CImport_NewTreeEntry", "CImport_Find_Identity",
                                                 "CImport_Info",         "CImport_Info",
                                                 "CImport_Info",         "CImport_Info"};

// Joins the parts in the order given, so an expected run reads as begin, records, end.
std::vector<std::string> RunOf(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(ImportRunTest, TwoRecordsSendTheMessagesInTheirOrderAndTheViewsRebuildThenMarkTheDefinition)
{
    WriteData(u"1;Anna\r\n2;Bert\r\n");
    Import();
    EXPECT_EQ(Messages(),
              RunOf({{"CDateiInfo", "CImport_Begin"}, InsertedRecord, InsertedRecord, {"CImport_End"}}));
    // Asserted rather than expected, because RecordAt(0) below needs a record to be there.
    ASSERT_EQ(m_pReceiver->Names(), (std::vector<std::string>{"Anna", "Bert"}));
    // A new record has to be tied to its parent, to the list it stands in and to the project; each
    // link is set separately, so each is checked.
    EXPECT_EQ(RecordAt(0)->GetParent(), m_pReceiver);
    EXPECT_EQ(RecordAt(0)->GetParentArray(), m_pReceiver->Records());
    EXPECT_EQ(RecordAt(0)->GetDocument(), &m_Project);
    EXPECT_TRUE(m_Project.IsModified());
    // The rebuild, 6, has to come before the mark, 5: the definition is marked in views that
    // already show the new records.
    EXPECT_EQ(Hints(), (std::vector<LPARAM>{6, 5}));
    EXPECT_EQ(m_View.hints.back().entry, m_pDefinition);
    EXPECT_TRUE(DataFileExists()) << "without the delete flag the file stays";
}

TEST_F(ImportRunTest, AZeroByteFileSendsBeginAndEndCreatesNothingAndIsRemovedWithTheFlag)
{
    // No text at all, so the run has no line to make a record from, yet it counts as complete and
    // the delete flag takes effect.
    WriteData(u"");
    m_pDefinition->SetDateiLoeschen(1);
    Import();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"CDateiInfo", "CImport_Begin", "CImport_End"}));
    EXPECT_EQ(m_pReceiver->newEntries, 0);
    EXPECT_FALSE(m_Project.IsModified());
    EXPECT_FALSE(DataFileExists());
}

TEST_F(ImportRunTest, AMissingFileEndsTheRunSilentlyBeforeBegin)
{
    // Set up before the import, so that a box shown during the run is recorded here and the test
    // can prove there was none.
    ScopedMessageBoxScript boxes;
    Import();
    // The run ends between CDateiInfo and CImport_Begin. A file that is there but cannot be opened
    // gets further, see the test with the dangling link.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"CDateiInfo"}));
    EXPECT_TRUE(m_View.hints.empty());
    EXPECT_TRUE(boxes.Shown().empty());
}

// One file text with the settings it is read under and what must come out. The records are written
// as Describe gives them.
struct ReadingCase
{
    const char* name;
    std::u16string text;
    const wchar_t* separator;
    int header;
    std::vector<std::string> records;
    // Whether the file is gone after the run. The delete flag is set for the whole table, so false
    // means that the run did not count the file as read to its end.
    bool removed;
    // Whether the run stops with a message.
    bool stops = false;
};

TEST_F(ImportRunTest, ReadingTable)
{
    // Nr and Name are read from columns 1 and 2. The third field shows the difference between a
    // line that ends early, which gives no Ort, and a trailing separator, which gives an empty
    // one.
    AddField(*m_pDefinition, NewField(L"Ort", 3));
    m_pDefinition->SetDateiLoeschen(1);
    // A CR ends the line together with the character after it, and that character is kept unless
    // it is the LF: "1;Anna\rX2;Bert" gives AnnaX and then a line starting with 2. An empty line
    // ends the reading; with text behind it the file stays, with nothing but empty lines behind it
    // the file is removed. Leerzeichen does not split "1;Anna", so the whole line lands in Nr.
    const std::vector<ReadingCase> cases = {
        {"CR LF", u"1;Anna\r\n2;Bert\r\n", L"Semikolon", 0, {"Name=Anna Nr=1", "Name=Bert Nr=2"}, true},
        {"LF", u"1;Anna\n2;Bert", L"Semikolon", 0, {"Name=Anna Nr=1", "Name=Bert Nr=2"}, true},
        {"CR and another character",
         u"1;Anna\rX2;Bert\n",
         L"Semikolon",
         0,
         {"Name=AnnaX Nr=1", "Name=Bert Nr=2"},
         true},
        {"header", u"Nr;Name\n1;Anna\n", L"Semikolon", 1, {"Name=Anna Nr=1"}, true},
        {"header alone", u"Nr;Name\n", L"Semikolon", 1, {}, true},
        {"third line empty",
         u"1;Anna\n2;Bert\n\n3;Cora\n",
         L"Semikolon",
         0,
         {"Name=Anna Nr=1", "Name=Bert Nr=2"},
         false},
        {"third line empty, header",
         u"Nr;Name\n2;Bert\n\n3;Cora\n",
         L"Semikolon",
         1,
         {"Name=Bert Nr=2"},
         false},
        {"empty lines at the end only", u"1;Anna\n\n\n", L"Semikolon", 0, {"Name=Anna Nr=1"}, true},
        {"quoted middle column", u"1;\"An;na\";Köln\n", L"Semikolon", 0, {"Name=An;na Nr=1 Ort=Köln"}, true},
        {"doubled quote in quotes", u"1;\"a\"\"b\"\n", L"Semikolon", 0, {"Name=a\"b Nr=1"}, true},
        {"quote inside unquoted columns",
         u"1;ab\"c;d\"e\n",
         L"Semikolon",
         0,
         {"Name=ab\"c Nr=1 Ort=d\"e"},
         true},
        {"trailing separator", u"1;Anna;\n", L"Semikolon", 0, {"Name=Anna Nr=1 Ort="}, true},
        {"quoted line break",
         u"1;\"An\nna\"\n2;Bert\n",
         L"Semikolon",
         0,
         {"Name=An\nna Nr=1", "Name=Bert Nr=2"},
         true},
        {"open quote at the end", u"1;Anna\n2;\"Be\nrt\n", L"Semikolon", 0, {"Name=Anna Nr=1"}, false, true},
        {"Komma, third column beyond the line", u"1,Anna\n", L"Komma", 0, {"Name=Anna Nr=1"}, true},
        {"tab", u"1\tAnna\n", L"Tabulator", 0, {"Name=Anna Nr=1"}, true},
        {"no separator", u"1;Anna\n", L"Leerzeichen", 0, {"Nr=1;Anna"}, true},
        {"backslash n", u"1;An\\nna\n", L"Semikolon", 0, {"Name=An\r\nna Nr=1"}, true},
    };
    for (const ReadingCase& c : cases)
    {
        // The cases share one receiver. Records left over from the case before would be found by
        // their Nr and updated instead of inserted.
        m_pReceiver->ClearRecords();
        m_pDefinition->SetTrennzeichen(c.separator);
        m_pDefinition->SetKopfzeile(c.header);
        WriteData(c.text);
        // A new script for each case, so the count below covers this run alone.
        ScopedMessageBoxScript boxes;
        Import();
        EXPECT_EQ(boxes.Shown().size(), c.stops ? 1u : 0u) << c.name;
        std::vector<std::string> records;
        for (INT_PTR i = 0; i < m_pReceiver->Records()->GetSize(); ++i)
            records.push_back(Describe(*RecordAt(i)));
        EXPECT_EQ(records, c.records) << c.name;
        EXPECT_EQ(!DataFileExists(), c.removed) << c.name;
    }
}

TEST_F(ImportRunTest, ALongUnquotedColumnWithBlanksStaysOneColumn)
{
    AddField(*m_pDefinition, NewField(L"Ort", 3));
    std::u16string text = u"1;";
    // Ten characters a round, 4000 rounds: the column is 40000 characters long, its last blank
    // included. The length check below would notice a cut as well as a trimmed blank.
    for (int i = 0; i < 4000; ++i)
        text += u"Wort Wort ";
    text += u";Köln\n";
    WriteData(text);
    Import();
    ASSERT_EQ(m_pReceiver->Records()->GetSize(), 1);
    EXPECT_EQ(RecordAt(0)->GetFieldText(L"Name").GetLength(), 40000);
    // The column behind the long one must still be found at its place.
    EXPECT_EQ(RecordAt(0)->GetFieldText(L"Ort"), L"Köln");
}

TEST_F(ImportRunTest, AtTheTopTheRecordsStandInTheReverseOrderOfTheFile)
{
    // Its number 9 is not in the file, so it is neither found nor changed and shows where the new
    // records go.
    m_pReceiver->AddExisting(L"9", L"Alt");
    m_pDefinition->SetObenEinfuegen(1);
    WriteData(u"1;Anna\n2;Bert\n3;Cora\n");
    Import();
    // Each record is put at the top of the list as it is read: Anna above Alt, then Bert above
    // Anna, then Cora above Bert.
    EXPECT_EQ(m_pReceiver->Names(), (std::vector<std::string>{"Cora", "Bert", "Anna", "Alt"}));
}

TEST_F(ImportRunTest, FoundRecordsAreUpdatedAndTheProjectIsMarkedOnlyWhenATextChanged)
{
    // The records are updated in place, so these pointers stay good through both runs.
    CImportedRecord* pAnna = m_pReceiver->AddExisting(L"1", L"Anna");
    CImportedRecord* pBert = m_pReceiver->AddExisting(L"2", L"Bert");
    WriteData(u"1;Anna\n2;Bert\n");
    Import();
    // A found record needs no place in a list, so the CImport_Info messages of an inserted one are
    // missing.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"CDateiInfo", "CImport_Begin", "CImport_NewTreeEntry",
                                                    "CImport_Find_Identity", "CImport_NewTreeEntry",
                                                    "CImport_Find_Identity", "CImport_End"}));
    EXPECT_EQ(m_pReceiver->Records()->GetSize(), 2);
    EXPECT_FALSE(m_Project.IsModified()) << "equal texts change nothing";

    // The project is still unmodified here, so the flag checked at the end can come only from this
    // second run, in which one text differs.
    WriteData(u"1;Anna\n2;Berta\n");
    Import();
    EXPECT_EQ(m_pReceiver->Records()->GetSize(), 2);
    EXPECT_EQ(pAnna->GetFieldText(L"Name"), L"Anna");
    EXPECT_EQ(pBert->GetFieldText(L"Name"), L"Berta");
    EXPECT_TRUE(m_Project.IsModified()) << "an update must reach the project file";
}

TEST_F(ImportRunTest, AFoundRecordIsUpdatedAndAFieldWithNeitherColumnNorRuleIsLeftOut)
{
    CImportedRecord* pAnna = m_pReceiver->AddExisting(L"1", L"Anna");
    // Column 0 means that the field reads no column of the file.
    CImport_Feld* pRuleField = NewField(L"Art", 0);
    AddField(*m_pDefinition, pRuleField);
    // An extra column does not count as a rule. If it were applied on its own, Art would appear in
    // the records, for instance with "von " and the name from column 2.
    AddChild(*pRuleField, L"Zusatzspalte", NewExtraColumn(2, L"von "));
    WriteData(u"1;Anne\n2;Bert\n");
    Import();
    EXPECT_EQ(Describe(*pAnna), "Name=Anne Nr=1");
    ASSERT_EQ(m_pReceiver->Records()->GetSize(), 2);
    EXPECT_EQ(Describe(*RecordAt(1)), "Name=Bert Nr=2") << "a field without column or rule gives nothing";
}

TEST_F(ImportRunTest, AFieldOfValueRulesFillsNewRecordsButNotFoundOnes)
{
    CImportedRecord* pAnna = m_pReceiver->AddExisting(L"1", L"Anna");
    CImport_Feld* pRuleField = NewField(L"Art", 0);
    AddField(*m_pDefinition, pRuleField);
    // With this child the field has a value rule, and that makes the difference to the test
    // before.
    auto* pRule = new CNummernkreis; // the field's
    pRule->SetAlternativtext(L"neu");
    AddChild(*pRuleField, L"Importfeldergänzung", pRule);
    WriteData(u"1;Anne\n2;Bert\n");
    Import();
    // Record 1 is found: its Name follows the file, but the rule must not write Art into it.
    EXPECT_EQ(Describe(*pAnna), "Name=Anne Nr=1");
    ASSERT_EQ(m_pReceiver->Records()->GetSize(), 2);
    EXPECT_EQ(Describe(*RecordAt(1)), "Art=neu Name=Bert Nr=2");
}

TEST_F(ImportRunTest, AnExtraColumnBeyondTheLineStopsTheRunThereAndSaysSo)
{
    // Column 3 is the field's own text and column 5 is appended on a new line behind its prefix,
    // so "1;Anna;a;b;c" gives "a", CR LF, "Zusatz: c".
    CImport_Feld* pField = NewField(L"Notiz", 3);
    AddField(*m_pDefinition, pField);
    AddExtraColumn(*pField, NewExtraColumn(5, L"Zusatz: "));
    m_pDefinition->SetDateiLoeschen(1);
    // The second line has four columns, so column 5 does not exist there. The third line would fit
    // again, but the run has ended by then.
    WriteData(u"1;Anna;a;b;c\n2;Bert;a;b\n3;Cora;a;b;c\n");
    ScopedMessageBoxScript boxes;
    Import();
    EXPECT_EQ(m_pReceiver->Names(), (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(RecordAt(0)->GetFieldText(L"Notiz"), L"a\r\nZusatz: c");
    // A stopped run still sends its end message and both hints, since the records inserted before
    // the stop remain.
    EXPECT_EQ(Messages().back(), "CImport_End");
    EXPECT_EQ(Hints(), (std::vector<LPARAM>{6, 5}));
    EXPECT_TRUE(DataFileExists());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // Records are counted from 1 and the failing one is named; the totals cover those finished
    // before it.
    EXPECT_EQ(boxes.Shown()[0],
              L"Der Import wurde bei Datensatz 2 abgebrochen: Es wurde ein ungültiges Argument "
              L"übergeben.\nEingefügt: 1, aktualisiert: 0.");
}

// A receiver that leaves one answer out, the message this must lead to and the records that
// remain.
struct MissingAnswerCase
{
    const char* name;
    std::function<void(CImportReceiver&)> setUp;
    const wchar_t* message;
    std::vector<std::string> names;
};

TEST_F(ImportRunTest, MissingAnswersStopTheRunWithTheirReason)
{
    // The record number shows how far each run got: a refusal from the second new record on leaves
    // Anna, a missing list stops at the first record, and a match without a record at the third
    // leaves two.
    const std::vector<MissingAnswerCase> cases = {
        {"no new record",
         [](CImportReceiver& r) { r.noNewEntryFrom = 2; },
         L"Der Import wurde bei Datensatz 2 abgebrochen: kein Empfänger für neue Einträge\nEingefügt: 1, "
         L"aktualisiert: 0.",
         {"Anna"}},
        {"no list",
         [](CImportReceiver& r) { r.answerList = false; },
         L"Der Import wurde bei Datensatz 1 abgebrochen: keine Zielliste\nEingefügt: 0, aktualisiert: 0.",
         {}},
        {"found without record",
         [](CImportReceiver& r) { r.matchWithoutEntry = {3}; },
         L"Der Import wurde bei Datensatz 3 abgebrochen: Treffer ohne Eintrag\nEingefügt: 2, aktualisiert: "
         L"0.",
         {"Anna", "Bert"}},
    };
    for (const MissingAnswerCase& c : cases)
    {
        m_pReceiver->ClearRecords();
        // Each case turns one switch and the receiver is shared, so all of them go back to their
        // normal state before setUp runs.
        m_pReceiver->newEntries = 0;
        m_pReceiver->noNewEntryFrom = 0;
        m_pReceiver->answerList = true;
        m_pReceiver->matchWithoutEntry.clear();
        m_pReceiver->log.clear();
        c.setUp(*m_pReceiver);
        m_pDefinition->SetDateiLoeschen(1);
        WriteData(u"1;Anna\n2;Bert\n3;Cora\n");
        ScopedMessageBoxScript boxes;
        Import();
        EXPECT_EQ(m_pReceiver->Names(), c.names) << c.name;
        EXPECT_EQ(Messages().back(), "CImport_End") << c.name;
        // The flag is set, but a run that stopped early must leave the file for another try.
        EXPECT_TRUE(DataFileExists()) << c.name;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.name;
        EXPECT_EQ(boxes.Shown()[0], c.message) << c.name;
    }
}

TEST_F(ImportRunTest, TheBarCountsTheLineEndsAndTheUserCancelsWithoutAMessage)
{
    CProgressShell shell;
    shell.cancelAtPump = 2;
    m_pDefinition->SetDateiLoeschen(1);
    // Four line ends but three records, as one break lies inside quotes. The bar's range of 0 to 4
    // is therefore counted in line ends.
    WriteData(u"1;Anna\n2;\"B\nert\"\n3;Cora\n");
    ScopedMessageBoxScript boxes;
    Import();
    EXPECT_EQ(shell.log,
              (std::vector<std::string>{"hidden Importiere Daten", "range 0 4", "step 1", "closed"}));
    // Cancelling keeps what is already inserted and takes nothing back.
    EXPECT_EQ(m_pReceiver->Names(), (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(Messages().back(), "CImport_End");
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(DataFileExists()) << "a cancelled run keeps its file";
}

TEST_F(ImportRunTest, TheWindowIsUpdatedOnceMoreThanTwoWholeSecondsHavePassed)
{
    CProgressShell shell;
    int second = 0;
    // Moves the clock one second on for each new record. It holds references to the locals of this
    // test, so no import may run with it after the test body.
    m_pReceiver->beforeNewEntry = [&](int)
    {
        second += 1;
        m_Clock.SetLocalNow({2024, 3, 1, 0, 0, second, 0});
    };
    // Record 3 sees second 2, which is not yet more than two. Record 4 sees 3 and updates the
    // window, hence "pos 4"; counted from there, record 7 sees 6, again three seconds on, hence
    // "pos 7".
    WriteData(u"1;a\n2;b\n3;c\n4;d\n5;e\n6;f\n7;g\n");
    Import();
    // The clock moves while record n is made; record n + 1 sees the time.
    EXPECT_EQ(shell.log, (std::vector<std::string>{"hidden Importiere Daten", "range 0 7", "step 1", "pos 4",
                                                   "pos 7", "closed"}));
}

TEST_F(ImportRunTest, AFileThatCannotBeOpenedStillEndsTheRunAndShowsTheFileError)
{
    // A link whose target does not exist: there is an entry under the file's name, but opening it
    // fails.
    std::filesystem::create_symlink(m_Folder / "nowhere.txt", DataFile());
    ScopedMessageBoxScript boxes;
    Import();
    // Here CImport_Begin has been sent before the opening fails, so CImport_End has to follow it.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"CDateiInfo", "CImport_Begin", "CImport_End"}));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // Looks for the file name alone, not for the whole text of the file error.
    EXPECT_NE(boxes.Shown()[0].Find(L"daten.txt"), -1) << ToUTF8(boxes.Shown()[0]);
}

TEST_F(ImportRunTest, TheFileIsRemovedOnlyWhenItIsAPlainFile)
{
    WriteData(u"1;Anna\n");
    const std::string link = m_Folder / "verweis.txt";
    std::filesystem::create_symlink(DataFile(), link);
    // The definition names the link, and the records are read through it.
    m_pDefinition->SetDateiname(CString(link.c_str()));
    m_pDefinition->SetDateiLoeschen(1);
    Import();
    EXPECT_EQ(m_pReceiver->Names(), (std::vector<std::string>{"Anna"}));
    // is_symlink looks at the link itself and does not follow it, so this line covers the link and
    // the next one its target.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(DataFileExists());
}

TEST_F(ImportRunTest, ADefinitionWithoutFieldsStillAsksForARecordPerLine)
{
    // It gets no field at all, so no column can supply a text or a number to find a record by.
    auto* pBare = new CImport_aus_Textdatei; // the receiver's
    CTreeEntry::AttachAsChild(pBare, m_pReceiver->m_pDefinitions, m_pReceiver, 0);
    pBare->SetDocument(&m_Project);
    pBare->SetDateiname(CString(DataFile().c_str()));
    WriteData(u"1;Anna\n2;Bert\n");
    pBare->OnCommand(ID_IMPORT_IMPORTIEREN);
    // Two lines give two records, although both are without texts: nothing joins them into one.
    ASSERT_EQ(m_pReceiver->Records()->GetSize(), 2);
    EXPECT_EQ(Describe(*RecordAt(0)), "");
}
} // namespace
